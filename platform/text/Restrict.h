#pragma once
// The allowed-character rule of input fields. The rule text lists characters
// and ranges ("A-Z0-9"); '^' switches between allowing and excluding what
// follows ("^0-9" allows all but digits, "a-z^q" allows the letters but q), and
// a backslash takes the next character literally ("\\-", "\\^", "\\\\").
// When the rule begins with '^' everything not excluded is allowed; otherwise
// only what is listed. No rule allows everything; an empty rule allows nothing.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Restrict {
public:
    Restrict() = default;  // allows everything
    explicit Restrict(std::optional<std::string> rule);

    bool allows(char32_t c) const;
    // The text with every disallowed character removed.
    std::string filter(std::string_view utf8) const;
    const std::optional<std::string>& rule() const { return rule_; }

private:
    struct Item {
        char32_t from, to;
        bool allow;
    };
    std::optional<std::string> rule_;
    std::vector<Item> items_;
    bool defaultAllow_ = true;
};

}  // namespace platform
