/*
 * Turns style declarations into TextFormat entries keyed by lower-case selector. parseCss() cuts a
 * sheet into rules and hands each selector with its name and value pairs to the property overload
 * of setStyle(). That one converts the values and passes the format to the other overload, the one
 * place that fills styles_, where style() looks it up. A value that does not parse leaves its
 * field unset and does not stop the rest of the rule.
 */
#include "platform/text/StyleSheet.h"

#include <cctype>
#include <charconv>

#include "platform/core/Ascii.h"
#include "platform/text/StyledText.h"

namespace platform {

namespace {

// The casts matter: std::isspace is undefined for a negative char, and bytes of UTF-8 text can be
// negative. The result is a view into the caller's text and must not outlive it.
std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// "font-size" and "fontSize" both become "fontsize".
std::string propertyKey(std::string_view name) {
    std::string out;
    for (char c : name)
        if (c != '-' && c != '_') out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return out;
}

// Takes a number with an optional px suffix ("12px", "12 px") and requires that the whole rest is
// used up, so "12abc" fails. By then out may already be written, so callers test the result first.
bool number(std::string_view s, double& out) {
    s = trim(s);
    if (s.size() > 2 && asciiLower(s.substr(s.size() - 2)) == "px") s.remove_suffix(2);
    s = trim(s);
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

void StyleSheet::setStyle(std::string_view selector, const TextFormat& format) {
    const std::string key = asciiLower(trim(selector));
    // Replaces the whole entry: a later rule for the same selector is not merged with the earlier
    // one. An empty selector is dropped.
    if (!key.empty()) styles_[key] = format;
}

void StyleSheet::setStyle(std::string_view selector,
                          const std::vector<std::pair<std::string, std::string>>& properties) {
    TextFormat f;
    for (const auto& [name, rawValue] : properties) {
        const std::string key = propertyKey(name);
        std::string_view value = trim(rawValue);
        // The size check keeps a lone quote from counting as both the opening and the closing one.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        const std::string v = asciiLower(value);
        double n = 0;
        std::uint32_t rgb = 0;
        if (key == "fontfamily") {
            if (!value.empty()) f.font = std::string(value);
        } else if (key == "fontsize") {
            // The size must lie strictly between 0 and 1000, so "0" leaves it unset.
            if (number(value, n) && n > 0 && n < 1000) f.size = n;
        } else if (key == "color") {
            if (parseHtmlColor(value, rgb)) f.color = rgb;
        } else if (key == "fontweight") {
            if (v == "bold" || v == "normal") f.bold = v == "bold";
        } else if (key == "fontstyle") {
            if (v == "italic" || v == "normal") f.italic = v == "italic";
        } else if (key == "textdecoration") {
            if (v == "underline" || v == "none") f.underline = v == "underline";
        } else if (key == "textalign") {
            if (v == "left")
                f.align = TextAlign::Left;
            else if (v == "center")
                f.align = TextAlign::Center;
            else if (v == "right")
                f.align = TextAlign::Right;
            else if (v == "justify")
                f.align = TextAlign::Justify;
        } else if (key == "leading") {
            if (number(value, n)) f.leading = n;
        }
    }
    setStyle(selector, f);
}

void StyleSheet::parseCss(std::string_view css) {
    std::size_t i = 0;
    while (i < css.size()) {
        const std::size_t open = css.find('{', i);
        // A missing brace ends the parse here or below; the rules read before it are already
        // stored.
        if (open == std::string_view::npos) break;
        const std::size_t close = css.find('}', open);
        if (close == std::string_view::npos) break;
        const std::string_view selectors = css.substr(i, open - i);
        const std::string_view body = css.substr(open + 1, close - open - 1);
        std::vector<std::pair<std::string, std::string>> props;
        std::size_t p = 0;
        while (p < body.size()) {
            std::size_t semi = body.find(';', p);
            // The last declaration of a rule needs no semicolon.
            if (semi == std::string_view::npos) semi = body.size();
            const std::string_view decl = body.substr(p, semi - p);
            const std::size_t colon = decl.find(':');
            if (colon != std::string_view::npos)
                props.emplace_back(std::string(trim(decl.substr(0, colon))), std::string(trim(decl.substr(colon + 1))));
            p = semi + 1;
        }
        // "h1, .note { ... }" styles each selector.
        std::size_t s = 0;
        // For "h1,.note" (8 characters) comma is 2 and then 8; s becomes 9, which ends the loop.
        while (s <= selectors.size()) {
            std::size_t comma = selectors.find(',', s);
            if (comma == std::string_view::npos) comma = selectors.size();
            const std::string_view one = trim(selectors.substr(s, comma - s));
            if (!one.empty()) setStyle(one, props);
            s = comma + 1;
        }
        i = close + 1;
    }
}

const TextFormat* StyleSheet::style(std::string_view selector) const {
    // Only the case is folded here. The keys were stored trimmed, so a selector passed with spaces
    // around it is not found.
    auto it = styles_.find(asciiLower(selector));
    return it == styles_.end() ? nullptr : &it->second;
}

}  // namespace platform
