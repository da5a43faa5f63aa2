#pragma once
// Pango layout of styled text: line breaking, metrics, hit testing and drawing
// into a cairo context. Every family is followed by a CJK-capable family and
// the default sans, so Traditional and Simplified Chinese always find glyphs.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/text/StyledText.h"

typedef struct _cairo cairo_t;
typedef struct _PangoLayout PangoLayout;

namespace platform {

// The families tried after the one a format names (comma-separated Pango list).
extern const char* const kTextFallbackFamilies;

struct TextLine {
    std::size_t begin = 0;  // byte range of the line's text (without the break)
    std::size_t end = 0;
    double x = 0;  // left edge after alignment, layout coordinates
    double y = 0;  // top of the line
    double width = 0;
    double height = 0;
    double baseline = 0;  // from the top of the layout
};

class TextLayout {
public:
    TextLayout();
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    // Lays out the text. With wrapWidth > 0 lines wrap at that width (words,
    // or characters where a word does not fit); alignBox is the width that
    // centred and right-aligned lines are placed in (0: the widest line).
    void layout(const StyledText& text, const ResolvedTextFormat& emptyFormat, double wrapWidth, double alignBox);

    double textWidth() const { return textWidth_; }
    double textHeight() const { return textHeight_; }
    const std::vector<TextLine>& lines() const { return lines_; }
    int numLines() const { return static_cast<int>(lines_.size()); }
    // Characters for which no installed font has a glyph (drawn as boxes).
    int unknownGlyphs() const;

    // The byte offset of the character under (x, y) in layout coordinates, or
    // npos when the point is beside the text.
    std::size_t indexAt(double x, double y) const;
    // The line that holds byte offset i.
    int lineOf(std::size_t i) const;
    // The caret rectangle before byte offset i: x, top, height.
    void caret(std::size_t i, double& x, double& y, double& h) const;

    // Replaces every run colour c (0xAARRGGBB, alpha FF) by map(c), for a
    // colour transform; an empty map restores the formats' own colours.
    void recolor(const std::function<std::uint32_t(std::uint32_t)>& map);

    // Draws the lines from `firstLine` on, that line's top at dy and the layout's
    // left edge at dx, stopping below maxY (the caller clips).
    void draw(cairo_t* cr, double dx, double dy, int firstLine = 0, double maxY = 1e9) const;

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

private:
    void applyAttributes(const std::function<std::uint32_t(std::uint32_t)>* recolor);

    PangoLayout* layout_ = nullptr;
    std::vector<TextRun> runs_;
    ResolvedTextFormat emptyFormat_;
    std::vector<TextLine> lines_;
    double textWidth_ = 0;
    double textHeight_ = 0;
    bool empty_ = true;
};

}  // namespace platform
