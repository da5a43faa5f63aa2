// The task screen opened from the role bar's task button over its art, fed
// by the server's task pushes: the main-line panel and the rows (titles,
// buttons, stamps, reward slots), the red dots, the tab changes, the pooled
// rows, a claim (4428 and the spinner), a go-to from the main line and the
// close notices. Screenshots: <build>/screenshots/mission_*.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "client/com/load/LoadPackage.h"
#include "client/mission/MissionFeature.h"
#include "client/mission/MissionMediator.h"
#include "client/mission/MissionView.h"
#include "client/mission/view/MainLineMissionPanel.h"
#include "client/mission/view/MissionTile.h"
#include "client/runtime/moduleManager/ModuleCommandTable.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/ScrollView.h"
#include "tests/client/mainUI/TownFixture.h"
#include "tests/client/utils/TestTables.h"
#include "tests/support/screens/ScreenParts.h"

namespace {

using shareDataModule::ShareDataProxy;
using utils::Module;

// The tracing text has the form title|type|value1|value2, and trailing parts may be left out, as
// in "无进度|2". Unless a test says otherwise a task carries two rewards.
struct Task {
    int id;
    int sequence;
    std::string name, tracing;
    int progress = -1, target = 0;  // no counter when progress < 0
    std::vector<std::pair<int, int>> currencies = {{-2, 500}, {-3, 20}};
};

// Writes one task in the order the client reads it. The counter and the rewards are lists behind
// their own counts, so both counts are written even for 0.
void task(nettest::Body& b, const Task& t) {
    b.i32(t.id).i32(t.sequence).str(t.name).i32(1).str("<font color='#3d1f0c'>沿着溪流找到失散的货车。</font>");
    b.str(t.tracing).flag(false);
    // A negative progress sends an empty counter list, which is not the same as 0 done: such a
    // task shows no numbers behind its title.
    if (t.progress < 0) {
        b.i32(0);
    } else {
        b.i32(1).i32(1).i32(1).i32(t.progress).i32(t.target);
    }
    b.i32(static_cast<int>(t.currencies.size()));
    for (const auto& [id, amount] : t.currencies) b.i32(id).i32(amount);
}

// The three lists follow each other without a marker, so only their order, main line, branch and
// daily, tells them apart; an empty one still sends its count 0.
nettest::Bytes lists(const std::vector<Task>& main, const std::vector<Task>& branch, const std::vector<Task>& daily) {
    nettest::Body b;
    for (const auto* l : {&main, &branch, &daily}) {
        b.i32(static_cast<int>(l->size()));
        for (const auto& t : *l) task(b, t);
    }
    return b.bytes();
}

class MissionScreenTest : public towntest::TownFixture {
protected:
    testing_tables::Tables tables;
    // Count the notices sent when the screen closes. They run on through a test, so the tests
    // compare with an earlier value or with the full sum.
    int closes = 0, upgrades = 0;
    int key = 0;

    // The task module's command is registered before the town opens, and the town's own messages
    // are dropped at the end, so that a test finds only what its own steps sent.
    void SetUp() override {
        TownFixture::SetUp();
        std::ifstream items(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config/item.xml");
        tables.setRaw("item.xml", std::string(std::istreambuf_iterator<char>(items), {}));
        facade->registerObserver(std::string(ShareDataProxy::EVENT_MISSION_CLOSE), &key,
                                 [this](platform::Notification&) { ++closes; });
        facade->registerObserver(std::string(ShareDataProxy::SHOW_UPGRADE_EFFECT), &key,
                                 [this](platform::Notification&) { ++upgrades; });
        pushNow(4352, towntest::player("溪边客", 2, 1250, 86400, 40, 120, 30, "10", "100"));
        pushNow(4554, towntest::features({16}));
        loop.advance(0);
        const auto& command = mission::feature().commands.at(0);
        // The maker is copied into the factory, but the services are held by reference and live
        // only as long as this fixture's loop. TearDown therefore has to replace the factory
        // before the base class goes.
        runtime::ModuleCommandTable::setFactory(command.command,
                                                [make = command.make, &run = loop.services()] { return make(run); });
        openTown();
        frames(server);
        received.clear();
    }
    // The observers go first because they hold this fixture. The module is closed, if a test left
    // it open, while its command and proxy are still there; the base class comes last.
    void TearDown() override {
        facade->removeObserver(std::string(ShareDataProxy::EVENT_MISSION_CLOSE), &key);
        facade->removeObserver(std::string(ShareDataProxy::SHOW_UPGRADE_EFFECT), &key);
        if (Module::GetMediator("MissionModule")) Module::CloseModule("MissionModule");
        Module::RemoveCommand("MissionCommand");
        Module::RemoveProxy("MissionProxy");
        runtime::ModuleCommandTable::setFactory("MissionCommand", {});
        com::LoadCache::releaseCache("MissionModule");
        TownFixture::TearDown();
    }
    // Opens the screen from the role bar's task button, as a player does.
    std::shared_ptr<mission::MissionView> open() {
        auto button = view().roleUI() ? view().roleUI()->missionBtn() : nullptr;
        // EXPECT with a return of null, since ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(button) << "the role bar's task button";
        if (!button) return nullptr;
        tapOn(*button->skin);
        for (int i = 0; i < 4; ++i) loop.advance(0);
        loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
        loop.advance(0);
        auto m = std::dynamic_pointer_cast<mission::MissionMediator>(Module::GetMediator("MissionModule"));
        return m ? m->screen() : nullptr;
    }
    // Three steps of 0 ms let the screen take in the push without any time passing for delays or
    // tweens.
    void push(int cmd, const nettest::Bytes& body) {
        pushNow(cmd, body);
        for (int i = 0; i < 3; ++i) loop.advance(0);
    }
    // Checks that the part exists before tapping it. The ASSERT leaves only this helper, so the
    // calling test goes on after a failure.
    void tapPart(const std::shared_ptr<platform::DisplayObject>& root, const std::string& path) {
        auto p = screens::part(root, path);
        ASSERT_TRUE(p) << path;
        tapOn(*p);
    }
};

// A long list holds tiles for the rows in its window only: scrolling to its end
// shows the last rows on the same tiles, and the list's height is the whole list's.
TEST_F(MissionScreenTest, ALongListFillsOnlyTheRowsInItsWindowAndScrollsToItsEnd) {
    // Numbered titles make each row recognisable on whatever tile it lands: row 0 reads "巡逻0(0/3)"
    // and row 59 "巡逻59(0/3)".
    std::vector<Task> daily;
    for (int i = 0; i < 60; ++i)
        daily.push_back({600 + i, 2, "巡逻" + std::to_string(i), "巡逻" + std::to_string(i) + "|25|0|0", 0, 3});
    // Pushed before the screen exists, so the lists must be kept outside it and be there when it
    // opens.
    push(4423, lists({}, {}, daily));
    auto v = open();
    ASSERT_TRUE(v);
    tapPart(v->ui(), "tablist/tab_2");
    ASSERT_TRUE(v->listScroll());
    // Remembered as the measure for the end of the list, where the number of filled rows may
    // hardly differ.
    const std::size_t window = v->shownRows();
    EXPECT_GT(window, 0u);
    EXPECT_LT(window, 6u) << "a window of 390 points holds four rows of 126 at most, one cut";
    EXPECT_EQ(screens::text(v->pool()[0]->ui(), "titleTf"), "巡逻0(0/3)");
    EXPECT_GE(v->list()->height(), mission::MissionView::ROW_PITCH * 60) << "the scroll runs over the whole list";

    // To the list's end: the last row on a tile of the same pool, at its own place.
    const auto* tiles = v->pool().data();
    // The view area is brought up to date first, because the position set next is taken from
    // max().
    v->listScroll()->updateViewArea();
    v->listScroll()->setPosition(v->listScroll()->max());
    // One row more is allowed, as a window that starts in the middle of a row can cut one at the
    // top and one at the bottom.
    EXPECT_LE(v->shownRows(), window + 1);
    // The same storage address shows that the pool was not reallocated by the scrolling.
    EXPECT_EQ(v->pool().data(), tiles);
    bool lastShown = false;
    for (std::size_t k = 0; k < v->shownRows(); ++k) {
        // The last row is looked up by its title, since its index in the pool depends on how the
        // tiles were handed round.
        const auto& tile = v->pool()[k];
        if (screens::text(tile->ui(), "titleTf") != "巡逻59(0/3)") continue;
        lastShown = true;
        EXPECT_EQ(tile->ui()->y(), mission::MissionView::ROW_Y + mission::MissionView::ROW_PITCH * 59);
    }
    EXPECT_TRUE(lastShown) << "the last row at the list's end";
    // Back to the top after a refill.
    tapPart(v->ui(), "tablist/tab_1");
    tapPart(v->ui(), "tablist/tab_2");
    EXPECT_EQ(screens::text(v->pool()[0]->ui(), "titleTf"), "巡逻0(0/3)");
}

TEST_F(MissionScreenTest, ShowsTheMainLineAndTheListsWithTheirRedDotsAndRefillsFromThePool) {
    push(4423, lists({{3, 0, "护送货车", "护送货车|7|3|5", 1, 2}},
                     {{210, 1, "采药", "采药|2|0|0", 3, 3},
                      {211, 1, "巡山", "巡山|16|0|0", 0, 5},
                      {212, 1, "无进度", "无进度|2", -1}},
                     {{500, 2, "日常修行", "日常修行|25", 4, 4}}));
    auto v = open();
    ASSERT_TRUE(v) << "the task screen opened";
    EXPECT_FALSE(utils::LoadingBar::visible());
    EXPECT_EQ(v->curTabIndex(), 0);
    // The main line puts a space before the counter; the rows of the lists below have none.
    EXPECT_EQ(screens::text(v->ui(), "main_line/titleTf"), "护送货车 (1/2)");
    EXPECT_TRUE(screens::shown(v->ui(), "main_line/gotoBtn"));
    EXPECT_FALSE(screens::shown(v->ui(), "main_line/prizeBtn"));
    EXPECT_FALSE(screens::shown(v->ui(), "main_line/iscompele_mc"));
    EXPECT_TRUE(screens::shown(v->ui(), "main_line/slot_1"));
    EXPECT_FALSE(screens::shown(v->ui(), "main_line/slot_2")) << "two rewards";
    EXPECT_EQ(screens::text(v->ui(), "main_line/nameTf_0"), "x500");
    EXPECT_FALSE(screens::shown(v->ui(), "tablist/red_sp_0"));
    // The number on a tab counts finished tasks: one of three in the branch list (3/3) and the
    // daily one (4/4). The main line at 1/2 gets no dot.
    EXPECT_TRUE(screens::shown(v->ui(), "tablist/red_sp_1")) << "a finished branch task";
    EXPECT_EQ(screens::text(v->ui(), "tablist/red_sp_1/numTf"), "1");
    EXPECT_EQ(screens::text(v->ui(), "tablist/red_sp_2/numTf"), "1");
    EXPECT_FALSE(screens::shown(v->ui(), "taskArea"));
    screens::screenshot(*stage, "mission_main.png");

    // The branch tab: rows 126 points apart, the finished one with its claim button and stamp.
    tapPart(v->ui(), "tablist/tab_1");
    EXPECT_EQ(v->curTabIndex(), 1);
    EXPECT_FALSE(screens::shown(v->ui(), "main_line"));
    ASSERT_EQ(v->shownRows(), 3u);
    // A reference to the live pool, so it also shows the state after later refills.
    const auto& rows = v->pool();
    EXPECT_EQ(rows[1]->ui()->y() - rows[0]->ui()->y(), 126);
    EXPECT_EQ(screens::text(rows[0]->ui(), "titleTf"), "采药(3/3)");
    EXPECT_TRUE(screens::shown(rows[0]->ui(), "receiveBtn"));
    EXPECT_TRUE(screens::shown(rows[0]->ui(), "iscomplete_mc"));
    EXPECT_FALSE(screens::shown(rows[0]->ui(), "gotoBtn"));
    EXPECT_EQ(screens::text(rows[1]->ui(), "titleTf"), "巡山(0/5)");
    EXPECT_TRUE(screens::shown(rows[1]->ui(), "gotoBtn"));
    EXPECT_EQ(screens::text(rows[2]->ui(), "titleTf"), "无进度") << "a task without a counter";
    EXPECT_TRUE(screens::shown(rows[2]->ui(), "gotoBtn")) << "is never finished";
    screens::screenshot(*stage, "mission_branch.png");

    // The daily tab reuses the pool: no new row for its one task.
    const auto* first = rows[0].get();
    tapPart(v->ui(), "tablist/tab_2");
    EXPECT_EQ(v->shownRows(), 1u);
    // The pool keeps its three tiles although one is in use, so its size must not be read as the
    // number of rows; shownRows() is for that.
    EXPECT_EQ(v->pool().size(), 3u);
    EXPECT_EQ(v->pool()[0].get(), first);

    // The daily task removed: the tab is refilled, the counts follow.
    push(4427, nettest::Body().i32(500).i32(0).bytes());
    EXPECT_EQ(v->shownRows(), 0u);
    EXPECT_FALSE(screens::shown(v->ui(), "tablist/red_sp_2"));
    // Back to the main line before its task is removed, so that the push has to empty the panel
    // that is on view.
    tapPart(v->ui(), "tablist/tab_0");
    push(4427, nettest::Body().i32(3).i32(0).bytes());
    EXPECT_EQ(screens::text(v->ui(), "main_line/titleTf"), "") << "an empty main line";
    EXPECT_FALSE(screens::shown(v->ui(), "main_line/gotoBtn"));
    EXPECT_FALSE(screens::shown(v->ui(), "main_line/prizeBtn"));
    EXPECT_FALSE(screens::shown(v->ui(), "main_line/slot_0"));
}

TEST_F(MissionScreenTest, AClaimSendsTheTaskAndAGotoOpensItsTargetBeforeTheScreenCloses) {
    push(4423, lists({{3, 0, "护送货车", "护送货车|7|3|5", 2, 2}}, {}, {}));
    auto v = open();
    ASSERT_TRUE(v);
    EXPECT_TRUE(screens::shown(v->ui(), "main_line/prizeBtn"));
    EXPECT_TRUE(screens::shown(v->ui(), "main_line/iscompele_mc"));
    EXPECT_TRUE(screens::shown(v->ui(), "tablist/red_sp_0"));
    tapPart(v->ui(), "main_line/prizeBtn");
    loop.advance(0);
    const auto out = frames(server);
    // The claim is looked up by its id, because other messages may go out in the same step.
    const auto claim = std::find_if(out.begin(), out.end(), [](const auto& f) { return f.cmd == 4428; });
    ASSERT_NE(claim, out.end()) << "the claim";
    // The body is the task's id and nothing else.
    EXPECT_EQ(claim->body, nettest::Body().i32(3).bytes());
    EXPECT_TRUE(utils::LoadingBar::visible()) << "until the server's task pushes";
    // A new task list is the server's answer to the claim. It takes the spinner away and brings
    // the next main-line task, unfinished, so the go-to button is back for the step below.
    push(4423, lists({{4, 0, "寻找货主", "寻找货主|7|3|5", 0, 1}}, {}, {}));
    EXPECT_FALSE(utils::LoadingBar::visible());
    EXPECT_EQ(screens::text(v->ui(), "main_line/titleTf"), "寻找货主 (0/1)");

    // The go-to: the town closes and the campaign opens on chapter 3, section 5, sweeping.
    opens.clear();
    // Taken just before the tap, so that notices sent earlier in the test do not count.
    const int closesBefore = closes, upgradesBefore = upgrades;
    tapPart(v->ui(), "main_line/gotoBtn");
    loop.advance(0);
    EXPECT_NE(std::find(opens.begin(), opens.end(), "NormalRaidModule"), opens.end());
    EXPECT_FALSE(Module::IsOpenModule("MissionModule"));
    EXPECT_FALSE(Module::IsOpenModule("MainUIModule"));
    EXPECT_EQ(closes, closesBefore + 1);
    // At least one, while the close notice above has to come exactly once.
    EXPECT_GE(upgrades, upgradesBefore + 1);
}

TEST_F(MissionScreenTest, ReopeningStartsOnTheMainLineAndTwentyOpeningsLeaveNothingBehind) {
    push(4423, lists({{3, 0, "护送货车", "护送货车|7|3|5", 1, 2}}, {{210, 1, "采药", "采药|2", 3, 3}}, {}));
    auto v = open();
    ASSERT_TRUE(v);
    // Left on another tab on purpose; otherwise a screen that remembered its last tab would pass
    // the check for tab 0.
    tapPart(v->ui(), "tablist/tab_1");
    Module::CloseModule("MissionModule");
    loop.advance(0);
    // The baselines are taken after a first opening and closing, so that what is made once and
    // kept is already in them.
    const std::size_t children = GameLogic::LayerManager::uiLayer()->numChildren();
    const std::size_t tweensBefore = tweens.count();
    for (int i = 0; i < 20; ++i) {
        v = open();
        ASSERT_TRUE(v);
        EXPECT_EQ(v->curTabIndex(), 0);
        EXPECT_TRUE(screens::shown(v->ui(), "main_line"));
        tapPart(v->ui(), "tablist/tab_1");
        auto close = v->closeBtn();
        ASSERT_TRUE(close);
        // Closes by the screen's own button, where the first closing went through the module call;
        // both ways must send the close notice for the sum of 21.
        tapOn(*close);
        loop.advance(0);
        EXPECT_FALSE(Module::IsOpenModule("MissionModule"));
    }
    // Lets go of the test's own hold on the last view, which could otherwise keep it alive while
    // the leftovers are counted.
    v.reset();
    EXPECT_EQ(closes, 21);  // the first close and twenty more
    EXPECT_EQ(GameLogic::LayerManager::uiLayer()->numChildren(), children);
    EXPECT_EQ(tweens.count(), tweensBefore);
}

}  // namespace
