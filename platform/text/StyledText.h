#pragma once
// Text with character formats: the model behind a text field. The text is
// UTF-8 with '\n' between lines; runs are byte ranges that cover the text
// without gaps, each with a fully resolved format. A link is a range whose
// format carries a url.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/TextFormat.h"

namespace platform {

class StyleSheet;

struct TextRun {
    std::size_t begin = 0;  // byte offsets into the text, begin < end
    std::size_t end = 0;
    ResolvedTextFormat format;
};

struct TextLink {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::string url;
    // The text after "event:" for an event link; empty for any other address.
    std::string eventText() const;
    bool isEvent() const;
};

class StyledText {
public:
    const std::string& text() const { return text_; }
    const std::vector<TextRun>& runs() const { return runs_; }
    bool empty() const { return text_.empty(); }

    void clear() {
        text_.clear();
        runs_.clear();
    }
    // Appends text in one format (adjacent runs of equal format are joined).
    void append(std::string_view s, const ResolvedTextFormat& format);
    void append(const StyledText& other);
    // Replaces the bytes [begin, end) by s in the given format.
    void replace(std::size_t begin, std::size_t end, std::string_view s, const ResolvedTextFormat& format);
    // Applies the set fields of f to the bytes [begin, end).
    void applyFormat(std::size_t begin, std::size_t end, const TextFormat& f);

    // The format of the character at byte offset i (the last run's for the end,
    // `fallback` for empty text).
    const ResolvedTextFormat& formatAt(std::size_t i, const ResolvedTextFormat& fallback) const;
    // The fields shared by every character of [begin, end).
    TextFormat formatOf(std::size_t begin, std::size_t end) const;
    std::vector<TextLink> links() const;
    // The link under byte offset i, or nullptr.
    const TextLink* linkAt(const std::vector<TextLink>& links, std::size_t i) const;

    // The HTML form of the text (one <p> per line, <font>, <b>, <i>, <u>, <a>).
    std::string toHtml() const;

private:
    void normalise();
    std::string text_;
    std::vector<TextRun> runs_;
};

// Parses the HTML subset of text fields: <font color size face>, <b>, <i>, <u>,
// <br>, <p align>, <a href>, <textformat leading>, <span> and the entities
// &amp; &lt; &gt; &quot; &apos; &nbsp; &#NN; &#xNN;. Unknown tags are dropped
// with their content kept, unclosed tags last to the end, a stray closing tag
// is ignored, and a '<' that starts no tag is literal text.
// With a style sheet, tags take the style of their name and then of their
// class attribute, and unknown tags that the sheet names are styled too.
StyledText parseHtmlText(std::string_view html, const ResolvedTextFormat& base, const StyleSheet* styles = nullptr);

// Where the lines of the text that the markup shows break, as the text
// field lays it out: for each break in order, the offset in `html` of the
// markup that makes it (a <br>, a newline, an opening <p>, the </p> whose
// paragraph the next text or paragraph follows, an entity or character of a
// line break, utf8::lineBreakAt). At most `limit` breaks; reading stops there.
std::vector<std::size_t> htmlLineBreaks(std::string_view html, std::size_t limit = static_cast<std::size_t>(-1));

// The plain text that the markup shows.
std::string htmlToPlainText(std::string_view html);

// Escapes & < > " ' so that untrusted text can be placed into HTML text.
std::string escapeHtml(std::string_view text);

// Parses "#RRGGBB", "0xRRGGBB" or "RRGGBB"; false when malformed.
bool parseHtmlColor(std::string_view s, std::uint32_t& out);

}  // namespace platform
