/*
 * Exercises the text model without any display object: markup parsed into a string plus format
 * runs, the way back to markup, style sheets, the input filter and the UTF-8 helpers. Most tests
 * parse against the format from base() and ask runAt() which run covers a position. Positions are
 * byte offsets into the parsed text, neither character counts nor offsets into the markup. No
 * state passes from one test to another.
 */
#include "platform/text/StyledText.h"

#include <gtest/gtest.h>

#include "platform/text/Restrict.h"
#include "platform/text/StyleSheet.h"
#include "platform/text/Utf8.h"

using namespace platform;

namespace {

// Colour 0x111111 and size 12 are values that no markup or style below sets, so finding them in a
// run shows that the value was inherited.
ResolvedTextFormat base() {
    ResolvedTextFormat f;
    f.font = "SimSun";
    f.size = 12;
    f.color = 0x111111;
    return f;
}

// The run covering byte offset i.
const TextRun& runAt(const StyledText& t, std::size_t i) {
    // Runs are half-open: with runs [0,4) and [4,5), byte 4 belongs to the second. The returned
    // reference is good only while t keeps its runs.
    for (const auto& r : t.runs())
        if (i >= r.begin && i < r.end) return r;
    // ADD_FAILURE records the failure and carries on, so callers still need a run to read. It is
    // static because a reference to it leaves the function.
    static TextRun none;
    ADD_FAILURE() << "no run at " << i;
    return none;
}

}  // namespace

// Rows that expect their input back pin down what is not markup: an unknown or malformed entity,
// &#0;, a bare & or < and an unfinished tag all stay as typed. Entity names ignore case. 37329 is
// 0x91D1, the code point of 金. Paragraphs put a break between blocks and none after the last.
TEST(HtmlText, PlainTextAndEntities) {
    struct Case {
        const char* html;
        const char* text;
    } cases[] = {
        {"abc", "abc"},
        {"a &amp; b &lt;c&gt; &quot;q&quot; &apos;s&apos;", "a & b <c> \"q\" 's'"},
        {"&#37329;&#x5E01;", "金币"},
        {"&AMP;&nbsp;", "&\xC2\xA0"},
        {"&unknown; &#xZZ; &#0; & alone", "&unknown; &#xZZ; &#0; & alone"},
        {"a < b and c > d", "a < b and c > d"},
        {"x<br>y<br/>z", "x\ny\nz"},
        {"<p>one</p><p>two</p>", "one\ntwo"},
        {"lead<p align='center'>mid</p>tail", "lead\nmid\ntail"},
        {"<blink>kept</blink><img src='x.png'/>", "kept"},
        {"<!-- note -->after", "after"},
        {"line1\r\nline2\rline3", "line1\nline2\nline3"},
        {"<font color=\"#ff0000\">金币</font>x", "金币x"},
        {"unterminated <b", "unterminated <b"},
    };
    for (const auto& c : cases) {
        // Both entry points must agree on each row, so a change to the parsing rules has to reach
        // the two of them.
        EXPECT_EQ(parseHtmlText(c.html, base()).text(), c.text) << c.html;
        EXPECT_EQ(htmlToPlainText(c.html), c.text) << c.html;
    }
}

TEST(HtmlText, NestedFormatsBecomeRuns) {
    const auto t =
        parseHtmlText("<font color='#FF8500' size='20' face='Arial'><b>Gold</b> <u>and</u></font> rest", base());
    // The byte offsets below rely on this exact text: "Gold" is 0 to 3, a space 4, "and" 5 to 7, a
    // space 8 and "rest" 9 to 12. Hence the assert.
    ASSERT_EQ(t.text(), "Gold and rest");
    const auto& gold = runAt(t, 0);
    EXPECT_EQ(gold.format.color, 0xFF8500u);
    EXPECT_EQ(gold.format.size, 20);
    EXPECT_EQ(gold.format.font, "Arial");
    EXPECT_TRUE(gold.format.bold);
    EXPECT_FALSE(gold.format.underline);
    // The space lies after </b> but still inside the font tag, so bold has ended while the colour
    // goes on.
    const auto& space = runAt(t, 4);
    EXPECT_FALSE(space.format.bold);
    EXPECT_EQ(space.format.color, 0xFF8500u);
    EXPECT_TRUE(runAt(t, 5).format.underline);
    const auto& rest = runAt(t, 9);
    // Comparing the whole format catches any attribute left over after </font>, not just the ones
    // named above.
    EXPECT_EQ(rest.format, base());
    // Runs tile the text without gaps.
    std::size_t pos = 0;
    for (const auto& r : t.runs()) {
        EXPECT_EQ(r.begin, pos);
        pos = r.end;
    }
    // The loop rules out gaps and overlaps between runs; this rules out an uncovered tail.
    EXPECT_EQ(pos, t.text().size());
}

TEST(HtmlText, UnclosedAndStrayTags) {
    // An unclosed tag lasts to the end; a closing tag without an opening one is
    // ignored; closing an outer tag also closes the tags left open inside it.
    auto t = parseHtmlText("a<b>b<i>c</b>d</u>e", base());
    ASSERT_EQ(t.text(), "abcde");
    EXPECT_FALSE(runAt(t, 0).format.bold);
    EXPECT_TRUE(runAt(t, 1).format.bold);
    // c is inside both <b> and <i>. At byte 3 the </b> has ended both, although no </i> was seen.
    EXPECT_TRUE(runAt(t, 2).format.italic);
    EXPECT_FALSE(runAt(t, 3).format.bold);
    EXPECT_FALSE(runAt(t, 3).format.italic);
    t = parseHtmlText("x<font color='#00ff00'>y", base());
    EXPECT_EQ(runAt(t, 1).format.color, 0x00FF00u);
    // Bad attribute values leave the format alone.
    t = parseHtmlText("<font color='red' size='big'>z</font>", base());
    EXPECT_EQ(runAt(t, 0).format.color, 0x111111u);
    EXPECT_EQ(runAt(t, 0).format.size, 12);
    t = parseHtmlText("<font size='+4'>r</font><p align=\"RIGHT\">s", base());
    // A signed size is relative to the inherited one: 12 + 4 = 16.
    EXPECT_EQ(runAt(t, 0).format.size, 16);
    // The paragraph starts a new line, so the text is "r\ns" and s is byte 2. The attribute value
    // matches in any case.
    EXPECT_EQ(runAt(t, 2).format.align, TextAlign::Right);
}

TEST(HtmlText, EventLinks) {
    const std::string html =
        "See <a href='event:item_42'><font color='#00ff00'>宝剑</font></a> or "
        "<a href=\"http://example.com\">site</a> <a href='event:a&amp;b'>x</a>";
    const auto t = parseHtmlText(html, base());
    const auto links = t.links();
    ASSERT_EQ(links.size(), 3u);
    // Link bounds are byte offsets like those of runs: "See " takes 4 bytes and the two characters
    // 6, so this link is [4, 10).
    EXPECT_EQ(t.text().substr(links[0].begin, links[0].end - links[0].begin), "宝剑");
    EXPECT_TRUE(links[0].isEvent());
    EXPECT_EQ(links[0].eventText(), "item_42");
    EXPECT_FALSE(links[1].isEvent());
    EXPECT_EQ(links[1].eventText(), "");
    // Entities inside an attribute value are decoded before the link text is handed out.
    EXPECT_EQ(links[2].eventText(), "a&b");
    // linkAt() points into the vector passed to it, so that vector must outlive the result. A byte
    // in the middle of a character still hits the link.
    EXPECT_EQ(t.linkAt(links, links[0].begin + 1), &links[0]);
    EXPECT_EQ(t.linkAt(links, 0), nullptr);
}

TEST(HtmlText, EscapeAndRoundTrip) {
    // Both kinds of quote are escaped along with the brackets and the ampersand.
    EXPECT_EQ(escapeHtml("<a href='x'>&\"</a>"), "&lt;a href=&apos;x&apos;&gt;&amp;&quot;&lt;/a&gt;");
    // Escaped untrusted text shows as itself and creates no tags or links.
    const std::string name = "<a href='event:hack'>Bob</a>";
    const auto t = parseHtmlText("<b>" + escapeHtml(name) + "</b>", base());
    EXPECT_EQ(t.text(), name);
    EXPECT_TRUE(t.links().empty());
    // The HTML form of styled text parses back to the same text and runs.
    const auto styled = parseHtmlText("<p align='center'><b>金</b>&lt;<a href='event:1'>x</a></p><p>y</p>", base());
    const auto again = parseHtmlText(styled.toHtml(), base());
    EXPECT_EQ(again.text(), styled.text());
    // The loop indexes both lists with one counter, so a count mismatch has to stop the test here.
    ASSERT_EQ(again.runs().size(), styled.runs().size());
    for (std::size_t i = 0; i < again.runs().size(); ++i) EXPECT_EQ(again.runs()[i].format, styled.runs()[i].format);
}

TEST(StyledText, ReplaceAndApplyFormat) {
    StyledText t = parseHtmlText("ab<b>cd</b>ef", base());
    TextFormat red;
    red.color = 0xFF0000;
    // Only colour is set in red, so the rest of each run stays. "cd" is bold at [2,4); colouring
    // [1,3) cuts through it and leaves b red, c red and bold, d bold only.
    t.applyFormat(1, 3, red);
    EXPECT_EQ(runAt(t, 0).format.color, 0x111111u);
    EXPECT_EQ(runAt(t, 1).format.color, 0xFF0000u);
    EXPECT_FALSE(runAt(t, 1).format.bold);
    EXPECT_TRUE(runAt(t, 2).format.bold);
    EXPECT_EQ(runAt(t, 2).format.color, 0xFF0000u);
    EXPECT_EQ(runAt(t, 3).format.color, 0x111111u);
    // A property that differs within the range comes back empty. Across "abcd" colour and bold
    // vary, while size is 12 throughout.
    const TextFormat mixed = t.formatOf(0, 4);
    EXPECT_FALSE(mixed.color.has_value());
    EXPECT_FALSE(mixed.bold.has_value());
    EXPECT_EQ(mixed.size, 12);
    // The new text takes the format given, not that of the bold "cd" it replaces, and the
    // neighbours keep theirs.
    t.replace(2, 4, "XYZ", base());
    EXPECT_EQ(t.text(), "abXYZef");
    EXPECT_FALSE(runAt(t, 3).format.bold);
    EXPECT_EQ(runAt(t, 1).format.color, 0xFF0000u);
}

TEST(Restrict, ClassicSyntax) {
    struct Case {
        std::optional<std::string> rule;
        const char* input;
        const char* kept;
    } cases[] = {
        {std::nullopt, "any 金 thing", "any 金 thing"},
        {std::string(""), "nothing", ""},
        {std::string("0-9"), "a1b2c3", "123"},
        {std::string("A-Za-z"), "Ab1-Z", "AbZ"},
        {std::string("^0-9"), "a1b2", "ab"},
        {std::string("a-z^q"), "quiz", "uiz"},
        {std::string("^a-z^m"), "am1M", "m1M"},
        {std::string("0-9\\-"), "1-2", "1-2"},
        {std::string("\\^\\\\a"), "^\\ab", "^\\a"},
        {std::string("\xE4\xB8\x80-\xE9\xBF\xBF"), "中文abc字", "中文字"},  // CJK unified range
        {std::string("z-a"), "m", "m"},                                     // a reversed range still covers its span
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Restrict(c.rule).filter(c.input), c.kept) << (c.rule ? *c.rule : "<none>");
    }
}

TEST(Utf8, DecodesAndRejectsMalformed) {
    const std::string s = "a\xC3\xA9\xE9\x87\x91\xF0\x9F\x98\x80";
    EXPECT_EQ(utf8::length(s), 4u);
    // Two characters in, a (1 byte) and é (2 bytes) have been passed, so the offset is 3.
    EXPECT_EQ(utf8::offsetOf(s, 2), 3u);
    const std::string bad = "\xC3(\xE9\x87\xFF";
    std::size_t i = 0;
    std::vector<char32_t> cps;
    while (i < bad.size()) cps.push_back(utf8::next(bad, i));
    // A malformed sequence costs one byte and yields one U+FFFD: C3 fails because "(" cannot
    // continue it, "(" is then read normally, and E9, 87 and FF fail one by one.
    EXPECT_EQ(cps, (std::vector<char32_t>{0xFFFD, '(', 0xFFFD, 0xFFFD, 0xFFFD}));
    // The length counts what next() steps over, malformed bytes included.
    for (const std::string& t : {s, bad, std::string("\xE9\x87"), std::string("\xED\xA0\x80x"),
                                 std::string("\xE0\x80\x80"), std::string("\xE9\x87\x91\x80\xE9")}) {
        std::size_t steps = 0;
        // The loop ends only because next() moves forward by at least one byte even on bad input.
        // The inputs include a cut-off sequence, an encoded surrogate and an overlong form.
        for (std::size_t k = 0; k < t.size(); ++steps) utf8::next(t, k);
        EXPECT_EQ(utf8::length(t), steps);
    }
    std::string out;
    utf8::append(out, 0x1F600);
    // A surrogate is no valid code point for UTF-8, so U+FFFD is written in its place.
    utf8::append(out, 0xD800);
    EXPECT_EQ(out, "\xF0\x9F\x98\x80\xEF\xBF\xBD");

    // UTF-16 units: a supplementary character is two units and comes back whole;
    // a lone surrogate comes back as U+FFFD.
    EXPECT_EQ(utf8::toUtf16(s), (std::u16string{u'a', 0xE9, 0x91D1, 0xD83D, 0xDE00}));
    EXPECT_EQ(utf8::fromUtf16(utf8::toUtf16(s)), s);
    EXPECT_EQ(utf8::toUtf16("\xFF"), std::u16string(1, 0xFFFD));
    EXPECT_EQ(utf8::fromUtf16(std::u16string{0xD800, u'x'}), "\xEF\xBF\xBDx");
}

TEST(StyleSheet, StylesByTagAndClass) {
    StyleSheet sheet;
    // The last rule is cut off in mid-declaration; the complete rules before it must still take
    // effect.
    sheet.parseCss(
        ".tipStyle { font-family: SimSun; font-size: 14px; color: #FFFFFF; leading: 5; "
        "text-align: center; font-weight: bold; }  title, .note { text-decoration: underline; } "
        "broken { color: ");
    // Styles set from code use camel-case property names, where the CSS text uses hyphens.
    sheet.setStyle("a", {{"color", "#00FF00"}, {"fontStyle", "italic"}, {"fontSize", "huge"}});
    const auto t = parseHtmlText(
        "<span class='TIPSTYLE'>tip</span><title>T</title><a href='event:x'>L</a>"
        "<span class='none'>n</span><p class='note'>p</p>",
        base(), &sheet);
    // Offsets used below: "tip" 0 to 2, T 3, L 4, n 5, the paragraph's break 6, p 7.
    ASSERT_EQ(t.text(), "tipTLn\np");
    const auto& tip = runAt(t, 0).format;
    EXPECT_EQ(tip.font, "SimSun");
    EXPECT_EQ(tip.size, 14);
    EXPECT_EQ(tip.color, 0xFFFFFFu);
    EXPECT_EQ(tip.leading, 5);
    EXPECT_EQ(tip.align, TextAlign::Center);
    EXPECT_TRUE(tip.bold);
    EXPECT_TRUE(runAt(t, 3).format.underline);  // custom tag named by the sheet
    EXPECT_EQ(runAt(t, 4).format.color, 0x00FF00u);
    EXPECT_TRUE(runAt(t, 4).format.italic);
    EXPECT_EQ(runAt(t, 4).format.size, 12);  // bad value ignored
    EXPECT_EQ(runAt(t, 5).format, base());   // unknown class: no style
    EXPECT_TRUE(runAt(t, 7).format.underline);
    // Without a sheet the same markup is unstyled.
    EXPECT_EQ(runAt(parseHtmlText("<span class='tipStyle'>tip</span>", base()), 0).format, base());
}

TEST(HtmlText, HostileInputStaysLinearAndLiteral) {
    // Unclosed quotes, lone ampersands and deep nesting from untrusted text.
    std::string quotes, amps, nested;
    // This makes 80000 bytes. Searching on to the end of the input from each of the 20000 tags
    // would take over a billion steps, so a quadratic parser shows up as a very slow test.
    for (int i = 0; i < 20000; ++i) quotes += "<a '";
    amps.assign(200000, '&');
    for (int i = 0; i < 5000; ++i) nested += "<b><i>";
    nested += "x";
    EXPECT_EQ(parseHtmlText(amps, base()).text(), amps);
    EXPECT_FALSE(parseHtmlText(quotes, base()).text().empty());
    // 10000 tags are open at once when x is reached, and none is ever closed.
    const auto t = parseHtmlText(nested, base());
    EXPECT_EQ(t.text(), "x");
    EXPECT_TRUE(t.runs()[0].format.bold);
}
