// The announcement board from the server's bytes: the town asks for the
// notices, 5119 opens the board on the debug layer with the first notice
// selected, taps select rows, a tutorial keeps the board closed, and the
// notice markup keeps its text formatting only. Screenshot:
// <build>/screenshots/gonggao.png.
#include <gtest/gtest.h>

#include "client/gonggao/GonggaoCommand.h"
#include "client/gonggao/GonggaoMediator.h"
#include "client/gonggao/GonggaoView.h"
#include "client/gonggao/view/GonggaoList.h"
#include "client/gonggao/view/GonggaoText.h"
#include "client/gonggao/view/GonggaoTile.h"
#include "client/zek/components/ScrollView.h"
#include "platform/render/StageRenderer.h"
#include "platform/text/TextField.h"
#include "tests/client/mainUI/TownFixture.h"
#include "tests/support/ports/FakeTutorial.h"

namespace {

using gonggao::GonggaoView;
using utils::Module;

nettest::Bytes notices(const std::vector<std::tuple<int, int, std::string, std::string>>& list) {
    nettest::Body b;
    b.i32(static_cast<int>(list.size()));
    for (const auto& [titleType, type, title, content] : list) b.i32(titleType).i32(type).str(title).str(content);
    return b.bytes();
}

class GonggaoTest : public towntest::TownFixture {
protected:
    bool& tutorial = guide->running;

    void SetUp() override {
        TownFixture::SetUp();
        runtime::ModuleCommandTable::setFactory("GonggaoCommand", [] {
            return std::unique_ptr<platform::Command>(std::make_unique<gonggao::GonggaoCommand>());
        });
    }
    void TearDown() override {
        if (Module::GetMediator("GonggaoModule")) Module::CloseModule("GonggaoModule");
        runtime::ModuleCommandTable::setFactory("GonggaoCommand", {});
        com::LoadCache::releaseCache("GonggaoModule");
        TownFixture::TearDown();
    }
    std::shared_ptr<GonggaoView> board() {
        auto m = std::dynamic_pointer_cast<gonggao::GonggaoMediator>(Module::GetMediator("GonggaoModule"));
        return m ? m->board() : nullptr;
    }
    // Pushes a notice list and lets the board's art arrive.
    void pushNotices(const nettest::Bytes& body) {
        pushNow(5119, body);
        for (int i = 0; i < 4; ++i) loop.advance(0);
        frames(2);
    }
    int countSent(int cmd) {
        auto ids = sentIds();
        return static_cast<int>(std::count(ids.begin(), ids.end(), cmd));
    }
};

TEST_F(GonggaoTest, NoticesFromBytesOpenTheBoardWithTheFirstSelectedAndTapsSelectRows) {
    openTown();
    EXPECT_EQ(countSent(5118), 1) << "the town asks while no list has arrived";
    // A notice from the server may carry hostile title text and link markup.
    std::string longText;
    for (int i = 1; i <= 10; ++i) longText += "第" + std::to_string(i) + "行<br>";
    pushNotices(notices(
        {{1, 1, "开服活动<b>&", "<font color=\"#FF4040\">新服</font>开启，<a href=\"http://x.example/a\">点此</a>领取"},
         {2, 2, "版本更新", "更新内容"},
         {3, 3, "停机维护", longText}}));
    auto v = board();
    ASSERT_TRUE(v) << "5119 opens the board";
    EXPECT_EQ(v->parent(), GameLogic::LayerManager::debugLayer().get()) << "the topmost layer";
    EXPECT_FALSE(utils::LoadingBar::visible());
    const auto& tiles = v->tiles();
    ASSERT_EQ(tiles.size(), 3u);
    const auto* list = v->list();
    for (int i = 0; i < 3; ++i) {
        const auto& mc = tiles[static_cast<std::size_t>(i)]->mc();
        EXPECT_DOUBLE_EQ(mc->x(), list->ITEM_X);
        EXPECT_DOUBLE_EQ(mc->y(), list->ITEM_Y + i * list->CAP_Y);
        EXPECT_EQ(tiles[static_cast<std::size_t>(i)]->notice().index, i);
        EXPECT_EQ(mc->currentFrame(), i == 0 ? 2 : 1);
        auto badge = std::dynamic_pointer_cast<platform::MovieClip>(mc->getChildByName("huodong"));
        ASSERT_TRUE(badge);
        EXPECT_EQ(badge->currentFrame(), i + 1) << "the badge frame is the notice's type";
    }
    auto rowTitle = std::dynamic_pointer_cast<platform::TextField>(tiles[0]->mc()->getChildByName("title"));
    EXPECT_EQ(rowTitle->text(), "开服活动<b>&") << "a title is plain text";
    EXPECT_EQ(v->titleField()->text(), "开服活动<b>&");
    EXPECT_EQ(v->contentField()->text(), "新服开启，点此领取");
    EXPECT_EQ(v->contentField()->htmlText().find("href"), std::string::npos) << "no link survives";
    EXPECT_NE(v->contentField()->htmlText().find("FF4040"), std::string::npos) << "text formatting stays";
    std::filesystem::create_directories(VELMORA_SCREENSHOT_DIR);
    platform::StageRenderer renderer(*stage);
    renderer.render();
    renderer.writePng(std::string(VELMORA_SCREENSHOT_DIR) + "/gonggao.png");

    // Tapping the third row selects it alone and shows its text from the top.
    tapOn(*tiles[2]->mc());
    EXPECT_EQ(tiles[0]->mc()->currentFrame(), 1);
    EXPECT_EQ(tiles[1]->mc()->currentFrame(), 1);
    EXPECT_EQ(tiles[2]->mc()->currentFrame(), 2);
    EXPECT_EQ(v->titleField()->text(), "停机维护");
    EXPECT_EQ(v->contentField()->numLines(), 11);
    EXPECT_DOUBLE_EQ(v->contentField()->height(), (11 + 5) * 35.0) << "(lines + 5) x 35";
    if (auto* scroll = v->contentScroll()) {
        EXPECT_DOUBLE_EQ(scroll->position(), scroll->min());
    }

    // A list arriving while the board is open refills it and selects the first again.
    pushNotices(notices({{1, 2, "新公告", "新内容"}}));
    ASSERT_EQ(board(), v);
    ASSERT_EQ(v->tiles().size(), 1u);
    EXPECT_EQ(v->tiles()[0]->mc()->currentFrame(), 2);
    EXPECT_EQ(v->contentField()->text(), "新内容");

    // Once a list has arrived the town does not ask again; the button always does.
    Module::CloseModule("MainUIModule");
    received.clear();
    openTown();
    EXPECT_EQ(countSent(5118), 0);
    Module::SendNotification(shareDataModule::ShareDataProxy::MAINUI_CLICK, {}, "gonggaoMc");
    EXPECT_EQ(countSent(5118), 1);
}

// A notice longer than the board takes shows up to its caps and ends with the
// mark, seen at the end of the scrolled text. Screenshot:
// <build>/screenshots/gonggao-cut.png.
TEST_F(GonggaoTest, ALongNoticeEndsWithTheMarkWhereItIsCut) {
    openTown();
    std::string longText;
    for (int i = 1; i <= 400; ++i) longText += "第" + std::to_string(i) + "行 风起松林，沙岭有雨<br>";
    pushNotices(notices({{1, 1, "长公告", longText}}));
    auto v = board();
    ASSERT_TRUE(v);
    const std::string shown = v->contentField()->text();
    EXPECT_TRUE(shown.ends_with("沙岭有雨" + std::string(gonggao::TextLimits::CUT_MARK)))
        << shown.substr(shown.size() - 40);
    EXPECT_LE(v->contentField()->htmlText().size(), 2 * gonggao::currentTextLimits.get().maxBytes)
        << "the layout holds the capped text only";
    auto* scroll = v->contentScroll();
    ASSERT_TRUE(scroll);
    // The end of the text (the field runs on by its extra lines below it).
    const double end = scroll->max() + (v->contentField()->height() - v->contentField()->textHeight()) - 40;
    scroll->setPosition(std::min(scroll->min(), end));
    std::filesystem::create_directories(VELMORA_SCREENSHOT_DIR);
    platform::StageRenderer renderer(*stage);
    renderer.render();
    renderer.writePng(std::string(VELMORA_SCREENSHOT_DIR) + "/gonggao-cut.png");
}

TEST_F(GonggaoTest, EmptyListsOpenAnEmptyBoardAndATutorialClosesIt) {
    openTown();
    pushNotices(notices({}));
    auto v = board();
    ASSERT_TRUE(v) << "an empty list still opens the board";
    EXPECT_TRUE(v->tiles().empty());
    EXPECT_EQ(v->titleField()->text(), "公告") << "the heading keeps the art's text";
    // A count below zero is an empty list too.
    pushNow(5119, nettest::Body().i32(-3).bytes());
    loop.advance(0);
    EXPECT_TRUE(board() && board()->tiles().empty());

    tutorial = true;
    pushNotices(notices({{1, 1, "教程中", "不显示"}}));
    EXPECT_FALSE(Module::GetMediator("GonggaoModule")) << "a tutorial closes the board";
    ASSERT_TRUE(store().gonggaoInfoVec);
    EXPECT_EQ(store().gonggaoInfoVec->size(), 1u) << "the list is kept";
    pushNotices(notices({{1, 1, "教程中", "不显示"}}));
    EXPECT_FALSE(Module::GetMediator("GonggaoModule")) << "and keeps it closed";
}

TEST_F(GonggaoTest, TheMessageBoxContainerStaysAboveTheBoard) {
    auto debug = GameLogic::LayerManager::debugLayer();
    auto messageBoxes = std::make_shared<platform::Sprite>();
    messageBoxes->setName(std::string(gonggao::GonggaoMediator::MESSAGE_CONTAINER));
    debug->addChild(messageBoxes);
    auto guideMask = std::make_shared<platform::Sprite>();
    GameLogic::LayerManager::guideLayer()->addChild(guideMask);
    openTown();
    pushNotices(notices({{1, 1, "标题", "内容"}}));
    auto v = board();
    ASSERT_TRUE(v);
    EXPECT_LT(debug->getChildIndex(*v), debug->getChildIndex(*messageBoxes));
    auto* root = debug->parent();
    ASSERT_TRUE(root);
    EXPECT_GT(root->getChildIndex(*debug), root->getChildIndex(*GameLogic::LayerManager::guideLayer()))
        << "above guide masks";
    pushNotices(notices({{1, 1, "标题", "内容"}}));
    EXPECT_LT(debug->getChildIndex(*v), debug->getChildIndex(*messageBoxes)) << "also after a reopening";
}

TEST(GonggaoText, OnlyTheTextFormattingOfTheMarkupIsKept) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"plain", "plain"},
        {"<a href=\"http://x\">go</a> on", "go on"},
        {"<A HREF='event:x'>up</A>", "up"},
        {"<font color=\"#FF0000\"><b>red</b></font><br>", "<font color=\"#FF0000\"><b>red</b></font><br>"},
        {"<abbr>kept</abbr><a>", "<abbr>kept</abbr>"},
        {"a < b <a", "a < b <a"},
        {"<a href='x'", "<a href='x'"},
    };
    for (const auto& c : cases) EXPECT_EQ(gonggao::textSubset(c.in), c.out) << c.in;
}

// A notice is bounded before it reaches the layout: 1 MiB of text once took
// seconds on the UI thread, and a font size of 999 overflowed the layout. A
// cut notice ends with the mark at the end of its last line shown.
TEST(GonggaoText, LengthLinesSizesAndLeadingAreBounded) {
    const gonggao::TextLimits limits;
    const std::string mark(gonggao::TextLimits::CUT_MARK);
    EXPECT_EQ(gonggao::textSubset(std::string(1 << 20, 'x'), limits), std::string(limits.maxBytes, 'x') + mark);
    std::string wide;
    for (int i = 0; i < 6000; ++i) wide += "好";
    const std::string cut = gonggao::textSubset(wide, limits);
    EXPECT_EQ(cut.size(), limits.maxBytes / 3 * 3 + mark.size()) << "whole characters only";
    EXPECT_TRUE(cut.ends_with("好" + mark));
    const std::string tagAtTheEnd = std::string(limits.maxBytes - 2, 'x') + "<b>y</b>";
    EXPECT_EQ(gonggao::textSubset(tagAtTheEnd, limits), std::string(limits.maxBytes - 2, 'x') + mark) << "no half tag";
    const std::string justFits(limits.maxBytes, 'x');
    EXPECT_EQ(gonggao::textSubset(justFits, limits), justFits) << "nothing left out, no mark";

    std::string breaks, newlines;
    for (int i = 0; i < 300; ++i) {
        breaks += "a<br>";
        newlines += "a\n";
    }
    const auto count = [](const std::string& s, std::string_view part) {
        std::size_t n = 0;
        for (std::size_t at = s.find(part); at != std::string::npos; at = s.find(part, at + 1)) ++n;
        return n;
    };
    // maxLines lines shown, the last one ending with the mark.
    const std::string shownBreaks = gonggao::textSubset(breaks, limits);
    EXPECT_EQ(count(shownBreaks, "<br>"), limits.maxLines - 1);
    EXPECT_TRUE(shownBreaks.ends_with("a" + mark)) << shownBreaks.substr(shownBreaks.size() - 12);
    const std::string shownNewlines = gonggao::textSubset(newlines, limits);
    EXPECT_EQ(count(shownNewlines, "\n"), limits.maxLines - 1);
    EXPECT_TRUE(shownNewlines.ends_with("a" + mark));
    gonggao::TextLimits small;
    small.maxLines = 2;
    struct Lines {
        const char* in;
        std::string out;
    } lineCases[] = {
        {"<p>one</p><p>two</p><p>three</p>", "<p>one</p><p>two" + mark + "</p>"},
        {"<p>one</p><p>two</p>", "<p>one</p><p>two</p>"},
        {"one<br>two<br>", "one<br>two"},
        {"one<br>two<br>three", "one<br>two" + mark},
        {"one<br>two", "one<br>two"},
        {"one\ntwo\nthree", "one\ntwo" + mark},
        {"one\ntwo\n", "one\ntwo"},
    };
    for (const auto& c : lineCases) EXPECT_EQ(gonggao::textSubset(c.in, small), c.out) << c.in;

    // Every break the text field makes counts, whatever its markup: the cut
    // notice, laid out as the board lays it out, has maxLines lines at most.
    gonggao::TextLimits five;
    five.maxLines = 5;
    for (const std::string brk : {"\r", "\r\n", "<p>", "</p><p>", "&#10;", "&#13;", "&#x0A;", "\xE2\x80\xA8",
                                  "\xE2\x80\xA9", "&#8232;", "&#x2029;", "<br/>"}) {
        SCOPED_TRACE(brk);
        std::string many;
        for (int i = 0; i < 300; ++i) many += "a" + brk;
        const std::string shown = gonggao::textSubset(many, five);
        EXPECT_TRUE(shown.find(mark) != std::string::npos) << "cut";
        platform::TextField field;
        field.setMultiline(true);
        field.setSize(2000, 2000);
        field.setHtmlText(shown);
        EXPECT_LE(field.numLines(), 5);
        EXPECT_GE(field.numLines(), 4) << "not cut far before the limit";
    }
    // The lines are counted on the text the field shows: a dropped link tag
    // glues no new reference or character, so no break is made of pieces.
    const std::string fffd = "\xEF\xBF\xBD";
    struct Glue {
        std::string in, out;
    } glued[] = {
        {"x&#1<a>0;", "x&amp;#10;"},
        {"&#x2<a>028;", "&amp;#x2028;"},
        {"&am<a>p;", "&amp;amp;"},
        {"a & b &amp; &#10;", "a &amp; b &amp; &#10;"},
        {"\xE2<a>\x80\xA8", fffd + fffd + fffd},
        {"\xE2\x80\xA8", "\xE2\x80\xA8"},
        {"<p<a>>x", "<p<a>>x"},
    };
    for (const auto& g : glued) EXPECT_EQ(gonggao::textSubset(g.in, five), g.out) << g.in;
    for (const std::string piece : {"x&#1<a>0;", "\xE2<a>\x80\xA8", "&#823<a>2;"}) {
        SCOPED_TRACE(piece);
        std::string many;
        for (int i = 0; i < 3000; ++i) many += piece;
        platform::TextField field;
        field.setMultiline(true);
        field.setSize(2000, 2000);
        field.setHtmlText(gonggao::textSubset(many, five));
        EXPECT_LE(field.numLines(), 5);
    }

    // What the field does not break at is no line of its own.
    for (const std::string plain : {"\v", "\f", "\xC2\x85", "\t"}) {
        std::string many;
        for (int i = 0; i < 300; ++i) many += "a" + plain;
        EXPECT_EQ(gonggao::textSubset(many, five), many);
    }

    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"<font size=\"999\">x</font>", "<font size=\"48\">x</font>"},
        {"<font size='2'>x</font>", "<font size='8'>x</font>"},
        {"<FONT SIZE=+100 color=\"#FFFFFF\">x</FONT>", "<FONT SIZE=48 color=\"#FFFFFF\">x</FONT>"},
        {"<font size=\"-2\">x</font>", "<font size=\"10\">x</font>"},
        {"<font color=\"#FF0000\" size=\"14\">x</font>", "<font color=\"#FF0000\" size=\"14\">x</font>"},
        {"<font fontsize=\"999\">x</font>", "<font fontsize=\"999\">x</font>"},
        {"<textformat leading=\"1000000\">x</textformat>", "<textformat leading=\"24\">x</textformat>"},
        {"<textformat leading=\"-30\">x</textformat>", "<textformat leading=\"0\">x</textformat>"},
        // Numbers that are none take the low end (a NaN passes a clamp).
        {"<font size=\"nan\">x</font>", "<font size=\"8\">x</font>"},
        {"<font size=\"+inf\">x</font>", "<font size=\"8\">x</font>"},
        {"<font size=-NaN>x</font>", "<font size=8>x</font>"},
        {"<textformat leading=\"nan\">x</textformat>", "<textformat leading=\"0\">x</textformat>"},
        {"<textformat leading='infinity'>x</textformat>", "<textformat leading='0'>x</textformat>"},
    };
    for (const auto& c : cases) EXPECT_EQ(gonggao::textSubset(c.in, limits), c.out) << c.in;
}

}  // namespace
