#include "platform/text/TextLayout.h"

#include <cairo.h>
#include <gtest/gtest.h>

using namespace platform;

namespace {

ResolvedTextFormat fmt(double size, TextAlign align = TextAlign::Left) {
    ResolvedTextFormat f;
    f.font = "SimSun";  // not installed: falls back to the CJK family
    f.size = size;
    f.align = align;
    return f;
}

StyledText plain(const std::string& s, const ResolvedTextFormat& f) {
    StyledText t;
    t.append(s, f);
    return t;
}

}  // namespace

TEST(TextLayout, ChineseFindsGlyphs) {
    for (const char* s : {"金币", "金币与宝石", "战斗 Battle 123"}) {
        TextLayout l;
        l.layout(plain(s, fmt(20)), fmt(20), 0, 0);
        EXPECT_EQ(l.unknownGlyphs(), 0) << s;
        EXPECT_GT(l.textWidth(), 0) << s;
    }
    TextLayout two;
    two.layout(plain("金币", fmt(20)), fmt(20), 0, 0);
    // Ideographs are about one em wide each.
    EXPECT_NEAR(two.textWidth(), 40, 6);
    EXPECT_GT(two.textHeight(), 20 * 0.9);
    EXPECT_LT(two.textHeight(), 20 * 1.8);
}

TEST(TextLayout, LinesWrapAndAlign) {
    TextLayout l;
    l.layout(plain("one\ntwo\n\nfour", fmt(12)), fmt(12), 0, 0);
    EXPECT_EQ(l.numLines(), 4);
    EXPECT_EQ(l.lines()[1].begin, 4u);
    EXPECT_GT(l.lines()[3].y, l.lines()[1].y);

    // Wrapping at 60 px breaks a long run of ideographs into several lines.
    TextLayout w;
    const std::string longText = "一二三四五六七八九十一二三四五六七八九十";
    w.layout(plain(longText, fmt(12)), fmt(12), 60, 60);
    EXPECT_GE(w.numLines(), 4);
    EXPECT_LE(w.textWidth(), 60.5);

    // Centre and right alignment place the line inside the box.
    for (auto [align, expect] : {std::pair{TextAlign::Left, 0.0}, {TextAlign::Center, 0.5}, {TextAlign::Right, 1.0}}) {
        TextLayout a;
        a.layout(plain("abc", fmt(12, align)), fmt(12), 0, 200);
        EXPECT_NEAR(a.lines()[0].x, (200 - a.lines()[0].width) * expect, 0.01);
    }
    // Hit testing finds characters, and nothing beside the text.
    TextLayout h;
    h.layout(plain("abcdef", fmt(20)), fmt(20), 0, 0);
    EXPECT_EQ(h.indexAt(1, 5), 0u);
    EXPECT_EQ(h.indexAt(h.textWidth() - 1, 5), 5u);
    EXPECT_EQ(h.indexAt(h.textWidth() + 5, 5), TextLayout::npos);
    EXPECT_EQ(h.indexAt(1, 100), TextLayout::npos);
}

// An unbroken word breaks where the field ends, line after line, whatever its
// length (how long it takes is bench_text's to measure), and ordinary words
// and a long one in a line with them break as before.
TEST(TextLayout, AnUnbrokenWordBreaksWhereTheFieldEnds) {
    for (const std::string unit : {"x", "é", "ab-"}) {
        std::string word;
        while (word.size() < 8192) word += unit;
        TextLayout l;
        l.layout(plain(word, fmt(12)), fmt(12), 200, 200);
        ASSERT_GT(l.numLines(), 10) << unit;
        std::size_t covered = 0;
        for (int i = 0; i < l.numLines(); ++i) {
            const TextLine& line = l.lines()[static_cast<std::size_t>(i)];
            EXPECT_EQ(line.begin, covered) << unit << " line " << i;
            covered = line.end;
            EXPECT_LE(line.width, 200.5) << unit << " line " << i;
            if (i + 1 < l.numLines()) {
                EXPECT_GT(line.width, 200 - 2 * 12) << unit << " line " << i << " is full";
            }
        }
        EXPECT_EQ(covered, word.size()) << unit;
    }
    // Short words wrap at their spaces as before.
    TextLayout words;
    words.layout(plain("alpha beta gamma delta epsilon zeta eta theta", fmt(12)), fmt(12), 90, 90);
    for (const TextLine& line : words.lines()) {
        const std::string_view text =
            std::string_view("alpha beta gamma delta epsilon zeta eta theta").substr(line.begin, line.end - line.begin);
        EXPECT_NE(text.front(), ' ');
        EXPECT_TRUE(text.back() == ' ' || line.end == 45) << text;
    }
}

// Sizes and leading from outside (a notice's markup) cannot run Pango's int
// units over: the text keeps a positive height that grows with its lines.
TEST(TextLayout, HugeSizesAndLeadingKeepAPositiveHeight) {
    struct Case {
        double size, leading;
        int lines;
    } cases[] = {{999, 0, 3000}, {12, 1e12, 3}, {1e9, -1e12, 2}, {-5, 0, 2}};
    for (const auto& c : cases) {
        auto f = fmt(c.size);
        f.leading = c.leading;
        std::string text;
        for (int i = 0; i < c.lines; ++i) text += "x\n";
        TextLayout l;
        l.layout(plain(text, f), f, 0, 0);
        EXPECT_GT(l.textHeight(), 0) << c.size << " " << c.leading;
        EXPECT_GT(l.lines().back().y, l.lines().front().y) << c.size << " " << c.leading;
    }
}

TEST(TextLayout, EmptyTextHasNoSizeButOneLine) {
    TextLayout l;
    l.layout(StyledText{}, fmt(14), 0, 0);
    EXPECT_EQ(l.textWidth(), 0);
    EXPECT_EQ(l.textHeight(), 0);
    EXPECT_EQ(l.numLines(), 1);
    EXPECT_GT(l.lines()[0].height, 10);
}

TEST(TextLayout, DrawsInTheRunColour) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 60, 30);
    cairo_t* cr = cairo_create(s);
    ResolvedTextFormat f = fmt(20);
    f.color = 0xFF0000;
    TextLayout l;
    l.layout(plain("金币", f), f, 0, 0);
    l.draw(cr, 2, 2);
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    int strong = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x) {
            const std::uint32_t px = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
            if ((px >> 24) > 200) {
                ++strong;
                EXPECT_GT((px >> 16) & 0xFF, 200u);  // red
                EXPECT_LT(px & 0xFF, 40u);
            }
        }
    EXPECT_GT(strong, 40);
    // A colour transform recolours without a new layout: blue now.
    l.recolor([](std::uint32_t argb) { return (argb & 0xFF000000u) | 0x0000FFu; });
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    l.draw(cr, 2, 2);
    cairo_surface_flush(s);
    int blue = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x) {
            const std::uint32_t px = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
            if ((px >> 24) > 200 && (px & 0xFF) > 200 && ((px >> 16) & 0xFF) < 40) ++blue;
        }
    EXPECT_GT(blue, 40);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}

// Text that only grows, laid out again by the same layout, places its lines
// as a new layout of the whole text does: centred lines move when a wider
// line widens the text (no alignment box), stay when a box is given, and the
// text's width is the widest paragraph's.
TEST(TextLayout, GrownTextPlacesItsLinesAsAFreshLayout) {
    for (const double box : {0.0, 300.0}) {
        const ResolvedTextFormat f = fmt(16, TextAlign::Center);
        TextLayout grown;
        std::string s = "秋原";
        grown.layout(plain(s, f), f, 0, box);
        for (const char* more : {"\n岳川到了松风", "\n小棠", "\n韩墨山在沙岭等大家一起出发", "\n好"}) {
            s += more;
            grown.layout(plain(s, f), f, 0, box);
            TextLayout fresh;
            fresh.layout(plain(s, f), f, 0, box);
            ASSERT_EQ(grown.numLines(), fresh.numLines()) << box << " " << s;
            EXPECT_EQ(grown.textWidth(), fresh.textWidth()) << box << " " << s;
            for (int k = 0; k < fresh.numLines(); ++k)
                EXPECT_EQ(grown.lines()[static_cast<std::size_t>(k)].x, fresh.lines()[static_cast<std::size_t>(k)].x)
                    << "box " << box << ", line " << k << " of " << s;
        }
    }
}
