// The action list player's triggers, waits and releases, on the manual clock.
#include <gtest/gtest.h>

#include "client/GameLogic/battle/BattleVocabulary.h"
#include "tests/client/GameLogic/battle/BattleRig.h"

using namespace battle;
using namespace battle::testing;

namespace {

// Each test starts with both fighters already brought in by the rig. The bus list collects the
// names of the end-of-data and pause events in the order they are sent.
struct ActionListPlayerTest : ::testing::Test {
    Rig<ScriptedPresentation> rig;
    std::vector<std::string> bus;
    void SetUp() override {
        rig.startTwoFighters();
        // The listeners are added after the fighters have come in, so events sent before this
        // point are not in the list.
        for (auto type : {BattlePlaybackEvent::DATA_END, BattlePlaybackEvent::PAUSED})
            rig.scene->bus().addEventListener(type, [this, type](platform::Event&) { bus.emplace_back(type); });
    }
    ScriptFighter& red() { return *rig.presentation.red; }
    ScriptFighter& blue() { return *rig.presentation.blue; }
    // Builds a hit on blue that waits for an attack label. The labels come from red, the attacker,
    // which is why the tests drive red and then look at blue.
    StepPtr hit(int action = ActionID::INJURE, int hp = -50) {
        auto s = step(false, action, StepTrigger::ATTACK_LABEL);
        s->hpChange = hp;
        s->actionCaptionList = {ActionCaptionType::BAO_JI};
        s->hitEffIDList = {9};
        return s;
    }
};

}  // namespace

TEST_F(ActionListPlayerTest, TheFirstChangeBringsBothFightersAndPausesUntilTheyEnter) {
    EXPECT_EQ(rig.presentation.fightersMade, 2);
    EXPECT_TRUE(red().bodyVisible && blue().bodyVisible);
    EXPECT_FALSE(rig.player().isPaused());
    EXPECT_EQ(rig.scene->matchData()->redHp(), 500);
    EXPECT_EQ(rig.host.nextMatchNotices, 0);
    EXPECT_EQ(bus, std::vector<std::string>{});
}

TEST_F(ActionListPlayerTest, EmptyAndLateLists) {
    // An empty list is not the same as a list that has run out: adding it sends no end-of-data
    // event.
    rig.player().addPlaybackList({});
    EXPECT_TRUE(bus.empty());
    rig.player().continuePlay();  // not paused: nothing
    EXPECT_TRUE(bus.empty());
    // Neither fighter is playing yet, so a step that waits for both is launched as soon as it is
    // added, and the list runs out at once.
    rig.player().addPlaybackList({step(true, ActionID::ATTACK, StepTrigger::BOTH_PLAY_DONE)});
    ASSERT_EQ(red().plays.size(), 1u);
    EXPECT_EQ(bus, std::vector<std::string>{std::string(BattlePlaybackEvent::DATA_END)});
    // A list appended while a step waits starts when that step is released.
    auto both = step(false, ActionID::ATTACK, StepTrigger::BOTH_PLAY_DONE);
    auto after = step(true, ActionID::STAND, StepTrigger::IMMEDIATELY);
    rig.player().addPlaybackList({both});
    rig.player().addPlaybackList({after});
    // Red's attack from the first list has not reported its end, so blue's step still waits and
    // holds back the step of the later list too.
    EXPECT_TRUE(blue().plays.empty());
    red().done();
    EXPECT_EQ(blue().plays.size(), 1u);
    EXPECT_EQ(red().plays.size(), 2u);
}

TEST_F(ActionListPlayerTest, AttackLabelsGiveIntermediateHitsAndTheLastReleases) {
    // Red has to count as playing before the hit is added. With nobody playing, the hit would be
    // released at once and the labels would find nothing waiting.
    red().playing = true;
    rig.player().addPlaybackList({hit(), step(true, ActionID::STAND, StepTrigger::IMMEDIATELY)});
    red().label("Z1", false);  // not an attack label
    // The second argument tells whether this is the action's last attack label. With false the hit
    // is shown on blue but stays waiting, so the next label can show it again.
    red().label("A(1", false, 1);
    red().label("A(1", false, 2);
    EXPECT_TRUE(blue().captions.empty());
    // Blue still has its starting 400 here: the intermediate hits leave the match data alone. The
    // last label applies the -50 once, which gives the 350 checked below.
    EXPECT_EQ(rig.scene->matchData()->blueHp(), 400);
    red().label("A(1", true, 3);
    // One play for each attack label; "Z1" added none. Only the last one pushes blue back and
    // carries the state update.
    ASSERT_EQ(blue().plays.size(), 3u);
    EXPECT_EQ(blue().plays[0].pushBack, 0);
    EXPECT_FALSE(blue().plays[0].stateUpdate);
    EXPECT_EQ(blue().plays[2].pushBack, ActionListPlayer::PUSH_INJURE);
    EXPECT_TRUE(blue().plays[2].stateUpdate);
    // The hit effect repeats with each label, while the caption appears once, with the final hit.
    EXPECT_EQ(std::count(blue().calls.begin(), blue().calls.end(), "hit 9"), 3);
    EXPECT_EQ(red().captions, std::vector<int>{ActionCaptionType::BAO_JI});  // crit shows over the attacker
    EXPECT_EQ(rig.scene->matchData()->blueHp(), 350);
    // The step behind the hit has run, so the last label also let the list go on.
    EXPECT_EQ(red().plays.back().action, ActionID::STAND);
}

// The character after "A(" picks the kind of injury: 2 turns a plain injury into a flying one with
// push 150, 3 into a wall hit with push 250, and no digit leaves it plain with push 100. A skill
// injury plays as a plain one, pushed 150 when its only label is the last, but 100 when an earlier
// label came first. VOID ignores the label and has no push.
TEST_F(ActionListPlayerTest, HitKindsAndPushBacks) {
    struct Case {
        int action;
        std::vector<std::string> labels;
        int finalAction, push;
    } cases[] = {{ActionID::INJURE, {"A(2"}, ActionID::FLY_INJURE, 150},
                 {ActionID::INJURE, {"A(3"}, ActionID::HITWALL_INJURE, 250},
                 {ActionID::INJURE, {"A("}, ActionID::INJURE, 100},
                 {ActionID::SKILL_INJURE, {"A(1"}, ActionID::INJURE, 150},
                 {ActionID::SKILL_INJURE, {"A(1", "A(1"}, ActionID::INJURE, 100},
                 {ActionID::VOID, {"A(2"}, ActionID::VOID, 0}};
    for (const auto& c : cases) {
        blue().plays.clear();
        red().playing = true;
        rig.player().addPlaybackList({hit(c.action)});
        // Only the final label of a case is flagged as last, so a case with two labels gives one
        // intermediate hit and then the releasing one.
        for (std::size_t i = 0; i < c.labels.size(); ++i) red().label(c.labels[i], i + 1 == c.labels.size());
        ASSERT_FALSE(blue().plays.empty());
        EXPECT_EQ(blue().plays.back().action, c.finalAction);
        EXPECT_EQ(blue().plays.back().pushBack, c.push) << c.action << " " << c.labels.back();
        red().done();
    }
}

// Waits that no label would end: the end of the attacker's action releases the
// hit, and so does a launch while neither fighter plays.
TEST_F(ActionListPlayerTest, AHitWithoutAttackLabelsEndsWithTheAttackersAction) {
    red().playing = true;
    rig.player().addPlaybackList({hit(), step(true, ActionID::STAND, StepTrigger::IMMEDIATELY)});
    blue().done();  // the target's report does not release the attacker's hit
    EXPECT_TRUE(blue().plays.empty());
    red().done();
    ASSERT_EQ(blue().plays.size(), 1u);
    EXPECT_TRUE(blue().plays[0].stateUpdate);
    EXPECT_EQ(rig.scene->matchData()->blueHp(), 350);

    // The flag is cleared before the list is added because the release is decided when the hit is
    // launched.
    blue().playing = false;
    rig.player().addPlaybackList({hit()});
    EXPECT_EQ(blue().plays.size(), 2u);  // nobody plays: released at once
}

// The pause step comes first in the list but does not take hold until the hit behind it is
// released. The pause event is therefore absent before the label and present after it.
TEST_F(ActionListPlayerTest, PauseStillLaunchesAWaitingHit) {
    red().playing = true;
    rig.player().addPlaybackList({step(false, ActionID::PAUSE, StepTrigger::IMMEDIATELY), hit(),
                                  step(true, ActionID::STAND, StepTrigger::IMMEDIATELY)});
    EXPECT_TRUE(bus.empty());
    red().label("A(1", true);
    EXPECT_EQ(blue().plays.size(), 1u);
    // Only the pause is reported, with no end of data, because the stand step is still held back
    // until continuePlay.
    EXPECT_EQ(bus, std::vector<std::string>{std::string(BattlePlaybackEvent::PAUSED)});
    rig.player().continuePlay();
    EXPECT_EQ(red().plays.back().action, ActionID::STAND);
}

// The wait is a number of frames, at 30 a second normally and 60 when fast: 8 frames take 8 / 30 s
// = 266.7 ms, or 133.3 ms when fast. A fraction is dropped, so 1.5 frames last one frame, 33.3 ms.
TEST_F(ActionListPlayerTest, TimeTriggersCountFramesAtThirtyOrSixty) {
    struct Case {
        bool fast;
        double frames;
        double ms;
    } cases[] = {{false, 8, 800.0 / 3}, {true, 8, 400.0 / 3}, {false, 1.5, 100.0 / 3}, {false, 30, 1000}};
    for (const auto& c : cases) {
        rig.fast = c.fast;
        auto wait = step(false, 0, StepTrigger::TIME);
        wait->data = c.frames;
        const std::size_t before = red().plays.size();
        const double t0 = rig.loop.getTimer();
        rig.player().addPlaybackList({wait, step(true, ActionID::STAND, StepTrigger::IMMEDIATELY)});
        // The clock stops 0.01 ms short of the due time and then goes 0.01 ms past it, which pins
        // the moment from both sides without relying on exact floating-point equality.
        rig.loop.advance(c.ms - 0.01);
        EXPECT_EQ(red().plays.size(), before) << c.frames;
        rig.loop.advance(0.02);
        EXPECT_EQ(red().plays.size(), before + 1) << c.frames << " at " << rig.loop.getTimer() - t0;
    }
}

// The two waits sit on different sides of their step. The return move starts at once and its STOP
// trigger holds back what follows until the move is reported done, whereas the cast itself waits
// until the banner has ended.
TEST_F(ActionListPlayerTest, StopSkillNameAndBattleEndTriggers) {
    auto back = step(true, ActionID::RESTORE_POSITION, StepTrigger::STOP);
    back->comeType = 2;
    auto banner = step(true, ActionID::SHOW_SKILLNAME, StepTrigger::IMMEDIATELY);
    banner->attackSkillID = 33;
    auto cast = step(true, ActionID::SKILL_1, StepTrigger::SKILLNAME_PLAY_DONE);
    rig.player().addPlaybackList({back, banner, cast});
    EXPECT_EQ(red().calls.back(), "return 2");
    red().skillDone();
    EXPECT_EQ(red().calls.back(), "banner 33");
    // The cast is still waiting: showing the banner does not count as a play, and its end has not
    // been reported.
    EXPECT_TRUE(red().plays.empty());
    red().bannerDone();
    ASSERT_EQ(red().plays.size(), 1u);
    red().done();

    // A return kind no view moves by goes on at once.
    auto odd = step(true, ActionID::RESTORE_POSITION, StepTrigger::STOP);
    odd->comeType = 7;
    rig.player().addPlaybackList({odd, step(true, ActionID::STAND, StepTrigger::IMMEDIATELY)});
    EXPECT_EQ(red().plays.back().action, ActionID::STAND);

    // The battle end hands the result over 1000 ms after it plays, sped up or not.
    rig.fast = true;
    rig.host.results.clear();
    auto end = step(false, ActionID::BATTLE_END, StepTrigger::IMMEDIATELY);
    // Data 1 is a win for blue, and the host receives it as false.
    end->data = 1;
    rig.player().addPlaybackList({end});
    rig.loop.advance(999);
    EXPECT_TRUE(rig.host.results.empty());
    rig.loop.advance(1);
    EXPECT_EQ(rig.host.results, std::vector<bool>{false});
}

TEST_F(ActionListPlayerTest, BothDoneAndEndPoseRules) {
    red().playing = blue().playing = true;
    auto both = step(true, ActionID::ATTACK, StepTrigger::BOTH_PLAY_DONE);
    rig.player().addPlaybackList({both});
    // One report is not enough, because blue is still playing; red's attack starts only after the
    // second.
    red().done();
    EXPECT_TRUE(red().plays.empty());
    blue().done();
    EXPECT_EQ(red().plays.size(), 1u);
    red().done();

    // A battle end waiting on end poses goes when one fighter is down and the
    // other has finished.
    red().playing = blue().playing = true;
    auto end = step(false, ActionID::BATTLE_END, StepTrigger::SHOW_RESULTPANEL);
    end->data = 0;
    rig.player().addPlaybackList({end});
    // Blue holds its end pose, but red is still playing, so blue's own report leaves the battle
    // end waiting. Red's report then releases it.
    blue().endAct = true;
    blue().done();
    EXPECT_FALSE(rig.player().listPlayDone());
    red().done();
    EXPECT_TRUE(rig.player().listPlayDone());
}

TEST_F(ActionListPlayerTest, CheckStepsSetAbsoluteValuesAndJumpClamps) {
    // A check step carries the values to set, not differences: added to red's 500, -20 would give
    // 480, but the result is 0 because health does not go below zero. The energy of 130 is taken
    // as given.
    auto check = step(true, ActionID::CHECK_HP_ENERGY, StepTrigger::IMMEDIATELY);
    check->hpChange = -20;
    check->energyChange = 130;
    rig.player().addPlaybackList({check});
    EXPECT_EQ(rig.scene->matchData()->redHp(), 0);
    EXPECT_EQ(rig.scene->matchData()->redEnergy(), 130);

    // A player without steps has nothing to jump to: n - 4 would be -4, and the cursor stands at
    // -1, before the first step.
    ActionListPlayer lone(*rig.scene);
    lone.gotoLastDataIdx();
    EXPECT_EQ(lone.cursor(), -1);
    const int n = static_cast<int>(rig.player().steps().size());
    rig.player().gotoLastDataIdx();
    EXPECT_EQ(rig.player().cursor(), n - 4);
}
