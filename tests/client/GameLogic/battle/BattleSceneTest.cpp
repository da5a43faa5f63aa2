// The scene driver plays whole records on the headless views: feeding, the
// changes of fighters, the KO clip, the result, the skip, and each way a
// battle could hang, each ending.
#include <gtest/gtest.h>

#include "tests/client/GameLogic/battle/BattleRig.h"

using namespace battle;
using namespace battle::testing;
using platform::JsonValue;

namespace {

// Builds one suite. The hit lands on the side opposite the attacker, so attack(true, 400) takes
// 400 from blue. The hits field is a list of hits and each hit a list of feedbacks, hence the
// array inside an array.
JsonValue attack(bool red, int damage, bool last = true) {
    JsonValue hit = JsonValue::array();
    hit.push_back({{"red", !red}, {"kind", "injured"}, {"value", damage}, {"last", last}});
    return JsonValue{{"red", red}, {"action", {{"action", 13}, {"hits", JsonValue::array({hit})}}}};
}

// Red 1 beats blue 2, blue 4 comes in, red beats blue 4 too; or the other
// way round, or a draw.
JsonValue battleOf(int result, std::vector<JsonValue> extra = {}) {
    // The damages follow the start data: 400 empties blue 2 and 200 empties blue 4, while blue's
    // 50 leaves red 1 at 450 of 500. The attacks are the same for each result, so the result code
    // decides between win, loss and draw.
    JsonValue events = JsonValue::array();
    events.push_back(twoFighterStart());
    events.push_back(JsonValue::parse(R"({"change": {"red": 1, "blue": 2, "redEnergy": 20, "blueEnergy": 20}})"));
    JsonValue r1 = {{"round", {{"suites", JsonValue::array({attack(true, 400)})}}}};
    r1["round"]["suites"][0]["checks"] = JsonValue::parse(R"([{"red": false, "hp": 0, "energy": 0}])");
    events.push_back(r1);
    // Extra entries go between the two matches, so the playback has to get past them to reach the
    // change to blue 4.
    for (auto& e : extra) events.push_back(e);
    events.push_back(JsonValue::parse(R"({"change": {"red": 1, "blue": 4, "blueDeath": true}})"));
    JsonValue r2 = {{"round", {{"suites", JsonValue::array({attack(false, 50), attack(true, 200)})}}}};
    if (result == 0) r2["round"]["suites"][1]["checks"] = JsonValue::parse(R"([{"red": false, "hp": 0, "energy": 5}])");
    events.push_back(r2);
    events.push_back({{"score", {{"red", 2}, {"blue", 0}}}});
    events.push_back({{"result", {{"result", result}}}});
    return JsonValue{{"events", events}};
}

struct SceneTest : ::testing::Test {
    Rig<HeadlessPresentation> rig;
    // Runs the loop until the result is asked for (or the limit); the time it took.
    double playToResult(double limitMs = 120000) {
        // Reaching the limit also returns, with no result recorded, so callers check the host's
        // results as well as the time. A result left from an earlier run would end the wait at
        // once.
        const double t0 = rig.loop.getTimer();
        rig.loop.runUntil([this] { return !rig.host.results.empty(); }, limitMs);
        return rig.loop.getTimer() - t0;
    }
    int count(const std::string& line) {
        const auto& log = rig.presentation.log();
        return static_cast<int>(std::count(log.begin(), log.end(), line));
    }
};

}  // namespace

TEST_F(SceneTest, AWonBattlePlaysToItsResultWithTheKnockOut) {
    rig.start(battleOf(0));
    const double took = playToResult();
    ASSERT_EQ(rig.host.results, std::vector<bool>{true});
    EXPECT_EQ(count("KO"), 1);
    EXPECT_EQ(rig.host.koSounds, 1);
    EXPECT_EQ(rig.host.nextMatchNotices, 1);  // one later change of fighters
    EXPECT_EQ(count("blue enters 4"), 1);
    EXPECT_EQ(count("round 2"), 1);  // the second match's round clip
    EXPECT_EQ(count("red score 2"), 1);
    EXPECT_EQ(rig.presentation.blue.hp, 0);
    EXPECT_EQ(rig.presentation.red.hp, 450);
    EXPECT_TRUE(rig.scene->startInfo()->getFighterInfoById(2, false)->isKO);
    EXPECT_GT(took, 3000);  // round clips, come-outs, fogs, actions and the 1000 ms end delay
    rig.loop.advance(60000);
    EXPECT_EQ(rig.host.results.size(), 1u);
}

TEST_F(SceneTest, ABlueWinNeverShowsTheKnockOutAndADrawIsNoWin) {
    rig.start(battleOf(1));
    playToResult();
    EXPECT_EQ(rig.host.results, std::vector<bool>{false});
    // The count covers the whole battle, including the first round, where blue 2 drops to 0 hp.
    EXPECT_EQ(count("KO"), 0);

    Rig<HeadlessPresentation> draw;
    draw.start(battleOf(2));
    draw.loop.runUntil([&] { return !draw.host.results.empty(); }, 120000);
    EXPECT_EQ(draw.host.results, std::vector<bool>{false});
}

TEST_F(SceneTest, SkipInPlayerModeAsksForTheResultAtOnceAndOnlyOnce) {
    rig.start(battleOf(0));
    rig.loop.advance(2000);
    platform::Event skip(BattlePlaybackEvent::PLAYER_RESULT);
    rig.scene->bus().dispatchEvent(skip);
    EXPECT_EQ(rig.host.results, std::vector<bool>{true});
    // The skip took the host's cursor to the last entry instead of playing the entries between.
    EXPECT_EQ(rig.host.cursor, static_cast<int>(rig.host.entries.size()) - 1);
    rig.loop.advance(60000);
    EXPECT_EQ(rig.host.results.size(), 1u);
    // The jump landed on the closing steps: the end poses played.
    EXPECT_GE(count("red action 16"), 1);
}

// Each of these used to leave the playback waiting for good.
TEST_F(SceneTest, BattlesWithMissingOrShortArtStillEnd) {
    struct Case {
        const char* what;
        std::function<void(HeadlessTiming&)> art;
    } cases[] = {
        {"no fog", [](HeadlessTiming& t) { t.fogFrames = 0; }},
        {"fog without labels", [](HeadlessTiming& t) { t.fogHasLabels = false; }},
        {"no round or come-out clip", [](HeadlessTiming& t) { t.roundFrames = t.comeoutFrames = 0; }},
        {"attacks without attack labels", [](HeadlessTiming& t) { t.attackLabels.clear(); }},
        {"KO clip of three frames", [](HeadlessTiming& t) { t.koFrames = 3; }},
        {"no KO clip", [](HeadlessTiming& t) { t.koFrames = 0; }},
    };
    for (const auto& c : cases) {
        Rig<HeadlessPresentation> r;
        // The art has to change before start, because the scene is built and set up there.
        c.art(r.presentation.timing());
        r.start(battleOf(0));
        r.loop.runUntil([&] { return !r.host.results.empty(); }, 120000);
        EXPECT_EQ(r.host.results, std::vector<bool>{true}) << c.what;
    }
}

TEST_F(SceneTest, AnEntryWithoutStepsFetchesTheNextOne) {
    rig.start(battleOf(1, {JsonValue{{"type", 4}}, JsonValue{{"type", 5}}}));
    playToResult();
    EXPECT_EQ(rig.host.results, std::vector<bool>{false});
}

TEST_F(SceneTest, TheWatchdogEndsABattleThatStopsAdvancing) {
    Rig<ScriptedPresentation> stuck;  // fighters that never report
    BattleSceneConfig config;
    // At 4000 ms the limit has not passed, so no result may exist; by 16000 ms there must be one.
    // It is still true although no fighter ever reported, so it comes from the record and not from
    // a finished fight.
    config.watchdogMs = 5000;
    stuck.start(battleOf(0), config);
    stuck.loop.advance(4000);
    EXPECT_TRUE(stuck.host.results.empty());
    stuck.loop.advance(12000);
    EXPECT_EQ(stuck.host.results, std::vector<bool>{true});
}

TEST_F(SceneTest, AReplayPlaysTheSameRecordAgain) {
    rig.start(battleOf(0));
    playToResult();
    // A value other than 10 shows that the clear or the second setup restores the count.
    rig.scene->attackTimes = 3;
    // The same scene object is reused, where start would build a new one. Cursor, results and log
    // are reset before setup: an old result would make playToResult return at once, and old log
    // lines would add to the count of blue 4's entry.
    rig.scene->clear();
    rig.host.cursor = 0;
    rig.host.results.clear();
    rig.presentation.log().clear();
    rig.scene->setup({rig.host.entries.at(0)});
    EXPECT_EQ(rig.scene->attackTimes, 10);
    playToResult();
    EXPECT_EQ(rig.host.results, std::vector<bool>{true});
    EXPECT_EQ(count("blue enters 4"), 1);
}

TEST_F(SceneTest, SpeedUpPersistsAndHalvesTheBattle) {
    rig.start(battleOf(0));
    const double normal = playToResult();

    Rig<HeadlessPresentation> fast;
    fast.fast = true;  // left on by the previous battle
    fast.start(battleOf(0));
    const double sped = [&] {
        const double t0 = fast.loop.getTimer();
        fast.loop.runUntil([&] { return !fast.host.results.empty(); }, 120000);
        return fast.loop.getTimer() - t0;
    }();
    // The bound is looser than a half: a normal battle of 10000 ms has to finish here in under
    // 7500 ms.
    EXPECT_LT(sped, normal * 0.75);
    fast.scene->setSpeedup(false);
    // The single entry shows that starting with speed-up already on reported no frame rate to the
    // host, and switching it off did. The rig's own flag turns false too, since the scene writes
    // the setting back to it.
    EXPECT_EQ(fast.host.frameRates, std::vector<int>{30});
    EXPECT_FALSE(fast.fast);
    EXPECT_TRUE(fast.scene->isSelf(true));
    EXPECT_FALSE(fast.scene->isSelf(false));
}
