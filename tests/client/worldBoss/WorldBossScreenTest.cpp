// The world boss screen against a loopback game server: the state message on
// the screen, the countdowns' steps and what they show and allow, the fight
// and the revive for gold, the HP push, the grey boss, the damage numbers and
// the shake on frames, the ranking and award popups from the sample table,
// the boss damage kept while no screen is open, and twenty openings that give
// back what they made.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <filesystem>
#include <fstream>
#include <set>

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/Item/ItemFactory.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/ui/scene/SceneManager.h"
#include "client/GameLogic/utils/arena/BillboardTile.h"
#include "client/GameLogic/utils/arena/WorldBossAwardTile.h"
#include "client/runtime/moduleManager/ModuleCommandTable.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/worldBoss/WorldBossAwardView.h"
#include "client/worldBoss/WorldBossFeature.h"
#include "client/worldBoss/WorldBossMediator.h"
#include "client/worldBoss/WorldBossProxy.h"
#include "client/worldBoss/WorldBossRankView.h"
#include "client/worldBoss/WorldBossView.h"
#include "client/zek/components/TouchButton.h"
#include "platform/movie/MovieClip.h"
#include "platform/render/StageRenderer.h"
#include "tests/client/mainUI/TownFixture.h"
#include "tests/client/utils/TestTables.h"
#include "tests/support/Screenshot.h"

namespace {

using utils::Module;
using worldBoss::WorldBossMediator;
using worldBoss::WorldBossProxy;

// Returns the whole file as one string. A file that cannot be opened gives an empty string and no
// error here, so a wrong path shows up only later, as missing table rows.
std::string fileText(const char* name) {
    std::ifstream in(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config" / name);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Rank {
    int rank;
    std::string name;
    int damage;
    float share;
};
struct Boss {
    int id;
    int total, now, state;
};

// Only the id, both hit point figures and the state vary between tests; the level is always 45,
// which is what the "Lv.45" check relies on.
void boss(nettest::Body& b, const Boss& x) {
    b.i32(x.id).str("首领").i32(45).i32(9001).i32(x.total).i32(x.now).i32(1).i32(x.state).i32(0).i32(0).i32(0);
}
void rank(nettest::Body& b, const Rank& r) {
    // The share is a float on the wire. Its bits travel through the integer writer unchanged, so
    // 0.5f arrives as 0.5f.
    b.i32(r.rank).str(r.name).i32(7).i32(40).i32(r.damage).i32(std::bit_cast<std::int32_t>(r.share));
}

// The defaults describe a running event with 600 seconds to go and a living player, so a test sets
// only what it is about. begin counts to the end while active is true and to the opening while it
// is false.
struct State {
    bool active = true;
    int begin = 600;
    int totalAtt = 0, myRank = 0;
    bool dead = false;
    int born = 0;
    std::vector<Rank> ranks;
    std::vector<Boss> bosses;
    int curDamage = 0;
};

// Writes the fields in the order the message reads them, ranking before bosses. Three of them are
// fixed: the buff at 0, the award flag at false and the own share at 0.1.
nettest::Bytes info(const State& s) {
    nettest::Body b;
    b.flag(s.active).i32(s.begin).i32(0).i32(s.totalAtt).i32(s.myRank).flag(false).flag(s.dead).i32(s.born);
    b.i32(static_cast<int>(s.ranks.size()));
    for (const auto& r : s.ranks) rank(b, r);
    b.i32(static_cast<int>(s.bosses.size()));
    for (const auto& x : s.bosses) boss(b, x);
    b.i32(std::bit_cast<std::int32_t>(0.1f)).i32(s.curDamage);
    return b.bytes();
}

// The lists go the other way round than in info(): bosses first. Swapping the two loops would make
// the reader take a ranking row for a boss.
nettest::Bytes hp(const std::vector<Boss>& bosses, const std::vector<Rank>& ranks) {
    nettest::Body b;
    b.i32(static_cast<int>(bosses.size()));
    for (const auto& x : bosses) boss(b, x);
    b.i32(static_cast<int>(ranks.size()));
    for (const auto& r : ranks) rank(b, r);
    return b.bytes();
}

nettest::Bytes damage(const std::string& who, int amount) {
    nettest::Body b;
    b.str(who).i32(amount);
    return b.bytes();
}

// Four rows on purpose: the screen itself shows the first three, so the fourth can be seen only in
// the ranking popup, where the fifth row must stay blank.
const std::vector<Rank> kRanks = {
    {1, "岚川", 52000, 0.5f}, {2, "溪边人", 31000, 0.33333f}, {3, "松间客", 9000, 0.125f}, {4, "石上人", 8000, 0.04f}};

class WorldBossScreenTest : public towntest::TownFixture {
protected:
    testing_tables::Tables tables;
    std::vector<com::RecordPtr> wars;
    // Only its address matters: it identifies the observer when it is registered and again when it
    // is removed.
    int key = 0;

    void SetUp() override {
        TownFixture::SetUp();
        // The tests use the real config files, so the texts and award bands they expect follow the
        // contents of resources/config.
        for (const char* t : {"notice.xml", "item.xml", "wordboss.xml", "fightconfig.xml"})
            tables.setRaw(t, fileText(t));
        const auto& command = worldBoss::feature().commands.at(0);
        // The services are captured by reference, so this factory must not outlive the loop.
        // TearDown puts an empty one in its place.
        runtime::ModuleCommandTable::setFactory(command.command,
                                                [make = command.make, &run = loop.services()] { return make(run); });
        facade->registerObserver(std::string(Module::ReqEnterWar), &key, [this](platform::Notification& n) {
            // The pointer form of any_cast gives null for a body of another type, so such a
            // notification is passed over instead of throwing.
            if (const auto* r = std::any_cast<com::RecordPtr>(&n.body())) wars.push_back(*r);
        });
        // The player has 300 gold, enough for the revive prices used below, and the same name as
        // the first row of kRanks.
        pushNow(4352, towntest::player("岚川", 2, 300, 5000, 40, 120, 30, "10", "100"));
        loop.advance(0);
        openTown();
    }
    // Undoes SetUp before the base class takes down what it relies on. The observer goes first,
    // since it holds this and writes to wars; the module is closed only if a test left it open.
    void TearDown() override {
        facade->removeObserver(std::string(Module::ReqEnterWar), &key);
        if (Module::GetMediator(utils::ModuleDefined::WorldBossModule)) Module::CloseModule("WorldBossModule");
        Module::RemoveProxy(WorldBossProxy::NAME);
        runtime::ModuleCommandTable::setFactory("WorldBossCommand", {});
        com::LoadCache::releaseCache("WorldBossModule");
        TownFixture::TearDown();
    }
    // Opens the module through the module manager, which loads its art first,
    // as the town's button and the activity hub's tile do.
    std::shared_ptr<worldBoss::WorldBossView> open() {
        // Drops what the town sent while opening, so that the next sent() holds the module's own
        // requests only.
        frames(server);
        received.clear();
        Module::OpenModule("WorldBossModule");
        // The turns of 0 ms let the loading finish without moving any countdown; only then does
        // the manager's delay pass, and one more turn follows it. The result is null if the screen
        // did not come up.
        for (int i = 0; i < 4; ++i) loop.advance(0);
        loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
        loop.advance(0);
        return screen();
    }
    std::shared_ptr<WorldBossMediator> mediator() {
        return std::dynamic_pointer_cast<WorldBossMediator>(Module::RetrieveMediator(WorldBossMediator::NAME));
    }
    std::shared_ptr<worldBoss::WorldBossView> screen() {
        auto m = mediator();
        return m ? m->screen() : nullptr;
    }
    // The extra turns let the message arrive and be handled. They take no time, so a countdown set
    // by the message still shows its starting value afterwards.
    void push(int cmd, const nettest::Bytes& body) {
        pushNow(cmd, body);
        for (int i = 0; i < 3; ++i) loop.advance(0);
    }
    // Hands over the frames received so far and forgets them, so two calls in a row never report
    // the same request twice.
    std::vector<nettest::OutFrame> sent() {
        loop.advance(0);
        auto out = frames(server);
        received.clear();
        return out;
    }
    static std::vector<int> idsOf(const std::vector<nettest::OutFrame>& out) {
        std::vector<int> ids;
        for (const auto& f : out) ids.push_back(f.cmd);
        return ids;
    }
    // Walks down a path of child names parted by slashes. For "leftTime_mc/timeTf" the first slash
    // is at 11, so the first name is characters 0 to 10 and the next starts at 12. A null
    // container or a name that is not found gives null.
    static std::shared_ptr<platform::DisplayObject> part(const platform::DisplayObjectContainer* in,
                                                         const std::string& path) {
        std::shared_ptr<platform::DisplayObject> at;
        const platform::DisplayObjectContainer* c = in;
        std::size_t start = 0;
        while (c) {
            const auto slash = path.find('/', start);
            // Without a further slash the count is npos less start, which substr cuts down to the
            // rest of the path.
            at = c->getChildByName(path.substr(start, slash - start));
            if (slash == std::string::npos || !at) break;
            c = at->asContainer();
            start = slash + 1;
        }
        return at;
    }
    static std::string text(const platform::DisplayObjectContainer* in, const std::string& path) {
        auto tf = std::dynamic_pointer_cast<platform::TextField>(part(in, path));
        return tf ? tf->text() : "<none>";
    }
    // Looked up anew at each call, because the screen comes and goes within a test. With no screen
    // it is null, which part() accepts.
    const platform::DisplayObjectContainer* art() { return screen() ? screen()->ui().get() : nullptr; }
    bool shown(const std::string& path) {
        auto d = part(art(), path);
        // Asks the part itself only: a child can count as shown here while its parent is hidden.
        return d && d->visible();
    }
    // One second of the countdown timer: one step event per counter.
    void second() { loop.advance(1000); }
    // Draws the stage as it stands and writes the picture under the build directory. It is there
    // to be looked at; nothing compares it.
    void screenshot(const std::string& name) {
        platform::StageRenderer renderer(*stage);
        renderer.render();
        testing_support::writeScreenshot(renderer, std::filesystem::path(VELMORA_BINARY_DIR) / "screens" / name);
    }
    std::shared_ptr<worldBoss::WorldBossView> openWith(const State& s) {
        auto v = open();
        if (!v) return v;
        // Throws away the opening request, so a test that calls sent() later sees only what its
        // own steps caused.
        sent();
        push(5073, info(s));
        return v;
    }
};

TEST_F(WorldBossScreenTest, TheStateMessageFillsTheScreenAndTheSpinnerWaitsForIt) {
    auto v = open();
    ASSERT_TRUE(v && v->ui());
    EXPECT_EQ(idsOf(sent()), (std::vector<int>{5071})) << "the state, the header alone";
    EXPECT_TRUE(utils::LoadingBar::visible()) << "up until 5073";
    EXPECT_EQ(GameLogic::SceneManager::curScene(), WorldBossMediator::WORLDBOSS_SCENE);
    EXPECT_FALSE(shown("avatar"));
    EXPECT_FALSE(shown("leftTime_mc"));
    EXPECT_EQ(text(art(), "totalhpTf"), "/0");

    State s;
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, shown as 01:02:05.
    s.begin = 3725;
    s.totalAtt = 52000;
    s.myRank = 1;
    s.ranks = kRanks;
    // The screen shows the first boss of the list: 150000 of 200000 gives the bar a scale of 0.75.
    // The second boss has full hit points, so picking the wrong one would show as a scale of 1.
    s.bosses = {{1, 200000, 150000, 1}, {2, 9, 9, 1}};
    s.curDamage = 4200;
    push(5073, info(s));
    EXPECT_FALSE(utils::LoadingBar::visible());
    EXPECT_EQ(store().totalHurtBossBlood, 4200);
    auto avatar = std::dynamic_pointer_cast<platform::MovieClip>(part(art(), "avatar"));
    ASSERT_TRUE(avatar);
    EXPECT_TRUE(avatar->visible());
    EXPECT_EQ(avatar->currentFrame(), 1);
    EXPECT_DOUBLE_EQ(part(art(), "hp_bar")->scaleX(), 0.75);
    EXPECT_EQ(text(art(), "curhpTf"), "150000");
    EXPECT_EQ(text(art(), "totalhpTf"), "/200000");
    EXPECT_EQ(text(art(), "lvTf"), "Lv.45");
    EXPECT_TRUE(shown("leftTime_mc"));
    EXPECT_EQ(text(art(), "leftTime_mc/timeTf"), "01:02:05");
    EXPECT_TRUE(v->fightBtn()->visible() && v->fightBtn()->enabled());
    EXPECT_FALSE(v->reviveBtn()->visible());
    EXPECT_FALSE(shown("reviveTimeTf"));
    // The first three rows: the value after text 87028, the name, the share.
    EXPECT_EQ(text(art(), "billboard_tile_0/nameTf"), "岚川");
    EXPECT_EQ(text(art(), "billboard_tile_0/rpTf"), utils::CommonUtils::GetUiTipsText(87028) + "52000");
    EXPECT_EQ(text(art(), "billboard_tile_0/attpercentTf"), "50.00%");
    EXPECT_EQ(text(art(), "billboard_tile_1/attpercentTf"), "33.33%");
    EXPECT_EQ(text(art(), "billboard_tile_2/attpercentTf"), "12.50%");
    second();
    EXPECT_EQ(text(art(), "leftTime_mc/timeTf"), "01:02:04");
    EXPECT_TRUE(shown("leftTime_mc/leftTimesTf"));
    EXPECT_FALSE(shown("leftTime_mc/leftOpenTimesTf"));
    EXPECT_EQ(mediator()->reviveSeconds(), -0.001) << "a revive count at 0 goes at the first step";
    screenshot("worldboss_screen.png");

    // Opening it again only raises it.
    Module::OpenModule("WorldBossModule");
    for (int i = 0; i < 4; ++i) loop.advance(0);
    // No second 5071: a screen that is already open does not ask for the state again.
    EXPECT_TRUE(sent().empty());
}

TEST_F(WorldBossScreenTest, TheCountdownStepsDecideWhatTheFightAndReviveButtonsShow) {
    State s;
    // Both countdowns step together. After two seconds the revive is over and the event has one
    // second left; after the third the event is over too. The short times let one test pass
    // through all three stages.
    s.begin = 3;
    s.dead = true;
    s.born = 2;
    s.bosses = {{1, 1000, 800, 1}};
    auto v = openWith(s);
    ASSERT_TRUE(v);
    // Waiting out the revive: no fight, the revive offered with its time.
    EXPECT_FALSE(v->fightBtn()->visible());
    EXPECT_TRUE(v->reviveBtn()->visible());
    EXPECT_TRUE(shown("reviveTimeTf"));
    EXPECT_EQ(text(art(), "reviveTimeTf"), "00:00:02");
    // Pressing fight meanwhile sends nothing.
    Module::SendNotification(WorldBossProxy::EVENT_WORLDBOSS_FIGHT);
    EXPECT_TRUE(wars.empty());
    second();
    EXPECT_EQ(text(art(), "reviveTimeTf"), "00:00:01");
    second();
    EXPECT_TRUE(v->fightBtn()->visible());
    EXPECT_TRUE(v->fightBtn()->enabled());
    EXPECT_FALSE(v->reviveBtn()->visible());
    EXPECT_FALSE(shown("reviveTimeTf"));
    // The event's end disables the fight from the next step on.
    second();
    EXPECT_FALSE(v->fightBtn()->enabled());
    EXPECT_FALSE(shown("leftTime_mc"));
    tapOn(*part(art(), "fightBtn"));
    EXPECT_TRUE(wars.empty()) << "a disabled button takes no touch";

    // A new state: the fight goes out as battle kind 18.
    s.dead = false;
    s.born = 0;
    s.begin = 100;
    // The new state restarts the countdown at 100, which brings the fight button back after the
    // event's end had disabled it.
    push(5073, info(s));
    tapOn(*part(art(), "fightBtn"));
    ASSERT_EQ(wars.size(), 1u);
    EXPECT_EQ(wars[0]->value<int>("type"), 18);
    EXPECT_TRUE(utils::LoadingBar::visible());
}

TEST_F(WorldBossScreenTest, OutsideTheEventTheCountdownCountsToTheOpeningAndTheFightWaits) {
    State s;
    s.active = false;
    // One step takes 90 to 89 seconds, 00:01:29. The same step brings up the panel with its
    // opening label in place of the one for the time left.
    s.begin = 90;
    s.bosses = {{2, 1000, 1000, 1}};
    auto v = openWith(s);
    ASSERT_TRUE(v);
    EXPECT_FALSE(shown("leftTime_mc")) << "right after the state the panel follows the event flag";
    second();
    EXPECT_TRUE(shown("leftTime_mc"));
    EXPECT_FALSE(shown("leftTime_mc/leftTimesTf"));
    EXPECT_TRUE(shown("leftTime_mc/leftOpenTimesTf"));
    EXPECT_EQ(text(art(), "leftTime_mc/timeTf"), "00:01:29");
}

TEST_F(WorldBossScreenTest, TheReviveCountsStartedMinutesPastTheHoursAndChecksTheGold) {
    struct Case {
        double seconds;
        int cost;
    };
    // 5 gold for each minute begun: 60 seconds are one minute, 61 are two and cost 10. Whole hours
    // are left out, so 3661 seconds, an hour and 61 seconds, cost 10 as well.
    for (const Case c : {Case{59, 5}, Case{60, 5}, Case{61, 10}, Case{120, 10}, Case{121, 15}, Case{3661, 10}}) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(WorldBossMediator::reviveCost(c.seconds), c.cost);
    }
    State s;
    s.dead = true;
    // 61 seconds make the price 10, which the 300 gold cover and the 3 gold further down do not.
    s.born = 61;
    s.bosses = {{1, 1000, 800, 1}};
    auto v = openWith(s);
    ASSERT_TRUE(v);
    tapOn(*part(art(), "reviveBtn"));
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back(), WorldBossMediator::BOX_REVIVE);
    // Calls the box's stored OK handler directly, in place of a press on the box.
    boxOk.at(WorldBossMediator::BOX_REVIVE)(0);
    auto out = sent();
    ASSERT_EQ(idsOf(out), (std::vector<int>{5074}));
    EXPECT_EQ(out[0].body, (nettest::Body().i32(2).bytes()));
    EXPECT_TRUE(v->reviveBtn()->visible()) << "nothing changes until the next state";

    // Short of gold: the charge box, nothing sent.
    pushNow(4352, towntest::player("岚川", 2, 3, 5000, 40, 120, 30, "10", "100"));
    loop.advance(0);
    // Clears the earlier notifications, so the one found at the end must come from this second
    // attempt.
    notes.clear();
    tapOn(*part(art(), "reviveBtn"));
    boxOk.at(WorldBossMediator::BOX_REVIVE)(0);
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(has("ShareDataCommand", std::string(shareDataModule::ShareDataProxy::OPEN_CHARGE_CONFIRM)));
}

TEST_F(WorldBossScreenTest, TheHpPushRefreshesTheBossAndRowsButNotThePopupOrTheOwnFigures) {
    State s;
    s.totalAtt = 52000;
    s.myRank = 1;
    s.ranks = kRanks;
    s.bosses = {{1, 1000, 800, 1}};
    auto v = openWith(s);
    ASSERT_TRUE(v);
    tapOn(*part(art(), "rankBtn"));
    auto* popup = mediator()->ranking();
    ASSERT_TRUE(popup && popup->visible());
    EXPECT_FALSE(utils::LoadingBar::visible());
    // A plain pointer into the popup, used again after it has been closed. That holds because the
    // mediator keeps the same popup, which the later check for the same pointer confirms.
    const auto* rows = popup->ui().get();
    EXPECT_EQ(text(rows, "rank_area/content_mc/billboard_tile_3/nameTf"), "石上人");
    EXPECT_EQ(text(rows, "rank_area/content_mc/billboard_tile_3/rankTf"), "4");
    EXPECT_EQ(text(rows, "rank_area/content_mc/billboard_tile_4/attpercentTf"), "");
    screenshot("worldboss_ranking.png");
    tapOn(*part(rows, "CloseBtn"));
    EXPECT_FALSE(popup->visible());

    // Two entries: two rows filled, the third cleared.
    push(5081, hp({{1, 1000, 300, 1}}, {{1, "溪边人", 60000, 0.6f}, {2, "岚川", 40000, 0.4f}}));
    EXPECT_EQ(text(art(), "curhpTf"), "300");
    EXPECT_EQ(text(art(), "billboard_tile_0/nameTf"), "溪边人");
    EXPECT_EQ(text(art(), "billboard_tile_2/nameTf"), "");
    EXPECT_EQ(text(art(), "billboard_tile_2/attpercentTf"), "");
    // The popup keeps the ranking of the latest state.
    tapOn(*part(art(), "rankBtn"));
    ASSERT_EQ(mediator()->ranking(), popup) << "made once";
    EXPECT_EQ(text(rows, "rank_area/content_mc/billboard_tile_0/nameTf"), "岚川");

    // An empty boss list keeps the last boss and hides the fight at the next step.
    push(5081, hp({}, kRanks));
    EXPECT_EQ(text(art(), "curhpTf"), "300");
    EXPECT_TRUE(shown("avatar"));
    second();
    EXPECT_FALSE(v->fightBtn()->visible());
}

TEST_F(WorldBossScreenTest, ABossThatCannotBeFoughtTurnsGreyAndAnEmptyBarStaysEmpty) {
    State s;
    // State 2 is the boss that cannot be fought. The fight button is disabled at once and hidden
    // only at the next countdown step.
    s.bosses = {{3, 1000, 500, 2}};
    auto v = openWith(s);
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->greyShown());
    EXPECT_FALSE(shown("avatar/bmp"));
    EXPECT_FALSE(v->fightBtn()->enabled());
    push(5081, hp({{3, 1000, 400, 2}}, {}));
    EXPECT_TRUE(v->greyShown()) << "twice in a row: still the grey copy";
    EXPECT_FALSE(shown("avatar/bmp"));
    second();
    EXPECT_FALSE(v->fightBtn()->visible());
    // A total of 0 must not be divided by; the bar is simply empty. The next two pushes try the
    // limits: -5 of 100 is held at 0 and 500 of 100 at 1.
    push(5081, hp({{3, 0, 0, 1}}, {}));
    EXPECT_FALSE(v->greyShown());
    EXPECT_TRUE(shown("avatar/bmp"));
    EXPECT_DOUBLE_EQ(part(art(), "hp_bar")->scaleX(), 0) << "no hit points: an empty bar";
    push(5081, hp({{3, 100, -5, 1}}, {}));
    EXPECT_DOUBLE_EQ(part(art(), "hp_bar")->scaleX(), 0);
    push(5081, hp({{3, 100, 500, 1}}, {}));
    EXPECT_DOUBLE_EQ(part(art(), "hp_bar")->scaleX(), 1);
}

TEST_F(WorldBossScreenTest, DamageNumbersFloatAtFivePlacesAtMostSixAtOnceWhileTheBossShakes) {
    State s;
    s.bosses = {{1, 1000, 800, 1}};
    auto v = openWith(s);
    ASSERT_TRUE(v);
    // The count before any number floats. New numbers are added at the end, so the first one sits
    // at exactly this index.
    const auto children = v->numChildren();
    // A damage of 0 is one digit, 1,234,567 seven.
    push(5116, damage("溪边人", 0));
    push(5116, damage("松间客", 1234567));
    ASSERT_EQ(v->numChildren(), children + 2);
    auto first = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(v->getChildAt(children));
    auto big = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(v->getChildAt(children + 1));
    // The context holds one child per decimal digit, which makes its child count the length of the
    // number.
    EXPECT_EQ(part(first.get(), "context")->asContainer()->numChildren(), 1);
    EXPECT_EQ(part(big.get(), "context")->asContainer()->numChildren(), 7);
    EXPECT_EQ(text(big.get(), "nameTf"), "松间客");
    // Seven within the fade: the seventh is lost.
    for (int i = 0; i < 5; ++i) push(5116, damage("石上人", 100 + i));
    EXPECT_EQ(v->bloodCount(), 6);
    EXPECT_EQ(v->numChildren(), children + 6);
    std::set<std::pair<double, double>> starts;
    const std::set<std::pair<double, double>> five = {{291, 336}, {530, 336}, {721, 210}, {519, 205}, {567, 371}};
    screenshot("worldboss_damage.png");
    // 2300 ms is longer than a number floats, so all six are gone and the view is back to its
    // starting count.
    loop.advance(2300);
    EXPECT_EQ(v->bloodCount(), 0) << "each fades out and takes itself off";
    EXPECT_EQ(v->numChildren(), children);
    // Each starts at one of the five places.
    for (int i = 0; i < 30; ++i) {
        push(5116, damage("石上人", i));
        // The last child is the newest number. Its position is read before any time passes, so it
        // is still the starting place.
        auto n = v->getChildAt(v->numChildren() - 1);
        const double y = n->y();
        starts.insert({n->x(), y});
        loop.advance(2300);
    }
    for (const auto& at : starts) EXPECT_TRUE(five.count(at)) << at.first << "," << at.second;
}

TEST_F(WorldBossScreenTest, TwoDamageNumbersFiveFramesApartShakeTheBossNineteenFrames) {
    State s;
    s.bosses = {{1, 1000, 800, 1}};
    auto v = openWith(s);
    ASSERT_TRUE(v);
    const double rest = part(art(), "avatar")->x();
    // The length of one frame in milliseconds, so each pass of the loop moves the stage by one
    // frame.
    const double frame = 1000.0 / loop.frameRate();
    push(5116, damage("溪边人", 10));
    const auto start = loop.frameCount();
    std::uint64_t lastShake = start;
    std::set<double> xs;
    // 40 frames go well past the expected 19, so the loop also sees the boss at rest again.
    for (int i = 0; i < 40; ++i) {
        if (loop.frameCount() - start == 5) push(5116, damage("松间客", 20));
        loop.advance(frame);
        if (v->shaking()) lastShake = loop.frameCount();
        xs.insert(part(art(), "avatar")->x());
    }
    // lastShake is the last frame seen shaking. With the shake's last frame at start + 18, adding
    // 1 gives 19.
    EXPECT_EQ(lastShake + 1 - start, 19u);
    EXPECT_EQ(part(art(), "avatar")->x(), rest);
    // The boss only ever stands at rest or 5 to either side. The comparison is exact, so a shake
    // that drifted by a fraction would add a fourth value.
    EXPECT_EQ(xs, (std::set<double>{rest - 5, rest, rest + 5}));
}

TEST_F(WorldBossScreenTest, TheAwardPopupShowsTheOwnBandTheTableAndTheKillAward) {
    State s;
    s.myRank = 7;
    s.bosses = {{1, 1000, 800, 1}};
    auto v = openWith(s);
    ASSERT_TRUE(v);
    tapOn(*part(art(), "checkBtn"));
    auto* popup = mediator()->awards();
    ASSERT_TRUE(popup && popup->visible());
    EXPECT_FALSE(utils::LoadingBar::visible());
    // Bands ending at places 1, 2, 3, 10 and 50.
    struct Case {
        int place;
        std::string band;
    };
    // A place belongs to the first band that ends at or after it: 7 is past 3 and within 10, hence
    // places 4 to 10. A band of one place names just that place. 51 is past the last band and 0 is
    // no place, so both give no row.
    for (const Case& c :
         {Case{1, "第1名"}, Case{3, "第3名"}, Case{7, "第4-10名"}, Case{50, "第11-50名"}, Case{51, ""}, Case{0, ""}}) {
        SCOPED_TRACE(c.place);
        auto row = popup->getMyAward(c.place);
        EXPECT_EQ(row ? row->rank : "", c.band);
    }
    const auto* content = popup->content().get();
    EXPECT_NE(text(content, "contentTf").find("第4-10名"), std::string::npos);
    ASSERT_EQ(popup->tableRows().size(), 5u);
    std::vector<double> ys;
    for (const auto& r : popup->tableRows()) ys.push_back(r->ui()->y());
    // The rows start at 3 and lie 33 apart: 3 + 4 * 33 = 135 for the fifth.
    EXPECT_EQ(ys, (std::vector<double>{3, 36, 69, 102, 135}));
    EXPECT_EQ(text(popup->tableRows()[0]->ui().get(), "nameTf"), "第1名");
    EXPECT_EQ(text(popup->tableRows()[0]->ui().get(), "nameTf_1"), "x1") << "the fighter card";
    EXPECT_EQ(text(content, "kill_mc/nameTf"),
              utils::CommonUtils::GetUiTipsText(9004) + utils::CommonUtils::GetUiTipsText(9005));
    EXPECT_EQ(text(content, "kill_mc/nameTf_0"), "x1");
    EXPECT_EQ(popup->content()->x(), -worldBoss::WorldBossAwardView::SHIFT_LEFT);
    screenshot("worldboss_awards.png");

    // Closed and opened again: each band once, at the same places, from the pool.
    tapOn(*part(popup->ui().get(), "CloseBtn"));
    EXPECT_FALSE(popup->visible());
    // Closing takes the five rows off the table and keeps them for reuse; opening again empties
    // the pool instead of making new rows.
    EXPECT_EQ(popup->pooled(), 5u);
    EXPECT_EQ(part(content, "paimingMc")->asContainer()->numChildren(), 0);
    tapOn(*part(art(), "checkBtn"));
    ASSERT_EQ(mediator()->awards(), popup);
    EXPECT_EQ(popup->pooled(), 0u);
    ys.clear();
    for (const auto& r : popup->tableRows()) ys.push_back(r->ui()->y());
    EXPECT_EQ(ys, (std::vector<double>{3, 36, 69, 102, 135}));
    EXPECT_EQ(part(content, "paimingMc")->asContainer()->numChildren(), 5);

    // A place past every band: text 9010 and no own row.
    tapOn(*part(popup->ui().get(), "CloseBtn"));
    s.myRank = 51;
    // The popup is closed before the new state comes, so opening it again is what picks up place
    // 51.
    push(5073, info(s));
    tapOn(*part(art(), "checkBtn"));
    EXPECT_EQ(text(content, "contentTf"), utils::CommonUtils::GetUiTipsText(9010));
    EXPECT_FALSE(part(content, "rank_mc")->visible());
}

TEST_F(WorldBossScreenTest, TheStateKeepsTheBossDamageWhileNoScreenIsOpen) {
    State s;
    s.bosses = {{1, 1000, 800, 1}};
    s.curDamage = 900;
    ASSERT_TRUE(openWith(s));
    tapOn(*part(art(), "CloseBtn"));
    loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
    loop.advance(0);
    ASSERT_FALSE(screen());
    EXPECT_TRUE(std::find(opens.begin(), opens.end(), "MainUIModule") != opens.end()) << "back to the town";
    s.curDamage = 1700;
    // No screen is left to receive this, yet the stored damage changes: handling the state does
    // not depend on the view.
    push(5073, info(s));
    EXPECT_EQ(store().totalHurtBossBlood, 1700);
    // Logging out forgets it with the role.
    Module::SendNotification("game_logout");
    loop.advance(0);
    EXPECT_EQ(store().totalHurtBossBlood, 0);
}

TEST_F(WorldBossScreenTest, AwardRowsShowUpToFourRewardsAndEmptyWhatTheyCannotShow) {
    auto row = std::make_shared<platform::Sprite>();
    auto name = std::make_shared<platform::TextField>();
    name->setName("nameTf");
    row->addChild(name);
    // Four slots, each with a count field that already says "x9", so the first check proves that
    // the tile clears what the art came with.
    for (int i = 0; i < 4; ++i) {
        auto slot = std::make_shared<platform::Sprite>();
        slot->setName("slot_" + std::to_string(i));
        row->addChild(slot);
        auto count = std::make_shared<platform::TextField>();
        count->setName("nameTf_" + std::to_string(i));
        count->setText("x9");
        row->addChild(count);
    }
    GameLogic::WorldBossAwardTile tile(row);
    const auto count = [&](int i) { return text(row.get(), "nameTf_" + std::to_string(i)); };
    EXPECT_EQ(count(0), "") << "emptied when made";
    using R = GameLogic::WorldBossAwardTile::Reward;
    // Five entries: the first four; an unknown id and a count of 0 stay empty.
    std::vector<R> five = {R{nullptr, 8002, 2}, R{nullptr, 999999, 3}, R{nullptr, 5001, 0}, R{nullptr, 3001, 1},
                           R{nullptr, 7101, 5}};
    // The name is given as markup and must come out as plain text without its tags.
    tile.updateData(&five, "<font color=\"#FFD24A\">第1名</font>");
    EXPECT_EQ(count(0), "x2");
    EXPECT_EQ(count(1), "");
    EXPECT_EQ(count(2), "");
    EXPECT_EQ(count(3), "x1") << "a fighter card shows its fighter's head and its count";
    EXPECT_EQ(name->text(), "第1名");
    // An item is taken with its own stack.
    auto item = GameLogic::ItemFactory::CreateItemById(7101, 12);
    ASSERT_TRUE(item);
    // The entry names both an item and an id. The item wins with its stack of 12, not the entry's
    // count of 1, and the slots beyond the list's single entry are cleared.
    std::vector<R> items = {R{item, 8002, 1}};
    tile.updateData(&items, "甲");
    EXPECT_EQ(count(0), "x12");
    EXPECT_EQ(count(3), "");
    // An empty list empties every slot and sets the name; no list only empties the name.
    tile.updateData(&five, "乙");
    std::vector<R> none;
    tile.updateData(&none, "丙");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(count(i), "");
    EXPECT_EQ(name->text(), "丙");
    tile.updateData(&five, "丁");
    // A null list is not the same as an empty one: the slots keep their rewards, so the first
    // still reads x2.
    tile.updateData(nullptr);
    EXPECT_EQ(name->text(), "");
    EXPECT_EQ(count(0), "x2");
}

TEST_F(WorldBossScreenTest, TwentyOpeningsGiveBackWhatTheyMade) {
    State s;
    s.myRank = 2;
    s.ranks = kRanks;
    s.bosses = {{3, 1000, 500, 2}};
    ASSERT_TRUE(openWith(s));
    tapOn(*part(art(), "CloseBtn"));
    loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
    loop.advance(0);
    ASSERT_FALSE(screen());
    // Counted after one full opening and closing, so anything made once and kept does not pass for
    // a leak.
    const auto ui = GameLogic::LayerManager::uiLayer()->numChildren();
    const auto tipsLayer = GameLogic::LayerManager::tipsLayer()->numChildren();
    for (int i = 0; i < 20; ++i) {
        auto v = openWith(s);
        ASSERT_TRUE(v);
        // Leaves a number floating, so the screen is closed while it is still on its way.
        push(5116, damage("溪边人", 321));
        tapOn(*part(art(), "rankBtn"));
        tapOn(*part(mediator()->ranking()->ui().get(), "CloseBtn"));
        tapOn(*part(art(), "checkBtn"));
        ASSERT_TRUE(mediator()->awards()->visible());
        // Odd rounds close the popup and then the screen by their buttons; even rounds close the
        // module with the award popup still open. Both ways must clean up equally.
        if (i % 2) {
            tapOn(*part(mediator()->awards()->ui().get(), "CloseBtn"));
            tapOn(*part(art(), "CloseBtn"));
        } else {
            Module::CloseModule("WorldBossModule");
        }
        loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
        loop.advance(0);
        ASSERT_FALSE(screen());
        auto p = std::dynamic_pointer_cast<WorldBossProxy>(Module::RetrieveProxy(WorldBossProxy::NAME));
        ASSERT_TRUE(p);
        EXPECT_TRUE(p->cdTimer().names().empty()) << "the countdowns go with the screen";
    }
    // Longer than a damage number floats, so whatever is still on the layers now would have stayed
    // for good.
    loop.advance(3000);
    EXPECT_EQ(GameLogic::LayerManager::uiLayer()->numChildren(), ui);
    EXPECT_EQ(GameLogic::LayerManager::tipsLayer()->numChildren(), tipsLayer);
}

}  // namespace
