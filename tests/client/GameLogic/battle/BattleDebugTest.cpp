// The battle's debug aids: the scene console's step lines, their markings,
// scrolling and long-press toggle; a whole battle logged into it in debug mode
// (and no console otherwise); the first battle's guide; the playback speed
// switch.
#include <gtest/gtest.h>

#include "client/GameLogic/battle/BattleDebugger.h"
#include "client/GameLogic/battle/BattleGuide.h"
#include "client/GameLogic/battle/BattleVocabulary.h"
#include "client/GameLogic/battle/PlaybackSpeedManager.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "tests/client/GameLogic/battle/BattleRig.h"
#include "tests/support/battle/SampleBattle.h"

using namespace battle;
using namespace battle::testing;
using platform::JsonValue;

namespace {

// The order of the members matters, since they are built from top to bottom: the loop needs the
// clock, and the console needs the layer and the stage. They are destroyed in reverse, so the
// console goes before what it was given.
struct ConsoleTest : ::testing::Test {
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    std::shared_ptr<platform::Stage> stage = platform::Stage::create(1136, 640);
    std::shared_ptr<platform::Sprite> debugLayer = std::make_shared<platform::Sprite>();
    BattleDebugger console{GameLogic::DebugUi::DEBUG_BATTLE_NOTE, false, debugLayer, stage.get()};

    ConsoleTest() { stage->addChild(debugLayer); }
    // The text field's line as drawn.
    std::string shown(int line) {
        // Runs the work already due without moving the clock, so the field is read after its
        // pending updates.
        loop.advance(0);
        return console.debugInfoTf()->getLineText(line);
    }
};

// The character index (not the byte) of a text in the field.
int charIndexOf(const std::string& text, const std::string& needle) {
    const std::size_t at = text.find(needle);
    int n = 0;
    for (std::size_t i = 0; i < at && i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++n;
    return n;
}

// The data is a std::any whose meaning depends on the action or trigger: a frame count for a time
// wait, the result for a battle end. Left out, it stays empty.
StepPtr stepOf(bool red, int action, std::string_view trigger, std::any data = {}) {
    auto s = step(red, action, trigger);
    s->data = std::move(data);
    return s;
}

}  // namespace

TEST_F(ConsoleTest, StepLinesNameTheStepAndWhatItCarries) {
    // Two heading lines come before the step lines, so a step's index is not its line number; the
    // tests ask actionLines for the line.
    EXPECT_EQ(console.lineText(0), "调试信息面板类型：DebugUi_battleNote");
    EXPECT_EQ(console.lineText(1), "对战调试信息 [Self = Blue]");

    auto skill = stepOf(true, ActionID::SKILL_1, StepTrigger::SKILLNAME_PLAY_DONE);
    skill->jinshuID = 7;
    skill->jinshuName = "金身";
    skill->skillID = 12;
    skill->skillName = "烈焰";
    proto::BattleBuffData b1, b2;
    b1.buffType = 3;
    b1.buffEffID = -28;
    b2.buffType = 5;
    b2.buffEffID = 9;
    // Each added buff prints its type followed by its effect id, so two buffs give two pairs in
    // list order, with the removed types after them.
    skill->addBuffEffIDList = {b1, b2};
    skill->removeBuffTypeList = {4};
    auto check = stepOf(false, ActionID::CHECK_HP_ENERGY, StepTrigger::IMMEDIATELY);
    check->hpChange = 120;
    check->energyChange = 35;
    // An action without a known name prints null, and the frame count of a time wait is not shown.
    // The appearance appears only for a fighter change and only when it is not 0. For a battle
    // end, data 0 prints a win for red, 1 a win for blue and 2 a draw.
    struct Case {
        int index;
        StepPtr step;
        int appr;
        std::string line;
    } cases[] = {
        {0, stepOf(true, ActionID::ATTACK, StepTrigger::IMMEDIATELY), 0,
         "[0] 等待 | Red, trigger_immediately, action:[13]普通攻击"},
        {1, stepOf(false, 999, StepTrigger::TIME, 8.0), 0, "[1] 等待 | Blue, trigger_time, action:[999]null"},
        {2, skill, 0,
         "[2] 等待 | Red, trigger_skillname_play_done, action:[51]技能1, jinshu:金身[7], skill:烈焰[12], "
         "addBuffType:3, buffEffID:-28, addBuffType:5, buffEffID:9, removeBuffType:4"},
        {3, check, 0, "[3] 等待 | Blue, trigger_immediately, action:[-2]校验数值, hp:120, energy:35"},
        {4, stepOf(true, ActionID::CHANGE_FIGHTER, StepTrigger::IMMEDIATELY), 5032,
         "[4] 等待 | Red, trigger_immediately, action:[-11]换人, appr:5032"},
        {5, stepOf(true, ActionID::CHANGE_FIGHTER, StepTrigger::IMMEDIATELY), 0,
         "[5] 等待 | Red, trigger_immediately, action:[-11]换人"},
        {6, stepOf(true, ActionID::BATTLE_END, StepTrigger::BOTH_PLAY_DONE, 0), 0,
         "[6] 等待 | Red, trigger_wait_both_play_done, action:[-12]战斗结束, 红方胜"},
        {7, stepOf(true, ActionID::BATTLE_END, StepTrigger::BOTH_PLAY_DONE, 1), 0,
         "[7] 等待 | Red, trigger_wait_both_play_done, action:[-12]战斗结束, 蓝方胜"},
        {8, stepOf(true, ActionID::BATTLE_END, StepTrigger::BOTH_PLAY_DONE, 2), 0,
         "[8] 等待 | Red, trigger_wait_both_play_done, action:[-12]战斗结束, 平局"},
    };
    // The cases share one console and run in index order, each adding its line below the earlier
    // ones.
    for (const auto& c : cases) {
        console.appendActionData(c.index, c.step, c.appr);
        const int line = console.actionLines().at(static_cast<std::size_t>(c.index)).line;
        // The text is checked twice, as the console keeps it and as the field lays it out, so a
        // step has to fit on one line of the field.
        EXPECT_EQ(console.lineText(line), c.line);
        EXPECT_EQ(shown(line), c.line);
        EXPECT_EQ(console.lineColor(line), BattleDebugger::DEFAULT_COLOR);
    }
}

TEST_F(ConsoleTest, MarkingsReplaceTheStatusWordAndRecolourTheLine) {
    console.appendActionData(0, stepOf(true, ActionID::ATTACK, StepTrigger::IMMEDIATELY));
    console.appendActionData(1, stepOf(false, ActionID::INJURE, StepTrigger::ATTACK_LABEL));
    // Jumping from index 1 to 123 leaves a gap in the records. It also gives a three-digit index,
    // which moves the status word further along the line.
    console.appendActionData(123, stepOf(false, ActionID::STAND, StepTrigger::IMMEDIATELY));
    const int l0 = console.actionLines()[0].line, l1 = console.actionLines()[1].line;
    const int l123 = console.actionLines()[123].line;

    // Playing step 0 also marks step -1 done, which marks nothing.
    console.updateLineState(-1, DebugActionLineState::PLAYDONE);
    console.updateLineState(0, DebugActionLineState::PLAYING);
    // substr counts bytes: "[0] " takes 4 and the two Chinese characters of the status take 3
    // each, which makes 10.
    EXPECT_EQ(shown(l0).substr(0, 10), "[0] 播放");
    EXPECT_EQ(console.lineColor(l0), BattleDebugger::PLAYING_COLOR);
    const auto& tf = *console.debugInfoTf();
    // Text formats are addressed by character, and Chinese text precedes this line, so the byte
    // position from find would point too far along.
    const int at = charIndexOf(tf.text(), "[0]");
    EXPECT_EQ(tf.getTextFormat(at, at + 3).color.value_or(0), BattleDebugger::PLAYING_COLOR);
    console.updateLineState(1, DebugActionLineState::PREPARE);
    EXPECT_EQ(console.lineColor(l1), BattleDebugger::PREPARE_COLOR);
    EXPECT_EQ(shown(l1).substr(0, 10), "[1] 准备");

    // A finished step is coloured by its side: step 0 belongs to red and step 1 to blue.
    struct Case {
        int index, line;
        std::uint32_t colour;
    } done[] = {{0, l0, BattleDebugger::RED_DONE_COLOR}, {1, l1, BattleDebugger::BLUE_DONE_COLOR}};
    for (const auto& c : done) {
        console.updateLineState(c.index, DebugActionLineState::PLAYDONE);
        EXPECT_EQ(shown(c.line).substr(0, 10), "[" + std::to_string(c.index) + "] 完成");
        EXPECT_EQ(console.lineColor(c.line), c.colour);
    }

    // The status word is characters 7 and 8 of step 123's line.
    console.updateLineState(123, DebugActionLineState::PLAYING);
    const std::string line = shown(l123);
    // Here the prefix "[123] " takes 6 bytes, and the status word is the 6 bytes after it.
    EXPECT_EQ(line.substr(0, 6), "[123] ");
    EXPECT_EQ(line.substr(6, 6), "播放");
    // An index without a line marks nothing.
    console.updateLineState(50, DebugActionLineState::PLAYING);
    console.updateLineState(124, DebugActionLineState::PLAYING);
    EXPECT_EQ(shown(l1).substr(0, 10), "[1] 完成");
}

TEST_F(ConsoleTest, WithAutoScrollOffMarkingsScrollBackAndNewLinesStay) {
    // Sixty lines are more than the field shows at once, so there is something to scroll.
    for (int i = 0; i < 60; ++i) console.appendActionData(i, stepOf(i % 2 == 0, ActionID::STAND, StepTrigger::TIME));
    loop.advance(0);
    auto& tf = *console.debugInfoTf();
    EXPECT_EQ(tf.scrollV(), tf.maxScrollV());  // auto-scroll follows the end
    // The position has to be set before the toggle, because switching auto-scroll off remembers
    // the line that is at the top at that moment.
    tf.setScrollV(5);
    console.toggleScroll();  // off: keeps line 5
    ASSERT_FALSE(console.autoScroll());
    console.appendActionData(60, stepOf(true, ActionID::STAND, StepTrigger::TIME));
    console.appendText("ROUND_PLAY_DONE", 0x22FFFF);
    loop.advance(0);
    // New lines leave the view where it is while auto-scroll is off.
    EXPECT_EQ(tf.scrollV(), 5);
    tf.setScrollV(20);
    console.updateLineState(3, DebugActionLineState::PLAYING);
    loop.advance(0);
    EXPECT_EQ(tf.scrollV(), 5);
    EXPECT_EQ(console.lineColor(console.lineCount() - 1), 0x22FFFFu);
    // Text added this way does not stand alone on its line: two spaces and a bracketed part follow
    // it.
    EXPECT_NE(console.lineText(console.lineCount() - 1).find("ROUND_PLAY_DONE  ["), std::string::npos);
}

// The limit is strict: 3000 ms does nothing and 3001 ms toggles. The cases build on each other,
// starting hidden: the second press shows the console, the short third one leaves it shown and the
// fourth hides it.
TEST_F(ConsoleTest, APressLongerThanThreeSecondsTogglesTheConsole) {
    struct Case {
        double holdMs;
        bool shownAfter;
    } cases[] = {{3000, false}, {3001, true}, {100, true}, {5000, false}};
    for (const auto& c : cases) {
        stage->pointerDown(100, 100);
        loop.advance(c.holdMs);
        stage->pointerUp(100, 100);
        // Shown or hidden is a matter of the display tree: the background is a child of the debug
        // layer only while the console is visible.
        EXPECT_EQ(console.bgSp()->parent() == debugLayer.get(), c.shownAfter) << c.holdMs;
    }
    console.destroy();
    // The last case left the console hidden, so a press this long would bring it back if the
    // console still reacted; the layer stays empty instead.
    stage->pointerDown(100, 100);
    loop.advance(4000);
    stage->pointerUp(100, 100);  // no longer listening
    EXPECT_EQ(debugLayer->numChildren(), 0);
}

// In debug mode a whole battle writes every step into the console, marks each
// done or playing, and logs the scene's lines; without it there is no console.
TEST(SceneConsole, ABattleInDebugModeIsLoggedStepByStep) {
    Rig<HeadlessPresentation> rig;
    BattleSceneConfig cfg;
    cfg.debugConsole = true;
    rig.start(sampleBattle(), cfg);
    ASSERT_TRUE(rig.scene->debugger());
    // Runs until the host has a result, or fails after 120000 ms of the manual clock. The further
    // 3000 ms let whatever follows the result finish before the lines are read.
    ASSERT_TRUE(rig.loop.runUntil([&] { return !rig.host.results.empty(); }, 120000));
    rig.loop.advance(3000);
    auto* console = rig.scene->debugger();
    const auto& steps = rig.scene->actionListPlayer()->steps();
    // One record for each step, in the same order, so index i can be used for both lists below.
    ASSERT_EQ(console->actionLines().size(), steps.size());
    int done = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const auto& rec = console->actionLines()[i];
        EXPECT_EQ(rec.actionData, steps[i]);
        const std::string& text = console->lineText(rec.line);
        // rfind with position 0 can match only at the start of the text, so this is a prefix test.
        EXPECT_EQ(text.rfind("[" + std::to_string(i) + "] ", 0), 0u) << text;
        if (text.find("完成") != std::string::npos) ++done;
        EXPECT_EQ(text.find("等待"), std::string::npos) << text;  // every step was launched
    }
    // One step may lack the done mark: a step is marked done when a later one plays, and nothing
    // follows the last.
    EXPECT_GE(done, static_cast<int>(steps.size()) - 1);
    // The prefix and the colour must belong to the same line; finding them on two different lines
    // does not count.
    auto has = [&](const std::string& start, std::uint32_t colour) {
        for (int l = 0; l < console->lineCount(); ++l)
            if (console->lineText(l).rfind(start, 0) == 0 && console->lineColor(l) == colour) return true;
        return false;
    };
    EXPECT_TRUE(has("<<收到回合数据", 0x33EE33));
    EXPECT_TRUE(has("<<收到换人数据", 0xBBEE33));
    EXPECT_TRUE(has("<<收到战斗结束数据", 0x33EE99));
    EXPECT_TRUE(has("开始换人", 0xBBEE33));
    EXPECT_TRUE(has("继续播放", BattleDebugger::DEFAULT_COLOR));
    EXPECT_TRUE(has("PLAYBACKLIST_EMPTY", 0xFF2222));
    EXPECT_TRUE(has("战斗结束[0]，通知ClientCore显示战斗结束面板。", 0x33EE33));
    rig.scene->clear();
    EXPECT_FALSE(rig.scene->debugger());

    // The same battle with the default configuration, where the console is not asked for.
    Rig<HeadlessPresentation> quiet;
    quiet.start(sampleBattle());
    EXPECT_FALSE(quiet.scene->debugger());
}

namespace {

// Outside player mode, the first battle with the viewer's fighter of
// appearance 5032 (blue: the viewer's side of a record read outside player mode).
struct GuideTest : ::testing::Test {
    Rig<ScriptedPresentation> rig;

    // Builds a new scene each time, replacing the one before, so a test can try several
    // combinations in a row. The arguments set the first-battle flag, the mode and the appearance
    // of blue's fighter.
    void start(bool first, bool playerMode, int selfAppr = BattleGuide::GUIDE_APPEARANCE) {
        JsonValue s = twoFighterStart();
        s["start"]["first"] = first;
        s["start"]["blue"][0]["appr"] = selfAppr;
        JsonValue battle{{"events", {s, JsonValue::parse(R"({"change": {"red": 1, "blue": 2}})")}}};
        proto::ReadContext ctx;
        // Always returning the lower bound keeps the reading of the record repeatable.
        ctx.random = [](int lo, int) { return lo; };
        ctx.playerMode = playerMode;
        // The host and the read context must agree on the mode, since the record is read with one
        // and the scene asks the other.
        rig.host.player = playerMode;
        // The JSON is turned into record bytes and parsed again, so the flags reach the scene the
        // way they do from a real record.
        platform::ByteArray bytes = battlerecord::buildRecord(battle);
        rig.host.entries = proto::parserBattleData(bytes, ctx);
        rig.scene = std::make_unique<BattleScene>(rig.loop, rig.presentation, rig.host, rig.tables, rig.fast);
        rig.scene->setup({rig.host.entries.at(0)});
    }
    void stepOver(int step) {
        platform::DataEvent<int> e(std::string(BattleGuideEvent::STEP_OVER), step);
        rig.scene->bus().dispatchEvent(e);
    }
    // Reports an action start on blue, the viewer's fighter here and the one whose skills the
    // guide waits for.
    void selfStarts(int action) {
        FighterActionEvent e(BattleFighterActionEvent::ACTION_START_PLAY,
                             FighterAction{action, "", false, 0, 0, false});
        rig.presentation.blue->dispatchEvent(e);
    }
};

}  // namespace

TEST_F(GuideTest, TheFirstBattlePausesForItsHintsAndGoesOnAtEachStepOver) {
    start(true, false);
    auto* guide = rig.scene->guide();
    ASSERT_TRUE(guide);
    EXPECT_TRUE(rig.presentation.hud->guideMode);
    EXPECT_EQ(guide->step(), 0);
    // With no time passing, this is enough to let the battle go on after the fog and reach the
    // first hint.
    rig.loop.advance(0);  // the fog's continue
    EXPECT_FALSE(guide->reqData());
    EXPECT_EQ(guide->step(), 1);
    auto& player = rig.player();
    EXPECT_TRUE(player.isPaused());

    // The cases are one sequence, each starting where the last one ended. The step numbers do not
    // simply count up: they go 1, 2, 3, 6, 5. The battle is paused at 1, 3 and 5, where a hint is
    // shown, and runs at 2 and 6, where the guide waits for a skill.
    struct Case {
        std::function<void()> act;
        int step;
        bool paused;
    } cases[] = {
        {[&] { stepOver(1); }, 2, false},
        {[&] { selfStarts(ActionID::ATTACK); }, 2, false},  // not a skill: nothing
        {[&] { selfStarts(ActionID::SKILL_1); }, 3, true},
        {[&] { stepOver(3); }, 6, false},
        {[&] { selfStarts(ActionID::SKILL_2); }, 5, true},
        {[&] { selfStarts(ActionID::SKILL_1); }, 5, true},  // no longer listening to the fighter
        {[&] { stepOver(7); }, 5, true},                    // no such step
    };
    for (const auto& c : cases) {
        c.act();
        EXPECT_EQ(guide->step(), c.step);
        EXPECT_EQ(player.isPaused(), c.paused) << c.step;
    }
    rig.scene->clear();
    EXPECT_FALSE(rig.scene->guide());
}

TEST_F(GuideTest, NoGuideInPlayerModeOrAfterTheFirstBattleAndNoPauseForAnotherFighter) {
    start(true, true);
    EXPECT_FALSE(rig.scene->guide());
    start(false, false);
    EXPECT_FALSE(rig.scene->guide());
    // With another appearance the guide still exists, but it stays at step 0 and does not pause
    // the battle.
    start(true, false, 8);
    ASSERT_TRUE(rig.scene->guide());
    rig.loop.advance(0);
    EXPECT_EQ(rig.scene->guide()->step(), 0);
    EXPECT_FALSE(rig.player().isPaused());
}

// Set up, high speed lasts while body actions remain after the cursor; the
// result ends it; without a set-up it does nothing.
TEST(PlaybackSpeed, HighSpeedUntilTheLastBodyActionThenOff) {
    Rig<ScriptedPresentation> rig;
    rig.startTwoFighters();
    auto& speed = rig.scene->speedManager();
    speed.end();  // nothing held: nothing happens
    EXPECT_FALSE(rig.player().highSpeed());
    speed.setup(rig.player(), true);
    EXPECT_TRUE(rig.player().highSpeed());
    EXPECT_EQ(rig.presentation.hud->highSpeedStates, std::vector<bool>{true});

    // The attack between the two round ends is what matters. At the first round end it is still
    // ahead, so high speed stays on; at the second no body action is left, and it goes off.
    rig.player().addPlaybackList(StepList{step(true, ActionID::ROUND_PLAY_DONE, StepTrigger::IMMEDIATELY),
                                          step(true, ActionID::ATTACK, StepTrigger::IMMEDIATELY),
                                          step(true, ActionID::ROUND_PLAY_DONE, StepTrigger::IMMEDIATELY)});
    rig.loop.advance(0);
    // Still on after the first round (an attack followed), off after the second.
    EXPECT_EQ(rig.presentation.hud->highSpeedStates, (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(rig.player().highSpeed());

    // The round end has switched high speed off, so it is set up again to give the result panel
    // something to end.
    speed.setup(rig.player(), true);
    rig.scene->showBattleResultPanel(0);
    EXPECT_FALSE(rig.player().highSpeed());
    // Clearing also lets go of the player, which is what end checks for before it does anything.
    speed.clear();
    EXPECT_FALSE(speed.holdsPlayer());
}
