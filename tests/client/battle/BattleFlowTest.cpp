// The battle flow from the fight request to the reopened screen: entry,
// preload, the module, the result, the exits, the first battle, and the
// records and timings that must not start or hold a battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "client/GameLogic/battle/headless/HeadlessPresentation.h"
#include "client/battle/BattleFlow.h"
#include "platform/core/Log.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "tests/client/battle/FakeOutbox.h"
#include "tools/battlerecord/BattleRecordBuilder.h"

using namespace battle;
using namespace battle::testing;
using platform::JsonValue;

namespace {

JsonValue shortBattle(bool first = false) {
    auto b = JsonValue::parse(R"({"events": [
        {"start": {"red": [{"id": 1, "appr": 7, "hp": 100}], "blue": [{"id": 2, "appr": 8, "hp": 50}]}},
        {"change": {"red": 1, "blue": 2}},
        {"round": {"suites": [{"red": true, "action": {"action": 13, "hits": [[{"red": false, "kind": "injured",
            "value": 50, "last": true}]]}, "checks": [{"red": false, "hp": 0}]}]}},
        {"result": {"result": 0}}]})");
    b["events"][0]["start"]["first"] = first;
    return b;
}

struct FlowTest : ::testing::Test {
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    FakeOutbox out;
    HeadlessPresentation presentation;
    BattleProgress flow{out, presentation};
    std::unique_ptr<BattleScene> scene;

    void SetUp() override {
        out.flow = &flow;
        flow.player.playerMode = true;
        flow.random = [](int lo, int) { return lo; };
    }
    void record(const JsonValue& battle) { flow.onRecordMessage(battlerecord::buildRecord(battle)); }
    // What the battle module does when it opens: the scene with entry 1.
    void openScene() {
        scene = flow.createScene(loop);
        scene->setup(flow.initEntries());
    }
    bool has(const std::string& line) const { return std::find(out.log.begin(), out.log.end(), line) != out.log.end(); }
};

}  // namespace

TEST_F(FlowTest, FromTheFightRequestToTheReopenedScreen) {
    flow.trigger.triggerBattle(0, {3});
    record(shortBattle());
    EXPECT_EQ(out.since("LOAD_BATTLE_DATA"),
              (std::vector<std::string>{"LOAD_BATTLE_DATA", "ENTER_BATTLE", "preload with picture", "open BattleModule",
                                        "hide loading"}));
    EXPECT_TRUE(flow.inBattle() && flow.battlePlaying());
    openScene();
    loop.runUntil([&] { return has("open FightResultModule result=true"); }, 60000);
    EXPECT_TRUE(flow.fightResult);
    scene.reset();
    flow.exitBattle();
    EXPECT_EQ(out.since("close BattleModule"),
              (std::vector<std::string>{"close BattleModule", "EXIT_BATTLE",
                                        "open NormalRaidModule chapterId=3 sectionId=105 raidType=1"}));
    EXPECT_FALSE(flow.trigger.fighting);
    EXPECT_FALSE(flow.inBattle());
    EXPECT_EQ(flow.raidId, -1);
}

// The side a trial set for the countdown (through the run's battle flow port)
// is the side every later scene counts: 0 the blue side's attacks, any other
// value the red side's (here one red attack and none of blue's).
TEST_F(FlowTest, EverySceneCountsTheAttacksOfTheSideTheTrialSet) {
    BattleFlow port(flow);
    struct Case {
        std::optional<int> set;  // none: the battle after, with nothing set again
        int side, left;
    };
    for (const Case& c : {Case{0, 0, 10}, Case{2, 2, 9}, Case{std::nullopt, 2, 9}}) {
        if (c.set) port.setAttackOrJurun(*c.set);
        flow.trigger.triggerBattle(0, {3});
        record(shortBattle());
        openScene();
        EXPECT_EQ(scene->attackOrJurun, c.side);
        loop.runUntil([&] { return has("open FightResultModule result=true"); }, 60000);
        EXPECT_EQ(scene->attackTimes, c.left) << c.side;
        out.log.clear();
        scene.reset();
        flow.exitBattle();
    }
}

// Leaving a battle, by any way out, releases the defeat tips' icon pictures.
TEST_F(FlowTest, LeavingABattleReleasesTheDefeatTipIcons) {
    for (bool normal : {true, false}) {
        flow.trigger.triggerBattle(0, {3});
        record(shortBattle());
        const int before = out.defeatTipReleases;
        flow.exitBattle(normal);
        EXPECT_EQ(out.defeatTipReleases, before + 1) << normal;
    }
}

TEST_F(FlowTest, RecordsThatCannotBePlayedReturnToTheScreenThatAsked) {
    const platform::ByteArray good = battlerecord::buildRecord(shortBattle());
    std::vector<platform::ByteArray> bad;
    bad.emplace_back(std::span<const std::uint8_t>(good.data(), good.length() / 2));
    bad.push_back(battlerecord::buildRecord(JsonValue::parse(R"({"events": [{"result": {"result": 0}}]})")));
    bad.push_back(battlerecord::buildRecord(JsonValue::parse(R"({"events": [{"change": {"red": 1}}]})")));
    platform::ByteArray flipped = good;
    flipped.data()[0] = 0xff;  // event count turned negative
    flipped.data()[3] = 0xff;
    bad.push_back(flipped);
    for (auto& bytes : bad) {
        out.log.clear();
        flow.trigger.triggerBattle(0, {3});
        flow.onRecordMessage(bytes);
        EXPECT_FALSE(has("ENTER_BATTLE"));
        EXPECT_TRUE(has("open NormalRaidModule chapterId=3 sectionId=105 raidType=1"));
        EXPECT_TRUE(has("hide loading"));
        EXPECT_FALSE(flow.trigger.fighting);
        EXPECT_FALSE(flow.inBattle());
    }
}

TEST_F(FlowTest, TheSkipRefusalIsAskedForWithTheSkipFlagAndOnlyIt) {
    flow.trigger.triggerBattle(0, {3});
    record(shortBattle());
    out.log.clear();
    flow.refuseSkip(2304);
    EXPECT_EQ(out.log, std::vector<std::string>{"skip warning 2304 tiaoguoClicked"});
    EXPECT_FALSE(flow.tiaoguoClicked) << "the next warning of the battle waits again";
    EXPECT_TRUE(flow.inBattle()) << "the battle goes on";
}

TEST_F(FlowTest, ARecordDuringABattleIsRefused) {
    out.holdPreload = true;
    flow.trigger.triggerBattle(0, {3});
    record(shortBattle());
    out.log.clear();
    record(shortBattle());  // while preloading
    EXPECT_TRUE(out.log.empty());
    out.preloadDone();
    out.log.clear();
    record(shortBattle());  // while playing
    EXPECT_TRUE(out.log.empty());
}

// A record nobody asked for (the server may push one at any time) is not
// read: no battle starts and nothing of it is kept.
TEST_F(FlowTest, ARecordWithNoBattleAskedForIsNotRead) {
    std::vector<std::string> warnings;
    platform::setLogSink([&](platform::LogLevel level, std::string_view m) {
        if (level >= platform::LogLevel::Warning) warnings.emplace_back(m);
    });
    record(shortBattle());
    platform::setLogSink({});
    EXPECT_EQ(warnings,
              (std::vector<std::string>{"battle: a battle record arrived with no battle asked for; not read"}));
    EXPECT_TRUE(out.log.empty());
    EXPECT_FALSE(flow.inBattle());
    EXPECT_TRUE(flow.player.list.empty());
}

// A record whose reading would allocate past its budget is refused before
// anything of it is kept: 500,000 hits of 4 bytes each on the wire would
// take hundreds of megabytes once read.
TEST_F(FlowTest, ARecordPastItsMemoryBudgetIsRefusedUnread) {
    platform::ByteArray bytes;
    bytes.setEndian(platform::Endian::Little);
    for (int v : {1, static_cast<int>(proto::ROUND), 0, 1}) bytes.writeInt(v);  // one round of one suite
    bytes.writeBoolean(true);
    bytes.writeInt(0);         // no opening feedbacks
    bytes.writeBoolean(true);  // an action
    for (int i = 0; i < 4; ++i) bytes.writeInt(0);
    for (int i = 0; i < 3; ++i) bytes.writeBoolean(false);
    constexpr int kHits = 500000;
    bytes.writeInt(kHits);
    for (int i = 0; i < kHits; ++i) bytes.writeInt(0);  // hits without items
    bytes.writeBoolean(false);
    bytes.writeInt(0);
    bytes.writeInt(0);
    std::vector<std::string> warnings;
    platform::setLogSink([&](platform::LogLevel level, std::string_view m) {
        if (level >= platform::LogLevel::Warning) warnings.emplace_back(m);
    });
    flow.trigger.triggerBattle(0, {3});
    flow.onRecordMessage(bytes);
    platform::setLogSink({});
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(),
                            [](const std::string& w) { return w.find("memory budget") != std::string::npos; }));
    EXPECT_FALSE(has("ENTER_BATTLE"));
    EXPECT_TRUE(has("open NormalRaidModule chapterId=3 sectionId=105 raidType=1"));
    EXPECT_FALSE(flow.inBattle());
    EXPECT_TRUE(flow.player.list.empty());
}

TEST_F(FlowTest, APreloadFailureCancelsAndLeaves) {
    out.holdPreload = true;
    flow.trigger.triggerBattle(15, {});
    record(shortBattle());
    out.preloadFailed();
    EXPECT_EQ(out.since("json"),
              (std::vector<std::string>{"json 7942 {}", "close BattleModule", "EXIT_BATTLE", "open LostTowerModule"}));
    EXPECT_FALSE(flow.inBattle());
    out.preloadDone();  // a late completion opens nothing
    EXPECT_FALSE(has("open BattleModule"));
}

TEST_F(FlowTest, ExitsWithoutReopeningAndTheFirstTimeFlag) {
    flow.trigger.triggerBattle(0, {3});
    record(shortBattle(true));
    out.log.clear();
    flow.exitBattle(false);
    EXPECT_EQ(out.log, (std::vector<std::string>{"close BattleModule", "json 4946 {}"}));
    EXPECT_FALSE(flow.trigger.fighting);

    flow.trigger.triggerBattle(0, {3});
    record(shortBattle(true));
    out.log.clear();
    flow.exitBattle();
    EXPECT_EQ(out.log[1], "EXIT_BATTLE");
    EXPECT_EQ(out.log.back(), "json 4946 {}");

    // A second way out of the same battle (a logout after the exit) records
    // the first battle no more, nor does a later battle without the flag.
    for (bool normal : {false, true}) {
        out.log.clear();
        flow.exitBattle(normal);
        EXPECT_FALSE(has("json 4946 {}")) << normal;
    }
    flow.trigger.triggerBattle(0, {3});
    record(shortBattle(false));
    out.log.clear();
    flow.exitBattle(false);
    EXPECT_FALSE(has("json 4946 {}"));
}

TEST_F(FlowTest, TheFirstBattleWaitsForBothItsArtAndTheBeginRequest) {
    out.files[BattleProgress::FIRST_FIGHT_FILE] = battlerecord::buildRecord(shortBattle(true));
    flow.player.playerMode = false;
    out.holdPreload = true;
    flow.loadFirstFightLocal();
    EXPECT_TRUE(flow.player.playerMode);
    EXPECT_FALSE(has("ENTER_BATTLE"));
    EXPECT_TRUE(has("preload"));  // no loading picture
    flow.trigger.triggerBattle(4, {});
    EXPECT_FALSE(has("open BattleModule"));
    out.preloadDone();
    EXPECT_TRUE(has("open BattleModule"));

    // The other order: the art is in first.
    flow.exitBattle(false);
    flow.trigger.triggerType = 0;
    out.log.clear();
    out.holdPreload = false;
    flow.loadFirstFightLocal();
    EXPECT_FALSE(has("open BattleModule"));
    flow.trigger.triggerBattle(4, {});
    EXPECT_TRUE(has("open BattleModule"));

    // A missing file starts nothing.
    FakeOutbox empty;
    BattleProgress other(empty, presentation);
    empty.flow = &other;
    other.loadFirstFightLocal();
    EXPECT_TRUE(empty.log.empty());
}

TEST_F(FlowTest, StrategyReplaysOpenNoResultScreenAndAwardsAreReplaced) {
    flow.trigger.triggerBattle(17, {std::string("9")});
    record(shortBattle());
    flow.showBattleResultPanel(true);
    EXPECT_TRUE(flow.fightResult);
    EXPECT_FALSE(has("open FightResultModule result=true"));

    platform::ByteArray a1 = battlerecord::buildAward(JsonValue::parse(R"({"mode": 1, "stars": 2})"));
    platform::ByteArray a2 = battlerecord::buildAward(JsonValue::parse(R"({"mode": 2, "stars": 3})"));
    flow.onAwardMessage(a1);
    auto first = flow.fightResultAward;
    flow.onAwardMessage(a2);
    EXPECT_EQ(flow.fightResultAward->starNum, 3);
    EXPECT_EQ(first->mode, 1);                   // replaced, not destroyed
    flow.onAwardMessage(platform::ByteArray());  // unreadable: dropped
    EXPECT_EQ(flow.fightResultAward->starNum, 3);
}

TEST_F(FlowTest, BattlePlayerCursor) {
    flow.trigger.triggerBattle(0, {3});
    record(shortBattle());
    BattlePlayer& p = flow.player;
    ASSERT_EQ(p.list.size(), 3u);
    EXPECT_EQ(p.curPos, 0);
    p.BattleData();
    p.BattleData();
    EXPECT_EQ(p.BattleData(), nullptr);
    EXPECT_EQ(p.curPos, 3);
    EXPECT_EQ(p.LastBattleData(), p.list.back());
    EXPECT_EQ(p.curPos, 2);
}
