/*
 * Drives text fields as a program and its user would, through setters, key and pointer input on a
 * stage, and drawing, then reads back text, selection, scrolling, events and pixels. Stage key and
 * text input goes to the focused field and pointer input to the field under the point, so those
 * tests add the field to a stage first, while typeText() needs none. Field indices count
 * characters, not bytes. Glyph sizes depend on the font found, so measures are checked against
 * ranges and drawings by counting pixels; only differsFromFreshLayout() compares exactly, since
 * both sides use the same font.
 */
#include "platform/text/TextField.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Stage.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/render/StageRenderer.h"
#include "platform/text/Utf8.h"
#include "platform/window/Clipboard.h"

using namespace platform;

namespace {

// Properties not set here stay empty, so applying this format to a range leaves, for example, bold
// as it was.
TextFormat format(double size, std::uint32_t color = 0x000000) {
    TextFormat f;
    f.font = "Arial";
    f.size = size;
    f.color = color;
    return f;
}

// The default format is set while the field is still empty, so that text given later takes it.
std::shared_ptr<TextField> field(double size = 20) {
    auto tf = TextField::create();
    tf->setDefaultTextFormat(format(size));
    return tf;
}

// Pixels of the picture that differ clearly from `background` (0xRRGGBB).
int inkPixels(const BitmapData& bmp, std::uint32_t background) {
    int n = 0;
    for (int y = 0; y < bmp.height(); ++y)
        for (int x = 0; x < bmp.width(); ++x) {
            const std::uint32_t p = bmp.getPixel(x, y);
            // Sums the differences of the three colour channels, 0 to 765. Above 150 counts as
            // ink, which leaves out faint glyph edges: on white, 0xCDCDCD differs by 3 * 50 = 150
            // and is skipped, 0xCCCCCC by 153 and is counted.
            int diff = 0;
            for (int s = 0; s < 24; s += 8)
                diff += std::abs(static_cast<int>((p >> s) & 0xFF) - static_cast<int>((background >> s) & 0xFF));
            if (diff > 150) ++n;
        }
    return n;
}

}  // namespace

TEST(TextField, AutoSizeFollowsTheText) {
    auto tf = field(20);
    tf->setText("Hello");
    EXPECT_EQ(tf->boxWidth(), 100);  // no auto-size: the box stays
    const double w1 = tf->textWidth();
    // The bounds scale with the font size: five letters at size 20 should take between 30 and 80
    // pixels, whichever font stands in for Arial.
    EXPECT_GT(w1, 20 * 1.5);
    EXPECT_LT(w1, 20 * 4);
    EXPECT_GT(tf->textHeight(), 20 * 0.9);
    EXPECT_LT(tf->textHeight(), 20 * 1.8);

    tf->setAutoSize(TextFieldAutoSize::Left);
    // The box is the text plus 2 pixels on each side, rounded up to whole pixels: a text width of
    // 46.3 would give 51.
    EXPECT_EQ(tf->boxWidth(), std::ceil(w1 + 4));
    EXPECT_EQ(tf->boxHeight(), std::ceil(tf->textHeight() + 4));
    EXPECT_NEAR(tf->width(), tf->boxWidth(), 1e-9);  // display width is the box at scale 1
    tf->setText("HelloHello");
    EXPECT_NEAR(tf->textWidth(), 2 * w1, 1.0);
    EXPECT_EQ(tf->x(), 0);

    // Centre keeps the middle, right keeps the right edge.
    for (auto mode : {TextFieldAutoSize::Center, TextFieldAutoSize::Right}) {
        auto c = field(20);
        // An x other than 0 shows that the field moves from where it was put, and leaves room to
        // grow to the left.
        c->setX(100);
        c->setAutoSize(mode);
        c->setText("ab");
        // The anchor is taken after the first text, when auto-size has already placed the box;
        // only the growth from "ab" to "abcdefgh" is measured.
        const double anchor = mode == TextFieldAutoSize::Center ? c->x() + c->boxWidth() / 2 : c->x() + c->boxWidth();
        const double xBefore = c->x();
        c->setText("abcdefgh");
        const double after = mode == TextFieldAutoSize::Center ? c->x() + c->boxWidth() / 2 : c->x() + c->boxWidth();
        // Box widths are rounded up, so the anchor may shift by a fraction of a pixel.
        EXPECT_NEAR(after, anchor, 1.0);
        EXPECT_LT(c->x(), xBefore);  // grew towards the left
    }

    // Word wrap keeps the width and grows the height.
    auto w = field(12);
    w->setWidth(80);
    w->setWordWrap(true);
    w->setAutoSize(TextFieldAutoSize::Left);
    w->setText("one two three four five six seven eight nine ten");
    // With word wrap the box width is an input to the layout, so auto-size may change only the
    // height.
    EXPECT_EQ(w->boxWidth(), 80);
    EXPECT_GE(w->numLines(), 3);
    EXPECT_GT(w->boxHeight(), 3 * 12);
}

TEST(TextField, TextHtmlAndFormats) {
    auto tf = field(14);
    tf->setHtmlText("<font color='#ff0000'>金币</font><br><b>x</b>");
    EXPECT_EQ(tf->text(), "金币\nx");
    // Four characters, counting the line break, although the UTF-8 text is 3 + 3 + 1 + 1 = 8 bytes
    // long.
    EXPECT_EQ(tf->length(), 4u);
    EXPECT_EQ(tf->numLines(), 2);
    EXPECT_EQ(tf->getLineText(0), "金币");
    // Ranges are half-open, so (0, 2) covers the two coloured characters; a single index asks
    // about one character, and no argument about the whole text.
    EXPECT_EQ(*tf->getTextFormat(0, 2).color, 0xFF0000u);
    EXPECT_TRUE(*tf->getTextFormat(3).bold);
    EXPECT_FALSE(tf->getTextFormat().color.has_value());  // mixed
    EXPECT_EQ(*tf->getTextFormat().size, 14);

    TextFormat big;
    big.size = 30;
    // Covers character 1 alone. A byte-based range would cut into the first character instead.
    tf->setTextFormat(big, 1, 2);
    EXPECT_EQ(*tf->getTextFormat(1).size, 30);
    EXPECT_EQ(*tf->getTextFormat(0).size, 14);
    tf->appendText("yz");
    EXPECT_EQ(tf->text(), "金币\nxyz");
    // x is character 3, so the appended y and z are 4 and 5 and take over its bold.
    EXPECT_TRUE(*tf->getTextFormat(5).bold);  // appended text continues the last run

    // htmlText reads back as markup that gives the same text.
    auto copy = field(14);
    copy->setHtmlText(tf->htmlText());
    EXPECT_EQ(copy->text(), tf->text());

    // A style sheet given after the HTML re-reads it; textColor colours everything.
    auto styled = field(14);
    styled->setHtmlText("<span class='tipStyle'>tip</span>");
    auto sheet = std::make_shared<StyleSheet>();
    sheet->parseCss(".tipStyle { color: #123456; }");
    // The field has to keep the markup it was given, because the class name can't be recovered
    // from the parsed, unstyled text.
    styled->setStyleSheet(sheet);
    EXPECT_EQ(*styled->getTextFormat(0).color, 0x123456u);
    styled->setTextColor(0xABCDEF);
    // A value comes back only if the whole text shares it, so this also shows that the sheet's
    // colour is gone everywhere.
    EXPECT_EQ(*styled->getTextFormat().color, 0xABCDEFu);
    EXPECT_EQ(styled->textColor(), 0xABCDEFu);

    tf->setText("a\r\nb\rc");
    // "\r\n" counts as one break, not two, which is why there are three lines below.
    EXPECT_EQ(tf->text(), "a\nb\nc");
    EXPECT_EQ(tf->numLines(), 3);
}

TEST(TextField, ScrollsByLines) {
    auto tf = field(12);
    tf->setSize(100, 40);
    tf->setMultiline(true);
    tf->setText("1\n2\n3\n4\n5\n6\n7\n8\n9\n10");
    EXPECT_EQ(tf->numLines(), 10);
    // Scroll positions are line numbers from 1, so at the top the bottom line's number equals the
    // count of visible lines.
    const int visible = tf->bottomScrollV();
    EXPECT_GE(visible, 1);
    EXPECT_LT(visible, 10);
    // The last position still shows a full box: if 2 lines fit, the top line can be at most 10 - 2
    // + 1 = 9.
    EXPECT_EQ(tf->maxScrollV(), 10 - visible + 1);
    tf->setScrollV(100);
    EXPECT_EQ(tf->scrollV(), tf->maxScrollV());
    EXPECT_EQ(tf->bottomScrollV(), 10);
    tf->setScrollV(-3);
    EXPECT_EQ(tf->scrollV(), 1);
    tf->setText("short");
    // With no more lines than fit there is one position, so the maximum is 1 and never 0.
    EXPECT_EQ(tf->maxScrollV(), 1);
}

TEST(TextField, InputRulesAndEvents) {
    auto stage = Stage::create(200, 100);
    auto tf = field(14);
    tf->setType(TextFieldType::Input);
    tf->setRestrict(std::string("0-9"));
    tf->setMaxChars(4);
    stage->addChild(tf);
    int changes = 0;
    tf->addEventListener(TextEvent::CHANGE, [&](Event&) { ++changes; });
    // Text and keys sent to the stage reach the field that has the focus, so this must come before
    // the input below.
    stage->setFocus(tf.get());
    stage->textInput("12a345");
    // The filter runs before the limit. Dropping the a leaves 12345, cut to 1234; cutting to four
    // first would have left only 123.
    EXPECT_EQ(tf->text(), "1234");
    // One input string sends one CHANGE, however many characters it adds.
    EXPECT_EQ(changes, 1);
    stage->textInput("9");  // full
    // Input that adds nothing sends no CHANGE.
    EXPECT_EQ(changes, 1);
    stage->keyDown(Keyboard::BACKSPACE);
    EXPECT_EQ(tf->text(), "123");
    EXPECT_EQ(changes, 2);
    stage->keyDown(Keyboard::HOME);
    // The caret is at the start after HOME, so the digit goes in front. There is room for it
    // because BACKSPACE took the text down to three of four characters.
    stage->textInput("0");
    EXPECT_EQ(tf->text(), "0123");
    tf->setText("123456789");  // code is not limited
    EXPECT_EQ(tf->text(), "123456789");

    // textInput can be cancelled; a single-line field drops line breaks.
    auto name = field(14);
    name->setType(TextFieldType::Input);
    // The event comes before the text is inserted and carries what was typed, so preventDefault()
    // keeps "bad" out altogether.
    name->addEventListener(TextEvent::TEXT_INPUT, [](Event& e) {
        if (static_cast<TextEvent&>(e).text == "bad") e.preventDefault();
    });
    name->typeText("bad");
    name->typeText("a\nb");
    EXPECT_EQ(name->text(), "ab");

    // A long entry scrolls so that the caret stays in the box.
    auto account = field(14);
    account->setType(TextFieldType::Input);
    account->setSize(60, 22);
    account->typeText("abcdefghijklmnopqrstuvwxyz");
    EXPECT_GT(account->scrollH(), 0);
    // The view is 60 - 4 = 56 pixels wide, so showing a caret at the end of the text means
    // scrolling by the text width less 56.
    EXPECT_NEAR(account->scrollH(), account->textWidth() - 56, 1.0);
    stage->addChild(account);
    stage->setFocus(account.get());
    stage->keyDown(Keyboard::HOME);
    // Moving the caret back to the start must undo the scrolling, or the caret would be left
    // outside the box.
    EXPECT_EQ(account->scrollH(), 0);

    // Password fields show stars.
    auto pw = field(14);
    pw->setType(TextFieldType::Input);
    pw->setDisplayAsPassword(true);
    pw->typeText("秘密ab");
    EXPECT_EQ(pw->text(), "秘密ab");
    // Only the displayed line is masked, with one star per character and not per byte; text()
    // still returns what was typed.
    EXPECT_EQ(pw->getLineText(0), "****");
}

TEST(TextField, DragSelectsAndTypingReplacesTheSelection) {
    auto stage = Stage::create(300, 100);
    auto tf = field(20);
    tf->setType(TextFieldType::Input);
    tf->setSize(200, 30);
    tf->setText("abcdef");
    stage->addChild(tf);
    // The text starts 2 pixels inside the box, so x = 3 is one pixel into the a and the caret goes
    // before it.
    stage->pointerDown(3, 10);
    EXPECT_EQ(stage->focus(), tf.get());
    EXPECT_EQ(tf->caretIndex(), 0);
    // This point is 4 pixels short of the text's end, still in the left part of the f. The caret
    // lands before that letter, so the selection is [0, 5) and f stays out.
    stage->pointerMove(tf->textWidth() - 2, 10);
    stage->pointerUp(tf->textWidth() - 2, 10);
    EXPECT_EQ(tf->selectionBeginIndex(), 0);
    EXPECT_EQ(tf->selectionEndIndex(), 5);
    // The selection is drawn: pixels of the band appear left of the text end.
    auto bmp = BitmapData::create(200, 30, false, 0xFFFFFFFF);
    bmp->draw(*tf);
    EXPECT_NE(bmp->getPixel(4, 4), 0xFFFFFFu);
    stage->textInput("X");
    // The whole selection "abcde" gives way to the X, and the caret ends up just after it.
    EXPECT_EQ(tf->text(), "Xf");
    EXPECT_EQ(tf->caretIndex(), 1);
}

// The desktop's editing keys in an input field, through the run's clipboard:
// each case starts from a text with a selection, presses keys and shows the
// text, the selection and the clipboard after them. The field takes at most
// six digits, so a paste is cut and filtered as typing would be.
TEST(TextField, EditingKeysAndTheClipboard) {
    using M = Stage::Modifiers;
    const M none{}, ctrl{true, false, false}, shift{false, false, true};
    struct Key {
        std::uint32_t code;
        M mods;
    };
    // Selections are character indices; equal begin and end mean a bare caret. The clipboard
    // starts with text of its own, so a row can also show that a key left it alone.
    struct Case {
        const char* name;
        const char* text;
        int selBegin, selEnd;
        const char* clipboard;
        std::vector<Key> keys;
        const char* wantText;
        int wantBegin, wantEnd;
        const char* wantClipboard;
        // Has a default so that only the password row needs to spell it out.
        bool password = false;
    };
    // In the paste row with the limit, "4a5 6 7 8" filters down to 45678. Three places are free
    // after "123", so 456 goes in. The clipboard itself keeps the unfiltered text.
    const Case cases[] = {
        {"ctrl+a selects all", "1234", 2, 2, "", {{'A', ctrl}}, "1234", 0, 4, ""},
        {"ctrl+c copies the selection", "123456", 1, 3, "", {{'C', ctrl}}, "123456", 1, 3, "23"},
        {"ctrl+insert copies", "123456", 0, 2, "", {{Keyboard::INSERT, ctrl}}, "123456", 0, 2, "12"},
        {"ctrl+x cuts", "123456", 1, 3, "", {{'X', ctrl}}, "1456", 1, 1, "23"},
        {"ctrl+v pastes at the caret", "12", 1, 1, "9", {{'V', ctrl}}, "192", 2, 2, "9"},
        {"shift+insert pastes over the selection", "1234", 0, 4, "77", {{Keyboard::INSERT, shift}}, "77", 2, 2, "77"},
        {"paste keeps to the limit and the allowed characters",
         "123",
         3,
         3,
         "4a5 6 7 8",
         {{'V', ctrl}},
         "123456",
         6,
         6,
         "4a5 6 7 8"},
        {"paste into a full field does nothing", "123456", 6, 6, "7", {{'V', ctrl}}, "123456", 6, 6, "7"},
        {"ctrl+a then paste replaces everything", "123456", 3, 3, "42", {{'A', ctrl}, {'V', ctrl}}, "42", 2, 2, "42"},
        {"home and end", "1234", 2, 2, "", {{Keyboard::HOME, none}}, "1234", 0, 0, ""},
        {"shift+end selects to the end", "1234", 1, 1, "", {{Keyboard::END, shift}}, "1234", 1, 4, ""},
        {"shift+left grows the selection",
         "1234",
         3,
         3,
         "",
         {{Keyboard::LEFT, shift}, {Keyboard::LEFT, shift}},
         "1234",
         1,
         3,
         ""},
        {"a plain a is no shortcut", "12", 0, 2, "", {{'A', none}}, "12", 0, 2, ""},
        {"a password is never copied or cut",
         "123456",
         0,
         6,
         "old",
         {{'C', ctrl}, {'X', ctrl}},
         "123456",
         0,
         6,
         "old",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row builds its own clock, loop and scope. The order matters, as each takes the one
        // before it, and they are destroyed in reverse at the end of the row.
        ManualClock clock;
        EventLoop loop(clock);
        EventLoop::Scope scope(loop);
        Clipboard& clipboard = Services::current().ensure<Clipboard>();
        clipboard.setText(c.clipboard);
        auto stage = Stage::create(200, 100);
        auto tf = field(14);
        tf->setType(TextFieldType::Input);
        tf->setRestrict(std::string("0-9"));
        tf->setMaxChars(6);
        tf->setDisplayAsPassword(c.password);
        // Text set from code is not held to the limit, so a row's starting text arrives as
        // written.
        tf->setText(c.text);
        stage->addChild(tf);
        stage->setFocus(tf.get());
        // Comes after setText() and setFocus(), since the indices refer to that text and the keys
        // must start from exactly this selection.
        tf->setSelection(c.selBegin, c.selEnd);
        for (const Key& k : c.keys) stage->keyDown(k.code, 0, k.mods);
        EXPECT_EQ(tf->text(), c.wantText);
        EXPECT_EQ(tf->selectionBeginIndex(), c.wantBegin);
        EXPECT_EQ(tf->selectionEndIndex(), c.wantEnd);
        EXPECT_EQ(clipboard.text(), c.wantClipboard);
    }
}

TEST(TextField, TabMovesFocusInTabOrder) {
    auto stage = Stage::create(300, 300);
    std::vector<std::shared_ptr<TextField>> fields;
    for (int i = 0; i < 3; ++i) {
        auto tf = field(12);
        tf->setType(TextFieldType::Input);
        // Fields stand 40 pixels apart in the order they are added, so display order and
        // top-to-bottom order agree.
        tf->setY(40.0 * i);
        stage->addChild(tf);
        fields.push_back(tf);
    }
    stage->setFocus(fields[0].get());
    stage->keyDown(Keyboard::TAB);
    EXPECT_EQ(stage->focus(), fields[1].get());
    // The third modifier is shift, which makes Tab go backwards.
    stage->keyDown(Keyboard::TAB, 0, Stage::Modifiers{false, false, true});
    EXPECT_EQ(stage->focus(), fields[0].get());
    // Explicit indices win over display order.
    fields[0]->setTabIndex(2);
    // Tab order is now field 1, field 2, field 0. The focus is on field 0, the last, so the next
    // Tab wraps round to field 1 and the one after goes to field 2.
    fields[1]->setTabIndex(0);
    fields[2]->setTabIndex(1);
    stage->keyDown(Keyboard::TAB);
    EXPECT_EQ(stage->focus(), fields[1].get());
    stage->keyDown(Keyboard::TAB);
    EXPECT_EQ(stage->focus(), fields[2].get());
    // A click gives an input field the focus.
    stage->pointerDown(5, 5);
    stage->pointerUp(5, 5);
    // The click at (5, 5) falls in field 0, as field 1 starts at y = 40. The focus was on field 2,
    // so it has really moved.
    EXPECT_EQ(stage->focus(), fields[0].get());
}

TEST(TextField, ClickOnEventLinkSendsLink) {
    auto stage = Stage::create(300, 100);
    auto tf = field(20);
    // The box then ends right after the text, which lets the second click be placed by counting
    // back from its right edge.
    tf->setAutoSize(TextFieldAutoSize::Left);
    tf->setHtmlText("<a href='event:open_bag'>OPEN</a> and <a href='http://x'>web</a>");
    stage->addChild(tf);
    std::vector<std::string> links;
    // The event carries the link target without its "event:" prefix.
    tf->addEventListener(TextEvent::LINK, [&](Event& e) { links.push_back(static_cast<TextEvent&>(e).text); });
    stage->pointerDown(6, 10);
    stage->pointerUp(6, 10);
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0], "open_bag");
    // Outside the link text and on a non-event link: nothing.
    const double webX = tf->boxWidth() - 6;
    // The text ends 2 pixels before the box does, so this point is 4 pixels inside it, on the last
    // letter of "web". The press does hit a link, only not an event link.
    stage->pointerDown(webX, 10);
    stage->pointerUp(webX, 10);
    EXPECT_EQ(links.size(), 1u);
}

TEST(TextField, RendersChineseBackgroundAndBorder) {
    auto tf = field(24);
    tf->setAutoSize(TextFieldAutoSize::Left);
    tf->setText("金币");
    // If the font lacked these characters, the ink counted below would say nothing about them, so
    // the test stops here.
    ASSERT_EQ(tf->textLayout().unknownGlyphs(), 0);
    // An opaque white picture. Two characters at size 24 need about 48 pixels plus the margin of
    // 4, so column 79 lies well outside the box.
    auto bmp = BitmapData::create(80, 40, false, 0xFFFFFFFF);
    bmp->draw(*tf);
    EXPECT_GT(inkPixels(*bmp, 0xFFFFFF), 60);
    // Nothing outside the box.
    for (int y = 0; y < 40; ++y) EXPECT_EQ(bmp->getPixel(79, y), 0xFFFFFFu);

    tf->setBackground(true);
    tf->setBackgroundColor(0x00FF00);
    tf->setBorder(true);
    tf->setBorderColor(0xFF0000);
    auto bmp2 = BitmapData::create(80, 40, false, 0xFFFFFFFF);
    bmp2->draw(*tf);
    // The border takes the outermost pixels of the box and the background shows from pixel 1
    // inwards.
    EXPECT_EQ(bmp2->getPixel(0, 10), 0xFF0000u);
    EXPECT_EQ(bmp2->getPixel(1, 1), 0x00FF00u);
    EXPECT_GT(inkPixels(*bmp2, 0x00FF00), 60 + 50);  // glyphs plus the border

    // A colour transform tints the text: black glyphs become red.
    tf->setBackground(false);
    tf->setBorder(false);
    auto bmp3 = BitmapData::create(80, 40, false, 0xFFFFFFFF);
    // The first four numbers are multipliers, the rest offsets. Adding 255 to red turns black into
    // pure red, while white is already at its limit and stays white.
    bmp3->draw(*tf, {}, ColorTransform(1, 1, 1, 1, 255, 0, 0, 0));
    int red = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 80; ++x) {
            const std::uint32_t p = bmp3->getPixel(x, y);
            // White also has high red, so the low green is what tells tinted glyphs from the
            // paper.
            if (((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) < 60) ++red;
        }
    EXPECT_GT(red, 60);
}

TEST(TextField, StageRedrawFollowsTextChanges) {
    auto stage = Stage::create(200, 60);
    stage->setColor(0xFFFFFF);
    auto tf = field(24);
    tf->setAutoSize(TextFieldAutoSize::Left);
    tf->setText("金币金币");
    stage->addChild(tf);
    StageRenderer renderer(*stage);
    // Draws the first picture; the later calls have to work out from the field's changes what to
    // repaint.
    renderer.render();
    // Reads the lowest channel only, which is enough because black text on white has equal
    // channels. The columns run from x0 up to but not including x1.
    auto inkIn = [&](int x0, int x1) {
        int n = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = x0; x < x1; ++x)
                if ((renderer.pixel(x, y) & 0xFF) < 100) ++n;
        return n;
    };
    // Half the width of the four-character text is kept from before the change: one character fits
    // to its left, and all to its right must turn white.
    const double half = tf->boxWidth() / 2;
    EXPECT_GT(inkIn(static_cast<int>(half), static_cast<int>(tf->boxWidth())), 30);
    // Shorter text: the area the old glyphs covered is repainted.
    tf->setText("金");
    EXPECT_TRUE(renderer.render());
    EXPECT_EQ(inkIn(static_cast<int>(half), 200), 0);
    EXPECT_GT(inkIn(0, static_cast<int>(half)), 30);
    // Alpha reaches the glyphs: at 0.3 no pixel is darker than 70 % white.
    tf->setAlpha(0.3);
    renderer.render();
    int darkest = 255;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < static_cast<int>(half); ++x)
            darkest = std::min(darkest, static_cast<int>(renderer.pixel(x, y) & 0xFF));
    // Black at 0.3 over white gives 255 * 0.7 = 178.5. A value below 170 would mean too much ink,
    // for instance glyphs painted twice; 200 or more would mean that they are too faint or gone.
    EXPECT_GE(darkest, 170);
    EXPECT_LT(darkest, 200);
}

namespace {

// "" when the field's layout matches a new layout of the same text and
// formats (lines, sizes and the pixels drawn), else the first difference.
std::string differsFromFreshLayout(const TextField& field) {
    // This is the layout the field has kept up through its edits; fresh below is built in one go
    // from the same styled text and serves as the reference.
    const TextLayout& got = field.textLayout();
    TextLayout fresh;
    ResolvedTextFormat base;
    base.apply(field.defaultTextFormat());
    const double inner = field.boxWidth() - 4;  // the text sits 2 pixels inside the box
    // A wrap width of 0 means that lines are not wrapped.
    fresh.layout(field.styledText(), base, field.wordWrap() ? inner : 0, inner);
    // Checked first because the loop below indexes the lines of both layouts with the same k.
    if (got.numLines() != fresh.numLines())
        return "lines: " + std::to_string(got.numLines()) + " instead of " + std::to_string(fresh.numLines());
    // Exact comparison of floating-point values is intended: the same text, formats and width must
    // lead to the same numbers, and a tolerance would hide a small drift built up over edits.
    if (got.textWidth() != fresh.textWidth() || got.textHeight() != fresh.textHeight()) return "text size";
    for (std::size_t k = 0; k < got.lines().size(); ++k) {
        const TextLine &x = got.lines()[k], &y = fresh.lines()[k];
        if (x.begin != y.begin || x.end != y.end || x.x != y.x || x.y != y.y || x.width != y.width ||
            x.height != y.height || x.baseline != y.baseline)
            return "line " + std::to_string(k);
    }
    // 200 pixels is wider than the 160 pixel box of the field tested below, so ink past its right
    // edge is compared too.
    const int w = 200, h = static_cast<int>(std::ceil(fresh.textHeight())) + 4;
    // Returns a surface that the caller must destroy. The flush completes pending drawing before
    // the pixel data is read directly.
    auto drawn = [&](const TextLayout& l) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* cr = cairo_create(s);
        l.draw(cr, 2, 2);
        cairo_destroy(cr);
        cairo_surface_flush(s);
        return s;
    };
    cairo_surface_t* a = drawn(got);
    cairo_surface_t* b = drawn(fresh);
    std::string out;
    // Rows may be padded, so the stride is used to step from row to row while only the w * 4 bytes
    // of real pixels are compared.
    const int stride = cairo_image_surface_get_stride(a);
    for (int y = 0; y < h && out.empty(); ++y)
        if (std::memcmp(cairo_image_surface_get_data(a) + y * stride, cairo_image_surface_get_data(b) + y * stride,
                        static_cast<std::size_t>(w) * 4) != 0)
            out = "pixels of row " + std::to_string(y);
    cairo_surface_destroy(a);
    cairo_surface_destroy(b);
    // The row loop stops at the first difference instead of returning, so both surfaces are
    // released on either path.
    return out;
}

}  // namespace

// A field edited line by line (appended to, its first line cut off, a line
// restyled, recoloured and appended to again, its whole text set) lays out and
// draws exactly as a new layout of the same text does.
TEST(TextField, EditedTextLaysOutAsAFreshField) {
    auto chat = field(14);
    chat->setMultiline(true);
    // Wrapping matters here: the long lines break into several layout lines, so an edit to one
    // changes the position of all that follow.
    chat->setWordWrap(true);
    chat->setSize(160, 120);
    std::vector<std::string> lines;
    auto line = [](int i) {
        // Tested before the long-line case, so 31, which meets both conditions, gives an empty
        // line. The mix puts empty, short and wrapped lines next to each other.
        if (i % 7 == 3) return std::string();  // an empty line
        if (i % 5 == 1) return "[世界] 秋原: 沙岭的集市今天开到很晚, 要买药的快去 " + std::to_string(i);
        return "岳川: 第" + std::to_string(i) + "句";
    };
    // The steps are not independent: each edits the same field in the state the previous one left
    // it, so their order is part of the test.
    struct Step {
        const char* what;
        std::function<void()> edit;
    };
    const Step steps[] = {
        {"appended",
         [&] {
             // The separator goes before each line but the first, so the text neither starts nor
             // ends with an extra break.
             for (int i = 0; i < 40; ++i) chat->appendText((chat->text().empty() ? "" : "\n") + line(i));
         }},
        {"first line cut off",
         [&] {
             const std::string t = chat->text();
             // Sets the remaining text as a whole. What follows the cut is unchanged but has moved
             // up, so nothing kept for those lines may hold on to its old offset or height.
             chat->setText(t.substr(t.find('\n') + 1));
         }},
        {"a line restyled",
         [&] {
             TextFormat f = format(18, 0xCC3300);
             f.bold = true;
             f.align = TextAlign::Center;
             // The first line is now 30 characters long, so 30 to 44 covers its line break, the
             // next line, an empty line and the first five characters of the line after. The range
             // thus ends inside a line, and the larger size alters the heights.
             chat->setTextFormat(f, 30, 45);
         }},
        {"recoloured, then appended",
         [&] {
             // The picture is never looked at. Drawing once with red halved makes the layout paint
             // in other colours, and none of that may remain when the field is compared after the
             // append.
             auto holder = BitmapData::create(160, 120, false, 0xFFFFFF);
             ColorTransform tint;
             tint.redMultiplier = 0.5;
             holder->draw(*chat, {}, tint);
             chat->appendText("\n小棠: 收到");
         }},
        {"whole text set", [&] { chat->setText("韩墨山: 新的一天\n\n松风见"); }},
    };
    for (const Step& step : steps) {
        step.edit();
        EXPECT_EQ(differsFromFreshLayout(*chat), "") << step.what;
        // Guards the character count as well, which must stay in step with the text through each
        // kind of edit.
        EXPECT_EQ(chat->length(), utf8::length(chat->text())) << step.what;
    }
}
