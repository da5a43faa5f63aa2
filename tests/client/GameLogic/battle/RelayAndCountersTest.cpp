// Match counters and the fighter relay: clamps, announcements, changes of
// fighters, knocked-out marks and geometry.
#include <gtest/gtest.h>

#include <limits>

#include "tests/client/GameLogic/battle/BattleRig.h"

using namespace battle;
using namespace battle::testing;

TEST(MatchCounters, ClampsAndAnnouncements) {
    platform::EventDispatcher bus;
    std::vector<std::string> seen;
    bus.addEventListener(BattleHpChangeEvent::CHANGE, [&](platform::Event& e) {
        const auto& d = static_cast<platform::DataEvent<HpChange>&>(e).data();
        seen.push_back("hp " + std::to_string(d.hp) + "/" + std::to_string(d.hpMax));
    });
    bus.addEventListener(BattleEneryChangeEvent::CHANGE, [&](platform::Event& e) {
        const auto& d = static_cast<platform::DataEvent<EnergyChange>&>(e).data();
        seen.push_back("energy " + std::to_string(d.energy) + "/" + std::to_string(d.energyMax));
    });
    bus.addEventListener(BattleRoundUpdateEvent::UPDATE, [&](platform::Event& e) {
        seen.push_back("round " + std::to_string(static_cast<platform::DataEvent<int>&>(e).data()));
    });
    BattleMatchData m(bus);
    m.setHp(true, 100, 100);
    m.setHp(true, 100);         // unchanged, no maximum: nothing
    m.setHp(true, 100, 120);    // unchanged with a maximum: announced
    m.changeHp(true, 0);        // nothing
    m.changeHp(true, 50);       // clamped at the maximum
    m.changeHp(true, -500);     // clamped at 0
    m.setEnergy(false, 0, 60);  // unchanged: nothing, maximum stays 100
    m.setEnergy(false, 60, 60);
    m.setEnergy(false, 60, 90);  // unchanged: the new maximum is ignored
    m.changeEnergy(false, 100);  // no upper clamp
    m.setEnergy(false, -3);
    m.updateRemainingRound();
    m.initRemainingRound();
    EXPECT_EQ(seen, (std::vector<std::string>{"round 1", "hp 100/100", "hp 100/120", "hp 120/120", "hp 0/120",
                                              "energy 60/60", "energy 160/60", "energy 0/60", "round 2", "round 1"}));
}

// A change of -2^31 (or 2^31 - 1) from a record moves the counters to their
// clamps without wrapping.
TEST(MatchCounters, ChangesAtTheEndsOfTheIntRange) {
    platform::EventDispatcher bus;
    BattleMatchData m(bus);
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    m.setHp(true, 100, kMax);
    m.changeHp(true, kMin);
    EXPECT_EQ(m.redHp(), 0);
    m.changeHp(true, kMax);
    m.changeHp(true, kMax);
    EXPECT_EQ(m.redHp(), kMax);
    m.setEnergy(false, 50, 100);
    m.changeEnergy(false, kMin);
    EXPECT_EQ(m.blueEnergy(), 0);
    m.changeEnergy(false, kMax);
    m.changeEnergy(false, kMax);
    EXPECT_EQ(m.blueEnergy(), kMax);
}

TEST(FighterRelay, ChangesMarksAndHighlight) {
    Rig<ScriptedPresentation> rig;
    // Both blue fighters share appearance 8; blue 4 enters with hp 0 marked KO
    // by the reader and is shown as not knocked out until replaced.
    auto battle = platform::JsonValue::parse(R"({"events": []})");
    auto start = twoFighterStart();
    start["start"]["blue"][1]["hp"] = 0;
    start["start"]["red"][0]["appr"] = 8;
    battle["events"] = {start, platform::JsonValue::parse(R"({"change": {"red": 1, "blue": 2, "redEnergy": 60}})")};
    rig.start(battle);
    auto& relay = *rig.scene->fighters();
    const auto& startInfo = *rig.scene->startInfo();
    EXPECT_FALSE(startInfo.getFighterInfoById(4, false)->isKO);
    EXPECT_TRUE(rig.presentation.blue->highlighted);
    EXPECT_EQ(rig.scene->matchData()->redEnergy(), 60);
    EXPECT_EQ(rig.scene->matchData()->redEnergyMax(), 60);
    EXPECT_EQ(rig.scene->matchData()->blueEnergyMax(), 100);  // entered with 0: untouched

    ScriptFighter* keptRed = rig.presentation.red;
    rig.scene->matchData()->changeHp(true, -100);
    ChangeFighterData c;
    c.isBlueChanged = true;
    c.redFighterID = 1;
    c.blueFighterID = 4;
    relay.changeFighters(c);
    EXPECT_EQ(relay.redFighter(), keptRed);
    EXPECT_EQ(keptRed->calls.back(), "init kept");
    EXPECT_TRUE(startInfo.getFighterInfoById(2, false)->isKO);
    EXPECT_EQ(rig.scene->matchData()->redHp(), 400);  // kept side untouched
    EXPECT_EQ(rig.scene->matchData()->blueHp(), 0);
    EXPECT_TRUE(rig.presentation.blue->highlighted);

    c.isRedChanged = true;
    c.isBlueChanged = false;
    c.redFighterID = 3;
    relay.changeFighters(c);
    EXPECT_FALSE(rig.presentation.blue->highlighted);  // appearances differ now

    // An id the record does not hold: the side gets a view, the rest is abandoned.
    c.redFighterID = 99;
    const auto hudCalls = rig.presentation.hud->calls.size();
    relay.changeFighters(c);
    EXPECT_EQ(relay.redFighter()->info().startFighterInfo, nullptr);
    EXPECT_EQ(rig.presentation.hud->calls.size(), hudCalls);
}

TEST(FighterRelay, Geometry) {
    Rig<ScriptedPresentation> rig;
    rig.startTwoFighters();
    auto& relay = *rig.scene->fighters();
    auto& red = *rig.presentation.red;
    auto& blue = *rig.presentation.blue;
    struct Case {
        double self, opp;
        int d, launch;
        bool out;
        int push, forward;
        bool flip;
    } cases[] = {
        {100, 200, 200, 400, true, 50, 300, false},  // passes to the far side
        {100, 400, 200, 200, false, 50, 300, false},
        {120, 400, 100, 300, false, 50, 220, false},  // pushed to the left edge
        {1050, 500, 100, 600, false, 1100, 950, true},
        {1000, 1050, 100, 950, false, 900, 1100, false},
        {500, 500, 100, 600, false, 600, 400, false},  // equal: counts as on the right
        {900, 1050, 100, 950, false, 800, 1000, false},
        {1050, 1050, 100, 950, true, 1100, 950, false},
    };
    for (const auto& c : cases) {
        red.xPos = c.self;
        blue.xPos = c.opp;
        EXPECT_EQ(relay.getLaunchTargetX(true, c.d), c.launch) << c.self << "/" << c.opp;
        EXPECT_EQ(relay.isOutRange(), c.out) << c.self << "/" << c.opp;
        EXPECT_EQ(relay.getPushTargetX(true, c.d), c.push) << c.self << "/" << c.opp;
        EXPECT_EQ(relay.getForwardX(true, c.d), c.forward) << c.self << "/" << c.opp;
        EXPECT_EQ(relay.getFighterBodyFlipH(true), c.flip) << c.self << "/" << c.opp;
    }
}

TEST(FighterRelay, LabelsActOnTheOpponentAndTheScene) {
    Rig<ScriptedPresentation> rig;
    rig.startTwoFighters();
    auto& red = *rig.presentation.red;
    auto& blue = *rig.presentation.blue;
    red.label("VA", false);
    EXPECT_FALSE(blue.visible);
    red.label("VB", false);
    EXPECT_TRUE(blue.visible);
    FighterActionEvent run(BattleFighterActionEvent::RUN_PLAY_DONE, FighterAction{});
    red.dispatchEvent(run);
    EXPECT_EQ(blue.calls.back(), "flip");
}
