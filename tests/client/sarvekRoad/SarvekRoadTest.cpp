// The expedition road against a loopback game server, opened from the town's
// gate: its messages with their optional parts, the scroll target and the
// hit-point frames, the road's stations and boxes, claims (station 15 stays
// current; a refused claim leaves the spinner down and nothing shown), the
// station panel's two views with revives, the refill push and the challenge,
// the reset, the supply depot (prices, shorter lists, bought goods and its
// countdown on the manual clock), the add buttons and twenty openings.
#include <gtest/gtest.h>

#include <limits>

#include <algorithm>
#include <fstream>

#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/guide/GuideDramaPanel.h"
#include "client/GameLogic/guide/GuideStep.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/utils/CooldownTimer.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/com/load/LoadPackage.h"
#include "client/com/load/LoadPicker.h"
#include "client/runtime/moduleManager/ModuleCommandTable.h"
#include "client/sarvekRoad/SarvekRoadFeature.h"
#include "client/sarvekRoad/SarvekRoadMediator.h"
#include "client/sarvekRoad/SarvekRoadProxy.h"
#include "client/sarvekRoad/SarvekRoadView.h"
#include "client/sarvekRoad/net/SarvekRoadMessages.h"
#include "client/sarvekRoad/view/RoadPanels.h"
#include "client/sarvekRoad/view/SupplyDepotPanel.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/ScrollView.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Error.h"
#include "platform/movie/MovieClip.h"
#include "platform/render/StageRenderer.h"
#include "platform/text/TextField.h"
#include "tests/client/mainUI/TownFixture.h"
#include "tests/client/utils/RealFeatureGuide.h"
#include "tests/client/utils/TestTables.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ports/FakeTutorial.h"
#include "tools/recordbuilder/RecordBuilder.h"

namespace {

using sarvekRoad::SarvekRoadProxy;
using utils::Module;

// ------------------------------------------------------------------ wire helpers

struct Card {
    // The helpers fill this by position and cards() writes the fields in this same order. All six
    // are plain ints, so swapping two of them here or in a literal still compiles and quietly
    // puts, say, hp where maxHp belongs.
    int id, star, level, quality, maxHp, hp;
};

// state decides what goes on the wire: 0 is passed, 1 is open, 2 is locked. name and cards are
// filled for a locked station too, but info() leaves them out, so they matter only for states 0
// and 1; awards are written for each state.
struct Station {
    int id, state;
    std::string name;
    std::vector<Card> cards;
    std::vector<std::pair<int, int>> awards;
};

// Writes the count and then six ints per card, so an empty list is a single zero. The own team, a
// guard and the refill push all go through here, which keeps their card layout the same.
void cards(nettest::Body& b, const std::vector<Card>& cs) {
    b.i32(static_cast<int>(cs.size()));
    for (const auto& c : cs) b.i32(c.id).i32(c.star).i32(c.level).i32(c.quality).i32(c.maxHp).i32(c.hp);
}

// The three fixed ints between the name and the cards are only there to fill their places in the
// layout; no expectation in these tests reads them back.
void guard(nettest::Body& b, const std::string& name, const std::vector<Card>& cs) {
    b.str(name).i32(10002).i32(31).i32(9100);
    cards(b, cs);
}

// The three cards stand for the three health cases the panel draws: 8800 of 8800 gives frame 101,
// 3800 of 7600 gives frame 51, and 0 of 9600 gives frame 1 with the fallen mark.
const std::vector<Card> kTeam = {{1001, 4, 60, 3, 8800, 8800}, {1002, 3, 58, 2, 7600, 3800}, {1004, 5, 62, 0, 9600, 0}};
// The second guard has a maxHp of 0 on purpose, so that the station view has to draw a bar whose
// ratio cannot be computed.
const std::vector<Card> kGuards = {{1003, 2, 31, 1, 4000, 4000}, {1001, 1, 30, 0, 0, 0}};

// Fifteen stations: those before `current` passed, `current` open, the rest locked.
std::vector<Station> road(int current, int count = 15) {
    // Ids run from 1 while vectors and the art's part names run from 0, so station 3 is out[2],
    // level_2 and box_2. Station 3 alone has one reward; the preview test relies on that to see
    // the second slot hidden. With road(2, 4) the states come out as 0, 1, 2, 2.
    std::vector<Station> out;
    for (int id = 1; id <= count; ++id)
        out.push_back({id,
                       id < current    ? 0
                       : id == current ? 1
                                       : 2,
                       "守将" + std::to_string(id), kGuards,
                       id == 3 ? std::vector<std::pair<int, int>>{{7101, 2}}
                               : std::vector<std::pair<int, int>>{{7101, 2}, {7102, 1}}});
    return out;
}

nettest::Bytes info(int current, const std::vector<Station>& stations, int reborn, int reset, int canReceive,
                    const std::vector<Card>& team = kTeam) {
    // The order is the message's own: current station, own cards, station count, the stations,
    // then revives, resets and whether a box is waiting. The last three are bare ints in a row, so
    // a caller that mixes them up gets a valid message with another meaning.
    nettest::Body b;
    b.i32(current);
    cards(b, team);
    b.i32(static_cast<int>(stations.size()));
    for (const auto& s : stations) {
        b.i32(s.id).i32(s.state);
        // A guard has no presence flag of its own; the reader must decide from the state whether
        // its bytes follow. If this condition and the reader's differ, each later field is read
        // from the wrong place.
        if (s.state == 0 || s.state == 1) guard(b, s.name, s.cards);
        b.i32(static_cast<int>(s.awards.size()));
        for (auto [id, n] : s.awards) b.i32(id).i32(n);
    }
    b.i32(reborn).i32(reset).i32(canReceive);
    return b.bytes();
}

nettest::Bytes claim(int id, int state) {
    nettest::Body b;
    b.i32(id).i32(state);
    // Only state 2, a granted claim, is followed by rewards. For the other states the body ends
    // after eight bytes, so a reader that expected rewards there would run off the end.
    if (state == 2) b.i32(1).i32(-18).i32(40);
    return b.bytes();
}

// This is the body of the 5233 push, which the tests use both as an unasked refill and as the
// answer to a revive. It replaces the whole team, so a shorter list here means fewer cards on the
// panel.
nettest::Bytes mine(const std::vector<Card>& team, int reborn) {
    nettest::Body b;
    cards(b, team);
    b.i32(reborn);
    return b.bytes();
}

// A rotating-shop list (5054) of `n` goods of item 7101, the second already bought.
nettest::Bytes depotList(int type, int n, int refreshTimes, int leftTime) {
    // The place i fixes what the tests look for: place 0 has a stack of 5 and price 10, place 1 is
    // already bought at price 20, and place 2 has a stack of 1 and price 30. type is the first
    // parameter but the last int written.
    nettest::Body b;
    b.i32(n);
    for (int i = 0; i < n; ++i) {
        platform::ByteArray item;
        item.setEndian(platform::Endian::Little);
        // The item record is built by the same tool that makes records elsewhere, from a small
        // JSON text closed by hand, so its inner layout is not repeated here. Its bytes are then
        // copied into the body without a length in front.
        recordbuilder::writeItem(item, platform::Json::parse(R"({"kind": "material", "id": 7101, "stack": )" +
                                                             std::to_string(i == 0 ? 5 : 1) + "}"));
        b.b.writeBytes(item);
        b.flag(i == 1).i32(-18).i32(10 * (i + 1));
    }
    b.i32(refreshTimes).i32(leftTime).i32(type);
    return b.bytes();
}

platform::ByteArray bytesOf(const nettest::Bytes& raw) {
    // The vector is copied because reading moves the buffer's position and the callers check what
    // is left over. The byte order is set at once, before a message reads its first int.
    platform::ByteArray b{std::vector<std::uint8_t>(raw)};
    b.setEndian(platform::Endian::Little);
    return b;
}

// ------------------------------------------------------------------ messages and rules

TEST(SarvekRoadMessages, ALockedStationHasNoOpponentAndAClaimItsRewardsOnlyWhenGranted) {
    // Four stations with the second current give one passed, one open and two locked, so one body
    // holds both the form with a guard and the form without.
    auto b = bytesOf(info(2, road(2, 4), 3, 1, 0));
    sarvekRoad::ReturnExpeditionInfoSrvPtl msg(b);
    // Zero bytes left is the strongest check here: if a guard were read for a locked station, or
    // skipped for a passed one, the reader would end early, late or with an error.
    EXPECT_EQ(b.bytesAvailable(), 0u) << "every field read";
    ASSERT_EQ(msg.guarders.size(), 4u);
    EXPECT_TRUE(msg.guarders[0].oppent) << "a passed station keeps its guard";
    ASSERT_TRUE(msg.guarders[1].oppent);
    EXPECT_EQ(msg.guarders[1].oppent->name, "守将2");
    EXPECT_EQ(msg.guarders[1].oppent->cards.cards.size(), 2u);
    EXPECT_FALSE(msg.guarders[2].oppent) << "a locked station has no bytes of a guard";
    EXPECT_EQ(msg.guarders[2].randomAwards.size(), 1u);
    EXPECT_EQ(msg.myInfo.cards[1].hp, 3800);
    EXPECT_EQ(msg.rebornTime, 3);
    EXPECT_EQ(msg.resetTime, 1);

    // States 1 and 3 are both answers without rewards, so the test shows that the rewards hang on
    // state 2 alone and not on the state being above some number.
    for (int state : {1, 2, 3}) {
        auto c = bytesOf(claim(5, state));
        sarvekRoad::ReturnGetExpeditionAwardSrvPtl got(c);
        EXPECT_EQ(c.bytesAvailable(), 0u) << "state " << state;
        // Silver and the number of listed rewards are added up because a reward may land in
        // either; the sum is above zero exactly when the claim was granted.
        EXPECT_EQ(got.award.silver + static_cast<int>(got.award.awards.size()) > 0, state == 2) << state;
    }

    // Counts the body cannot hold are refused before anything is allocated.
    nettest::Body huge;
    // The body claims 2147483647 own cards and then ends. A reader that reserved room for them
    // before looking at the remaining bytes would fail on memory and not with the RangeError
    // expected here.
    huge.i32(1).i32(0x7fffffff);
    auto h = bytesOf(huge.bytes());
    EXPECT_THROW(sarvekRoad::ReturnExpeditionInfoSrvPtl{h}, platform::RangeError);
    nettest::Body stations;
    // One current station, an empty team and then 100000 stations with nothing behind them: the
    // card count passes, so it is the station count that has to be refused.
    stations.i32(1).i32(0).i32(100000);
    auto s = bytesOf(stations.bytes());
    EXPECT_THROW(sarvekRoad::ReturnExpeditionInfoSrvPtl{s}, platform::RangeError);
    nettest::Body hps;
    hps.i32(3).i32(2).i32(10).i32(20).i32(50000);
    auto p = bytesOf(hps.bytes());
    EXPECT_THROW(sarvekRoad::ReturnUpdateExpeditionHpInfoSrvPtl{p}, platform::RangeError);
}

TEST(SarvekRoadRules, TheScrollTargetAndTheHitPointFrames) {
    struct Target {
        double right, width, want;
    };
    // The step is not one straight line: a right edge of 1500 gives 1000, which is 500 less, while
    // 2000 gives 1340, which is 660 less. The last two rows share the edge 3000 but differ in
    // width, giving 1792 and 1292, so near the end the content's width limits the target.
    for (const Target& t :
         {Target{600, 3160, 0}, Target{700, 3160, 660}, Target{1500, 3160, 1000}, Target{2000, 3160, 1340},
          Target{3000, 3160, 3160 - 708 - 660}, Target{3000, 2500, 1792 - 500}})
        EXPECT_DOUBLE_EQ(sarvekRoad::scrollTarget(t.right, t.width), t.want) << t.right << " on " << t.width;

    struct Hp {
        int hp, maxHp, frame;
    };
    // Frames run from 1 to 101, one more than the whole percentage. 3800 of 7600 is 50 percent and
    // gives 51, and 1 of 7600 rounds down to frame 1. A maxHp of 0 must give frame 1 without
    // dividing, and 9000 of 8800 stays at 101.
    for (const Hp& h :
         {Hp{8800, 8800, 101}, Hp{0, 8800, 1}, Hp{3800, 7600, 51}, Hp{1, 7600, 1}, Hp{500, 0, 1}, Hp{9000, 8800, 101}})
        EXPECT_EQ(sarvekRoad::hpFrame(h.hp, h.maxHp), h.frame) << h.hp << "/" << h.maxHp;

    // The next refresh after `made` refreshes: 10 twice, 20 three times, then 50.
    for (auto [made, price] : {std::pair{0, 10}, {1, 10}, {2, 20}, {3, 20}, {4, 20}, {5, 50}, {9, 50}})
        EXPECT_EQ(sarvekRoad::depotRefreshPrice(made + 1), price) << made;
    // The sum is made in 64 bits: one more than 2147483647 would overflow a 32-bit int. The price
    // function has to take the wider type as well, or the value would wrap to a negative count and
    // could fall into the cheap range.
    EXPECT_EQ(sarvekRoad::depotRefreshPrice(std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1), 50)
        << "the refresh after the most the server can count";
}

// ------------------------------------------------------------------ the screen

class SarvekRoadTest : public towntest::TownFixture {
protected:
    testing_tables::Tables tables;
    // Warning ids pile up for the whole test and are not cleared between steps, so an expected
    // count covers everything since SetUp.
    std::vector<int> warnings;
    // Keeps the texts of the last box for each id. An entry is made even for a box without
    // parameters, so an empty map proves that no confirmation box was opened through this message.
    std::map<int, std::vector<std::string>> boxParams;
    // The OK action of each box, kept so that a test can press OK by calling it. No real box is
    // needed for the confirmation to go through.
    std::map<int, std::function<void(int)>> ok;
    // Battle requests are recorded here, so a test can read the type and parameters of the fight
    // the road asked for.
    std::vector<com::RecordPtr> wars;
    // Its value is never used. Its address is the identity under which the observers are
    // registered, and TearDown must pass the same address to remove them.
    int key = 0;

    void SetUp() override {
        TownFixture::SetUp();
        // The tables are read from the source tree as they are, so the item names and notices on
        // the screen come from the real configuration. This comes after the base SetUp and before
        // the town opens.
        for (const char* table : {"notice.xml", "item.xml", "fightconfig.xml"}) {
            std::ifstream in(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config" / table);
            tables.setRaw(table, std::string(std::istreambuf_iterator<char>(in), {}));
        }
        // Takes the feature's first command, while TearDown takes the factory away under the fixed
        // name SarvekRoadCommand. The two must stay the same command, or a factory would be left
        // behind for the next test.
        const auto& command = sarvekRoad::feature().commands.at(0);
        // The factory holds a reference to this fixture's loop services. It is valid only while
        // the fixture lives, which is why TearDown puts an empty factory in its place.
        runtime::ModuleCommandTable::setFactory(command.command,
                                                [make = command.make, &run = loop.services()] { return make(run); });
        facade->registerObserver(std::string(utils::ModuleDefined::MessageBoxOpen), &key,
                                 [this](platform::Notification& n) {
                                     // The pointer form of any_cast gives null for a body of
                                     // another type and does not throw, so a notification with an
                                     // unexpected body is passed over. The second check covers a
                                     // record pointer that is itself null.
                                     const auto* r = std::any_cast<com::RecordPtr>(&n.body());
                                     if (!r || !*r) return;
                                     const int id = (*r)->value<int>("id");
                                     if (auto* f = (*r)->get<std::function<void(int)>>("okCall")) ok[id] = *f;
                                     std::vector<std::string> params;
                                     if (auto* p = (*r)->get<std::vector<std::any>>("params"))
                                         for (const auto& v : *p) params.push_back(GameLogic::mathext::paramText(v));
                                     boxParams[id] = params;
                                 });
        facade->registerObserver(std::string(utils::ModuleDefined::MessageBoxWarnOpen), &key,
                                 [this](platform::Notification& n) {
                                     const auto* r = std::any_cast<com::RecordPtr>(&n.body());
                                     if (r && *r) warnings.push_back((*r)->value<int>("id"));
                                 });
        facade->registerObserver(std::string(Module::ReqEnterWar), &key, [this](platform::Notification& n) {
            if (const auto* r = std::any_cast<com::RecordPtr>(&n.body())) wars.push_back(*r);
        });
        // The player's figures reappear on the road's top bar: 56000 as the coins and 40 and 120
        // as \"40/120\". Change them here and the opening test must follow.
        pushNow(4352, towntest::player("林下客", 3, 40, 56000, 40, 120, 50, "10", "100"));
        pushNow(4554, towntest::features({17, 32, 50}));
        // Lets the two pushes be handled before the town is built, so that the town opens with the
        // player and the features already known.
        loop.advance(0);
        openTown();
    }
    void TearDown() override {
        // The observers go first because their closures capture this fixture; a message sent while
        // the module closes would otherwise still write into the recorded lists.
        for (auto name :
             {utils::ModuleDefined::MessageBoxOpen, utils::ModuleDefined::MessageBoxWarnOpen, Module::ReqEnterWar})
            facade->removeObserver(std::string(name), &key);
        // Some tests end with the road already closed, so the module is closed only if its
        // mediator is still there.
        if (Module::GetMediator("SarvekRoadModule")) Module::CloseModule("SarvekRoadModule");
        // Closing the screen does not remove the proxy, which keeps its stations and its running
        // timer. Without this line the next test would begin with the state of this one.
        Module::RemoveProxy(SarvekRoadProxy::NAME);
        Module::RemoveCommand("SarvekRoadCommand");
        runtime::ModuleCommandTable::setFactory("SarvekRoadCommand", {});
        com::LoadCache::releaseCache("SarvekRoadModule");
        TownFixture::TearDown();
    }
    // Opens the road from the town's gate, as a player does.
    std::shared_ptr<sarvekRoad::SarvekRoadView> open() {
        // Takes in what the client has sent so far and then forgets it, so that sent() and
        // bodiesOf() count from this opening on. Sign-in and town traffic would otherwise be mixed
        // into the counts.
        frames(server);
        received.clear();
        Module::SendNotification(shareDataModule::ShareDataProxy::MAINUI_CLICK, {}, "gateMc");
        // The passes at zero time let queued work run step by step without moving the clock. The
        // loading delay is then waited out on the manual clock; before that the screen does not
        // exist and the result would be null, which each caller asserts against.
        for (int i = 0; i < 4; ++i) loop.advance(0);
        loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
        loop.advance(0);
        return screen();
    }
    void close() {
        // Closing goes through the real button and needs the same delay as opening. Only after it
        // does screen() give null; pointers taken from content(), station() or depotArt() must not
        // be used past this point.
        tapPart(screen()->ui().get(), "CloseBtn");
        loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
        loop.advance(0);
    }
    std::shared_ptr<sarvekRoad::SarvekRoadMediator> mediator() {
        return std::dynamic_pointer_cast<sarvekRoad::SarvekRoadMediator>(Module::GetMediator("SarvekRoadModule"));
    }
    std::shared_ptr<sarvekRoad::SarvekRoadView> screen() {
        auto m = mediator();
        return m ? m->panel() : nullptr;
    }
    std::shared_ptr<SarvekRoadProxy> proxy() {
        return std::dynamic_pointer_cast<SarvekRoadProxy>(Module::RetrieveProxy(SarvekRoadProxy::NAME));
    }
    void push(int cmd, const nettest::Bytes& body) {
        // Delivers the message and then runs three passes at zero time, so that redraws which the
        // handler queues are done before the test looks. Countdowns and tweens do not advance.
        pushNow(cmd, body);
        for (int i = 0; i < 3; ++i) loop.advance(0);
    }
    int sent(int cmd) {
        // The count is a running total, not the number since the last call. A test that expects a
        // second request has to expect 2, or have the received data cleared in between.
        const auto ids = sentIds();
        return static_cast<int>(std::count(ids.begin(), ids.end(), cmd));
    }
    static std::shared_ptr<platform::DisplayObject> part(const platform::DisplayObjectContainer* from,
                                                         const std::string& path) {
        // Walks down the names one level at a time. For \"coin_mc/coinTf\" the first pass takes
        // coin_mc and moves start to 8; the second finds no slash and takes the rest. A name that
        // is missing on the way leaves a null result and ends the loop.
        std::shared_ptr<platform::DisplayObject> at;
        const platform::DisplayObjectContainer* c = from;
        std::size_t start = 0;
        while (c) {
            const auto slash = path.find('/', start);
            // On the last name slash is npos, so slash - start is a huge count; substr cuts it to
            // the end of the string, and no special case is needed.
            at = c->getChildByName(path.substr(start, slash - start));
            if (slash == std::string::npos) break;
            c = dynamic_cast<const platform::DisplayObjectContainer*>(at.get());
            start = slash + 1;
        }
        return at;
    }
    void tapPart(const platform::DisplayObjectContainer* from, const std::string& path) {
        auto p = part(from, path);
        // A failed ASSERT leaves only this helper, not the test that called it. The test goes on
        // with the tap not made, so the first failure in the log is the one to read.
        ASSERT_TRUE(p) << path;
        tapOn(*p);
    }
    static int frameOf(const platform::DisplayObjectContainer* from, const std::string& path) {
        auto c = std::dynamic_pointer_cast<platform::MovieClip>(part(from, path));
        // Frames count from 1, so -1 for a missing part or one that is no clip cannot match a real
        // frame.
        return c ? c->currentFrame() : -1;
    }
    static std::string textOf(const platform::DisplayObjectContainer* from, const std::string& path) {
        auto tf = std::dynamic_pointer_cast<platform::TextField>(part(from, path));
        // The marker keeps a missing field apart from an empty one; the opening test depends on
        // this when it expects the counter to be \"\".
        return tf ? tf->text() : "<none>";
    }
    static bool shown(const platform::DisplayObjectContainer* from, const std::string& path) {
        auto p = part(from, path);
        // A missing part counts as not shown. Only the part itself is asked: one inside a hidden
        // parent still counts as shown if its own flag is set.
        return p && p->visible();
    }
    const platform::DisplayObjectContainer* content() {
        // The raw pointer is good only while the screen owns the art. The road must be open, since
        // screen() is used here without a check.
        return dynamic_cast<const platform::DisplayObjectContainer*>(
            part(screen()->ui().get(), "scrollArea/content").get());
    }
    const platform::DisplayObjectContainer* station() {
        // Needs an open road. The result is null until the panel is first asked for; after that it
        // stays set while the panel is closed, so a test that cares must also look at visible().
        auto* check = mediator()->checkPanel();
        return check ? check->ui().get() : nullptr;
    }
    const platform::DisplayObjectContainer* depotArt() {
        auto* d = mediator()->depot();
        return d ? d->ui().get() : nullptr;
    }
    void screenshot(const std::string& name) {
        // Renders the stage and writes a picture for a person to look at. Nothing is compared, so
        // a changed picture does not fail the test.
        platform::StageRenderer renderer(*stage);
        renderer.render();
        testing_support::writeScreenshot(renderer, std::filesystem::path(VELMORA_BINARY_DIR) / "screens" / name);
    }
    void settle() {
        // Moves the manual clock on by 500 ms in ten small steps so that running effects get their
        // intermediate updates. Countdowns move too, which later expectations on a time text must
        // allow for.
        for (int i = 0; i < 10; ++i) loop.advance(50);
    }
};

TEST_F(SarvekRoadTest, OpensFromTheGateDrawsTheRoadAndScrollsToTheCurrentStation) {
    auto v = open();
    ASSERT_TRUE(v) << "the road opened from the town's gate";
    EXPECT_TRUE(mediator()->picker && mediator()->picker->getSprite("sarvekroad_ui")) << "opened with its art";
    EXPECT_EQ(sent(5224), 1) << "the road state is asked for once";
    EXPECT_TRUE(utils::LoadingBar::visible());
    EXPECT_FALSE(shown(v->ui().get(), "scrollArea/content")) << "the road waits for its state";
    EXPECT_EQ(textOf(v->ui().get(), "numTf"), "");
    EXPECT_EQ(textOf(v->ui().get(), "coin_mc/coinTf"), "56000");
    EXPECT_EQ(textOf(v->ui().get(), "eng_mc/engTf"), "40/120");

    // Station 4 is current and no box is waiting. The values 2 and 1 are the revives and resets
    // that numTf and resetTf must show.
    push(5225, info(4, road(4), 2, 1, 0));
    EXPECT_FALSE(utils::LoadingBar::visible());
    const auto* road = content();
    ASSERT_TRUE(road && road->visible());
    EXPECT_EQ(textOf(v->ui().get(), "numTf"), "2");
    EXPECT_EQ(textOf(v->ui().get(), "resetTf"), "1");
    auto* level = v->levelPanel();
    for (int i = 0; i < 15; ++i) {
        const bool locked = i > 3;
        EXPECT_EQ(level->level(i)->enabled(), !locked) << "station " << i + 1;
        // Box frame 2 is an opened box and frame 3 a closed one. The current station's box is
        // closed as well, because none is waiting; frame 1, the ready box, appears in the claim
        // test.
        EXPECT_EQ(frameOf(road, "box_" + std::to_string(i)), i < 3 ? 2 : 3) << "box " << i + 1;
    }
    EXPECT_TRUE(level->arrow()->visible()) << "the arrow points at the station to fight";
    const auto box = part(road, "box_3");
    EXPECT_DOUBLE_EQ(level->areaPos(), sarvekRoad::scrollTarget(box->x() + box->width(), road->width()));
    // The scroll position is the negated target, since the content moves left to bring a station
    // on the right into view.
    EXPECT_DOUBLE_EQ(v->scroll()->position(), -level->areaPos());
    // The arrow bobs one point up and down on the frames.
    const double rest = level->arrow()->y();
    // Both limits start from the resting height and are widened on each frame. Sixteen frames must
    // hold a full swing, whose ends lie one point above and one below rest, hence a spread of 2.
    double low = rest, high = rest;
    for (int i = 0; i < 16; ++i) {
        frames(1);
        low = std::min(low, level->arrow()->y());
        high = std::max(high, level->arrow()->y());
    }
    EXPECT_NEAR(high - low, 2.0, 0.2);
    settle();
    screenshot("sarvekroad_01_road.png");
}

TEST_F(SarvekRoadTest, AWaitingBoxIsClaimedOthersArePreviewedAndARefusedClaimShowsNothing) {
    auto v = open();
    ASSERT_TRUE(v);
    // Station 2 is current with its box waiting. box_1 is therefore the one that can be claimed,
    // and box_2, the next station's, only gives a preview.
    push(5225, info(2, road(2), 2, 1, 1));
    const auto* road = content();
    EXPECT_EQ(frameOf(road, "box_1"), 1) << "the beaten station's box is ready";
    // Another station's box: the preview of its rewards, no request.
    tapPart(road, "box_2");
    EXPECT_EQ(sent(5231), 0);
    auto* preview = v->checkAward();
    ASSERT_TRUE(preview && preview->showing());
    EXPECT_TRUE(shown(preview->ui().get(), "slot_0"));
    EXPECT_FALSE(shown(preview->ui().get(), "slot_1")) << "a box of one reward hides the second slot";
    // Station 3 has the single reward {7101, 2}, so the first slot reads x2.
    EXPECT_EQ(textOf(preview->ui().get(), "nameTf_0"), "x2");
    EXPECT_FALSE(utils::LoadingBar::visible());
    tapOn(*preview->mask());
    EXPECT_FALSE(preview->showing()) << "a tap on its dim closes the preview";

    tapPart(road, "box_1");
    auto claims = bodiesOf(server, 5231);
    ASSERT_EQ(claims.size(), 1u);
    // The request carries the station's id, counted from 1, although the box tapped is box_1.
    EXPECT_EQ(claims[0].readInt(), 2);
    EXPECT_TRUE(utils::LoadingBar::visible()) << "the claim waits for its reply";

    // Refused: the road is as it was and no box covers it, but no spinner is left up.
    push(5232, claim(2, 1));
    EXPECT_FALSE(utils::LoadingBar::visible());
    EXPECT_EQ(proxy()->currentID, 2);
    EXPECT_EQ(proxy()->canReceive, 1);
    // Runs the clock on by 16 seconds, so that a wait which had only lost its spinner, and was
    // still pending, would come due here and show up as warning 299.
    loop.advance(16000);
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), 299), 0);

    tapPart(road, "box_1");
    push(5232, claim(2, 2));
    // No new road state is pushed after the claim. The proxy itself moves on from the granted
    // reply: station 2 becomes passed, station 3 open, and the waiting box is cleared.
    EXPECT_EQ(proxy()->currentID, 3);
    EXPECT_EQ(proxy()->guarders[1].state, 0);
    EXPECT_EQ(proxy()->guarders[2].state, 1);
    EXPECT_EQ(proxy()->canReceive, 0);
    EXPECT_TRUE(v->levelPanel()->playing()) << "the box opens with its effect";
    frames(40);
    EXPECT_FALSE(v->levelPanel()->playing());
    EXPECT_EQ(frameOf(road, "box_1"), 2) << "opened";
    EXPECT_TRUE(v->levelPanel()->level(2)->enabled()) << "the next station drawn open";
}

TEST_F(SarvekRoadTest, TheLastStationStaysCurrentAfterItsClaimAndANextGuardPastItMarksNone) {
    auto v = open();
    ASSERT_TRUE(v);
    push(5225, info(15, road(15), 2, 1, 1));
    tapPart(content(), "box_14");
    push(5232, claim(15, 2));
    // A granted claim elsewhere moves the current station up by one, as 2 became 3. Here there is
    // no sixteenth station, so the id stays at 15 while the station itself is marked as passed.
    EXPECT_EQ(proxy()->currentID, 15);
    EXPECT_EQ(proxy()->canReceive, 0);
    EXPECT_EQ(proxy()->guarders[14].state, 0);
    frames(40);
    // Its station panel offers the challenge again: still current, no box waiting.
    tapPart(content(), "level_14");
    ASSERT_TRUE(station());
    // The station's state is 0, yet the button is enabled, so the challenge depends on the station
    // being current and not on its state alone.
    EXPECT_TRUE(mediator()->checkPanel()->challengeBtn()->enabled());

    // A next-guard message is the station id followed by a guard. Id 16 is taken over as current
    // but has no entry among the fifteen, so the guard must not be stored under a neighbouring
    // one.
    nettest::Body next;
    next.i32(16);
    guard(next, "无名", kGuards);
    push(5226, next.bytes());
    EXPECT_EQ(proxy()->currentID, 16);
    EXPECT_FALSE(std::any_of(proxy()->guarders.begin(), proxy()->guarders.end(),
                             [](const auto& g) { return g.oppent && g.oppent->name == "无名"; }));
}

TEST_F(SarvekRoadTest, TheStationPanelShowsTheTeamWithRevivesOrAGuardWithItsChallenge) {
    auto v = open();
    ASSERT_TRUE(v);
    // No revives and no resets at the start, so the first tap on the revive button must be turned
    // down on the client.
    push(5225, info(3, road(3), 0, 0, 0));
    tapPart(v->ui().get(), "myStationBtn");
    const auto* panel = station();
    ASSERT_TRUE(panel) << "the own team";
    EXPECT_EQ(frameOf(panel, "title_mc"), 1);
    EXPECT_TRUE(shown(panel, "kabutoBtn"));
    EXPECT_TRUE(shown(panel, "stationBtn"));
    EXPECT_FALSE(shown(panel, "challengeBtn"));
    EXPECT_EQ(textOf(panel, "nameTf"), "林下客");
    // Full health, half, fallen.
    EXPECT_EQ(frameOf(panel, "slot_0/HpBar"), 101);
    EXPECT_EQ(frameOf(panel, "slot_1/HpBar"), 51);
    EXPECT_EQ(frameOf(panel, "slot_2/HpBar"), 1);
    EXPECT_FALSE(shown(panel, "slot_0/isDeaded"));
    EXPECT_TRUE(shown(panel, "slot_2/isDeaded"));
    EXPECT_FALSE(part(panel, "slot_2/slot")->filters().empty()) << "a fallen card is grey";
    EXPECT_EQ(textOf(panel, "slot_0/slot/useSp/text"), "Lv. 60");
    // The card's quality is 3 and the frame is 4: quality counts from 0, frames from 1.
    EXPECT_EQ(frameOf(panel, "slot_0/slot/cardType"), 4);
    settle();
    screenshot("sarvekroad_02_my_team.png");

    // No revives left: the warning and nothing sent.
    tapPart(panel, "kabutoBtn");
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), 4003), 1);
    EXPECT_EQ(sent(5228), 0);
    // The refill of the own cards redraws the open panel and the counter.
    push(5233, mine({{1001, 4, 60, 3, 8800, 8800}, {1002, 3, 58, 2, 7600, 7600}}, 2));
    // panel was taken before the push and still shows the new values, so the open panel is redrawn
    // in place and not replaced.
    EXPECT_EQ(frameOf(panel, "slot_1/HpBar"), 101);
    EXPECT_FALSE(shown(panel, "slot_2")) << "two cards hide the third tile";
    EXPECT_EQ(textOf(v->ui().get(), "numTf"), "2");
    // The same button now passes the client's check, because the push raised the revives from 0 to
    // 2.
    tapPart(panel, "kabutoBtn");
    EXPECT_EQ(sent(5228), 1) << "now a revive goes out";
    EXPECT_TRUE(utils::LoadingBar::visible());
    push(5233, mine({{1001, 4, 60, 3, 8800, 8800}, {1002, 3, 58, 2, 7600, 7600}}, 1));
    EXPECT_FALSE(utils::LoadingBar::visible()) << "the revived cards end the spinner";
    EXPECT_EQ(textOf(v->ui().get(), "numTf"), "1");

    // A guard: the station view.
    tapPart(panel, "CloseBtn");
    tapPart(content(), "level_2");
    ASSERT_TRUE(station()->visible());
    // The same panel serves both views: the pointer from the team view is still used here, and
    // only the title frame and the buttons change.
    EXPECT_EQ(frameOf(panel, "title_mc"), 2);
    EXPECT_FALSE(shown(panel, "kabutoBtn"));
    EXPECT_TRUE(shown(panel, "challengeBtn"));
    EXPECT_EQ(textOf(panel, "nameTf"), "守将3(3/15)");
    EXPECT_EQ(frameOf(panel, "slot_1/HpBar"), 1) << "a guard's card of maxHp 0 shows the first frame";
    EXPECT_FALSE(shown(panel, "slot_2"));
    settle();
    screenshot("sarvekroad_03_station.png");

    // A passed station: the challenge disabled; every own card fallen: warning 4012 and no battle.
    tapPart(panel, "CloseBtn");
    tapPart(content(), "level_1");
    EXPECT_FALSE(mediator()->checkPanel()->challengeBtn()->enabled());
    // The pushed team has one card with no hit points left. The warning that follows therefore
    // comes from the client's look at the own team, before any battle is asked for.
    push(5233, mine({{1001, 4, 60, 3, 8800, 0}}, 2));
    tapPart(panel, "CloseBtn");
    tapPart(content(), "level_2");
    tapPart(panel, "challengeBtn");
    EXPECT_TRUE(wars.empty());
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), 4012), 1);

    // A card standing: the battle of the station is asked for.
    push(5233, mine({{1001, 4, 60, 3, 8800, 100}}, 2));
    tapPart(panel, "challengeBtn");
    ASSERT_EQ(wars.size(), 1u);
    EXPECT_EQ(wars[0]->value<int>("type"), 20);
    const auto* params = wars[0]->get<std::vector<std::any>>("params");
    ASSERT_TRUE(params && params->size() == 1);
    // The battle gets the station's id, 3, for the tap on level_2.
    EXPECT_EQ(std::any_cast<int>(params->at(0)), 3);
}

TEST_F(SarvekRoadTest, AResetAsksNoConfirmationAndIsRefusedWithoutResetsLeft) {
    auto v = open();
    ASSERT_TRUE(v);
    push(5225, info(5, road(5), 1, 0, 0));
    tapPart(v->ui().get(), "resetBtn");
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), 4004), 1);
    EXPECT_EQ(sent(5235), 0);
    push(5225, info(5, road(5), 1, 1, 0));
    tapPart(v->ui().get(), "resetBtn");
    EXPECT_EQ(sent(5235), 1);
    EXPECT_TRUE(boxParams.empty()) << "no confirmation box";
    EXPECT_TRUE(utils::LoadingBar::visible());
    // The answer to a reset is a whole new road state, the same message as on opening. It takes
    // the spinner down and brings the counter to 0.
    push(5225, info(1, road(1), 1, 0, 0));
    EXPECT_FALSE(utils::LoadingBar::visible());
    EXPECT_EQ(textOf(v->ui().get(), "resetTf"), "0");
}

TEST_F(SarvekRoadTest, TheSupplyDepotSellsOnceRefreshesAtTheClientsPriceAndCountsDown) {
    auto v = open();
    ASSERT_TRUE(v);
    push(5225, info(1, road(1), 2, 1, 0));
    // The balance is set straight on the player, and the depot's soulTf reads it when the list
    // arrives.
    utils::CommonUtils::GetPlayer()->baseInfo->medal = 900;
    tapPart(v->ui().get(), "exchangeBtn");
    auto asks = bodiesOf(server, 5055);
    ASSERT_EQ(asks.size(), 1u);
    EXPECT_EQ(asks[0].readInt(), 3);
    // A list of the card-draw hall's shop does not open the depot.
    push(5054, depotList(2, 6, 0, 100));
    EXPECT_FALSE(mediator()->depot());
    // 3725 seconds are one hour, two minutes and five seconds, which gives 01:02:05. The 2 before
    // it is the number of refreshes already made and sets the price checked below.
    push(5054, depotList(3, 6, 2, 3725));
    const auto* depot = depotArt();
    ASSERT_TRUE(depot && mediator()->depot()->showing());
    EXPECT_EQ(textOf(depot, "soulTf"), "900");
    EXPECT_EQ(textOf(depot, "timeTf"), "01:02:05");
    EXPECT_NE(textOf(depot, "shoptile_0/nameTf").find(" x5"), std::string::npos);
    EXPECT_EQ(textOf(depot, "shoptile_2/nameTf").find(" x"), std::string::npos) << "a stack of one shows the name";
    EXPECT_EQ(textOf(depot, "shoptile_1/priceTf"), "20");
    EXPECT_TRUE(shown(depot, "shoptile_1/soldOut_mc")) << "bought already";
    EXPECT_FALSE(mediator()->depot()->tile(1)->buyBtn()->enabled());
    settle();
    screenshot("sarvekroad_04_depot.png");

    // The countdown steps once a second on the proxy's timer, also with the depot closed.
    loop.advance(3000);
    // settle() has used 500 ms and this wait adds 3000 ms. That makes three whole seconds, so the
    // text goes from :05 to :02.
    EXPECT_EQ(textOf(depot, "timeTf"), "01:02:02");

    tapPart(depot, "refreshShopBtn");
    // Checked first, because looking up a missing id in the map would make an empty function, and
    // calling that throws.
    ASSERT_TRUE(ok.count(3900));
    // Two refreshes were made, so the next is the third, and the price rule gives 20 for it.
    EXPECT_EQ(boxParams[3900], std::vector<std::string>{"20"}) << "the third refresh";
    EXPECT_EQ(sent(5058), 0) << "nothing before the confirmation";
    ok[3900](3900);
    EXPECT_EQ(sent(5058), 1);

    // A shorter list leaves no stale good behind.
    push(5054, depotList(3, 4, 3, 90000));
    // 90000 seconds are exactly 25 hours; the hours run past 24 and are not turned into days.
    EXPECT_EQ(textOf(depot, "timeTf"), "25:00:00");
    EXPECT_TRUE(shown(depot, "shoptile_3"));
    EXPECT_FALSE(shown(depot, "shoptile_4"));
    // Hiding the tile is not enough: its good must be dropped too, so that nothing can still be
    // bought from the earlier, longer list.
    EXPECT_FALSE(mediator()->depot()->tile(5)->hasVo());

    tapPart(depot, "shoptile_0/buyBtn");
    auto buys = bodiesOf(server, 5056);
    ASSERT_EQ(buys.size(), 1u);
    // A purchase is sent as the shop type, 3, and the place in the list counted from 0; the item's
    // id is not what the test reads first.
    EXPECT_EQ(buys[0].readInt(), 3);
    EXPECT_EQ(buys[0].readInt(), 0);
    EXPECT_TRUE(utils::LoadingBar::visible());
    // The purchase reply holds only shop type and place, so the new balance is set by hand. 840
    // does not follow from the price of 10; it only has to differ from 900 to show that the text
    // is read again.
    utils::CommonUtils::GetPlayer()->baseInfo->medal = 840;
    push(5057, nettest::Body().i32(3).i32(0).bytes());
    EXPECT_FALSE(utils::LoadingBar::visible());
    EXPECT_TRUE(shown(depot, "shoptile_0/soldOut_mc"));
    EXPECT_EQ(textOf(depot, "soulTf"), "840");
    // A reply of another shop, or of a place with no tile, only takes the spinner down.
    utils::LoadingBar::show();
    // A list has places up to 5 here, so place 9 finds no tile. The spinner was raised by hand
    // just before, to make its fall visible.
    push(5057, nettest::Body().i32(3).i32(9).bytes());
    EXPECT_FALSE(utils::LoadingBar::visible());

    // Closed and opened again: the countdown ran on in the proxy; a new list builds the depot anew.
    tapPart(depot, "CloseBtn");
    EXPECT_FALSE(mediator()->depot()->showing());
    close();
    loop.advance(10000);
    // The timer counts in milliseconds, hence the division. At least 10 seconds have passed;
    // closing adds its own short delay, so the bounds leave room up to 20.
    const auto left = proxy()->cdTimer()->getCD(SarvekRoadProxy::SR_REFRESH_SHOP) / 1000;
    EXPECT_LE(left, 90000 - 10);
    EXPECT_GT(left, 90000 - 20);
    auto again = open();
    ASSERT_TRUE(again);
    // The timer lives in the proxy and ran on, but the depot panel belongs to the screen; a new
    // opening has none until a list arrives.
    EXPECT_FALSE(mediator()->depot());
}

TEST_F(SarvekRoadTest, TheTopBarsAddButtonsOpenTheFortuneCatAndTheShop) {
    auto v = open();
    ASSERT_TRUE(v);
    push(5225, info(1, road(1), 2, 1, 0));
    // Forgets the modules opened on the way here, so that the searches below find only what the
    // buttons open.
    opens.clear();
    tapPart(v->ui().get(), "coin_mc/addCoinBtn");
    EXPECT_NE(std::find(opens.begin(), opens.end(), "FortuneCatModule"), opens.end());
    Module::CloseModule("FortuneCatModule");
    loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
    tapPart(v->ui().get(), "gold_mc/addGoldBtn");
    EXPECT_NE(std::find(opens.begin(), opens.end(), "MallModule"), opens.end());
}

TEST_F(SarvekRoadTest, TheFeatureGuidePointsAtTheFirstStationItsBoxAndTheChallenge) {
    auto v = open();
    ASSERT_TRUE(v);
    push(5225, info(1, road(1), 2, 1, 0));
    const auto step = [&](const char* subSeq) {
        // Each step starts with the recorded windows and dialogues emptied, so that an expectation
        // sees what this one call made and nothing from the step before.
        guide::GuideStep s;
        s.subSeq = subSeq;
        s.tips = "沿着苍岚之路前进";
        guide->windows.clear();
        guide->dialogues.clear();
        v->guideProcess(s);
    };
    const auto around = [&](const platform::DisplayObject& target) {
        ASSERT_EQ(guide->windows.size(), 1u);
        // The bounds are taken in the coordinates of the view's parent, the space in which the
        // window was recorded. Only the left edge and the width are compared.
        const auto want = target.getBounds(v->parent());
        EXPECT_DOUBLE_EQ(guide->windows[0].x, want.x);
        EXPECT_DOUBLE_EQ(guide->windows[0].width, want.width);
    };
    step("关卡");
    around(*v->levelPanel()->FirstLevel()->skin);
    step("宝箱");
    around(*v->levelPanel()->firstBox());
    step("剧情");
    EXPECT_TRUE(guide->windows.empty());
    EXPECT_EQ(guide->dialogues, std::vector<std::string>{"沿着苍岚之路前进"});
    tapPart(content(), "level_0");
    step("宝箱");
    EXPECT_TRUE(guide->windows.empty()) << "no box step under an open panel";
    step("挑战");
    around(*mediator()->checkPanel()->challengeBtn()->skin);
}

TEST_F(SarvekRoadTest, TwentyOpeningsGiveBackWhatTheyMade) {
    auto v = open();
    ASSERT_TRUE(v);
    push(5225, info(2, road(2), 2, 1, 1));
    // One opening is made and closed before the count is taken, so that things created once and
    // then kept do not look like a leak.
    close();
    ASSERT_FALSE(screen());
    const auto ui = GameLogic::LayerManager::uiLayer()->numChildren();
    for (int i = 0; i < 20; ++i) {
        auto s = open();
        ASSERT_TRUE(s);
        push(5225, info(2, road(2), 2, 1, 1));
        tapPart(s->ui().get(), "myStationBtn");
        ASSERT_TRUE(station());
        tapPart(station(), "CloseBtn");
        tapPart(s->ui().get(), "ruleBtn");
        ASSERT_TRUE(s->rules()->visible());
        tapPart(s->rules()->ui().get(), "CloseBtn");
        // Station 2's box is the one waiting, so box_3 opens the preview and sends no claim whose
        // spinner would cover the next taps.
        tapPart(content(), "box_3");
        ASSERT_TRUE(s->checkAward()->showing());
        tapPart(s->checkAward()->ui().get(), "CloseBtn");
        tapPart(s->ui().get(), "exchangeBtn");
        push(5054, depotList(3, 6, 0, 100));
        ASSERT_TRUE(depotArt());
        tapPart(depotArt(), "CloseBtn");
        close();
        ASSERT_FALSE(screen());
    }
    // Each panel was opened and closed in each round; one left on the layer per round would show
    // here as twenty extra children.
    EXPECT_EQ(GameLogic::LayerManager::uiLayer()->numChildren(), ui);
    EXPECT_TRUE(proxy()) << "the proxy outlives the screen";
}

// The road's feature guide under the real guide runner and the sample guide
// table: the talk panel, the first station, the challenge (recorded before the
// fight), then, on the next opening, the first station's box.
class SarvekRoadGuideTest : public SarvekRoadTest {
protected:
    std::unique_ptr<testing_support::RealFeatureGuide> real;
    std::shared_ptr<guide::GuideManager> runner;

    void SetUp() override {
        SarvekRoadTest::SetUp();
        // The fake tutorial port from the base fixture is withdrawn before the real guide is made,
        // so that the two do not serve the same port.
        platform::Ports::current().withdraw<client::TutorialPort>(*guide);
        real = std::make_unique<testing_support::RealFeatureGuide>(loop.services());
        runner = real->runner;
    }
    void TearDown() override {
        // The road is closed while the real guide still exists. Then the shared runner is let go
        // before its owner, and the base TearDown, finding no mediator, skips its own closing.
        if (Module::GetMediator("SarvekRoadModule")) Module::CloseModule("SarvekRoadModule");
        runner.reset();
        real.reset();
        SarvekRoadTest::TearDown();
    }
    // The feature-guide reports (4452) sent since the last look: feature, step.
    std::vector<std::pair<int, int>> reports() {
        loop.advance(0);
        std::vector<std::pair<int, int>> r;
        for (const auto& f : frames(server))
            if (f.cmd == 4452 && f.body.size() == 8) {
                // Puts four bytes together with the lowest first: 50, 0, 0, 0 gives 50. The size
                // check of 8 above makes both reads, at 0 and at 4, stay inside the body.
                const auto at = [&](std::size_t i) {
                    return static_cast<int>(f.body[i] | f.body[i + 1] << 8 | f.body[i + 2] << 16 | f.body[i + 3] << 24);
                };
                r.emplace_back(at(0), at(4));
            }
        // Each call therefore gives only the reports since the last one. It also empties what
        // sent() and bodiesOf() look at, so those must be asked before this.
        received.clear();
        return r;
    }
    // The guide's mask lets the player through over `target` only.
    void holeOver(const platform::DisplayObject& target) {
        ASSERT_TRUE(runner->hasScreenMask());
        // The bounds are in stage coordinates, like the points given to hitTestPoint below. The
        // target must not lie over (5, 5), where the mask is expected to be solid.
        const auto r = target.getBounds(stage.get());
        EXPECT_TRUE(runner->mask()->hitTestPoint(5, 5, true)) << "the rest of the screen is masked";
        EXPECT_FALSE(runner->mask()->hitTestPoint(r.x + r.width / 2, r.y + r.height / 2, true)) << "a hole over it";
    }
};

TEST_F(SarvekRoadGuideTest, TheGuideTalksPointsAtTheFirstStationAndItsChallengeThenAtItsBox) {
    auto v = open();
    ASSERT_TRUE(v);
    push(5225, info(1, road(1), 2, 1, 0));
    // Called for its effect: it gives the loop a pass, and it drops any earlier report, so that
    // the next call shows the talk's report alone.
    reports();
    ASSERT_TRUE(runner->drama().showing()) << "the guide opens with its talk";
    EXPECT_NE(runner->drama().text()->text().find("苍岚之路"), std::string::npos);
    tapOn(*runner->drama().mc());
    EXPECT_EQ(reports(), (std::vector<std::pair<int, int>>{{50, 0}})) << "the talk is recorded";
    holeOver(*v->levelPanel()->FirstLevel()->skin);

    tapPart(content(), "level_0");
    EXPECT_TRUE(reports().empty()) << "opening the station is not a resting point";
    ASSERT_TRUE(mediator()->checkPanel());
    holeOver(*mediator()->checkPanel()->challengeBtn()->skin);
    tapOn(*mediator()->checkPanel()->challengeBtn()->skin);
    // Number 1 is never reported: after 0 the next report is 2, because tapping the station only
    // leads on to the challenge and is not recorded.
    EXPECT_EQ(reports(), (std::vector<std::pair<int, int>>{{50, 2}})) << "recorded before the fight";
    EXPECT_FALSE(runner->hasScreenMask());
    ASSERT_EQ(wars.size(), 1u) << "the fight is asked for";

    // The fight takes the road's place; back on the road, the first station's box, then the guide is over.
    utils::LoadingBar::hide();
    // No battle module runs in this test, so closing the road by hand plays the part of the fight
    // taking over. The guide must pick up again from what it recorded, with a new screen.
    Module::CloseModule("SarvekRoadModule");
    loop.advance(0);
    ASSERT_FALSE(screen());
    v = open();
    ASSERT_TRUE(v);
    push(5225, info(1, road(1), 2, 1, 1));  // the first station beaten, its box waiting
    holeOver(*v->levelPanel()->firstBox());
    reports();
    tapPart(content(), "box_0");
    EXPECT_TRUE(utils::LoadingBar::visible()) << "its claim waits for the reply";
    // The tap on the box ends the guide at once; step 3 is reported while the claim's reply is
    // still awaited.
    EXPECT_EQ(reports(), (std::vector<std::pair<int, int>>{{50, 3}}));
    EXPECT_FALSE(runner->hasScreenMask()) << "the guide is over";
}

}  // namespace
