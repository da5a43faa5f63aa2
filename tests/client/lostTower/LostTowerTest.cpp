// The climbing tower against a loopback game server, opened from the town's
// tower: its messages with their optional parts, the floor digits, the map's
// scroll and wrap on the manual clock, the floor panel's rules, normal
// climbing up to the battle request, resets and bought resets with their gold
// check, the quick report's playback, the auto panel's states and countdown,
// the head-up display's floor, and twenty openings that give back what they
// made.
#include <gtest/gtest.h>

#include <algorithm>

#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/battle/TowerFloorSource.h"
#include "client/GameLogic/ui/scene/SceneManager.h"
#include "client/com/bmd/BmdClip.h"
#include "client/lostTower/LostTowerCommand.h"
#include "client/lostTower/LostTowerFeature.h"
#include "client/lostTower/LostTowerMediator.h"
#include "client/lostTower/LostTowerProxy.h"
#include "client/lostTower/LostTowerView.h"
#include "client/lostTower/net/LostTowerMessages.h"
#include "client/lostTower/view/AutoClimbTowerPanel.h"
#include "client/lostTower/view/ClimbTowerAni.h"
#include "client/lostTower/view/DuihuanShop.h"
#include "client/lostTower/view/QuickClimbTowerPanel.h"
#include "client/lostTower/view/TowerInfoPanel.h"
#include "client/mainUI/RoleBars.h"
#include "client/ports/RoleBarPort.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/ModuleDefined.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Error.h"
#include "platform/display/Shape.h"
#include "platform/loop/Services.h"
#include "platform/movie/MovieClip.h"
#include "platform/render/StageRenderer.h"
#include "tests/client/mainUI/TownFixture.h"
#include "tests/client/utils/TestTables.h"
#include "tests/support/Screenshot.h"
#include "tools/recordbuilder/RecordBuilder.h"

namespace {

using lostTower::LostTowerProxy;
using utils::Module;

// A reward list of (id, amount) currencies.
void award(nettest::Body& b, std::initializer_list<std::pair<int, int>> list) {
    // Writes the count first and then the pairs, so an empty list is still one zero on the wire. A
    // reader that expects a list finds its length there, and the fields behind it keep their
    // places.
    b.i32(static_cast<int>(list.size()));
    for (auto [id, amount] : list) b.i32(id).i32(amount);
}

// The body of a 4804 floor state, its fields in the order the message reads them. The next floor
// is derived as cur + 1, so climbState(4, ...) describes the rewards of floor 5. The second reward
// list, the random one, is written empty. The first of the two closing integers is read back as
// quickyb, 20. In the default rewards id -1 is experience and id -2 is silver.
nettest::Bytes climbState(int cur, int max, int top, int resets, int price,
                          std::initializer_list<std::pair<int, int>> fixed = {{-1, 60}, {-2, 300}}) {
    nettest::Body b;
    b.i32(cur).i32(max).i32(cur + 1);
    award(b, fixed);
    award(b, {});
    b.i32(top).i32(resets).i32(price).flag(false).i32(20).i32(0);
    return b.bytes();
}

// One 4807 line of a quick run. With win 0 the floor was won and the line carries 70 experience
// and 250 silver; 1 is a lost floor, which the tests give a fight id; 2 is the line that closes a
// run. The reward count is written even when it is zero, because the fight id is read right behind
// the list.
nettest::Bytes result(int win, int floor, std::string_view seq = "") {
    nettest::Body b;
    b.i32(win).i32(floor).i32(floor - 1);
    if (win == 0)
        award(b, {{-1, 70}, {-2, 250}});
    else
        award(b, {});
    b.str(seq);
    return b.bytes();
}

// The body of a 4820 auto state: the floor reached, the target floor, the seconds left and the
// floor being fought. Zero seconds left puts the panel in its stopped state.
nettest::Bytes autoState(int cur, int target, int left, int fight) {
    nettest::Body b;
    b.i32(cur).i32(target).i32(left).i32(fight);
    return b.bytes();
}

// Serves both ways: as the body of one-integer replies such as 4805, and as the expected body when
// a test checks a sent 4819.
nettest::Bytes oneInt(int v) {
    nettest::Body b;
    b.i32(v);
    return b.bytes();
}

// ------------------------------------------------------------------ messages

platform::ByteArray bytesOf(const nettest::Bytes& raw) {
    // The reader owns a copy of the bytes. Messages take the reader by reference and move its
    // position as they parse, so one raw body can be read twice only through two separate calls.
    platform::ByteArray b{std::vector<std::uint8_t>(raw)};
    b.setEndian(platform::Endian::Little);
    return b;
}

TEST(LostTowerMessages, ReadTheirOptionalPartsAndRefuseWhatTheBodyCannotHold) {
    // Empty reward lists: toplevel follows right after the two counts.
    {
        // Both lists are empty here, so the message goes from the two zero counts straight to the
        // top floor. A reader that took a reward without looking at the count would shift the 60,
        // 1 and 30 that follow.
        auto b = bytesOf(climbState(4, 9, 60, 1, 30, {}));
        lostTower::ReturnCurClimbLevelStateSrvPtl s(b);
        EXPECT_EQ(s.curlevel, 4);
        EXPECT_EQ(s.maxlevel, 9);
        EXPECT_EQ(s.levelInfo.level, 5);
        EXPECT_TRUE(s.levelInfo.award.itemList().empty());
        EXPECT_EQ(s.toplevel, 60);
        EXPECT_EQ(s.resetnum, 1);
        EXPECT_EQ(s.resetyb, 30);
        EXPECT_EQ(s.quickyb, 20);
        // Nothing left over means that the constructor also consumed the fields after quickyb.
        // Checking the values alone would miss a trailing field that was never read.
        EXPECT_EQ(b.bytesAvailable(), 0u);
    }
    // An empty fight sequence id reads as the empty text; a lost line has its id.
    {
        auto b = bytesOf(result(0, 3));
        lostTower::ReturnClimbNextTowerResultSrvPtl r(b);
        EXPECT_EQ(r.wintype, 0);
        EXPECT_EQ(r.nowlevel, 3);
        EXPECT_EQ(r.prize.exp, 70);
        EXPECT_EQ(r.prize.silver, 250);
        EXPECT_EQ(r.fightseqid, "");
        auto lost = bytesOf(result(1, 4, "tq-8"));
        EXPECT_EQ(lostTower::ReturnClimbNextTowerResultSrvPtl(lost).fightseqid, "tq-8");
    }
    // The prizes and the ranking: their records, and counts the body cannot hold.
    {
        nettest::Body prizes;
        // A count of two, then for each record two integers and a reward list. The level is the
        // second integer, so the second record gives 10 below, and it is found only if the first
        // record's one-entry list was read to its exact end.
        prizes.i32(2).i32(1).i32(5);
        award(prizes, {{-2, 100}});
        prizes.i32(0).i32(10);
        award(prizes, {});
        auto b = bytesOf(prizes.bytes());
        lostTower::ReturnClimbTowerAwardInfoSrvPtl p(b);
        ASSERT_EQ(p.climbAwards.size(), 2u);
        EXPECT_EQ(p.climbAwards[1]->level, 10);
        nettest::Body rank;
        rank.i32(1).str("石阶客").i32(33);
        auto r = bytesOf(rank.bytes());
        lostTower::ReturnClimbTowerRankSrvPtl ranked(r);
        ASSERT_EQ(ranked.climbAwards.size(), 1u);
        EXPECT_EQ(ranked.climbAwards[0]->playername, "石阶客");
    }
    // Two kinds of broken count, in little endian. The first body is 0x000F4240, a claim of
    // 1,000,000 records with nothing behind it. The second claims 5 records but holds a single
    // further integer. Both must end in RangeError and not in a partly filled list.
    for (const nettest::Bytes& bad : {nettest::Bytes{0x40, 0x42, 0x0F, 0x00}, nettest::Bytes{5, 0, 0, 0, 1, 0, 0, 0}}) {
        auto a = bytesOf(bad);
        EXPECT_THROW(lostTower::ReturnClimbTowerAwardInfoSrvPtl{a}, platform::RangeError);
        auto r = bytesOf(bad);
        EXPECT_THROW(lostTower::ReturnClimbTowerRankSrvPtl{r}, platform::RangeError);
    }
    // Six bytes: one whole integer, then half of the second. The message must throw in the middle
    // of a field too, not just between fields.
    auto shortState = bytesOf(nettest::Bytes{1, 0, 0, 0, 2, 0});
    EXPECT_THROW(lostTower::ReturnCurClimbLevelStateSrvPtl{shortState}, platform::RangeError);
    // The requests: a bought reset carries its type, a replay its fight.
    lostTower::ReqBuyClimbTowerNumCntPtl buy(1);
    // Four bytes are the one integer of the type. The floor request below has no body at all,
    // which shows as a null data pointer and not as an empty array.
    ASSERT_TRUE(buy.data());
    EXPECT_EQ(buy.data()->length(), 4u);
    lostTower::ReqClimbInfoCntPtl info;
    EXPECT_EQ(info.data(), nullptr) << "the header alone";
}

// ------------------------------------------------------------------ the screen

class LostTowerTest : public towntest::TownFixture {
protected:
    testing_tables::Tables tables;
    // Offered as the RoleBarPort in SetUp and withdrawn in TearDown. The port table refers to this
    // very object, so the withdrawal has to come before the fixture is destroyed.
    mainUI::RoleBars roles{loop.services().ensure<platform::Ports>(), loop.services().ensure<platform::SymbolTable>()};
    std::vector<int> boxes, warnings;
    // The callbacks that the message boxes brought along, by box id; calling one stands for
    // pressing its button. A later box with the same id replaces the entry if it brings a
    // callback. Using operator[] for an id that never came creates an empty function, and calling
    // that throws, so check that the box was raised first.
    std::map<int, std::function<void(int)>> ok;
    std::map<int, std::function<void()>> cancel;
    std::vector<com::RecordPtr> wars;
    std::vector<std::string> charges;
    // Its address is the observer key and its value is never used. The four observers of SetUp
    // share it, and TearDown removes them with the same address.
    int key = 0;

    void SetUp() override {
        TownFixture::SetUp();
        std::ifstream notice(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config/notice.xml");
        tables.setRaw("notice.xml", std::string(std::istreambuf_iterator<char>(notice), {}));
        std::ifstream items(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config/item.xml");
        tables.setRaw("item.xml", std::string(std::istreambuf_iterator<char>(items), {}));
        platform::Ports::current().provide<client::RoleBarPort>(roles);
        // The services are looked up when the factory runs, not when it is set, so the command is
        // built on the services current at the moment the module opens. There must be some at that
        // time, because the pointer is dereferenced.
        runtime::ModuleCommandTable::setFactory("LostTowerCommand", [] {
            return std::unique_ptr<platform::Command>(
                std::make_unique<lostTower::LostTowerCommand>(*platform::Services::currentOrNull()));
        });
        facade->registerObserver(std::string(utils::ModuleDefined::MessageBoxOpen), &key,
                                 [this](platform::Notification& n) {
                                     // The pointer form of any_cast gives null for a body of
                                     // another type. Such a notification, or one with an empty
                                     // record, is then passed over instead of throwing inside the
                                     // observer.
                                     const auto* r = std::any_cast<com::RecordPtr>(&n.body());
                                     if (!r || !*r) return;
                                     const int id = (*r)->value<int>("id");
                                     boxes.push_back(id);
                                     if (auto* f = (*r)->get<std::function<void(int)>>("okCall")) ok[id] = *f;
                                     if (auto* f = (*r)->get<std::function<void()>>("cancelCall")) cancel[id] = *f;
                                 });
        facade->registerObserver(std::string(utils::ModuleDefined::MessageBoxWarnOpen), &key,
                                 [this](platform::Notification& n) {
                                     const auto* r = std::any_cast<com::RecordPtr>(&n.body());
                                     if (r && *r) warnings.push_back((*r)->value<int>("id"));
                                 });
        // The battle request stops here: the record is kept for the test to inspect, so the tests
        // can check type and params without a battle.
        facade->registerObserver(std::string(Module::ReqEnterWar), &key, [this](platform::Notification& n) {
            if (const auto* r = std::any_cast<com::RecordPtr>(&n.body())) wars.push_back(*r);
        });
        facade->registerObserver(std::string(utils::ModuleDefined::ShareDataCommand), &key,
                                 [this](platform::Notification& n) { charges.push_back(n.type()); });
        // The player and the opened features come first, and the zero-time pass lets them arrive.
        // The code below needs the player object that this push fills in.
        pushNow(4352, towntest::player("石阶客", 3, 40, 56000, 40, 120, 60, "10", "100"));
        pushNow(4554, towntest::features({17, 32, 50}));
        loop.advance(0);
        // The lead fighter climbs: appearance 7 of the sample battles' art; the bag has room.
        auto player = utils::CommonUtils::GetPlayer();
        ASSERT_TRUE(player);
        auto reel = std::make_shared<GameLogic::ReelInfo>();
        reel->onboard = reel->hasFighter = true;
        reel->fighter = std::make_shared<GameLogic::Fighter>();
        reel->fighter->appr = 7;
        player->reelInfoVec = std::make_shared<std::vector<std::shared_ptr<GameLogic::ReelInfo>>>();
        player->reelInfoVec->push_back(reel);
        if (auto store = std::dynamic_pointer_cast<shareDataModule::ShareDataProxy>(
                Module::RetrieveProxy(shareDataModule::ShareDataProxy::NAME)))
            store->bagSize = 60;
        // The town opens last, when the tables, the command factory, the observers, the player and
        // the bag size are all in place.
        openTown();
    }
    void TearDown() override {
        for (auto name : {utils::ModuleDefined::MessageBoxOpen, utils::ModuleDefined::MessageBoxWarnOpen,
                          Module::ReqEnterWar, utils::ModuleDefined::ShareDataCommand})
            facade->removeObserver(std::string(name), &key);
        // The module closes while its proxy, its command factory and the role bar port are still
        // there. After that they are taken away one by one, and the base fixture goes last because
        // these steps still use its facade.
        if (Module::GetMediator("LostTowerModule")) Module::CloseModule("LostTowerModule");
        Module::RemoveProxy(LostTowerProxy::NAME);
        runtime::ModuleCommandTable::setFactory("LostTowerCommand", {});
        com::LoadCache::releaseCache("LostTowerModule");
        platform::Ports::current().withdraw<client::RoleBarPort>(roles);
        TownFixture::TearDown();
    }
    // Opens the tower from the town's building, as a player does.
    std::shared_ptr<lostTower::LostTowerView> open() {
        // Drops what the client has sent so far. A sent() right after open() then reports the
        // requests of this opening and nothing from the town or an earlier step.
        frames(server);
        received.clear();
        Module::SendNotification(shareDataModule::ShareDataProxy::MAINUI_CLICK, {}, "lostTowerMc");
        for (int i = 0; i < 4; ++i) loop.advance(0);
        // The screen appears only after the module manager's loading delay, which has to pass on
        // the manual clock. The zero-time passes before and after it let queued steps run. If the
        // module did not open, the result is null, so callers assert on it.
        loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
        loop.advance(0);
        return screen();
    }
    std::shared_ptr<lostTower::LostTowerMediator> mediator() {
        return std::dynamic_pointer_cast<lostTower::LostTowerMediator>(Module::GetMediator("LostTowerModule"));
    }
    std::shared_ptr<lostTower::LostTowerView> screen() {
        // Null while the module is closed. The test of twenty openings relies on that to see that
        // the close button really closed the tower.
        auto m = mediator();
        return m ? m->screen() : nullptr;
    }
    std::shared_ptr<LostTowerProxy> proxy() {
        return std::dynamic_pointer_cast<LostTowerProxy>(Module::RetrieveProxy(LostTowerProxy::NAME));
    }
    void push(int cmd, const nettest::Bytes& body) {
        pushNow(cmd, body);
        // Three passes of zero milliseconds let the client handle the reply without moving the
        // clock. That is why a countdown pushed as 3725 seconds can still be read as 01:02:05
        // right afterwards.
        for (int i = 0; i < 3; ++i) loop.advance(0);
    }
    std::vector<nettest::OutFrame> sent() {
        // The pass flushes what the last action queued, and clearing the buffer makes each call
        // report just the frames since the previous one. Counts in the tests depend on this: a
        // frame seen by one call is not counted again by the next.
        loop.advance(0);
        auto out = frames(server);
        received.clear();
        return out;
    }
    static int count(const std::vector<nettest::OutFrame>& frames, int cmd) {
        return static_cast<int>(
            std::count_if(frames.begin(), frames.end(), [cmd](const auto& f) { return f.cmd == cmd; }));
    }
    static std::shared_ptr<platform::DisplayObject> part(const lostTower::LostTowerView& v, const std::string& path) {
        std::shared_ptr<platform::DisplayObject> at = v.ui();
        // Follows a path such as "quick_report/area/maskArea" from the screen's root, one child
        // name per step. The walk ends with null as soon as a name is missing or a step is not a
        // container. For the last name there is no further slash, and substr then takes the rest
        // of the path.
        std::size_t start = 0;
        while (at && start <= path.size()) {
            const auto slash = path.find('/', start);
            auto c = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(at);
            at = c ? c->getChildByName(path.substr(start, slash - start)) : nullptr;
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        return at;
    }
    static std::string text(const lostTower::LostTowerView& v, const std::string& path) {
        auto tf = std::dynamic_pointer_cast<platform::TextField>(part(v, path));
        return tf ? tf->text() : "<none>";
    }
    // The shown digit clips of a row: (frame, x) each.
    static std::vector<std::pair<int, double>> shownDigits(const platform::DisplayObjectContainer* row) {
        // A digit is its own frame number and zero stands on frame 10. Floor 100 therefore reads
        // as (1, 0), (10, 21), (10, 42): frames 1, 10 and 10 at three places 21 apart.
        std::vector<std::pair<int, double>> out;
        for (const auto& c : lostTower::digitClipsOf(row))
            if (c && c->visible()) out.emplace_back(c->currentFrame(), c->x());
        return out;
    }
    void setGold(int gold) {
        // Writes the gold straight into the player's data, without a server message. The price
        // checks under test see the new amount when the box's OK is called.
        auto p = utils::CommonUtils::GetPlayer();
        ASSERT_TRUE(p && p->baseInfo);
        p->baseInfo->gold = gold;
    }
    void screenshot(const std::string& name) {
        // The stage is drawn anew for the picture. The file goes to the build directory for people
        // to look at; the test does not compare it with anything.
        platform::StageRenderer renderer(*stage);
        renderer.render();
        testing_support::writeScreenshot(renderer, std::filesystem::path(VELMORA_BINARY_DIR) / "screens" / name);
    }
    // Lets the climber's art load (a real file) and the walk tweens run.
    void settle(double ms = 200) {
        // Ten equal steps instead of one jump, so timers and tweens get frames in between. The
        // tests pass 1100 to cover one whole walk, and the default of 200 to let the art load.
        for (int i = 0; i < 10; ++i) loop.advance(ms / 10);
    }
};

TEST_F(LostTowerTest, OpensFromTheTownAsksForItsFloorsAndShowsThem) {
    auto v = open();
    ASSERT_TRUE(v) << "the tower opened from its building";
    const auto asked = sent();
    ASSERT_EQ(count(asked, 4803), 1);
    EXPECT_EQ(GameLogic::SceneManager::curScene(), 7) << "screens opened over the tower come back to it";
    push(4804, climbState(7, 100, 120, 2, 30, {{-1, 60}}));
    const auto* info = v->infoPanel()->ui().get();
    // A single digit uses the middle place at 21. The highest floor, 100, fills all three places,
    // and its zeros are drawn.
    EXPECT_EQ(shownDigits(lostTower::art::box(info, "cur_floor_mc").get()),
              (std::vector<std::pair<int, double>>{{7, 21}}));
    EXPECT_EQ(shownDigits(lostTower::art::box(info, "floor_mc").get()),
              (std::vector<std::pair<int, double>>{{1, 0}, {10, 21}, {10, 42}}));
    EXPECT_EQ(text(*v, "tower_info/nameTf_0"), "60");
    EXPECT_TRUE(part(*v, "tower_info/nameTf_0")->visible());
    EXPECT_FALSE(part(*v, "tower_info/nameTf_1")->visible()) << "one fixed reward";
    EXPECT_FALSE(part(*v, "tower_info/item_0")->visible()) << "no random reward";
    EXPECT_EQ(text(*v, "leftTimesTf"), "2");
    EXPECT_EQ(proxy()->curReachTowerLayer, 7);
    // The head-up display reads the floor through the tower's source.
    auto source = [] {
        auto made = std::make_shared<battle::TowerFloorSource>();
        // The feature is wired to a service table made for this check, and the floor source is
        // looked up in that same table. The value it returns comes from the proxy that the push
        // above filled. A result of -1 would mean that no source was served.
        platform::Services probe;
        basic::FeaturePorts held(probe);
        basic::FeatureWiring wiring(probe, "the climbing tower", &held);
        lostTower::feature().serves(wiring);
        const auto* s = probe.lookup<battle::TowerFloorSource>();
        return s && s->curReachTowerLayer ? s->curReachTowerLayer() : -1;
    };
    EXPECT_EQ(source(), 7);
    // The rules of the floor panel: auto only below the highest floor, reset above 0.
    EXPECT_TRUE(v->infoPanel()->autoFightBtn()->enabled());
    EXPECT_TRUE(v->infoPanel()->resetBtn()->enabled());
    // Floor 0 of a highest 0 breaks both conditions at once: there is no higher floor to run to
    // and nothing to reset.
    push(4804, climbState(0, 0, 120, 2, 30));
    EXPECT_FALSE(v->infoPanel()->autoFightBtn()->enabled());
    EXPECT_FALSE(v->infoPanel()->resetBtn()->enabled());
    // The panel does write a zero, as frame 10 in the middle place, while the map leaves floor 0
    // blank.
    EXPECT_EQ(shownDigits(lostTower::art::box(info, "cur_floor_mc").get()),
              (std::vector<std::pair<int, double>>{{10, 21}}));
    settle();
    screenshot("tower_normal.png");
}

TEST_F(LostTowerTest, FloorDigitsStandAtTheirPlacesAndZeroIsBlankOnTheMap) {
    ASSERT_TRUE(open());
    // One input of writeFloorDigits and the clips that must be visible afterwards, as pairs of
    // frame and x in the order of the row.
    struct Case {
        int value;
        bool blankZero;
        std::vector<std::pair<int, double>> shown;
    };
    // One digit stands at 21, two at 10 and 31, three at 0, 21 and 42. The blank flag matters for
    // the value 0 alone: 120 keeps its zero even with the flag set. A negative value shows
    // nothing, and a value of four digits keeps the first three, so 4567 reads 456.
    const Case cases[] = {{7, true, {{7, 21}}},
                          {45, true, {{4, 10}, {5, 31}}},
                          {120, true, {{1, 0}, {2, 21}, {10, 42}}},
                          {100, false, {{1, 0}, {10, 21}, {10, 42}}},
                          {0, true, {}},
                          {-3, true, {}},
                          {0, false, {{10, 21}}},
                          {4567, true, {{4, 0}, {5, 21}, {6, 42}}}};
    for (const auto& c : cases) {
        std::array<std::shared_ptr<platform::MovieClip>, 3> clips;
        for (auto& clip : clips) {
            // Each case gets three new clips. Clips shared between cases would carry over frames
            // and visibility, and a digit left standing from the case before could hide a missing
            // write.
            clip = platform::SymbolTable::current().createMovieClip("__tower_digit");
            ASSERT_TRUE(clip);
        }
        lostTower::writeFloorDigits(clips, c.value, c.blankZero);
        std::vector<std::pair<int, double>> shown;
        for (auto& clip : clips)
            if (clip->visible()) shown.emplace_back(clip->currentFrame(), clip->x());
        EXPECT_EQ(shown, c.shown) << c.value;
    }
}

TEST_F(LostTowerTest, TheNextFloorWalksOneFloorThenAsksForTheFloorsBattle) {
    auto v = open();
    ASSERT_TRUE(v);
    sent();
    // Before any floor state the current floor is the last one: nothing walks.
    tapOn(*part(*v, "tower_info/nextFloorBtn"));
    // With no state received yet, the tap ends in warning 2004 and no walk, so the screen must
    // survive a touch that comes before the first 4804.
    EXPECT_EQ(warnings, (std::vector<int>{2004}));
    push(4804, climbState(3, 3, 60, 1, 30));
    settle();
    ASSERT_TRUE(v->ani()->hasActions()) << "the climber's actions loaded";
    EXPECT_EQ(v->ani()->floorIndex(), 3);
    EXPECT_FALSE(v->ani()->onRight()) << "odd floors on the left";
    tapOn(*part(*v, "tower_info/nextFloorBtn"));
    // Blocking the touches keeps a second tap from starting another walk before the first has
    // asked for its battle.
    EXPECT_FALSE(v->mouseChildren()) << "the screen takes no touches while the climber walks";
    EXPECT_TRUE(wars.empty());
    settle(1100);
    ASSERT_EQ(wars.size(), 1u) << "the walk's end asks for the floor's battle";
    EXPECT_EQ(wars[0]->value<int>("type"), 15);
    const auto params = wars[0]->value<std::vector<std::any>>("params");
    ASSERT_EQ(params.size(), 2u);
    // The request carries the floor the climber stood on before the walk, 3, and the top floor,
    // 60. The any_cast needs the exact type, so params filled with another integer type would
    // throw here.
    EXPECT_EQ(std::any_cast<std::int32_t>(params[0]), 3);
    EXPECT_EQ(std::any_cast<std::int32_t>(params[1]), 60);
    // The climber has moved to the even side for floor 4, although no new floor state has arrived
    // from the server.
    EXPECT_TRUE(v->ani()->onRight());
    // A refused fight opens the tower again: the floors are asked for and the touches come back.
    Module::OpenModule("LostTowerModule");
    for (int i = 0; i < 4; ++i) loop.advance(0);
    // The same object comes back, so opening an open module must restore what the walk changed,
    // here the blocked touches, because nothing is built anew.
    EXPECT_EQ(screen(), v) << "the open screen is reused";
    EXPECT_TRUE(v->mouseChildren());
    EXPECT_EQ(count(sent(), 4803), 1);
}

TEST_F(LostTowerTest, ResetsWhileLeftElseBuysOneWithGoldAfterBox1707) {
    auto v = open();
    ASSERT_TRUE(v);
    push(4804, climbState(5, 9, 60, 2, 30));
    sent();
    tapOn(*part(*v, "tower_info/resetBtn"));
    EXPECT_EQ(count(sent(), 4821), 1);
    // The flag is set by the tap and cleared by the next floor state, not by the 4822 reply in
    // between. It marks that the coming 4804 is the result of a reset.
    EXPECT_TRUE(proxy()->isReset);
    EXPECT_EQ(text(*v, "leftTimesTf"), "2") << "the count follows the next floor state";
    push(4822, oneInt(0));
    push(4804, climbState(0, 9, 60, 1, 30));
    EXPECT_FALSE(proxy()->isReset) << "the reset's floor state placed the climber";
    EXPECT_EQ(text(*v, "leftTimesTf"), "1");

    // No reset left: box 1707 with the price; too little gold raises the recharge box.
    push(4804, climbState(4, 9, 60, 0, 30));
    // Ten gold against a price of 30. The gold is compared when the box is confirmed: box 1707
    // still appears, and its OK then leads to the recharge box with no 4819 sent.
    setGold(10);
    tapOn(*part(*v, "tower_info/resetBtn"));
    ASSERT_EQ(boxes.back(), 1707);
    ok[1707](1707);
    EXPECT_EQ(charges, (std::vector<std::string>{"openChargeConfirm"}));
    EXPECT_EQ(count(sent(), 4819), 0);
    setGold(100);
    tapOn(*part(*v, "tower_info/resetBtn"));
    ok[1707](1707);
    auto out = sent();
    ASSERT_EQ(count(out, 4819), 1);
    for (const auto& f : out) {
        if (f.cmd == 4819) {
            EXPECT_EQ(f.body, oneInt(1)) << "bought and reset at once";
        }
    }
    // The add button buys one more reset without resetting.
    proxy()->isReset = false;
    tapOn(*part(*v, "addBtn"));
    ok[1707](1707);
    out = sent();
    for (const auto& f : out) {
        if (f.cmd == 4819) {
            // The body is the one thing that tells the two purchases apart: 1 buys and resets, 0
            // only adds a reset.
            EXPECT_EQ(f.body, oneInt(0));
        }
    }
    EXPECT_FALSE(proxy()->isReset);
}

TEST_F(LostTowerTest, AQuickClimbPlaysItsLinesOnePerWalkAndEndsOnTheLostOne) {
    auto v = open();
    ASSERT_TRUE(v);
    push(4804, climbState(1, 6, 60, 1, 30));
    settle();
    auto store = std::dynamic_pointer_cast<shareDataModule::ShareDataProxy>(Module::RetrieveProxy("ShareDataProxy"));
    ASSERT_TRUE(store);
    // A cancelled confirmation lets the toasts through again.
    tapOn(*part(*v, "tower_info/quickFightBtn"));
    ASSERT_EQ(boxes.back(), 1700);
    // The flag goes up as soon as the box is shown, before anything is confirmed. The cancel
    // callback therefore has to take it down again, or it would stay up with no climb running.
    EXPECT_TRUE(store->isLostTowerClimbing);
    cancel[1700]();
    EXPECT_FALSE(store->isLostTowerClimbing);

    tapOn(*part(*v, "tower_info/quickFightBtn"));
    ok[1700](1700);
    EXPECT_EQ(count(sent(), 4808), 1);
    EXPECT_TRUE(v->waitAni()->shown());
    // 4805 sets the mode of the screen: 1 is the quick report here, 2 is the auto run in the auto
    // panel's test. The floor panel gives way to the report at this point, before any line has
    // come.
    push(4805, oneInt(1));
    EXPECT_TRUE(v->quickPanel()->visible());
    EXPECT_FALSE(v->infoPanel()->visible());
    EXPECT_FALSE(v->quickPanel()->comfirmBtn()->visible()) << "disabled while the report plays";
    push(4807, result(0, 2));
    push(4807, result(0, 3));
    push(4807, result(1, 4, "tq-1"));
    EXPECT_EQ(v->quickPanel()->shownLines(), 0u) << "lines wait for the run's end";
    // The end message has no body. It takes the veil away and starts the playback, whose first
    // line shows at once and not after a walk.
    push(4815, {});
    EXPECT_FALSE(v->waitAni()->shown());
    EXPECT_EQ(v->quickPanel()->shownLines(), 1u);
    settle(1100);
    EXPECT_EQ(v->quickPanel()->shownLines(), 2u) << "the next line after one walk";
    EXPECT_FALSE(v->quickPanel()->comfirmBtn()->visible());
    settle(1100);
    EXPECT_EQ(v->quickPanel()->shownLines(), 3u);
    // The climber stood on floor 1, and the two won lines moved him to 3. The lost line for floor
    // 4 is shown without a walk.
    EXPECT_EQ(v->ani()->floorIndex(), 3) << "two walks";
    const auto& lost = *v->quickPanel()->tiles()[2];
    EXPECT_TRUE(lost.ui()->getChildByName("checkBtn")->visible()) << "the lost floor can be watched";
    EXPECT_TRUE(v->quickPanel()->comfirmBtn()->visible()) << "the OK button comes with the lost line";
    EXPECT_FALSE(store->isLostTowerClimbing);
    // One more walk's time changes nothing, so the playback has really stopped at the lost line.
    settle(1100);
    EXPECT_EQ(v->quickPanel()->shownLines(), 3u);
    screenshot("tower_quick.png");
    // The replay of the lost floor.
    tapOn(*lost.ui()->getChildByName("checkBtn"));
    ASSERT_EQ(wars.size(), 1u);
    // A replay asks for type 16 with the fight id as its parameter, where a normal floor battle
    // asks for type 15 with two floor numbers.
    EXPECT_EQ(wars[0]->value<int>("type"), 16);
    EXPECT_EQ(std::any_cast<std::string>(wars[0]->value<std::vector<std::any>>("params").at(0)), "tq-1");
    utils::UiLoadingBar::hide();  // the battle's loading picture: no battle runs here
    loop.advance(0);
    // OK: back to the floors, the report emptied.
    tapOn(*part(*v, "quick_report/okBtn"));
    EXPECT_EQ(mediator()->state(), 0);
    EXPECT_TRUE(v->infoPanel()->visible());
    EXPECT_TRUE(v->quickPanel()->tiles().empty());
}

// A long quick run: its lines are made as they are shown, and the lines the
// list has moved above its window give their rows to the next ones, so the
// report holds the window's rows whatever the run's length.
TEST_F(LostTowerTest, ALongQuickRunHoldsOnlyTheLinesInItsWindow) {
    auto v = open();
    ASSERT_TRUE(v);
    push(4804, climbState(1, 1, 60, 1, 30));
    settle();
    // The mode message alone puts the screen in the quick state; the confirmation box and its
    // request are not needed for it.
    push(4805, oneInt(1));
    constexpr int kFloors = 40;
    // Floors 2 to 40 are 39 won lines, and the lost floor 41 makes 40. That is why the number of
    // shown lines is compared with kFloors further down.
    for (int floor = 2; floor <= kFloors; ++floor) push(4807, result(0, floor));
    push(4807, result(1, kFloors + 1, "tq-9"));
    EXPECT_TRUE(v->quickPanel()->tiles().empty()) << "no line made before it is shown";
    push(4815, {});
    std::size_t most = 0;
    // One line shows at once and one more after each walk, so 42 rounds are enough for 40 lines.
    // The number of rows is taken in every round, because a report that grew and shrank again
    // would not be noticed at the end.
    for (int walk = 0; walk < kFloors + 2; ++walk) {
        most = std::max(most, v->quickPanel()->tiles().size());
        settle(1100);
    }
    EXPECT_EQ(v->quickPanel()->shownLines(), static_cast<std::size_t>(kFloors));
    EXPECT_LT(most, 12u) << "rows for the window only";
    const auto& tiles = v->quickPanel()->tiles();
    ASSERT_FALSE(tiles.empty());
    const auto& lost = *tiles.back();
    EXPECT_EQ(lost.fightSeqId(), "tq-9") << "the newest line last";
    EXPECT_TRUE(lost.ui()->getChildByName("checkBtn")->visible());
    const auto floorMc = tiles.front()->ui()->getChild<platform::DisplayObjectContainer>("floor_mc");
    ASSERT_TRUE(floorMc);
    // The last row is floor 41, so with n rows the first one must be floor 42 - n. With 8 rows,
    // for example, they would run from 34 to 41. A row that was reused but not filled again would
    // show an older floor here.
    EXPECT_EQ(floorMc->getChild<platform::TextField>("floorTf")->text(),
              std::to_string(kFloors + 2 - static_cast<int>(tiles.size())))
        << "the rows show the last lines in order";
    // The newest line's bottom at the window's bottom.
    const auto& last = *tiles.back()->ui();
    // The row's place inside the list plus the list's scroll offset gives its place in the window,
    // and one pixel is allowed for rounding.
    EXPECT_NEAR(v->quickPanel()->contentY() + last.y() + last.height(),
                part(*v, "quick_report/area/maskArea")->height(), 1);
    tapOn(*part(*v, "quick_report/okBtn"));
    EXPECT_TRUE(v->quickPanel()->tiles().empty());
}

TEST_F(LostTowerTest, AQuickRunThatEndsOnAnEndLineOrAWonLineGivesTheScreenBack) {
    auto v = open();
    ASSERT_TRUE(v);
    push(4804, climbState(59, 59, 60, 1, 30));
    settle();
    push(4805, oneInt(1));
    // Result 2 is neither a win nor a loss. The line shows its closing text, and the climber stays
    // on floor 59 because no floor was climbed.
    push(4807, result(2, 60));
    push(4815, {});
    EXPECT_EQ(v->quickPanel()->shownLines(), 1u);
    EXPECT_EQ(
        std::dynamic_pointer_cast<platform::TextField>(v->quickPanel()->tiles()[0]->ui()->getChildByName("contentTf"))
            ->text(),
        "扫荡结束");
    EXPECT_TRUE(v->quickPanel()->comfirmBtn()->visible()) << "enabled at once, no walk";
    EXPECT_EQ(v->ani()->floorIndex(), 59);
    tapOn(*part(*v, "quick_report/okBtn"));

    // A run whose last line is won ends too (the server did not close it).
    push(4805, oneInt(1));
    // The run consists of this one won line with no lost or end line behind it. The playback has
    // to find its own end once the walk to floor 60 is over, or the OK button would never come.
    push(4807, result(0, 60));
    push(4815, {});
    settle(1100);
    EXPECT_TRUE(v->quickPanel()->comfirmBtn()->visible());
    EXPECT_TRUE(proxy()->isStopAni);
}

TEST_F(LostTowerTest, AQuickClimbWhoseEndNeverComesGivesTheFloorsBackAfterItsWait) {
    auto v = open();
    ASSERT_TRUE(v);
    push(4804, climbState(1, 6, 60, 1, 30));
    settle();
    tapOn(*part(*v, "tower_info/quickFightBtn"));
    ok[1700](1700);
    ASSERT_TRUE(v->waitAni()->shown());
    // Stops 100 ms before the limit and then steps 100 ms past it, so the check holds the veil to
    // its wait from both sides.
    loop.advance(lostTower::LostTowerMediator::QUICK_WAIT_MS - 100);
    EXPECT_TRUE(v->waitAni()->shown()) << "still waiting";
    loop.advance(200);
    EXPECT_FALSE(v->waitAni()->shown()) << "the veil goes at its limit";
    EXPECT_TRUE(v->infoPanel()->visible());
    EXPECT_TRUE(part(*v, "CloseBtn")->visible());
    // Too little gold for the quick climb raises the recharge box instead.
    setGold(5);
    tapOn(*part(*v, "tower_info/quickFightBtn"));
    ok[1700](1700);
    EXPECT_EQ(charges, (std::vector<std::string>{"openChargeConfirm"}));
    EXPECT_FALSE(v->waitAni()->shown());
}

TEST_F(LostTowerTest, TheAutoPanelShowsTheRunsStateAndCountsDown) {
    auto v = open();
    ASSERT_TRUE(v);
    push(4804, climbState(5, 12, 60, 1, 30));
    settle();
    tapOn(*part(*v, "tower_info/autoFightBtn"));
    auto* panel = v->autoView();
    ASSERT_TRUE(panel && panel->visible());
    // Before a run the panel shows the current floor against the highest one, 5/12. Once the
    // server's state comes, the second number is the run's target, 9.
    EXPECT_EQ(text(*v, "autotower_ui/progressTf"), "5/12");
    EXPECT_EQ(mediator()->state(), 0) << "the mode waits for the server";
    tapOn(*part(*v, "autotower_ui/startBtn"));
    EXPECT_EQ(count(sent(), 4816), 1);
    push(4805, oneInt(2));
    push(4820, autoState(5, 9, 3725, 6));
    // 3725 seconds are 3600 + 120 + 5, so 01:02:05. One second on the manual clock then takes it
    // to 01:02:04 with no further message.
    EXPECT_EQ(text(*v, "autotower_ui/leftTimeTf"), "01:02:05");
    EXPECT_EQ(text(*v, "autotower_ui/progressTf"), "5/9");
    loop.advance(1000);
    EXPECT_EQ(text(*v, "autotower_ui/leftTimeTf"), "01:02:04");
    // The finish-now price: 3 gold a floor left.
    tapOn(*part(*v, "autotower_ui/completeBtn"));
    ASSERT_EQ(boxes.back(), 1701);
    // Floors 5 to 9 leave four to climb, at 3 gold each, which makes 12.
    EXPECT_EQ(panel->completePrice(), 12);
    setGold(100);
    ok[1701](1701);
    EXPECT_EQ(count(sent(), 4823), 1);
    push(4820, autoState(5, 9, 90000, 6));
    // 90000 seconds are 25 hours. The hours are not folded into days, so they may pass 24.
    EXPECT_EQ(text(*v, "autotower_ui/leftTimeTf"), "25:00:00");
    settle(1100);
    screenshot("tower_auto.png");
    // Without time left: the start and OK buttons, the finish disabled, no walk.
    push(4820, autoState(7, 9, 0, 8));
    EXPECT_EQ(text(*v, "autotower_ui/leftTimeTf"), "00:00:00");
    EXPECT_TRUE(part(*v, "autotower_ui/startBtn")->visible());
    EXPECT_TRUE(part(*v, "autotower_ui/okBtn")->visible());
    EXPECT_FALSE(part(*v, "autotower_ui/stopBtn")->visible());
    // The state jumps from floor 5 to floor 7. With no time left the climber is put there
    // directly, since walking would show climbs that are already over.
    EXPECT_EQ(v->ani()->floorIndex(), 7) << "placed at the floor reached";
    push(4820, autoState(9, 9, 0, 9));
    tapOn(*part(*v, "autotower_ui/okBtn"));
    EXPECT_TRUE(v->infoPanel()->visible());
    // Leaving by OK empties the panel's lines, so a later run does not start below the old ones.
    EXPECT_EQ(panel->lines(), 0u);
}

TEST_F(LostTowerTest, TheMapScrollsAFloorPerClimbAndTheSetsTakeTurns) {
    auto v = open();
    ASSERT_TRUE(v);
    push(4804, climbState(0, 0, 60, 1, 30));
    settle();
    auto* ani = v->ani();
    ASSERT_TRUE(ani && ani->actionMc());
    // From floor 0: set A moves to 213, set B arrives to -632, no wrap.
    int stops = 0;
    // The observer holds a reference to the local counter and uses its address as key, so it has
    // to be removed before the test function returns. The last line of the test does that.
    facade->registerObserver("event_toweranistop", &stops, [&](platform::Notification&) { ++stops; });
    // The mode is switched through the mediator's own notification and not by a server message, so
    // that the map can be driven directly with playRun.
    mediator()->handleNotification(*std::make_unique<platform::Notification>("protocol_switchuistate", 2));
    ani->playRun();
    settle(1100);
    // The two sets are 845 apart, as 213 - (-632) shows, and they move together. A set that moved
    // on its own would open a gap in the tower.
    EXPECT_EQ(ani->setAY(), 213);
    EXPECT_EQ(ani->setBY(), -632);
    EXPECT_EQ(stops, 1);
    // Four climbs from floor 1: A 213, 426, 639, 845 then wrapped to -845 with floors 7-10.
    ani->setDirection(1);
    // Three steps of 213 bring A to 639, and the fourth is 206 to land on 845, where A is put back
    // to -845 above the other set. B goes from -206 to 0 in that same step. The distance stays 845
    // in each pair, with A above B after the wrap.
    const double wantA[] = {213, 426, 639, -845}, wantB[] = {-632, -419, -206, 0};
    for (int i = 0; i < 4; ++i) {
        ani->playRun();
        settle(1100);
        EXPECT_EQ(ani->setAY(), wantA[i]) << i;
        EXPECT_EQ(ani->setBY(), wantB[i]) << i;
    }
    EXPECT_FALSE(ani->setAVisible());
    EXPECT_EQ(ani->floorIndex(), 5);
    // The set that has just wrapped is renumbered while it is out of sight, so floors 7 to 10 are
    // ready when it scrolls in.
    EXPECT_EQ((std::vector<int>{ani->labelValue(0), ani->labelValue(1), ani->labelValue(2), ani->labelValue(3)}),
              (std::vector<int>{7, 8, 9, 10}));
    // A label's digit shows again the text it made for that digit: set A's
    // first label, blank at floor 2 and back to 7 at floor 9.
    const auto digitShown = [&]() -> std::shared_ptr<platform::DisplayObject> {
        auto clip =
            std::dynamic_pointer_cast<platform::MovieClip>(part(*v, "scroll_map/scroll_layers/floor/floor_0/num_0"));
        return clip && clip->numChildren() > 0 ? clip->getChildAt(0) : nullptr;
    };
    // Holding the pointer keeps this object alive while others are shown. Its address cannot be
    // reused meanwhile, so equality further down means the very same object and not a new one for
    // the same digit.
    const auto seven = digitShown();
    ASSERT_TRUE(seven);
    ani->setDirection(2);
    EXPECT_NE(digitShown(), seven);
    ani->setDirection(9);
    EXPECT_EQ(ani->labelValue(0), 7);
    EXPECT_EQ(digitShown(), seven);
    // Placing: even floors on the right with both sets shown, odd ones on the left, also after the wrap.
    ani->setDirection(2);
    EXPECT_EQ(ani->setAY(), 213);
    EXPECT_EQ(ani->setBY(), -632);
    EXPECT_TRUE(ani->setAVisible() && ani->setBVisible());
    EXPECT_TRUE(ani->onRight());
    EXPECT_EQ(ani->facing(), 1);
    ani->setDirection(3);
    EXPECT_EQ(ani->setAY(), 0);
    EXPECT_TRUE(ani->setAVisible());
    EXPECT_FALSE(ani->setBVisible());
    EXPECT_FALSE(ani->onRight());
    EXPECT_EQ(ani->facing(), -1);
    // A plate without a number is not drawn: from floor 1, set A numbers -1, 0, 1 and 2.
    for (const auto& [floor, plates] : {std::pair{3, std::vector<bool>{true, true, true, true}},
                                        std::pair{1, std::vector<bool>{false, false, true, true}}}) {
        ani->setDirection(floor);
        EXPECT_EQ((std::vector<bool>{ani->plateShown(0), ani->plateShown(1), ani->plateShown(2), ani->plateShown(3)}),
                  plates)
            << "floor " << floor;
    }
    ani->setDirection(3);
    // The fight effect takes the climber's place.
    ani->playEffect(true);
    ASSERT_TRUE(ani->fightEff());
    // The effect's place depends on the side the climber is on: 475 on odd floor 3 and 274 on even
    // floor 4. It has to be set on each playEffect and not once when the effect is made.
    EXPECT_EQ(ani->fightEff()->x(), 475);
    EXPECT_TRUE(ani->fightEff()->visible());
    ani->setDirection(4);
    ani->playEffect(true);
    EXPECT_EQ(ani->fightEff()->x(), 274);
    ani->playEffect(false);
    EXPECT_FALSE(ani->fightEff()->visible());
    facade->removeObserver("event_toweranistop", &stops);
}

// A catalogue reply (4503): its categories, each of goods at (price, discount) in currency 5040.
nettest::Bytes catalogue(const std::vector<std::pair<std::string, std::vector<std::pair<int, int>>>>& cats) {
    nettest::Body b;
    b.i32(static_cast<int>(cats.size()));
    for (const auto& [label, goods] : cats) {
        b.str(label).i32(static_cast<int>(goods.size()));
        // Sort ids start again at 1 in each category, so an id names a good only together with its
        // category's label. The purchase request sends both.
        int sortid = 0;
        for (auto [price, discount] : goods) {
            b.i32(++sortid).i32(price).i32(discount).i32(0).i32(5040);
            // The reduced goods come five to a stack.
            recordbuilder::writeItem(b.b, platform::JsonValue{{"kind", "material"},
                                                              {"id", 7101},
                                                              {"stack", discount < 100 ? 5 : 1},
                                                              {"maxStack", 99},
                                                              {"name", "洗练石"}});
            b.i32(0).i32(0).i32(-1).i32(0);
        }
    }
    b.flag(false).i32(0).i32(0);
    return b.bytes();
}

TEST_F(LostTowerTest, TheExchangeShopShowsTheTowersCatalogueNineAPageAndBuysAfterBox800) {
    auto v = open();
    ASSERT_TRUE(v);
    push(4804, climbState(3, 5, 60, 1, 30));
    sent();
    // A catalogue reply the tower did not ask for is not its own.
    push(4503, catalogue({{"道具", {{20, 100}}}}));
    EXPECT_FALSE(mediator()->shop());
    tapOn(*part(*v, "exchangBtn"));
    // The shop already exists after the tap, before its goods have come; the reply then fills it
    // and shows it. The pointer stays good over the whole test because closing hides the shop
    // without destroying it.
    auto* shop = mediator()->shop();
    ASSERT_TRUE(shop);
    const auto out = sent();
    ASSERT_EQ(count(out, 4549), 1);
    for (const auto& f : out) {
        if (f.cmd == 4549) {
            nettest::Body want;
            want.str("suitshop");
            EXPECT_EQ(f.body, want.bytes());
        }
    }
    std::vector<std::pair<int, int>> ten(10, {100, 100});
    // The second good costs 30 at 80 percent, so 30 * 80 / 100 = 24 below. Being under 100
    // percent, it is also the one that catalogue() writes with a stack of five.
    ten[1] = {30, 80};
    push(4503, catalogue({{"塔中珍品", ten}, {"登塔礼匣", {{100, 100}}}, {"杂项", {}}}));
    EXPECT_TRUE(shop->visible());
    ASSERT_EQ(proxy()->categorys.size(), 4u) << "the placeholder and three categories";
    // Ten goods at nine a page give a second page with one good. Its slot is the first, and the
    // other eight must be hidden and not keep the goods of page one.
    EXPECT_EQ(shop->pages(), 2);
    {
        auto strip = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(shop->ui()->getChildByName("tablist"));
        ASSERT_TRUE(strip);
        int shownTabs = 0;
        for (int i = 0; i < strip->numChildren(); ++i) shownTabs += strip->getChildAt(i)->visible() ? 1 : 0;
        EXPECT_EQ(shownTabs, 3) << "three categories, three tabs";
        EXPECT_TRUE(strip->visible());
    }
    auto title = [&](int i) {
        auto tf = std::dynamic_pointer_cast<platform::TextField>(shop->items()[i]->ui()->getChildByName("titleTf"));
        return tf ? tf->text() : std::string("<none>");
    };
    auto price = [&](int i) {
        auto box = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
            shop->items()[i]->ui()->getChildByName("zhekouMc"));
        auto tf = box ? std::dynamic_pointer_cast<platform::TextField>(box->getChildByName("priceTf")) : nullptr;
        return tf ? tf->text() : std::string("<none>");
    };
    EXPECT_EQ(price(1), "24") << "30 at 80 percent";
    EXPECT_EQ(price(0), "100");
    shop->showPage(2);
    EXPECT_TRUE(shop->items()[0]->ui()->visible());
    for (int i = 1; i < 9; ++i) EXPECT_FALSE(shop->items()[i]->ui()->visible()) << i;
    shop->selectTab(1);
    EXPECT_EQ(proxy()->currentTab, 1);
    EXPECT_EQ(shop->pages(), 1);
    // Going back refills slots that the one-good category had left empty, which is what makes the
    // checks of the second slot below worth doing.
    shop->selectTab(0);
    EXPECT_FALSE(title(1).empty());
    // The stack digits: 5 on the reduced good, also after the slot showed goods of one; none for one.
    auto stackShown = [&](int i) {
        auto digits = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
            shop->items()[i]->ui()->getChildByName("numSp"));
        if (!digits || !digits->visible()) return std::string("-");
        std::string shown;
        for (int k = 0; k < 3; ++k) {
            auto c =
                std::dynamic_pointer_cast<platform::MovieClip>(digits->getChildByName("rankT_" + std::to_string(k)));
            if (c && c->visible()) shown += std::to_string(c->currentFrame() - 1);
        }
        return shown;
    };
    EXPECT_EQ(stackShown(1), "5");
    EXPECT_EQ(stackShown(0), "-");
    screenshot("tower_shop.png");
    // Buying: box 800 with the name and the price, then 4505 without a spinner.
    tapOn(*shop->items()[1]->ui()->getChildByName("btnMc"));
    ASSERT_EQ(boxes.back(), 800);
    ok[800](800);
    const auto bought = sent();
    ASSERT_EQ(count(bought, 4505), 1);
    for (const auto& f : bought) {
        if (f.cmd == 4505) {
            nettest::Body want;
            // Sort id 2 is the second good of the first category, the one tapped. The label goes
            // along because the id alone is not unique.
            want.str("塔中珍品").i32(2).i32(1);
            EXPECT_EQ(f.body, want.bytes()) << "the label, the sort id, one unit";
        }
    }
    // Closed, it stays for the next opening; a reply shows it again.
    tapOn(*shop->ui()->getChildByName("CloseBtn"));
    EXPECT_FALSE(shop->visible());
    tapOn(*part(*v, "exchangBtn"));
    push(4503, catalogue({{"塔中珍品", ten}}));
    EXPECT_EQ(mediator()->shop(), shop);
    EXPECT_TRUE(shop->visible());
}

TEST_F(LostTowerTest, TwentyOpeningsGiveBackWhatTheyMade) {
    auto v = open();
    ASSERT_TRUE(v);
    push(4804, climbState(3, 5, 60, 1, 30));
    settle();
    tapOn(*part(*v, "CloseBtn"));
    loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
    loop.advance(0);
    // The counts are taken after one full opening and closing. What is made once and kept is then
    // part of the starting number, and only growth from one opening to the next makes the test
    // fail.
    const auto tips = GameLogic::LayerManager::tipsLayer()->numChildren();
    const auto ui = GameLogic::LayerManager::uiLayer()->numChildren();
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(open());
        push(4804, climbState(3, 5, 60, 1, 30));
        settle();
        tapOn(*part(*screen(), "tower_info/quickFightBtn"));
        // The lookup by find leaves the map alone when no box 1700 was raised; operator[] would
        // add an empty callback, and calling it would throw.
        if (auto box = cancel.find(1700); box != cancel.end()) box->second();
        tapOn(*part(*screen(), "tower_info/autoFightBtn"));
        // The run still has 240 seconds left when the screen closes. Closing must therefore cope
        // with a countdown in progress and not just with an idle screen.
        push(4820, autoState(3, 5, 240, 4));
        settle(500);
        // The close button: back to the town, whose tower opens it again.
        tapOn(*part(*screen(), "CloseBtn"));
        loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
        loop.advance(0);
        ASSERT_FALSE(screen());
    }
    // Equal counts mean that neither layer kept a tip, box or panel from any of the twenty
    // openings.
    EXPECT_EQ(GameLogic::LayerManager::tipsLayer()->numChildren(), tips);
    EXPECT_EQ(GameLogic::LayerManager::uiLayer()->numChildren(), ui);
    EXPECT_TRUE(proxy()) << "the proxy outlives the screen";
}

}  // namespace
namespace {

// The dims on the stage that draw: shown, and not faded out, up to the stage.
void drawnDims(const platform::DisplayObject& o, std::vector<const platform::DisplayObject*>& out) {
    // A hidden or fully faded object ends the walk for its whole branch, since nothing below it is
    // drawn either. A dim inside a closed panel is therefore not counted, even if its own visible
    // flag is set.
    if (!o.visible() || o.alpha() <= 0) return;
    if (o.name() == "maskbg" || o.name() == "popupview_mask") out.push_back(&o);
    if (const auto* c = o.asContainer())
        for (int i = 0; i < c->numChildren(); ++i) drawnDims(*c->getChildAt(i), out);
}

TEST_F(LostTowerTest, TheExchangeShopDimsTheScreenOnceUnderItselfAndTakesItsDimAwayOnClosing) {
    auto v = open();
    ASSERT_TRUE(v);
    push(4804, climbState(3, 5, 60, 1, 30));
    settle();
    const auto dims = [&] {
        std::vector<const platform::DisplayObject*> out;
        drawnDims(*stage, out);
        return out;
    };
    // A point of the screen beside the shop's panel, as the player sees it.
    const auto beside = [&] {
        // A new picture is drawn on each call, so the result shows the stage as it is now. The
        // point has to lie outside the shop's panel, or it would show the panel and not the dimmed
        // screen.
        platform::StageRenderer renderer(*stage);
        renderer.render();
        return renderer.pixel(1000, 620);
    };
    const std::uint32_t bare = beside();
    const auto ui = GameLogic::LayerManager::uiLayer()->numChildren();
    for (int i = 0; i < 20; ++i) {
        tapOn(*part(*v, "exchangBtn"));
        push(4503, catalogue({{"塔中珍品", {{100, 100}}}}));
        auto* shop = mediator()->shop();
        ASSERT_TRUE(shop && shop->visible() && shop->stage());
        const auto shown = dims();
        ASSERT_EQ(shown.size(), 1u) << "opening " << i << ": one dim";
        EXPECT_EQ(shown[0]->parent(), shop) << "the shop's own";
        // A child with a higher index is drawn later. With the dim exactly one below the panel, it
        // darkens the screen but not the shop itself.
        EXPECT_EQ(shop->getChildIndex(*shown[0]) + 1, shop->getChildIndex(*shop->ui())) << "right under its panel";
        if (i == 0) {
            const std::uint32_t dimmed = beside();
            // The three lowest bytes of the pixel are compared one by one, with 2 allowed for
            // rounding. A second dim would show here as well: a channel of 200 becomes 100 under
            // one dim but 50 under two.
            for (int shift : {0, 8, 16})
                EXPECT_NEAR((dimmed >> shift) & 0xFF, ((bare >> shift) & 0xFF) / 2, 2) << "half as bright";
        }
        tapOn(*shop->ui()->getChildByName("CloseBtn"));
        // Having no stage is stricter than being invisible: the shop has left the display tree and
        // taken its dim along, while the mediator still holds the object.
        EXPECT_FALSE(shop->stage()) << "closed, it leaves the screen with its dim";
        EXPECT_EQ(mediator()->shop(), shop) << "kept for the next opening";
    }
    // Compared exactly, without tolerance, after twenty rounds. A dim left behind would darken
    // this pixel.
    EXPECT_EQ(beside(), bare) << "the screen as it was";
    EXPECT_EQ(GameLogic::LayerManager::uiLayer()->numChildren(), ui);
    tapOn(*part(*v, "exchangBtn"));
    // A dim added on each opening would make this number grow with the openings; it has to stay at
    // two.
    EXPECT_EQ(mediator()->shop()->numChildren(), 2) << "one dim and the panel, however often it opened";
}

}  // namespace
