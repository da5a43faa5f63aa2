// The operations events screen against a loopback game server, opened from
// the town's events control: the tab map of an open-events list, the content
// asked for by the selected tab and shown only for it, the reward rows by
// award state with their claim and its result, the title-only drop bonus,
// the kings' rows, the growth plan's buy button, server texts with hostile
// markup, and twenty openings that give back what they made.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "client/GameLogic/ui/compent/TabList.h"
#include "client/OpActivity/OpActivityCommand.h"
#include "client/OpActivity/OpActivityMediator.h"
#include "client/OpActivity/OpActivityProxy.h"
#include "client/OpActivity/OpActivityView.h"
#include "client/OpActivity/view/RichText.h"
#include "client/OpActivity/vo/OpenTabs.h"
#include "client/mainUI/view/CenterUI.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/ScrollView.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/Bitmap.h"
#include "platform/loop/Services.h"
#include "platform/movie/MovieClip.h"
#include "platform/render/StageRenderer.h"
#include "tests/client/OpActivity/OpActivityFixture.h"
#include "tests/client/mainUI/TownFixture.h"
#include "tests/client/utils/TestTables.h"
#include "tests/support/Screenshot.h"

namespace {

using OpActivity::OpActivityView;
using optest::head;
using optest::OpActivityTest;
using optest::open;
using optest::recharge;
using utils::Module;

TEST(OpActivityTabs, EachOpenEventWithASlotBecomesATabInTheListsOrder) {
    const auto tabs = OpActivity::tabsOf({{6009, true}, {6024, false}, {6016, false}});
    ASSERT_EQ(tabs.size(), 2u);
    EXPECT_EQ(tabs[0].slot, 3);
    EXPECT_TRUE(tabs[0].red);
    EXPECT_EQ(tabs[1].slot, 0);
    EXPECT_FALSE(tabs[1].red);
    for (int id : {6012, 6013, 6024, 6025, 7000}) EXPECT_EQ(OpActivity::getTabByOpenId(id), -1) << id;
    for (int slot = 0; slot < 16; ++slot) EXPECT_EQ(OpActivity::getTabByOpenId(OpActivity::openIdOfTab(slot)), slot);
}

TEST(OpActivityRichText, OnlyFontColourAndSizeMarkupPasses) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"<font color=\"#FF0000\" size=\"20\">红</font>", "<font color=\"#FF0000\" size=\"20\">红</font>"},
        {"一<br>二", "一<br>二"},
        {"<a href=\"event:x\">点我</a>", "&lt;a href=&quot;event:x&quot;&gt;点我&lt;/a&gt;"},
        {"<img src=\"x\">", "&lt;img src=&quot;x&quot;&gt;"},
        {"<font face=\"x\">f</font>", "&lt;font face=&quot;x&quot;&gt;f</font>"},
        {"<font color=\"#FF0000\" onclick=\"x\">", "&lt;font color=&quot;#FF0000&quot; onclick=&quot;x&quot;&gt;"},
        {"3 < 5 & 7", "3 &lt; 5 &amp; 7"},
    };
    for (const Case& c : cases) EXPECT_EQ(OpActivity::safeRichText(c.in), c.out) << c.in;
}

TEST_F(OpActivityTest, OpensFromTheTownListsTheOpenEventsAndAsksForTheFirstTabsContent) {
    auto v = openEvents();
    ASSERT_TRUE(v) << "the events screen opened from the town";
    EXPECT_EQ(of(sent(), 5157).size(), 1u);
    EXPECT_TRUE(utils::LoadingBar::visible());
    push(5158, open({{6009, true}, {6024, false}, {6016, false}}));
    ASSERT_EQ(v->tabs().size(), 2u);
    const auto& tabs = v->tabList()->tabArray;
    EXPECT_TRUE(tabs[3]->parent());
    EXPECT_TRUE(tabs[0]->parent());
    EXPECT_FALSE(tabs[5]->parent()) << "tabs of events not open leave the strip";
    EXPECT_LT(tabs[3]->y(), tabs[0]->y()) << "stacked in the list's order";
    EXPECT_TRUE(tabs[3]->getChildByName("notifyMc")->visible());
    EXPECT_FALSE(tabs[0]->getChildByName("notifyMc")->visible());
    const auto asked = of(sent(), 5150);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].body, nettest::Body().i32(6009).bytes());

    // The big wheel's content reaches every listener; it does not blank the screen.
    push(5203, head(6024).bytes());
    EXPECT_FALSE(v->title()->visible());
    push(5203, recharge());
    EXPECT_FALSE(utils::LoadingBar::visible());
    ASSERT_TRUE(v->title()->visible());
    EXPECT_EQ(v->title()->type(), 9);
    EXPECT_TRUE(v->title()->rechargeBtn()->skin->visible());
    ASSERT_EQ(v->rows().size(), 3u);
    EXPECT_EQ(v->rows()[0]->text("progressTf"), "300/100");
    EXPECT_EQ(v->rows()[2]->state(), 0);
    EXPECT_FALSE(v->rows()[2]->receiveBtn()->enabled()) << "not reached: a disabled button";
    EXPECT_TRUE(v->rows()[0]->receiveBtn()->enabled());
    // The disabled one shows its grey copy, the enabled one its colours.
    for (const auto& [row, grey] : {std::pair{2, true}, std::pair{0, false}}) {
        const auto& b = *v->rows()[static_cast<std::size_t>(row)]->receiveBtn();
        ASSERT_TRUE(b.TextureBmp && b.bitmapTexture) << row;
        EXPECT_EQ(b.TextureBmp->visible(), grey) << row;
        EXPECT_EQ(b.bitmapTexture->visible(), !grey) << row;
    }
    EXPECT_DOUBLE_EQ(v->rows()[1]->art()->y() - v->rows()[0]->art()->y(), v->rowHeight());
    screenshot("opactivity.png");

    // A hostile tag in the server's text is shown as text.
    push(5203, [] {
        nettest::Body b = head(6009, "<a href=\"event:x\">点</a>");
        b.i32(0).i32(0);
        return b.bytes();
    }());
    EXPECT_EQ(v->rows().size(), 0u);
}

TEST_F(OpActivityTest, AClaimSendsItsGoalAndStepAndTheResultChangesTheRowAndTheTabsDot) {
    auto v = openEvents();
    ASSERT_TRUE(v);
    push(5158, open({{6009, true}, {6016, false}}));
    push(5203, recharge());
    sent();
    ASSERT_EQ(v->rows().size(), 3u);
    tapOn(*v->rows()[1]->receiveBtn()->skin);
    const auto claims = of(sent(), 5152);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].body, nettest::Body().i32(6009).i32(2).i32(300).bytes());
    push(5156, nettest::Body().i32(6009).i32(2).flag(true).flag(true).bytes());
    EXPECT_EQ(v->rows()[1]->state(), 2);
    EXPECT_FALSE(v->rows()[1]->receiveBtn()->skin->visible());
    EXPECT_TRUE(v->tabList()->tabArray[3]->getChildByName("notifyMc")->visible());
    // A refused claim keeps the row; a result of no row still sets the dot.
    push(5156, nettest::Body().i32(6009).i32(1).flag(false).flag(true).bytes());
    EXPECT_EQ(v->rows()[0]->state(), 1);
    push(5156, nettest::Body().i32(6009).i32(9).flag(true).flag(false).bytes());
    EXPECT_FALSE(v->tabList()->tabArray[3]->getChildByName("notifyMc")->visible());
    EXPECT_EQ(v->rows()[0]->state(), 1);
}

TEST_F(OpActivityTest, TabsAskForTheirOwnContentAndShowTheDropBonusKingsAndGrowthPlan) {
    auto v = openEvents();
    ASSERT_TRUE(v);
    push(5158, open({{6009, false}, {6016, false}, {6002, false}, {6003, false}, {6004, false}}));
    push(5203, recharge());
    sent();
    // The drop bonus: its title (style 10), no rows.
    tapTab(*v, 0);
    EXPECT_EQ(of(sent(), 5150).at(0).body, nettest::Body().i32(6016).bytes());
    push(5203, head(6016).i32(50).i32(0).i32(0).bytes());
    EXPECT_EQ(v->title()->type(), 10);
    EXPECT_FALSE(v->rowsShown());
    // The tower king: 4699, its rows and its text.
    tapTab(*v, 8);
    EXPECT_EQ(of(sent(), 4699).size(), 1u);
    nettest::Body kings;
    for (int id : {6003, 6002}) {
        kings.i32(id).i32(100).i32(200).i32(2);
        for (int r = 1; r <= 2; ++r) kings.str("第" + std::to_string(r) + "名").i32(r).i32(1).i32(-3).i32(100).i32(0);
        kings.str(id == 6002 ? "塔王得|param1|" : "竞技").str("王");
    }
    push(4698, kings.bytes());
    EXPECT_EQ(v->title()->type(), 1);
    EXPECT_EQ(v->title()->text("contentTf"), "塔王得") << "no item in the first row: the marker is left out";
    EXPECT_EQ(v->rows().size(), 2u);
    EXPECT_EQ(v->rows()[1]->text("titleTf"), "第2名");
    tapTab(*v, 5);
    push(4698, kings.bytes());
    EXPECT_EQ(v->title()->type(), 2);
    // The growth plan: 5138; its buy button at VIP 3 while not bought; short of gold, warning 5.
    tapTab(*v, 7);
    EXPECT_EQ(of(sent(), 5138).size(), 1u);
    auto plan = [](bool bought) {
        nettest::Body b;
        b.i32(6004).i32(1000).str("成长").i32(2).i32(30).i32(0).i32(1).i32(60).i32(0).i32(0).flag(bought);
        return b.bytes();
    };
    push(5139, plan(false));
    EXPECT_EQ(v->title()->type(), 3);
    ASSERT_TRUE(v->title()->buyBtn()->enabled());
    EXPECT_EQ(v->rows().at(0)->text("progressTf"), "45/30");
    tapOn(*v->title()->buyBtn()->skin);
    ASSERT_EQ(boxes, std::vector<int>{4100});
    ok[4100](4100);
    EXPECT_EQ(of(sent(), 5140).size(), 1u);
    push(5139, plan(true));
    EXPECT_FALSE(v->title()->buyBtn()->enabled()) << "bought";
    role(2, 2000);
    push(5139, plan(false));
    EXPECT_FALSE(v->title()->buyBtn()->enabled()) << "below VIP 3";
    role(3, 500);
    push(5139, plan(false));
    boxes.clear();
    tapOn(*v->title()->buyBtn()->skin);
    EXPECT_EQ(warnings, std::vector<int>{5});
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(of(sent(), 5140).empty());
}

// 6009 with `n` goals of one claimable step each (goal i: total 10 x i).
nettest::Bytes longRecharge(int n) {
    nettest::Body b = head(6009);
    b.i32(100000).i32(n);
    for (int id = 1; id <= n; ++id) {
        b.i32(id).i32(10 * id).str("充值" + std::to_string(10 * id)).i32(1);
        b.i32(10 * id).i32(1).i32(-3).i32(id).i32(1);
    }
    return b.bytes();
}

// A long list holds tiles for the rows in its window only; a scroll puts the
// rows it brings into the window on the same tiles at their own places, and
// a claim's result reaches a row out of sight.
TEST_F(OpActivityTest, ALongRowListFillsOnlyTheRowsInItsWindowAndScrolls) {
    auto v = openEvents();
    ASSERT_TRUE(v);
    push(5158, open({{6009, false}}));
    push(5203, longRecharge(40));
    ASSERT_TRUE(v->rowScroll());
    EXPECT_EQ(v->rowCount(), 40u);
    const auto window = v->rows().size();
    EXPECT_GT(window, 0u);
    EXPECT_LT(window, 6u) << "a window of 330 points holds four rows of 96 at most, one cut";
    EXPECT_EQ(v->rows()[0]->text("titleTf"), "充值10");
    EXPECT_GE(v->rows()[0]->art()->parent()->height(), v->rowHeight() * 40) << "the scroll runs over the whole list";
    const auto* first = v->rows()[0];

    // A claim of the last row, out of sight, then the list's end.
    push(5156, nettest::Body().i32(6009).i32(40).flag(true).flag(false).bytes());
    v->rowScroll()->setPosition(v->rowScroll()->max());
    const auto shown = v->rows();
    EXPECT_LE(shown.size(), window + 1);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown[0], first) << "the same pool";
    const auto* last = shown.back();
    EXPECT_EQ(last->text("titleTf"), "充值400");
    EXPECT_EQ(last->pos(), 40);
    EXPECT_DOUBLE_EQ(last->art()->y(), 3 + v->rowHeight() * 39);
    EXPECT_EQ(last->state(), 2) << "claimed while out of sight";
    tapOn(*shown[shown.size() - 2]->receiveBtn()->skin);
    const auto claims = of(sent(), 5152);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].body, nettest::Body().i32(6009).i32(39).i32(390).bytes())
        << "a refilled tile claims its own row";

    // A new list starts at its top.
    push(5203, longRecharge(3));
    EXPECT_EQ(v->rows().size(), 3u);
    EXPECT_EQ(v->rows()[0]->text("titleTf"), "充值10");
}

TEST_F(OpActivityTest, TwentyOpeningsGiveBackWhatTheyMade) {
    auto v = openEvents();
    ASSERT_TRUE(v);
    push(5158, open({{6009, true}}));
    push(5203, recharge());
    tapOn(*v->closeBtn());
    loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
    loop.advance(0);
    const auto tips = GameLogic::LayerManager::tipsLayer()->numChildren();
    const auto ui = GameLogic::LayerManager::uiLayer()->numChildren();
    for (int i = 0; i < 20; ++i) {
        v = openEvents();
        ASSERT_TRUE(v);
        push(5158, open({{6009, true}}));
        push(5203, recharge());
        tapOn(*v->closeBtn());
        loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
        loop.advance(0);
        ASSERT_FALSE(screen());
    }
    EXPECT_EQ(GameLogic::LayerManager::tipsLayer()->numChildren(), tips);
    EXPECT_EQ(GameLogic::LayerManager::uiLayer()->numChildren(), ui);
    EXPECT_TRUE(Module::RetrieveProxy(OpActivity::OpActivityProxy::NAME)) << "the proxy outlives the screen";
}

}  // namespace
