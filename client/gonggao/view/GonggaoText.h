#pragma once
// The notice text as the board shows it. A notice's content is the server's
// markup: only the text formatting of the text fields' HTML is honoured
// (fonts, bold, italic, underline, paragraphs, line breaks); link tags are
// dropped with their text kept, so a notice can open or fetch nothing.
//
// The text is bounded before it is laid out on the UI thread: it is cut at
// `maxBytes` bytes (never inside a tag or a character) and after `maxLines`
// lines, counted on the text left once the link tags are dropped (every break
// the text field makes: line breaks, paragraphs, newlines, separators and
// their entities; platform::htmlLineBreaks). Dropping a tag glues nothing
// into a new character or reference: a '&' that starts no whole reference is
// kept as "&amp;" and a broken UTF-8 sequence as U+FFFD. Font sizes are clamped to
// MIN_SIZE .. MAX_SIZE pixels and leading to 0 .. MAX_LEADING (a value
// that is no finite number takes the low end). A cut text ends
// with CUT_MARK, at the end of the last line shown, so the reader sees that
// the notice goes on.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/loop/RunField.h"

namespace platform {
class Settings;
}

namespace gonggao {

struct TextLimits {
    static constexpr int MIN_SIZE = 8;
    static constexpr int MAX_SIZE = 48;
    static constexpr int MAX_LEADING = 24;
    static constexpr std::string_view CUT_MARK = "\xE2\x80\xA6";  // U+2026 …

    std::size_t maxBytes = 16 * 1024;  // setting gonggao.maxTextBytes
    std::size_t maxLines = 200;        // setting gonggao.maxLines

    // Makes the settings' limits the run's (at start-up).
    static void loadSettings(const platform::Settings& settings);
};

// The run's limits (the defaults outside a run or before the settings).
struct RunTextLimits {
    static constexpr std::string_view SERVICE_NAME = "notice text limits";
    TextLimits limits;
};
inline platform::RunField<&RunTextLimits::limits> currentTextLimits;

std::string textSubset(std::string_view html, const TextLimits& limits = {});

}  // namespace gonggao
