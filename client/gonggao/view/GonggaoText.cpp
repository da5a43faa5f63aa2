#include "client/gonggao/view/GonggaoText.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "platform/core/Log.h"
#include "platform/settings/Settings.h"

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
        if (ec != std::errc()) v = lo;
        (void)end;
        if (relative && value.front() == '-') v = -v;
        if (relative && relativeFromTwelve) v += 12;
        const int clamped = static_cast<int>(std::clamp(v, static_cast<double>(lo), static_cast<double>(hi)));
        return std::string(tag.substr(0, valueStart)) + std::to_string(clamped) + std::string(tag.substr(valueEnd));
    }
    return std::string(tag);
}

// Whether the tag ends a line of the text.
bool endsLine(std::string_view rest, bool closing) {
    return (!closing && nameIs(rest, "br")) || (closing && nameIs(rest, "p"));
}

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

std::string textSubset(std::string_view html, const TextLimits& limits) {
    std::string out;
    out.reserve(std::min(html.size(), limits.maxBytes) + TextLimits::CUT_MARK.size());
    std::size_t lines = 1;
    std::size_t i = 0;
    const auto fits = [&](std::size_t more) { return out.size() + more <= limits.maxBytes; };
    // The text shown stops here; the mark says so when anything is left out.
    const auto cutAt = [&](std::size_t next) {
        if (next < html.size()) out += TextLimits::CUT_MARK;
    };
    while (i < html.size()) {
        if (html[i] == '<') {
            std::string_view rest = html.substr(i + 1);
            const bool closing = !rest.empty() && rest.front() == '/';
            if (closing) rest.remove_prefix(1);
            const std::size_t end = html.find('>', i);
            if (end != std::string_view::npos) {
                const std::string_view tag = html.substr(i, end + 1 - i);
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
                if (endsLine(rest, closing) && lines + 1 > limits.maxLines) {
                    // The last line shown ends with the mark: before the
                    // paragraph's end, in place of a line break.
                    cutAt(end + 1);
                    if (closing) out += kept;
                    break;
                }
                out += kept;
                i = end + 1;
                if (endsLine(rest, closing)) ++lines;
                continue;
            }
        }
        // One character, whole: its UTF-8 bytes go together or not at all.
        std::size_t n = 1;
        const auto lead = static_cast<unsigned char>(html[i]);
        if (lead >= 0xC0) {
            while (i + n < html.size() && n < 4 && (static_cast<unsigned char>(html[i + n]) & 0xC0) == 0x80) ++n;
        }
        if (!fits(n)) {
            cutAt(i);
            break;
        }
        if (html[i] == '\n' && lines + 1 > limits.maxLines) {
            cutAt(i + 1);
            break;
        }
        if (html[i] == '\n') ++lines;
        out.append(html.substr(i, n));
        i += n;
    }
    return out;
}

}  // namespace gonggao
