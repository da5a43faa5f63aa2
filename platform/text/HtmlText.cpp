// The HTML subset of text fields, parsed into styled runs.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/Ascii.h"
#include "platform/text/StyleSheet.h"
#include "platform/text/StyledText.h"
#include "platform/text/Utf8.h"

namespace platform {

namespace {

// Turns a small HTML subset into text with a format for each run, or into the source offsets of
// its line breaks. Parser walks the markup once: plain stretches and entities are appended to the
// output in the format on top of a stack, while tags push, pop or break lines. The entity, tag and
// number helpers below keep no state, and input they can't parse is kept as text or ignored
// instead of failing. A paragraph's closing line break is held back until something follows it, so
// the parser's methods share that pending flag and the source offset being read. When break
// recording is wanted it has to be set up before the run.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool isAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Decodes one entity starting at s[i] == '&'. On success appends its text,
// advances i past the ';' and returns true; otherwise leaves both alone.
bool decodeEntity(std::string_view s, std::size_t& i, std::string& out) {
    // Entity names are short: look for the ';' close by only.
    const std::size_t window = s.substr(i + 1, 12).find(';');
    // The ';' has to be among the 12 characters after '&', so a name has at most 11. This also
    // bounds the cost of text full of bare '&'.
    if (window == std::string_view::npos) return false;
    const std::size_t semi = i + 1 + window;
    const std::string_view name = s.substr(i + 1, semi - i - 1);
    if (name.empty()) return false;
    char32_t cp = 0;
    if (name[0] == '#') {
        int base = 10;
        std::string_view digits = name.substr(1);
        if (!digits.empty() && (digits[0] == 'x' || digits[0] == 'X')) {
            base = 16;
            digits.remove_prefix(1);
        }
        if (digits.empty()) return false;
        std::uint32_t v = 0;
        auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v, base);
        // The whole of the digits must be used: "#65" gives 65, while "#65a" stops at the 'a' and
        // is refused. A number too big for 32 bits fails through ec.
        if (ec != std::errc() || p != digits.data() + digits.size()) return false;
        // Zero, the surrogate range and values above the last Unicode code point are not
        // characters that UTF-8 can carry here, so such an entity stays as typed.
        if (v == 0 || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return false;
        cp = v;
    } else {
        const std::string n = asciiLower(name);
        if (n == "amp")
            cp = '&';
        else if (n == "lt")
            cp = '<';
        else if (n == "gt")
            cp = '>';
        else if (n == "quot")
            cp = '"';
        else if (n == "apos")
            cp = '\'';
        else if (n == "nbsp")
            cp = 0xA0;
        else
            return false;
    }
    utf8::append(out, cp);
    i = semi + 1;
    return true;
}

// Decodes in a single pass, so text that comes out of an entity is not decoded again: "&amp;lt;"
// becomes "&lt;". An '&' that starts no known entity is copied as it is.
std::string decodeEntities(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] == '&' && decodeEntity(s, i, out)) continue;
        out.push_back(s[i++]);
    }
    return out;
}

struct Tag {
    std::string name;  // lower case, without '/'
    bool closing = false;
    bool selfClosing = false;
    std::vector<std::pair<std::string, std::string>> attrs;  // lower-case names, decoded values

    // The first attribute of that name wins when it is repeated; null means absent, while an
    // attribute without a value gives an empty string. The pointer is into this Tag and lives no
    // longer than it.
    const std::string* attr(std::string_view n) const {
        for (const auto& a : attrs)
            if (a.first == n) return &a.second;
        return nullptr;
    }
};

// Parses the tag body between '<' and '>'.
Tag parseTag(std::string_view body) {
    Tag tag;
    std::size_t i = 0;
    if (i < body.size() && body[i] == '/') {
        tag.closing = true;
        ++i;
    }
    const std::size_t nameStart = i;
    while (i < body.size() && !isSpace(body[i]) && body[i] != '/') ++i;
    // The name ends at a space or '/', so "br/" gives "br" and the slash is then read as the
    // self-closing mark.
    tag.name = asciiLower(body.substr(nameStart, i - nameStart));
    while (i < body.size()) {
        while (i < body.size() && isSpace(body[i])) ++i;
        if (i >= body.size()) break;
        if (body[i] == '/') {
            tag.selfClosing = true;
            ++i;
            continue;
        }
        const std::size_t an = i;
        while (i < body.size() && !isSpace(body[i]) && body[i] != '=' && body[i] != '/') ++i;
        std::string name = asciiLower(body.substr(an, i - an));
        while (i < body.size() && isSpace(body[i])) ++i;
        std::string value;
        if (i < body.size() && body[i] == '=') {
            ++i;
            while (i < body.size() && isSpace(body[i])) ++i;
            // A quoted value runs to the same quote character, so the other kind may appear inside
            // it. If the quote is never closed, the value takes the rest of the body.
            if (i < body.size() && (body[i] == '"' || body[i] == '\'')) {
                const char q = body[i++];
                const std::size_t vs = i;
                while (i < body.size() && body[i] != q) ++i;
                value = decodeEntities(body.substr(vs, i - vs));
                if (i < body.size()) ++i;
            } else {
                // An unquoted value ends only at a space, so slashes belong to it: href=a/b gives
                // "a/b".
                const std::size_t vs = i;
                while (i < body.size() && !isSpace(body[i])) ++i;
                value = decodeEntities(body.substr(vs, i - vs));
            }
        }
        if (!name.empty())
            tag.attrs.emplace_back(std::move(name), std::move(value));
        else
            ++i;  // stray character
    }
    return tag;
}

bool parseNumber(std::string_view s, double& out) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    // from_chars accepts a leading '-' but not a '+', so the plus is dropped here.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // "nan" and "inf" parse, but no size or leading is one.
    return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out);
}

class Parser {
public:
    // The bottom frame holds the base format under an empty name. pop never removes it, so
    // current() has a format to return even after unmatched closing tags.
    Parser(const ResolvedTextFormat& base, const StyleSheet* styles) : styles_(styles) { stack_.push_back({"", base}); }

    // Records where the text's lines break (see htmlLineBreaks), `limit` at most.
    void recordBreaks(std::vector<std::size_t>& breaks, std::size_t limit) {
        // Only the pointer is kept: the vector has to outlive the run.
        breaks_ = &breaks;
        limit_ = limit;
    }

    StyledText run(std::string_view html) {
        std::size_t i = 0;
        while (i < html.size()) {
            // Once enough breaks are recorded the rest of the markup need not be read.
            if (breaks_ && breaks_->size() >= limit_) break;
            const char c = html[i];
            // Set before i moves, so breaks found while handling this piece are reported at its
            // first character; for "\r\n" that is the '\r'.
            at_ = i;
            if (c == '<') {
                if (html.compare(i, 4, "<!--") == 0) {
                    const std::size_t e = html.find("-->", i + 4);
                    // A comment that is never closed swallows the rest of the input.
                    i = e == std::string_view::npos ? html.size() : e + 3;
                    continue;
                }
                // A '<' followed by anything else, as in "a < b", is plain text.
                const bool tagStart = i + 1 < html.size() && (isAlpha(html[i + 1]) || html[i + 1] == '/' ||
                                                              html[i + 1] == '!' || html[i + 1] == '?');
                const std::size_t close = tagStart ? findTagEnd(html, i + 1) : std::string_view::npos;
                if (close != std::string_view::npos) {
                    handleTag(parseTag(html.substr(i + 1, close - i - 1)));
                    i = close + 1;
                    continue;
                }
                text("<");
                ++i;
            } else if (c == '&') {
                std::string decoded;
                if (decodeEntity(html, i, decoded))
                    text(decoded, false);
                else {
                    text("&");
                    ++i;
                }
            } else if (c == '\r' || c == '\n') {
                // "\r\n", "\r" and "\n" are all one line break.
                if (c == '\r' && i + 1 < html.size() && html[i + 1] == '\n') ++i;
                ++i;
                lineBreak();
            } else {
                std::size_t e = i;
                while (e < html.size() && html[e] != '<' && html[e] != '&' && html[e] != '\r' && html[e] != '\n') ++e;
                text(html.substr(i, e - i), true);
                i = e;
            }
        }
        // The result is moved out, so a Parser is good for one run.
        return std::move(out_);
    }

private:
    struct Frame {
        std::string tag;
        ResolvedTextFormat format;
    };

    static std::size_t findTagEnd(std::string_view s, std::size_t i) {
        // A tag longer than this is not one: its '<' is text. Keeps the parse
        // linear for text full of unclosed quotes.
        constexpr std::size_t kMaxTag = 4096;
        const std::size_t limit = std::min(s.size(), i + kMaxTag);
        // Inside quotes a '>' does not end the tag, so <a href="a>b"> is read whole.
        char quote = 0;
        for (; i < limit; ++i) {
            const char c = s[i];
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>') {
                return i;
            } else if (c == '<') {
                return std::string_view::npos;  // "a < b <i>": the first '<' is text
            }
        }
        return std::string_view::npos;
    }

    const ResolvedTextFormat& current() const { return stack_.back().format; }

    // Text at the source offset at_: raw text of the markup, or an entity's.
    void text(std::string_view s, bool raw = false) {
        if (s.empty()) return;
        // A paragraph ended earlier and more text has now come, so its line break is written
        // first. If nothing follows the last paragraph, the text gets no trailing newline.
        if (pendingBreak_) {
            pendingBreak_ = false;
            out_.append("\n", current());
            noteBreak(pendingAt_);
        }
        // run has already split off raw '\r' and '\n', so in raw text this finds the other breaks
        // that utf8::lineBreakAt knows. Offsets inside raw text map one to one to the source; an
        // entity's text is shorter than its markup, so its break is placed at the '&'.
        if (breaks_)
            for (std::size_t k = 0; k < s.size();) {
                const std::size_t n = utf8::lineBreakAt(s, k);
                if (n > 0) noteBreak(raw ? at_ + k : at_);
                k += n > 0 ? n : 1;
            }
        out_.append(s, current());
    }

    void lineBreak() {
        // Both breaks count: "<p>a</p><br>b" gives "a", an empty line, then "b".
        if (pendingBreak_) {
            out_.append("\n", current());
            noteBreak(pendingAt_);
        }
        pendingBreak_ = false;
        out_.append("\n", current());
        noteBreak(at_);
    }

    void noteBreak(std::size_t at) {
        // Checked here as well as in run, because one stretch of text can hold several breaks and
        // pass the limit.
        if (breaks_ && breaks_->size() < limit_) breaks_->push_back(at);
    }

    void push(const Tag& tag, const ResolvedTextFormat& f) { stack_.push_back({tag.name, f}); }

    void pop(const std::string& name) {
        // Close the innermost open tag of this name, together with any tags left
        // open inside it; a closing tag without an open one is ignored.
        for (std::size_t k = stack_.size(); k-- > 1;) {
            if (stack_[k].tag == name) {
                // With <b><i> open, "</b>" finds the b at index 1 and cuts the stack to the base
                // frame, closing the i too.
                stack_.resize(k);
                return;
            }
        }
    }

    void handleTag(const Tag& tag) {
        const std::string& n = tag.name;
        if (n == "br") {
            if (!tag.closing) lineBreak();
            return;
        }
        if (n == "p") {
            if (tag.closing) {
                pop(n);
                // Nothing is held back while the output is still empty, and repeated "</p>" tags
                // leave just one pending break.
                if (!out_.empty() && !pendingBreak_) {
                    pendingBreak_ = true;
                    pendingAt_ = at_;
                }
                return;
            }
            // A paragraph starts on a new line.
            if (pendingBreak_) {
                // Written before the new paragraph's format is pushed, so the newline keeps the
                // surrounding format. "<p>a</p><p>b</p>" gives one newline between a and b.
                pendingBreak_ = false;
                out_.append("\n", current());
                noteBreak(pendingAt_);
            } else if (!out_.empty() && out_.text().back() != '\n') {
                out_.append("\n", current());
                noteBreak(at_);
            }
            ResolvedTextFormat f = current();
            // Styles come first so that the tag's own align attribute overrides them.
            applyStyles(tag, f);
            if (const auto* a = tag.attr("align")) {
                const std::string v = asciiLower(*a);
                if (v == "left")
                    f.align = TextAlign::Left;
                else if (v == "center")
                    f.align = TextAlign::Center;
                else if (v == "right")
                    f.align = TextAlign::Right;
                else if (v == "justify")
                    f.align = TextAlign::Justify;
            }
            if (!tag.selfClosing) push(tag, f);
            return;
        }
        const bool known = n == "font" || n == "b" || n == "i" || n == "u" || n == "a" || n == "span" ||
                           n == "textformat" || n == "li" || (styles_ && styles_->style(n));
        if (!known) return;  // unknown tags are dropped, their content kept
        if (tag.closing) {
            pop(n);
            return;
        }
        // A self-closing tag has no content; pushing it would leave its format on for the text
        // after it.
        if (tag.selfClosing) return;
        ResolvedTextFormat f = current();
        // Applied before the tag's own effect, so <b> is bold whatever the sheet says.
        applyStyles(tag, f);
        if (n == "b")
            f.bold = true;
        else if (n == "i")
            f.italic = true;
        else if (n == "u")
            f.underline = true;
        else if (n == "a") {
            if (const auto* h = tag.attr("href")) f.url = *h;
        } else if (n == "font") {
            if (const auto* c = tag.attr("color")) {
                std::uint32_t rgb = 0;
                if (parseHtmlColor(*c, rgb)) f.color = rgb;
            }
            if (const auto* s = tag.attr("size")) {
                double v = 0;
                std::string_view sv = *s;
                while (!sv.empty() && isSpace(sv.front())) sv.remove_prefix(1);
                // The sign is looked at before parseNumber drops a '+'. With a current size of 12,
                // "+2" gives 14, "-2" gives 10 and "2" gives 2.
                const bool relative = !sv.empty() && (sv.front() == '+' || sv.front() == '-');
                if (parseNumber(sv, v)) {
                    const double size = relative ? f.size + v : v;
                    // A result outside the range keeps the inherited size: "-20" from 12 would be
                    // -8, so it stays 12.
                    if (size > 0 && size < 1000) f.size = size;
                }
            }
            if (const auto* face = tag.attr("face")) {
                if (!face->empty()) f.font = *face;
            }
        } else if (n == "textformat") {
            if (const auto* l = tag.attr("leading")) {
                double v = 0;
                if (parseNumber(*l, v)) f.leading = v;
            }
        }
        push(tag, f);
    }

    // The sheet's styles for a tag: its name's, then its class's.
    void applyStyles(const Tag& tag, ResolvedTextFormat& f) const {
        // The class is applied after the tag name, so where both set a property the class decides.
        if (!styles_) return;
        if (const TextFormat* s = styles_->style(tag.name)) f.apply(*s);
        if (const auto* cls = tag.attr("class"))
            if (const TextFormat* s = styles_->style("." + *cls)) f.apply(*s);
    }

    const StyleSheet* styles_;
    std::vector<Frame> stack_;
    StyledText out_;
    bool pendingBreak_ = false;
    // Where the markup being read starts, and where the paragraph end of a
    // pending break was.
    std::size_t at_ = 0;
    std::size_t pendingAt_ = 0;
    std::vector<std::size_t>* breaks_ = nullptr;
    std::size_t limit_ = 0;
};

}  // namespace

bool parseHtmlColor(std::string_view s, std::uint32_t& out) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    if (!s.empty() && s.front() == '#')
        s.remove_prefix(1);
    else if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X'))
        s.remove_prefix(2);
    // Up to six hex digits are read as one number, so "#ff" is 0x0000FF. On failure out is left
    // untouched, and the caller keeps its colour.
    if (s.empty() || s.size() > 6) return false;
    std::uint32_t v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v, 16);
    if (ec != std::errc() || p != s.data() + s.size()) return false;
    out = v;
    return true;
}

StyledText parseHtmlText(std::string_view html, const ResolvedTextFormat& base, const StyleSheet* styles) {
    // An empty sheet is passed as null, which skips the style lookups.
    return Parser(base, styles && !styles->empty() ? styles : nullptr).run(html);
}

std::vector<std::size_t> htmlLineBreaks(std::string_view html, std::size_t limit) {
    std::vector<std::size_t> breaks;
    // Formats and styles have no effect on where lines break, so a default format and no sheet are
    // enough.
    Parser parser(ResolvedTextFormat{}, nullptr);
    parser.recordBreaks(breaks, limit);
    parser.run(html);
    return breaks;
}

std::string htmlToPlainText(std::string_view html) { return parseHtmlText(html, ResolvedTextFormat{}).text(); }

}  // namespace platform
