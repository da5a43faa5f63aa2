// The activity hub opened from the town's building, over its art: the locks
// and badges drawn from the open functions, the activity state and the
// experience pool; the tile presses (the 50-point drag test, which modules
// open and which close); the level-up notice on every close; nothing left
// behind after twenty openings. Screenshot: <build>/screenshots/activity_hub.png.
#include <gtest/gtest.h>

#include <algorithm>

#include "client/activity/ActivityFeature.h"
#include "client/activity/ActivityMediator.h"
#include "client/activity/ActivityView.h"
#include "client/activity/view/ActivityTile.h"
#include "client/com/load/LoadPackage.h"
#include "client/runtime/moduleManager/ModuleCommandTable.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/zek/components/ScrollView.h"
#include "platform/display/Bitmap.h"
#include "platform/movie/MovieClip.h"
#include "tests/client/mainUI/TownFixture.h"
#include "tests/support/screens/ScreenParts.h"

namespace {

using activity::ActivityView;
using activity::HubState;
using activity::TileLook;
using shareDataModule::ShareDataProxy;
using utils::Module;

// Builds the shared state a case needs, with a quiet hub as the default: no boss up, not all
// bosses dead, no pool. A missing pool and a pool present but not started are different inputs,
// though both must give the same badge.
HubState hub(std::set<int> functions, bool boss = false, bool dead = false,
             std::optional<HubState::Pool> pool = std::nullopt) {
    HubState s;
    s.functions = std::move(functions);
    s.isWorldBoss = boss;
    s.isAllBossDead = dead;
    s.pool = pool;
    return s;
}

TEST(ActivityHubLooks, LocksBadgesAndTheKilledMarkFollowTheSharedState) {
    // With 22 left out, slot 0 locks, so 22 opens the world boss tile. 51 opens the team tile: the
    // fixture below leaves it out and finds that tile locked.
    const std::set<int> all = {22, 15, 20, 18, 51};
    using Pool = HubState::Pool;
    struct Case {
        const char* what;
        HubState state;
        // The slots follow the hub's tile order. Slot 0 reacts to the boss flags and slot 2 to the
        // experience pool; the others change with their lock alone in these cases.
        std::array<TileLook, 5> looks;
    };
    // The three fields are the lock, the badge number and the killed mark. Badge 0 means no badge
    // is shown.
    const TileLook locked{true, 0, false};
    const TileLook one{false, 1, false};
    const TileLook none{false, 0, false};
    // The pool rows walk slot 2 through its badges: no pool or an unstarted one gives 1, a started
    // pool at 0 or 400 of 900 gives 0, and 900 of 900 gives 2. The lock wins over the boss flags,
    // so a locked slot 0 shows neither badge nor mark.
    const Case cases[] = {
        {"nothing open", hub({}), {locked, locked, locked, locked, locked}},
        {"all open, no pool yet, no boss", hub(all), {none, one, one, one, one}},
        {"the boss is up", hub(all, true), {one, one, one, one, one}},
        {"the boss is up and every boss is dead", hub(all, true, true), {TileLook{false, 0, true}, one, one, one, one}},
        {"a locked boss never shows the killed mark", hub({15, 20, 18, 51}, true, true), {locked, one, one, one, one}},
        {"a pool not started", hub(all, false, false, Pool{false, 0, 0}), {none, one, one, one, one}},
        {"a started pool with no experience", hub(all, false, false, Pool{true, 0, 0}), {none, one, none, one, one}},
        {"a started pool on its way", hub(all, false, false, Pool{true, 400, 900}), {none, one, none, one, one}},
        {"a full pool", hub(all, false, false, Pool{true, 900, 900}), {none, one, TileLook{false, 2, false}, one, one}},
    };
    // The whole array is compared, so a flag that leaks into a neighbouring tile's look fails the
    // case too.
    for (const auto& c : cases) EXPECT_EQ(ActivityView::looks(c.state), c.looks) << c.what;
}

// Puts the hub's command on top of the running town, records notices and message boxes through
// observers, and gives the tests a player's way to open the hub and press a tile.
class ActivityTest : public towntest::TownFixture {
protected:
    // Counts from the start of the test and is not reset, so a test saves the value first and
    // compares the difference.
    int upgradeNotices = 0;
    std::vector<int> boxes;
    // Its address alone matters: it identifies this fixture as the observers' owner, and the same
    // address must be given again to remove them.
    int key = 0;

    void SetUp() override {
        // The base goes first because the steps below use its facade, loop, server connection and
        // town.
        TownFixture::SetUp();
        facade->registerObserver(std::string(ShareDataProxy::SHOW_UPGRADE_EFFECT), &key,
                                 [this](platform::Notification&) { ++upgradeNotices; });
        facade->registerObserver(std::string(utils::ModuleDefined::MessageBoxOpen), &key,
                                 [this](platform::Notification& n) {
                                     // The pointer form of any_cast gives null for a body of
                                     // another type instead of throwing. The second test skips an
                                     // empty record, so the id is read from a real one.
                                     if (const auto* r = std::any_cast<com::RecordPtr>(&n.body()); r && *r)
                                         boxes.push_back((*r)->value<int>("id"));
                                 });
        // The 1250 and 86400 are the gold and coins that the first hub test reads back from the
        // text fields.
        pushNow(4352, towntest::player("溪边客", 2, 1250, 86400, 40, 120, 30, "10", "100"));
        // 51 is left out on purpose, so the team tile starts locked. The last test pushes the list
        // again with 51 to unlock it.
        pushNow(4554, towntest::features({22, 15, 20, 18}));
        loop.advance(0);
        const auto& command = activity::feature().commands.at(0);
        // The make function is copied into the factory, but the services are held by reference.
        // They must outlive the factory, which is why TearDown replaces it before the base fixture
        // goes.
        runtime::ModuleCommandTable::setFactory(command.command,
                                                [make = command.make, &run = loop.services()] { return make(run); });
        openTown();
        // With the server as argument, frames collects what the client sent; with a number, as in
        // frames(8), it runs that many frames. Here the town's own requests are read and then
        // dropped.
        frames(server);
        received.clear();
    }
    // The observers go before the hub is closed, so the notice sent by that close no longer
    // reaches the fixture's counters. The base is torn down last because the steps before it still
    // use the module system.
    void TearDown() override {
        facade->removeObserver(std::string(ShareDataProxy::SHOW_UPGRADE_EFFECT), &key);
        facade->removeObserver(std::string(utils::ModuleDefined::MessageBoxOpen), &key);
        // Some tests end with the hub already closed, so it is closed here just when its mediator
        // is still registered.
        if (Module::GetMediator("ActivityModule")) Module::CloseModule("ActivityModule");
        Module::RemoveCommand("ActivityCommand");
        runtime::ModuleCommandTable::setFactory("ActivityCommand", {});
        com::LoadCache::releaseCache("ActivityModule");
        TownFixture::TearDown();
    }
    // A module opens over several loop turns: zero-time turns for queued work, then the loading
    // delay, then one more turn for what that delay released. Checking sooner could find no
    // screen.
    void settle() {
        for (int i = 0; i < 4; ++i) loop.advance(0);
        loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
        loop.advance(0);
    }
    // Opens the hub from the town's activity building, as a player does.
    std::shared_ptr<ActivityView> open() {
        // The click is sent as the town sends it, with the building's name as the notification
        // type. Calling the module directly would skip the town's own step from building to
        // module.
        Module::SendNotification(ShareDataProxy::MAINUI_CLICK, {}, "sarvekdatingMc");
        settle();
        auto m = std::dynamic_pointer_cast<activity::ActivityMediator>(Module::GetMediator("ActivityModule"));
        // Gives null when the hub did not open, so callers assert the result before using it.
        return m ? m->screen() : nullptr;
    }
    // The third flag says that the bosses live, the reverse of HubState's isAllBossDead. So
    // activityState(true, false) means a boss event is up and all bosses are dead.
    nettest::Bytes activityState(bool boss, bool allLive) {
        return nettest::Body().flag(boss).flag(false).flag(allLive).bytes();
    }
    // The leading flag marks the pool as started, which the full badge needs. The experience and
    // its maximum come last, and the two fixed numbers between do not vary in these tests.
    nettest::Bytes pool(int exp, int maxExp) {
        return nettest::Body().flag(true).i32(10).i32(600).i32(exp).i32(maxExp).bytes();
    }
    std::shared_ptr<platform::DisplayObject> tileArt(ActivityView& v, const char* name) {
        return screens::part(v.ui(), std::string("activity_area/content_mc/") + name);
    }
    // Presses a tile, scrolled into view, while the content is dragged by `dragged` points.
    void opensFromAPress(ActivityView& v, const char* name, double dragged) {
        auto tile = tileArt(v, name);
        // A failed ASSERT leaves this helper but not the test that called it; the caller runs on
        // to its own checks with nothing pressed.
        ASSERT_TRUE(tile) << name;
        ASSERT_TRUE(v.scroll());
        // Brings the tile near the left edge but stops 60 points short of the far end, leaving
        // room for the drag. If max() is -300 and the tile is at x 400, the choices are -240 and
        // -340; -240 wins, and a drag of 50 ends at -290, still in range.
        v.scroll()->setPosition(std::max(v.scroll()->max() + 60, -tile->x() + 60));
        const auto c = centre(*tile);
        // The position is read back instead of reusing the requested one, so the drag is measured
        // from where the content really stands.
        const double at = v.scroll()->position();
        stage->pointerDown(c.x, c.y);
        // The content is moved directly while the pointer stays on its point, so the scroll offset
        // is the one thing that differs between press and release.
        v.scroll()->setPosition(at - dragged);
        stage->pointerUp(c.x, c.y);
        frames(3);
    }
};

TEST_F(ActivityTest, OpensFromTheTownWithTheCurrenciesLocksAndBadgesAndRedrawsOnThePushes) {
    // This push comes before the hub exists, so the badge checks below prove that an opening hub
    // reads the state already kept. The later pushes arrive while it is open.
    pushNow(5113, activityState(true, true));
    loop.advance(0);
    auto v = open();
    ASSERT_TRUE(v) << "the hub opened";
    EXPECT_TRUE(v->visible());
    ASSERT_TRUE(v->goldTf() && v->coinTf());
    EXPECT_EQ(v->goldTf()->text(), "1250");
    EXPECT_EQ(v->coinTf()->text(), "86400");
    auto* team = v->tile(ActivityView::TEAM_RAID);
    ASSERT_TRUE(team);
    EXPECT_TRUE(team->isLock());
    EXPECT_TRUE(team->greyCopy() && team->greyCopy()->parent()) << "a locked tile wears its grey copy";
    // Without mouse input the locked tile gets no press at all; the press test below relies on
    // this for its last case.
    EXPECT_FALSE(team->ui()->mouseEnabled());
    EXPECT_TRUE(screens::shown(v->ui(), "activity_area/content_mc/teamBtn/unlock_mc"));
    EXPECT_FALSE(screens::shown(v->ui(), "activity_area/content_mc/teamBtn/type_mc"));
    auto* spa = v->tile(ActivityView::TRAINING_ROOM);
    EXPECT_FALSE(spa->isLock());
    EXPECT_FALSE(spa->greyCopy());
    EXPECT_FALSE(screens::shown(v->ui(), "activity_area/content_mc/spaBtn/limit_mc"));
    EXPECT_EQ(spa->type(), 1) << "no pool state yet";
    EXPECT_EQ(v->tile(ActivityView::WORLD_BOSS)->type(), 1);
    EXPECT_FALSE(screens::shown(v->ui(), "activity_area/content_mc/worldbossBtn/yijishaMc"));
    EXPECT_TRUE(v->tile(ActivityView::WORLD_BOSS)->pulsing());
    // The badge pulses between 0.9 and 1.1.
    frames(8);
    const double grown = v->tile(ActivityView::WORLD_BOSS)->badge()->scaleX();
    // The lower bound is strict, so a badge stuck at its smallest size fails. The upper one is
    // inclusive, as the pulse may be caught at its peak.
    EXPECT_GT(grown, 0.9);
    EXPECT_LE(grown, 1.1);
    screens::screenshot(*stage, "activity_hub.png");

    // Every boss killed: the mark shows and the badge goes at once.
    pushNow(5113, activityState(true, false));
    loop.advance(0);
    // The boss flag is still true, so it is the death of the bosses alone that takes badge 1 away.
    EXPECT_EQ(v->tile(ActivityView::WORLD_BOSS)->type(), 0);
    EXPECT_TRUE(screens::shown(v->ui(), "activity_area/content_mc/worldbossBtn/yijishaMc"));
    // A full pool: badge 2.
    pushNow(5044, pool(900, 900));
    loop.advance(0);
    // The same tile pointer is used as before the push: a push changes the look of the existing
    // tiles.
    EXPECT_EQ(spa->type(), 2);
    // The badge clip's frame number is the badge number itself, so badge 2 stops on frame 2.
    EXPECT_EQ(v->tile(ActivityView::TRAINING_ROOM)->badge()->currentFrame(), 2);
}

// Each case starts from a freshly opened hub, presses one tile and compares the modules opened,
// then checks whether the hub and the town stayed.
TEST_F(ActivityTest, ATilePressOpensItsActivityUnlessTheContentWasDraggedFiftyPoints) {
    auto v = open();
    ASSERT_TRUE(v);
    struct Case {
        const char* tile;
        double dragged;
        const char* opens;  // "" nothing
        // The boss and training screens open over the hub; the mine, asgard and team screens
        // replace it.
        bool hubStays;
    };
    // The pairs 50 and 49 fix the edge: a move of exactly 50 points already counts as a drag, one
    // of 49 is still a press.
    const Case cases[] = {
        {"worldbossBtn", 50, "", true},
        {"worldbossBtn", 49, "WorldBossModule", true},
        {"spaBtn", 0, "TrainingRoomModule", true},
        {"kuangdongBtn", 50, "", true},
        {"kuangdongBtn", 10, "MineModule", false},
        {"rechmanBtn", 0, "AsgardModule", false},
        {"teamBtn", 0, "", true},  // locked: it takes no touch
    };
    for (const auto& c : cases) {
        // The screen a tile opened (once its art is in) goes first: it lies over the hub.
        loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
        loop.advance(0);
        // A boss screen left over the hub would take the next press, so it must be closed before
        // the hub is opened again.
        if (Module::IsOpenModule("WorldBossModule")) {
            Module::CloseModule("WorldBossModule");
            loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
            loop.advance(0);
        }
        if (Module::IsOpenModule("ActivityModule")) Module::CloseModule("ActivityModule");
        // A tile that replaces the hub closes the town too, and open() works by clicking a
        // building in the town, so the town must be back first.
        if (!Module::IsOpenModule("MainUIModule")) openTown();
        v = open();
        ASSERT_TRUE(v) << c.tile;
        // Cleared after open(), so that the hub's own opening is not counted as something the tile
        // opened.
        opens.clear();
        opensFromAPress(*v, c.tile, c.dragged);
        std::vector<std::string> expected;
        // An empty string starts with the terminating zero, so the expected list stays empty and a
        // press that opens anything fails.
        if (*c.opens) expected.push_back(c.opens);
        EXPECT_EQ(opens, expected) << c.tile << " dragged " << c.dragged;
        EXPECT_EQ(Module::IsOpenModule("ActivityModule"), c.hubStays) << c.tile;
        if (!c.hubStays) {
            EXPECT_FALSE(Module::IsOpenModule("MainUIModule")) << c.tile << ": the town closes too";
        }
        // The list is copied first because closing a mediator can change the open list while it is
        // being walked. The town and the hub are left for the next turn to handle.
        for (auto& m : std::vector(runtime::ModuleManagerMediator::openMediators()))
            if (m->mediatorName() != "MainUIMediator" && m->mediatorName() != "ActivityMediator") m->closeMediator();
        // Lets go of the old view, so this test does not keep it alive into the next opening.
        v.reset();
    }
    // No press in the table asks for a message box, including the one on the locked tile.
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ActivityTest, TheTeamTileOpensTeamDungeonsOnceOpenAndEveryCloseSendsTheLevelUpNotice) {
    pushNow(4554, towntest::features({22, 15, 20, 18, 51}));
    loop.advance(0);
    auto v = open();
    ASSERT_TRUE(v);
    opens.clear();
    // SetUp and the opening may already have sent notices, so the check is on the rise of exactly
    // one.
    const int notices = upgradeNotices;
    opensFromAPress(*v, "teamBtn", 0);
    EXPECT_EQ(opens, (std::vector<std::string>{"TeamRaidModule"}));
    EXPECT_FALSE(Module::IsOpenModule("ActivityModule"));
    EXPECT_EQ(upgradeNotices, notices + 1) << "closed by the tile";
    Module::CloseModule("TeamRaidModule");

    // Twenty openings and closes by the ✖ leave no tween, listener or picture behind.
    v = open();
    ASSERT_TRUE(v);
    Module::CloseModule("ActivityModule");
    loop.advance(0);
    // The counts are taken after one full opening and closing, so anything made once and then kept
    // is already in them. What grows later must come from the repeated openings.
    const std::size_t tweensBefore = tweens.count();
    const std::size_t children = GameLogic::LayerManager::uiLayer()->numChildren();
    const int before = upgradeNotices;
    for (int i = 0; i < 20; ++i) {
        v = open();
        ASSERT_TRUE(v);
        auto close = v->closeBtn();
        ASSERT_TRUE(close);
        // The real button is tapped instead of closing the module by name, so its listener is
        // tested as well.
        tapOn(*close);
        loop.advance(0);
        EXPECT_FALSE(Module::IsOpenModule("ActivityModule"));
    }
    // The last view is released before counting, so nothing is still held through this variable.
    v.reset();
    // Twenty closes must give exactly twenty notices; a listener left over from an earlier opening
    // would push the number higher.
    EXPECT_EQ(upgradeNotices, before + 20);
    EXPECT_EQ(tweens.count(), tweensBefore);
    EXPECT_EQ(GameLogic::LayerManager::uiLayer()->numChildren(), children);
}

}  // namespace
