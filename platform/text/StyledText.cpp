/*
 * Keeps a text and its format runs in step through edits and reads them back as formats, links or
 * HTML. append() grows text_ and runs_ together, and replace() rebuilds the whole object through
 * it. applyFormat() changes runs_ alone and then calls normalise(). Either way, neighbouring runs
 * of equal format end up joined. Offsets are bytes, so callers must pass ones that fall between
 * characters.
 */
#include "platform/text/StyledText.h"

#include <algorithm>
#include <cstdio>

namespace platform {

std::string TextLink::eventText() const {
    constexpr std::string_view prefix = "event:";
    if (!isEvent()) return {};
    // Cut from the address as written, so the prefix may have any case and the rest keeps its own:
    // "Event:Open" gives "Open".
    return url.substr(prefix.size());
}

bool TextLink::isEvent() const {
    constexpr std::string_view prefix = "event:";
    if (url.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = url[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

void StyledText::append(std::string_view s, const ResolvedTextFormat& format) {
    // An empty piece must not add a run, because each run has begin < end.
    if (s.empty()) return;
    const std::size_t begin = text_.size();
    text_.append(s);
    // Text added in the format of the last run only lengthens it: "ab" and then "cd" in one format
    // give the single run [0, 4).
    if (!runs_.empty() && runs_.back().format == format && runs_.back().end == begin) {
        runs_.back().end = text_.size();
    } else {
        runs_.push_back(TextRun{begin, text_.size(), format});
    }
}

void StyledText::append(const StyledText& other) {
    for (const auto& r : other.runs_) append(std::string_view(other.text_).substr(r.begin, r.end - r.begin), r.format);
}

// Builds the result in a fresh object from head, new text and tail: "abcdef" with [2, 4) and "X"
// becomes "ab", "X", "ef". An empty s makes it a deletion, begin == end an insertion.
void StyledText::replace(std::size_t begin, std::size_t end, std::string_view s, const ResolvedTextFormat& format) {
    // begin is limited first, because std::clamp needs a lower bound that does not exceed the
    // upper one. A reversed range becomes an insertion at begin.
    begin = std::min(begin, text_.size());
    end = std::clamp(end, begin, text_.size());
    StyledText out;
    for (const auto& r : runs_) {
        if (r.begin < begin)
            out.append(std::string_view(text_).substr(r.begin, std::min(r.end, begin) - r.begin), r.format);
    }
    out.append(s, format);
    // A run that spans the replaced range takes part in both loops, first with its head and now
    // with its tail.
    for (const auto& r : runs_) {
        if (r.end > end) {
            const std::size_t b = std::max(r.begin, end);
            out.append(std::string_view(text_).substr(b, r.end - b), r.format);
        }
    }
    *this = std::move(out);
}

void StyledText::applyFormat(std::size_t begin, std::size_t end, const TextFormat& f) {
    begin = std::min(begin, text_.size());
    end = std::clamp(end, begin, text_.size());
    if (begin == end) return;
    std::vector<TextRun> split;
    // Only the two edges of the range can cut a run, so at most two pieces are added.
    split.reserve(runs_.size() + 2);
    for (const auto& r : runs_) {
        // Cut each run at the range edges, then restyle the inner pieces.
        std::size_t cuts[4] = {r.begin, std::clamp(begin, r.begin, r.end), std::clamp(end, r.begin, r.end), r.end};
        // A run [0, 10) with the range [3, 6) gives the cuts 0, 3, 6, 10, and only the middle
        // piece is restyled. A run outside the range stays in one piece: [0, 5) with [7, 9) gives
        // 0, 5, 5, 5.
        for (int k = 0; k < 3; ++k) {
            if (cuts[k] == cuts[k + 1]) continue;
            TextRun piece{cuts[k], cuts[k + 1], r.format};
            if (k == 1) piece.format.apply(f);
            split.push_back(std::move(piece));
        }
    }
    runs_ = std::move(split);
    normalise();
}

// Joins neighbours whose formats have become equal, as after bolding the gap between two bold
// words. Moving only the end is enough because the runs are in order and without gaps.
void StyledText::normalise() {
    std::vector<TextRun> joined;
    for (auto& r : runs_) {
        if (!joined.empty() && joined.back().format == r.format)
            joined.back().end = r.end;
        else
            joined.push_back(std::move(r));
    }
    runs_ = std::move(joined);
}

// An offset on the border of two runs belongs to the later one. The result refers into runs_ or to
// fallback, so it must not be kept across an edit or beyond the life of fallback.
const ResolvedTextFormat& StyledText::formatAt(std::size_t i, const ResolvedTextFormat& fallback) const {
    if (runs_.empty()) return fallback;
    for (const auto& r : runs_)
        if (i < r.end) return r.format;
    return runs_.back().format;
}

TextFormat StyledText::formatOf(std::size_t begin, std::size_t end) const {
    bool first = true;
    TextFormat out;
    for (const auto& r : runs_) {
        if (r.end <= begin || r.begin >= end) continue;
        if (first) {
            out = r.format.toFormat();
            first = false;
        } else
            out.intersect(r.format.toFormat());
    }
    // No run overlaps an empty range on a run border or a range past the end; the format at begin
    // answers for them.
    if (first && !runs_.empty()) out = formatAt(begin, runs_.back().format).toFormat();
    return out;
}

// A link can span several runs, as when one word of it is bold, so touching runs with the same url
// are joined into one range.
std::vector<TextLink> StyledText::links() const {
    std::vector<TextLink> out;
    for (const auto& r : runs_) {
        if (r.format.url.empty()) continue;
        if (!out.empty() && out.back().end == r.begin && out.back().url == r.format.url)
            out.back().end = r.end;
        else
            out.push_back(TextLink{r.begin, r.end, r.format.url});
    }
    return out;
}

const TextLink* StyledText::linkAt(const std::vector<TextLink>& links, std::size_t i) const {
    for (const auto& l : links)
        if (i >= l.begin && i < l.end) return &l;
    return nullptr;
}

namespace {

const char* alignName(TextAlign a) {
    switch (a) {
    case TextAlign::Center: return "center";
    case TextAlign::Right: return "right";
    case TextAlign::Justify: return "justify";
    case TextAlign::Left: break;
    }
    // Also covers a value outside the enumeration.
    return "left";
}

// %g drops needless zeros: 12.0 is written as "12" and 12.5 as "12.5".
void appendNumber(std::string& out, double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    out += buf;
}

}  // namespace

std::string StyledText::toHtml() const {
    std::string out;
    // Split into lines; each line becomes one paragraph with its first run's alignment.
    std::size_t lineBegin = 0;
    // The <= also visits the line after a final '\n': "a\n" gives two paragraphs and an empty text
    // gives one.
    while (lineBegin <= text_.size()) {
        std::size_t lineEnd = text_.find('\n', lineBegin);
        if (lineEnd == std::string::npos) lineEnd = text_.size();
        const ResolvedTextFormat fallback;
        const auto& pf = formatAt(lineBegin, runs_.empty() ? fallback : runs_.back().format);
        out += "<p align=\"";
        out += alignName(pf.align);
        out += "\">";
        for (const auto& r : runs_) {
            const std::size_t b = std::max(r.begin, lineBegin), e = std::min(r.end, lineEnd);
            if (b >= e) continue;
            const auto& f = r.format;
            char color[8];
            // The mask limits the value to six digits, which with '#' and the terminator exactly
            // fill the eight bytes.
            std::snprintf(color, sizeof color, "#%06X", f.color & 0xFFFFFFu);
            out += "<font face=\"" + escapeHtml(f.font) + "\" size=\"";
            appendNumber(out, f.size);
            out += "\" color=\"";
            out += color;
            out += "\">";
            if (!f.url.empty()) out += "<a href=\"" + escapeHtml(f.url) + "\">";
            if (f.bold) out += "<b>";
            if (f.italic) out += "<i>";
            if (f.underline) out += "<u>";
            out += escapeHtml(std::string_view(text_).substr(b, e - b));
            // Closed in the reverse order of opening, so that the tags nest.
            if (f.underline) out += "</u>";
            if (f.italic) out += "</i>";
            if (f.bold) out += "</b>";
            if (!f.url.empty()) out += "</a>";
            out += "</font>";
        }
        out += "</p>";
        if (lineEnd == text_.size()) break;
        lineBegin = lineEnd + 1;
    }
    return out;
}

// Works byte by byte, which is fine for UTF-8: the bytes of longer characters are all above 0x7F
// and match none of these marks.
std::string escapeHtml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out.push_back(c);
        }
    }
    return out;
}

}  // namespace platform
