/*
 * Decodes a rule string once into an ordered list of character ranges and tests code points
 * against them. The constructor fills rule_, items_ and defaultAllow_; allows() only reads them,
 * and filter() asks allows() about each character it decodes.
 */
#include "platform/text/Restrict.h"

#include "platform/text/Utf8.h"

namespace platform {

Restrict::Restrict(std::optional<std::string> rule) : rule_(std::move(rule)) {
    if (!rule_) return;
    const std::string& r = *rule_;
    std::vector<char32_t> cps;
    std::vector<bool> literal;  // escaped characters never act as '^' or '-'
    for (std::size_t i = 0; i < r.size();) {
        char32_t c = utf8::next(r, i);
        bool lit = false;
        // A backslash at the very end has nothing to escape and is listed as itself.
        if (c == '\\' && i < r.size()) {
            c = utf8::next(r, i);
            lit = true;
        }
        cps.push_back(c);
        literal.push_back(lit);
    }
    defaultAllow_ = !cps.empty() && cps[0] == '^' && !literal[0];
    bool allow = true;
    for (std::size_t k = 0; k < cps.size(); ++k) {
        if (cps[k] == '^' && !literal[k]) {
            allow = !allow;
            continue;
        }
        char32_t from = cps[k], to = cps[k];
        // A range needs a character on both sides, so a final '-' is listed as a plain character.
        // Reversed ends are swapped: "9-0" becomes 0 to 9.
        if (k + 2 < cps.size() && cps[k + 1] == '-' && !literal[k + 1]) {
            to = cps[k + 2];
            k += 2;
            if (to < from) std::swap(from, to);
        }
        items_.push_back({from, to, allow});
    }
}

bool Restrict::allows(char32_t c) const {
    if (!rule_) return true;
    bool result = defaultAllow_;
    // The last matching item wins. With "a-z^q", q matches a-z (allow) and then q (exclude), so it
    // is refused.
    for (const auto& it : items_)
        if (c >= it.from && c <= it.to) result = it.allow;
    return result;
}

std::string Restrict::filter(std::string_view s) const {
    if (!rule_) return std::string(s);
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t start = i;
        const char32_t c = utf8::next(s, i);
        if (allows(c)) out.append(s.substr(start, i - start));
    }
    return out;
}

}  // namespace platform
