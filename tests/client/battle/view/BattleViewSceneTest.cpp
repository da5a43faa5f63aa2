// A sample battle played from its record by the battle views: fighters on
// stage, numbers and effects on the info layer, the head-up display following
// the bars, and screenshots of the start, the middle and the end written to
// <build>/screenshots/battle_*.png.
#include <gtest/gtest.h>

#include <algorithm>

#include <sstream>

#include "client/FightResult/view/FRsuccessPanel.h"
#include "client/GameLogic/battle/ActionListPlayer.h"
#include "client/GameLogic/battle/BattleFighters.h"
#include "client/GameLogic/battle/BattleVocabulary.h"
#include "client/battle/view/BattleHud.h"
#include "client/battle/view/BattleViewServices.h"
#include "client/battle/view/BloodNumbers.h"
#include "client/battle/view/Fighter.h"
#include "platform/text/TextField.h"
#include "tests/client/battle/view/BattleViewRig.h"
#include "tests/support/battle/FakeBattleFlow.h"
#include "tests/support/ports/FakeCampaign.h"
#include "tests/support/ports/FakePlayer.h"
#include "tests/support/ports/FakeTutorial.h"

using namespace battle;
using namespace battle::testing;

namespace {

template <class T = platform::DisplayObject>
std::shared_ptr<T> find(const platform::DisplayObjectContainer& c, const std::string& name) {
    return std::dynamic_pointer_cast<T>(c.getChildByName(name));
}

std::string hudText(ViewRig& rig, bool left, const char* field) {
    auto ui = find<platform::Sprite>(*rig.scene->layers().uiLayer(), "__Battle_UI");
    if (!ui) return "<no hud>";
    auto block = find<platform::Sprite>(*ui, left ? "Info1" : "Info2");
    auto tf = block ? find<platform::TextField>(*block, field) : nullptr;
    return tf ? tf->text() : "<no field>";
}

int countOf(const platform::DisplayObjectContainer& layer, const auto& pred) {
    int n = 0;
    for (const auto& c : layer.displayChildren())
        if (pred(*c)) ++n;
    return n;
}

}  // namespace

TEST(BattleViewScene, ASampleBattlePlaysWithFightersNumbersAndTheHud) {
    ViewRig rig;
    ASSERT_TRUE(rig.art) << "battle art not built";
    rig.start(sampleBattle());
    auto& creatures = *rig.scene->layers().creaturLayer();
    auto red = find(creatures, "fighter_red");
    auto blue = find(creatures, "fighter_blue");
    ASSERT_TRUE(red && blue);
    EXPECT_EQ(red->x(), 250);
    EXPECT_EQ(blue->x(), 886);
    EXPECT_EQ(red->y(), 500);
    EXPECT_EQ(hudText(rig, true, "PlayerName"), "甲");
    EXPECT_EQ(hudText(rig, false, "PlayerName"), "<b>乙</b>");  // shown as text, not as markup
    EXPECT_EQ(hudText(rig, true, "HpTf"), "500 / 500");
    EXPECT_EQ(hudText(rig, false, "EnTf"), "20/20");
    ASSERT_TRUE(find(*rig.scene->layers().bgLayer(), "background"));

    // The come-out and fog show the bodies; then the first attack.
    ASSERT_TRUE(rig.runUntil([&] { return red->x() > 300; }, 20000));
    rig.shot("battle_start.png");

    auto& info = *rig.scene->layers().infoLayer();
    auto isNumber = [](const platform::DisplayObject& o) { return dynamic_cast<const HpNumberView*>(&o) != nullptr; };
    ASSERT_TRUE(rig.runUntil([&] { return countOf(info, isNumber) > 0; }, 20000));
    rig.loop.advance(100);
    EXPECT_GT(countOf(info, isNumber), 0);
    EXPECT_EQ(hudText(rig, false, "HpTf"), "250 / 400");
    rig.shot("battle_midfight.png");

    ASSERT_TRUE(rig.runUntil([&] { return !rig.host.results.empty(); }, 120000));
    EXPECT_EQ(rig.host.results, std::vector<bool>{true});
    EXPECT_EQ(hudText(rig, true, "HpTf"), "450 / 500");
    EXPECT_EQ(hudText(rig, false, "HpTf"), "0 / 200");
    rig.loop.advance(2000);
    rig.shot("battle_end.png");

    // The victory panel over the battle, as the result screen shows it.
    std::ifstream in(std::filesystem::path(VELMORA_RESOURCE_DIR) / "ui/dialog/fightresult/fightresult.vmv",
                     std::ios::binary);
    ASSERT_TRUE(in);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto resultArt = platform::SymbolTable::current().load(platform::ByteArray(std::move(bytes)), "fightresult");
    auto success = platform::SymbolTable::current().createMovieClip("SuccessMc");
    ASSERT_TRUE(success);
    success->setPosition(568, 320);
    rig.scene->layers().uiLayer()->addChild(success);
    {
        FightResult::FRsuccessPanel panel(success, [] {});
        panel.showContent(nullptr, nullptr);
        panel.playStar(true, 3);
        rig.loop.advance(1000);
        EXPECT_TRUE(panel.child("starMc.star2")->visible());
        rig.shot("battle_victory.png");
    }
    rig.scene->layers().uiLayer()->removeChild(*success);
    platform::SymbolTable::current().unload(*resultArt);
}

TEST(BattleViewScene, TheViewersSideStandsLeftAlsoWhenItIsBlue) {
    ViewRig rig;
    ASSERT_TRUE(rig.art);
    rig.start(sampleBattle(), /*playerMode=*/false);  // not a player-mode record: the viewer is blue
    ASSERT_FALSE(rig.scene->isSelf(true));
    auto* relay = rig.scene->fighters();
    auto* red = dynamic_cast<Fighter*>(relay->redFighter());
    auto* blue = dynamic_cast<Fighter*>(relay->blueFighter());
    ASSERT_TRUE(red && blue);
    EXPECT_EQ(blue->x(), 250);
    EXPECT_EQ(red->x(), 886);
    EXPECT_EQ(blue->oldX(), 250);
    EXPECT_EQ(hudText(rig, true, "PlayerName"), "<b>乙</b>");
    EXPECT_EQ(hudText(rig, false, "HpTf"), "500 / 500");
    // Once their entrance is over, each faces the other: blue (left) unmirrored, red mirrored.
    ASSERT_TRUE(rig.runUntil([&] { return red->curActionID() == ActionID::STAND; }, 20000));
    EXPECT_EQ(blue->actionPlayer()->scaleX(), 1);
    EXPECT_EQ(red->actionPlayer()->scaleX(), -1);
}

TEST(BattleViewScene, APushBackKeepsTheFighterBusyUntilHomeAndADestroyMidWayLeavesNothingRunning) {
    ViewRig rig;
    ASSERT_TRUE(rig.art);
    rig.start(sampleBattle());
    auto* blue = dynamic_cast<Fighter*>(rig.scene->fighters()->blueFighter());
    ASSERT_TRUE(blue);
    // The first hit pushes blue back 100 px: out in 1/6 s, home in another 1/6 s.
    ASSERT_TRUE(rig.runUntil([&] { return blue->x() > 886; }, 20000));
    EXPECT_TRUE(blue->isPlaying());
    EXPECT_TRUE(blue->actionPlayer()->needWaitJitui);
    double farthest = 0;
    ASSERT_TRUE(rig.runUntil(
        [&] {
            farthest = std::max(farthest, blue->x());
            return !blue->actionPlayer()->needWaitJitui;
        },
        1000));
    EXPECT_GT(farthest, 975);  // toward 986, frame by frame
    EXPECT_LE(farthest, 986);
    EXPECT_EQ(blue->x(), 886);
    EXPECT_EQ(blue->curActionID(), ActionID::STAND);

    // Destroyed while its numbers and moves are under way: nothing is left on the layers.
    ViewRig again;
    again.start(sampleBattle());
    auto* b2 = dynamic_cast<Fighter*>(again.scene->fighters()->blueFighter());
    ASSERT_TRUE(again.runUntil([&] { return b2->numbersInFlight() > 0 && b2->x() > 886; }, 20000));
    again.scene->clear();
    auto& layers = again.scene->layers();
    again.loop.advance(5000);
    EXPECT_EQ(layers.infoLayer()->numChildren(), 0);
    EXPECT_EQ(layers.creaturLayer()->numChildren(), 0);
    EXPECT_EQ(layers.uiLayer()->numChildren(), 0);
}

TEST(BattleViewScene, WithoutAnyBattleArtTheBattleStillPlaysToItsResult) {
    ViewRig rig;
    if (rig.art) platform::SymbolTable::current().unload(*rig.art);
    rig.art.reset();
    rig.start(sampleBattle());
    ASSERT_TRUE(rig.runUntil([&] { return !rig.host.results.empty(); }, 180000));
    EXPECT_EQ(rig.host.results, std::vector<bool>{true});
}

TEST(BattleViewScene, ReplayingLeavesOneSetOfViewsOnTheLayers) {
    ViewRig rig;
    ASSERT_TRUE(rig.art);
    for (int i = 0; i < 3; ++i) {
        if (rig.scene) rig.scene->clear();
        rig.host.results.clear();
        rig.start(sampleBattle());
        ASSERT_TRUE(rig.runUntil([&] { return !rig.host.results.empty(); }, 120000));
    }
    EXPECT_EQ(rig.scene->layers().creaturLayer()->numChildren(), 2);
    EXPECT_EQ(rig.scene->layers().uiLayer()->numChildren(), 1);
    EXPECT_EQ(rig.scene->layers().bgLayer()->numChildren(), 1);
}

namespace {

struct SkipCase {
    int vip, level, kind;
    bool replay;
    const char* expect;  // "result", "warning" or "exit"
};

struct ServicesRig : ViewRig {
    battle_test::FakeBattleFlow flow;
    ports_test::FakePlayer player;
    ServicesRig() {
        flow.provide();
        player.provide();
    }
};

}  // namespace

TEST(BattleViewHud, TheSkipButtonFollowsTheVipAndRoleLevelAndTheBattleKind) {
    const SkipCase cases[] = {{4, 1, 0, false, "result"},  {3, 40, 0, false, "result"}, {3, 39, 0, false, "warning"},
                              {0, 1, 0, true, "result"},   {0, 1, 17, false, "exit"},   {0, 1, 4, false, "result"},
                              {0, 1, 12, false, "result"}, {0, 1, 16, false, "result"}, {0, 1, 23, false, "warning"}};
    for (const auto& c : cases) {
        ServicesRig rig;
        rig.player.vip = c.vip;
        rig.player.playerLevel = c.level;
        rig.flow.kind = c.kind;
        rig.flow.replay = c.replay;
        rig.start(sampleBattle());
        rig.loop.advance(500);
        auto* hud = dynamic_cast<BattleHud*>(rig.scene->UI());
        ASSERT_TRUE(hud);
        hud->onSkip();
        rig.loop.advance(0);
        const std::string got = !rig.host.results.empty() ? "result"
                                : !rig.flow.calls.empty() ? rig.flow.calls.front()
                                                          : "nothing";
        const std::string expected = c.expect == std::string("warning") ? "refuse skip 2304"
                                     : c.expect == std::string("exit")  ? "exit normal"
                                                                        : c.expect;
        EXPECT_EQ(got, expected) << "vip " << c.vip << " level " << c.level << " kind " << c.kind;
        EXPECT_LE(rig.flow.calls.size(), 1u);
    }
}

TEST(BattleViewHud, TheSpeedButtonTogglesOncePer300MsAndTheReplayButtonShowsInReplays) {
    ServicesRig rig;
    rig.start(sampleBattle());
    auto* hud = dynamic_cast<BattleHud*>(rig.scene->UI());
    ASSERT_TRUE(hud);
    auto fast = std::dynamic_pointer_cast<platform::MovieClip>(hud->uiSprite()->getChildByName("fastplay"));
    ASSERT_TRUE(fast);
    EXPECT_EQ(fast->currentFrame(), 2);
    EXPECT_FALSE(hud->uiSprite()->getChildByName("replayBtn")->visible());
    hud->onSpeed();
    rig.loop.advance(100);
    hud->onSpeed();  // locked
    EXPECT_TRUE(rig.scene->isFastPlay());
    EXPECT_EQ(fast->currentFrame(), 1);
    rig.loop.advance(250);
    hud->onSpeed();
    EXPECT_FALSE(rig.scene->isFastPlay());

    ServicesRig replay;
    replay.flow.replay = true;
    replay.start(sampleBattle());
    auto* hud2 = dynamic_cast<BattleHud*>(replay.scene->UI());
    EXPECT_TRUE(hud2->uiSprite()->getChildByName("replayBtn")->visible());
    hud2->onReplay();
    EXPECT_EQ(std::count(replay.flow.calls.begin(), replay.flow.calls.end(), "replay"), 1)
        << "the replay asks the battle flow for the record again";
}

// The stand-in's sample battles (six against six, skills, buffs, pets,
// counters and relays) play to their results on the battle views.
TEST(BattleViewScene, TheStandInsSampleBattlesPlayToTheirResults) {
    struct Case {
        const char* file;
        bool win;
    } cases[] = {{"campaign_won.json", true}, {"campaign_lost.json", false}, {"firstFight.json", true}};
    for (const auto& c : cases) {
        std::ifstream in(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/devserver/battles" / c.file);
        ASSERT_TRUE(in) << c.file;
        std::stringstream json;
        json << in.rdbuf();
        ViewRig rig;
        ASSERT_TRUE(rig.art);
        rig.start(platform::JsonValue::parse(json.str()));
        bool numbersSeen = false;
        ASSERT_TRUE(rig.runUntil(
            [&] {
                for (const auto& o : rig.scene->layers().infoLayer()->displayChildren())
                    if (dynamic_cast<const HpNumberView*>(o.get())) {
                        if (!numbersSeen && std::string(c.file) == "campaign_won.json") rig.shot("battle_campaign.png");
                        numbersSeen = true;
                    }
                return !rig.host.results.empty();
            },
            600000))
            << c.file;
        EXPECT_EQ(rig.host.results, std::vector<bool>{c.win}) << c.file;
        EXPECT_TRUE(numbersSeen) << c.file;
    }
}

// The standing effect of appearance 93 comes back when the fighter stands at
// its own home, on whichever side the viewer is.
TEST(BattleViewScene, TheStandbyEffectFollowsTheFightersOwnHome) {
    ViewRig rig;
    ASSERT_TRUE(rig.art);
    auto battle = sampleBattle();
    battle["events"][0]["start"]["blue"][0]["appr"] = 93;
    rig.start(battle, /*playerMode=*/false);  // the viewer is blue: blue's home is x 250
    auto* blue = dynamic_cast<Fighter*>(rig.scene->fighters()->blueFighter());
    ASSERT_TRUE(blue);
    ASSERT_EQ(blue->oldX(), 250);
    blue->addBuffEffect(7, -45);
    blue->actionStarting(ActionID::STAND, false);
    EXPECT_EQ(blue->buffEffects().count(1003), 1u);
    blue->actionStarting(ActionID::ATTACK, false);
    EXPECT_EQ(blue->buffEffects().count(1003), 0u);
    // Away from home it is not put back.
    blue->view()->setX(400);
    blue->actionStarting(ActionID::STAND, false);
    EXPECT_EQ(blue->buffEffects().count(1003), 0u);
}

// Buffs from the record: an aura on the struck fighter, the -28 flame on the
// attacker, whose strike holds the playback; the -32 band across the screen a
// second after it is added. Screenshot <build>/screenshots/battle_buffs.png.
TEST(BattleViewScene, BuffsFromTheRecordShowOnTheFightersAndAcrossTheScreen) {
    ViewRig rig;
    ASSERT_TRUE(rig.art);
    auto battle = sampleBattle();
    auto& firstHit = battle["events"][2]["round"]["suites"][0]["action"]["hits"][0];
    firstHit.push_back(
        platform::JsonValue::parse(R"({"red": false, "kind": "buffAdd", "type": 3, "rounds": 2, "effect": 12})"));
    firstHit.push_back(
        platform::JsonValue::parse(R"({"red": false, "kind": "buffAdd", "type": 4, "rounds": 2, "effect": -32})"));
    firstHit.push_back(
        platform::JsonValue::parse(R"({"red": true, "kind": "buffAdd", "type": 5, "rounds": 2, "effect": -28})"));
    rig.start(battle);
    auto* red = dynamic_cast<Fighter*>(rig.scene->fighters()->redFighter());
    auto* blue = dynamic_cast<Fighter*>(rig.scene->fighters()->blueFighter());
    ASSERT_TRUE(red && blue);
    ASSERT_TRUE(rig.runUntil([&] { return blue->buffEffects().count(3) && red->buffEffects().count(5); }, 30000));
    EXPECT_EQ(blue->buffPlayer().objectOf(3)->parent(), blue->buffPlayer().loopLayer().get());
    EXPECT_EQ(red->buffPlayer().objectOf(5)->name(), "BUFF_QILING");
    auto& screen = *rig.scene->layers().screenEffLayer();
    EXPECT_EQ(screen.numChildren(), 0);
    rig.loop.advance(1000);
    ASSERT_EQ(screen.numChildren(), 1);
    EXPECT_DOUBLE_EQ(screen.getChildAt(0)->scaleX(), -1);  // the blue fighter's band runs from the right
    rig.shot("battle_buffs.png");

    // A hit on the flame's carrier that lists -28 plays its strike and holds the playback.
    ASSERT_FALSE(rig.scene->actionListPlayer()->isPaused());
    red->playHpChange(10, {-10}, {}, {-28}, {}, {});
    EXPECT_TRUE(rig.scene->actionListPlayer()->isPaused());
    EXPECT_TRUE(red->buffPlayer().striking());
    rig.loop.advance(1000);
    EXPECT_FALSE(red->buffPlayer().striking());  // its end let the playback go on
    ASSERT_TRUE(rig.runUntil([&] { return !rig.host.results.empty(); }, 120000));
    EXPECT_EQ(rig.host.results, std::vector<bool>{true});
}

// The side blocks and property panels of the head-up display keep their distance from their own
// screen edge on a screen narrower or wider than the design; and the tutorial's
// role name replaces the red name.
TEST(BattleViewHud, SideBlocksDockToTheScreenEdgesAndTheTutorialNameShowsForRed) {
    for (double width : {960.0, 1136.0, 1236.0}) {
        ViewRig rig;
        ASSERT_TRUE(rig.art);
        auto design =
            std::dynamic_pointer_cast<platform::Sprite>(platform::SymbolTable::current().createInstance("__Battle_UI"));
        ASSERT_TRUE(design);
        const double left = design->getChildByName("Info1")->x(), right = design->getChildByName("Info2")->x();
        const double leftPanel = design->getChildByName("redui")->x(),
                     rightPanel = design->getChildByName("blueui")->x();
        rig.visibleWidth = width;
        // The fourth stage of the first chapter at the tutorial's step 140.
        ports_test::FakePlayer player;
        player.name = "小明";
        player.stage = 104;
        player.provide();
        ports_test::FakeCampaign campaign;
        campaign.positions[104] = {0, 3};
        campaign.provide();
        ports_test::FakeTutorial tutorial;
        tutorial.sequence = 140;
        tutorial.provide();
        rig.start(sampleBattle());
        const double shift = (width - 1136) / 2;
        auto ui = find<platform::Sprite>(*rig.scene->layers().uiLayer(), "__Battle_UI");
        ASSERT_TRUE(ui);
        EXPECT_DOUBLE_EQ(ui->getChildByName("Info1")->x(), left - std::trunc(shift)) << width;
        EXPECT_DOUBLE_EQ(ui->getChildByName("Info2")->x(), right + std::trunc(shift)) << width;
        EXPECT_DOUBLE_EQ(ui->getChildByName("redui")->x(), leftPanel - std::trunc(shift)) << width;
        EXPECT_DOUBLE_EQ(ui->getChildByName("blueui")->x(), rightPanel + std::trunc(shift)) << width;
        EXPECT_EQ(hudText(rig, true, "PlayerName"), "小明");
        EXPECT_EQ(hudText(rig, false, "PlayerName"), "<b>乙</b>");
    }
}

// A cast clip's labels reach the engine piece by piece: its "M" throws the
// effect at the opponent, and "A(1)|Z2" gives the hit (the last one) and then a
// shake of the background.
TEST(BattleViewScene, CastLabelsArePlayedPieceByPieceAndMoveTheEffectToTheOpponent) {
    ViewRig rig;
    ASSERT_TRUE(rig.art);
    rig.start(sampleBattle());
    auto* red = dynamic_cast<Fighter*>(rig.scene->fighters()->redFighter());
    ASSERT_TRUE(red);
    std::vector<std::string> pieces;
    double castX = 0;
    bool shook = false;
    red->addEventListener(BattleFighterActionEvent::TRIGGER_LABEL, platform::ListenerKey(&pieces),
                          [&](platform::Event& e) {
                              auto* ev = dynamic_cast<FighterActionEvent*>(&e);
                              if (!ev || red->curActionID() != ActionID::SKILL_1) return;
                              pieces.push_back(ev->data().actionLabel + (ev->data().isLastAttackLabel ? "!" : ""));
                              if (auto cast = red->view()->getChildByName("skill")) castX = cast->x();
                          });
    ASSERT_TRUE(rig.runUntil(
        [&] {
            shook = shook || rig.scene->layers().shaking();
            return !rig.host.results.empty();
        },
        120000));
    EXPECT_EQ(pieces, (std::vector<std::string>{"M", "A(1)!", "Z2"}));
    EXPECT_GT(castX, 400);  // thrown most of the way across to the blue fighter (636 to the right)
    EXPECT_TRUE(shook);
    red->removeEventListenersOf(&pieces);
}
