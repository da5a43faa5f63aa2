#include "client/gonggao/view/GonggaoText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <vector>

#include "platform/core/Log.h"
#include "platform/settings/Settings.h"
#include "platform/text/StyledText.h"
#include "platform/text/Utf8.h"

namespace gonggao {

namespace {

bool nameIs(std::string_view tag, std::string_view name) {
    // tag: the text after '<' (and after '/' for a closing tag).
    if (tag.size() < name.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(tag[i])) != name[i]) return false;
    if (tag.size() == name.size()) return true;
    const char next = tag[name.size()];
    return next == '>' || next == '/' || std::isspace(static_cast<unsigned char>(next));
}

// The bytes of the UTF-8 character at i (a stray continuation byte alone).
std::size_t utf8Length(std::string_view s, std::size_t i) {
    std::size_t n = 1;
    if (static_cast<unsigned char>(s[i]) >= 0xC0)
        while (i + n < s.size() && n < 4 && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
    return n;
}

// The tag text with the numeric value of attribute `name` clamped to
// [lo, hi] (a relative "+n" / "-n" font size is made absolute from 12).
std::string clampAttribute(std::string_view tag, std::string_view name, int lo, int hi, bool relativeFromTwelve) {
    std::string lower(tag);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::size_t at = 0;
    while ((at = lower.find(name, at)) != std::string::npos) {
        const bool startsWord = at > 0 && std::isspace(static_cast<unsigned char>(lower[at - 1]));
        std::size_t p = at + name.size();
        while (p < lower.size() && std::isspace(static_cast<unsigned char>(lower[p]))) ++p;
        if (!startsWord || p >= lower.size() || lower[p] != '=') {
            at += name.size();
            continue;
        }
        ++p;
        while (p < lower.size() && std::isspace(static_cast<unsigned char>(lower[p]))) ++p;
        const char quote = p < lower.size() && (lower[p] == '"' || lower[p] == '\'') ? lower[p] : '\0';
        const std::size_t valueStart = quote ? p + 1 : p;
        std::size_t valueEnd = valueStart;
        while (valueEnd < lower.size() && (quote ? lower[valueEnd] != quote
                                                 : !std::isspace(static_cast<unsigned char>(lower[valueEnd])) &&
                                                       lower[valueEnd] != '>' && lower[valueEnd] != '/'))
            ++valueEnd;
        std::string_view value = std::string_view(tag).substr(valueStart, valueEnd - valueStart);
        const bool relative = !value.empty() && (value.front() == '+' || value.front() == '-');
        std::string_view digits = relative ? value.substr(1) : value;
        double v = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
        // "nan" and "inf" parse as numbers but are none: the low end, as for
        // a value that does not parse (a NaN would pass the clamp).
        (void)end;
        if (ec != std::errc() || !std::isfinite(v)) {
            v = lo;
        } else {
            if (relative && value.front() == '-') v = -v;
            if (relative && relativeFromTwelve) v += 12;
        }
        const int clamped = static_cast<int>(std::clamp(v, static_cast<double>(lo), static_cast<double>(hi)));
        return std::string(tag.substr(0, valueStart)) + std::to_string(clamped) + std::string(tag.substr(valueEnd));
    }
    return std::string(tag);
}

// The length of the character reference starting at i ("&#10;", "&#x2028;",
// "&amp;"), or 0 when the '&' there starts none.
std::size_t entityLength(std::string_view s, std::size_t i) {
    constexpr std::size_t kLongest = 32;
    std::size_t p = i + 1;
    const auto isAlnum = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    if (p < s.size() && s[p] == '#') {
        ++p;
        const bool hex = p < s.size() && (s[p] == 'x' || s[p] == 'X');
        if (hex) ++p;
        const std::size_t digits = p;
        while (p < s.size() && p - i < kLongest &&
               (hex ? std::isxdigit(static_cast<unsigned char>(s[p])) : std::isdigit(static_cast<unsigned char>(s[p]))))
            ++p;
        if (p == digits) return 0;
    } else {
        if (p >= s.size() || !std::isalpha(static_cast<unsigned char>(s[p]))) return 0;
        while (p < s.size() && p - i < kLongest && isAlnum(s[p])) ++p;
    }
    return p < s.size() && s[p] == ';' ? p + 1 - i : 0;
}

// Whether the bytes at i are one whole UTF-8 character (of n bytes).
bool wholeCharacter(std::string_view s, std::size_t i, std::size_t n) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) return n == 1;
    const std::size_t want = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 0;
    return want != 0 && n == want;
}

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

std::string subsetPass(std::string_view html, const TextLimits& limits);

}  // namespace

void TextLimits::loadSettings(const platform::Settings& settings) {
    TextLimits l;
    const auto read = [&](const char* key, std::size_t& value) {
        const std::int64_t v = settings.getInt(key, static_cast<std::int64_t>(value));
        if (v > 0)
            value = static_cast<std::size_t>(v);
        else
            platform::logWarning(std::string("setting ") + key + " must be above 0; keeping " + std::to_string(value));
    };
    read("gonggao.maxTextBytes", l.maxBytes);
    read("gonggao.maxLines", l.maxLines);
    currentTextLimits = l;
}

// The board's text is filtered first (link tags dropped, sizes clamped,
// bytes capped), and the lines are counted on what that leaves: the text the
// field will show. Dropping a tag glues the text around it, so the filter
// never leaves a piece that a later one could complete: a '&' that starts no
// whole character reference is written "&amp;", and a broken UTF-8 sequence
// is written U+FFFD. The second pass finds nothing more to drop and only
// cuts after the last line.
std::string textSubset(std::string_view html, const TextLimits& limits) {
    TextLimits filter = limits;
    filter.maxLines = std::string_view::npos;
    const std::string shown = subsetPass(html, filter);
    TextLimits lines = limits;
    lines.maxBytes = std::string_view::npos;
    return subsetPass(shown, lines);
}

namespace {

std::string subsetPass(std::string_view html, const TextLimits& limits) {
    std::string out;
    out.reserve(std::min(html.size(), limits.maxBytes) + TextLimits::CUT_MARK.size());
    const auto fitsBytes = [&](std::size_t more) {
        return limits.maxBytes == std::string_view::npos || out.size() + more <= limits.maxBytes;
    };
    // The markup that starts line maxLines + 1, where the text field would
    // break the line: every break it makes counts (platform::htmlLineBreaks).
    std::size_t lineCut = std::string_view::npos;
    if (limits.maxLines == 0) {
        lineCut = 0;
    } else if (limits.maxLines != std::string_view::npos) {
        const std::vector<std::size_t> breaks = platform::htmlLineBreaks(html, limits.maxLines);
        if (breaks.size() >= limits.maxLines) lineCut = breaks[limits.maxLines - 1];
    }
    std::size_t i = 0;
    const auto fits = fitsBytes;
    // The text shown stops here; the mark says so when anything is left out.
    const auto cutAt = [&](std::size_t next) {
        if (next < html.size()) out += TextLimits::CUT_MARK;
    };
    while (i < html.size()) {
        if (i >= lineCut) {
            // The last line shown ends with the mark, in place of the break;
            // a paragraph's end there closes its paragraph after the mark.
            std::size_t n = platform::utf8::lineBreakAt(html, i);
            if (n == 0 && (html[i] == '<' || html[i] == '&')) {
                const std::size_t end = html.find(html[i] == '<' ? '>' : ';', i);
                if (end != std::string_view::npos) n = end + 1 - i;
            }
            cutAt(i + std::max<std::size_t>(n, 1));
            if (html.compare(i, 2, "</") == 0 && nameIs(html.substr(i + 2), "p") && n > 1 && fits(n))
                out.append(html.substr(i, n));
            break;
        }
        if (html[i] == '<') {
            std::string_view rest = html.substr(i + 1);
            const bool closing = !rest.empty() && rest.front() == '/';
            if (closing) rest.remove_prefix(1);
            const std::size_t end = html.find('>', i);
            if (end != std::string_view::npos) {
                const std::string_view tag = html.substr(i, end + 1 - i);
                if (end >= lineCut) {
                    // A tag that holds the cut (as the walker reads it) stops
                    // the text before it.
                    cutAt(i);
                    break;
                }
                if (nameIs(rest, "a")) {
                    i = end + 1;
                    continue;
                }
                std::string kept(tag);
                if (!closing && nameIs(rest, "font"))
                    kept = clampAttribute(tag, "size", TextLimits::MIN_SIZE, TextLimits::MAX_SIZE, true);
                else if (!closing && nameIs(rest, "textformat"))
                    kept = clampAttribute(tag, "leading", 0, TextLimits::MAX_LEADING, false);
                if (!fits(kept.size())) {
                    cutAt(i);
                    break;
                }
                out += kept;
                i = end + 1;
                continue;
            }
        }
        // A character reference, whole, or a '&' that starts none, as text.
        if (html[i] == '&') {
            const std::size_t n = entityLength(html, i);
            const std::string_view kept = n ? html.substr(i, n) : std::string_view("&amp;");
            if (!fits(kept.size())) {
                cutAt(i);
                break;
            }
            out.append(kept);
            i += n ? n : 1;
            continue;
        }
        // One character, whole: its UTF-8 bytes go together or not at all; a
        // broken sequence is one replacement character.
        const std::size_t n = utf8Length(html, i);
        const std::string_view kept = wholeCharacter(html, i, n) ? html.substr(i, n) : kReplacement;
        if (!fits(kept.size())) {
            cutAt(i);
            break;
        }
        out.append(kept);
        i += n;
    }
    return out;
}

}  // namespace

}  // namespace gonggao
