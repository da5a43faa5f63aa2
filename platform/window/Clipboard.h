#pragma once
// The clipboard's text: the system clipboard through SDL while SDL's video
// is up (a window exists), otherwise a text kept in memory (headless runs and
// tests), so copying never fails and never reaches a clipboard that is not
// there.
//
// A run keeps one (Services::current().ensure<Clipboard>()): text fields copy
// and paste through it.
#include <string>
#include <string_view>

namespace platform {

class Clipboard {
public:
    static constexpr std::string_view SERVICE_NAME = "clipboard";

    void setText(const std::string& text);
    std::string text() const;
    // Whether the texts go to the system clipboard now.
    static bool systemClipboard();

private:
    std::string memory_;
};

}  // namespace platform
