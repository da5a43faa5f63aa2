// Step generation: the choreography of changes, rounds, scores and results.
#include <gtest/gtest.h>

#include <limits>

#include "client/GameLogic/battle/BattleEvents.h"
#include "client/GameLogic/battle/BattleVocabulary.h"
#include "client/GameLogic/battle/DataParser.h"
#include "tools/battlerecord/BattleRecordBuilder.h"

using namespace battle;
using platform::JsonValue;

namespace {

// Drives a DataParser from JSON: each call is written as record bytes, read back through the proto
// types and turned into steps. The parser counts rounds across calls, so a test that reuses one
// Gen can get different endings for the same JSON.
struct Gen {
    EffectTables tables;
    StageFighter red{true, 1, 7}, blue{true, 2, 8};
    // The lambda reads red and blue through this whenever the parser asks, so a test can change a
    // fighter between calls. A copied or moved Gen would still read the old object's fighters.
    DataParser parser{tables, [this](bool r) { return r ? red : blue; }};

    StepList round(const std::string& json, bool ko = false) {
        platform::ByteArray b;
        battlerecord::writeRound(b, JsonValue::parse(json));
        // Writing leaves the position at the end of the buffer, so it has to be rewound before
        // reading.
        b.setPosition(0);
        proto::ReadContext ctx;
        ctx.random = [](int, int) { return 3; };
        ctx.skillName = [](int) { return std::string("技"); };
        proto::BattleRoundDataInfo info(b, ctx);
        return parser.generateRoundAction(info, ko);
    }
    StepList change(const std::string& json, bool first = false) {
        platform::ByteArray b;
        battlerecord::writeChange(b, JsonValue::parse(json));
        b.setPosition(0);
        return parser.generateChangeFighterAction(proto::BattleChangeFighterInfo(b), first);
    }
};

// Writes each step as side, action id and trigger, for example "red 13 wait_both_play_done". Ids
// of 0 or less get no side, so tests check isRed separately for those. The trigger loses its text
// up to the first underscore; without one, find gives npos, npos + 1 wraps to 0 and the whole
// trigger stays.
std::string shape(const StepList& steps) {
    std::string out;
    for (const auto& s : steps) {
        if (!out.empty()) out += " | ";
        out += (s->actionID <= 0 ? "" : std::string(s->isRed ? "red " : "blue ")) + std::to_string(s->actionID) + " " +
               s->startTriggerType.substr(s->startTriggerType.find('_') + 1);
    }
    return out;
}

constexpr const char* kNormalAttack = R"({"suites": [{"red": true,
    "action": {"action": 13, "hits": [[{"red": false, "kind": "injured", "value": 120, "last": true}]]},
    "checks": [{"red": true, "hp": 500, "energy": 20}, {"red": false, "hp": 280, "energy": 10}]}]})";

}  // namespace

// The eight steps of a normal attack in the second round of a match.
TEST(StepGeneration, WorkedNormalAttack) {
    Gen g;
    // This empty first round moves the round count on, so the next call is the second round and
    // ends with the -10 step.
    g.round(R"({"suites": []})");
    const StepList s = g.round(kNormalAttack);
    ASSERT_EQ(s.size(), 8u);
    EXPECT_EQ(shape(s),
              "0 time | red 13 wait_both_play_done | blue 14 attack_label | 0 time | -100 stop | "
              "-2 immediately | -2 immediately | -10 wait_both_play_done");
    EXPECT_EQ(s[0]->frames(), 8);
    EXPECT_EQ(s[1]->distanceBefore, 150);
    EXPECT_EQ(s[1]->comeType, 3);
    EXPECT_EQ(s[2]->hpChange, -120);
    EXPECT_EQ(s[2]->injuredHp, 120);
    EXPECT_EQ(s[2]->attackSkillID, SkillID::INJURE_SKILL_ID);
    EXPECT_EQ(s[2]->flagList, (std::vector<int>{0}));
    EXPECT_TRUE(s[2]->isLastAttack);
    EXPECT_EQ(s[3]->frames(), 8);
    EXPECT_EQ(s[4]->comeType, 3);
    EXPECT_TRUE(s[4]->isLastAttack);
    EXPECT_TRUE(s[5]->isRed);
    EXPECT_EQ(s[5]->hpChange, 500);
    EXPECT_EQ(s[6]->energyChange, 10);
    EXPECT_FALSE(s[6]->isRed);
}

TEST(StepGeneration, ApproachDistanceByAppearanceAndSkillRow) {
    Gen g;
    // Action 51 takes its distance from the skill row: effect 20 moves 180 and returns, while 9,
    // whose row sets no distance, and 77, which has no row, give 0 and no return. Action 13 goes
    // by appearance instead: 300 for 5, 150 for 7.
    g.tables.skill[20] = SkillEffConfig{};
    g.tables.skill[20].distance = 180;
    g.tables.skill[9] = SkillEffConfig{};
    struct Case {
        int appr, action, effect, distance;
        bool returns;
        double wait;
    } cases[] = {{5, 13, 0, 300, true, 8},    {2, 13, 0, 200, true, 8}, {4, 13, 0, 200, true, 8},
                 {5006, 13, 0, 200, true, 8}, {7, 13, 0, 150, true, 8}, {7, 51, 20, 180, true, 30},
                 {7, 51, 9, 0, false, 0},     {7, 51, 77, 0, false, 0}, {7, 13, 2, 150, true, 30}};
    for (const auto& c : cases) {
        g.red.appr = c.appr;
        const StepList s = g.round(R"({"suites": [{"red": true, "action": {"action": )" + std::to_string(c.action) +
                                   R"(, "effect": )" + std::to_string(c.effect) + "}}]}");
        const auto& act = *s[1];
        EXPECT_EQ(act.distanceBefore, c.distance) << c.appr << "/" << c.effect;
        // With one Gen for all cases, every second list ends with an extra round-done step, so the
        // return is looked up by index from the front. The size test keeps s[3] in range for
        // shorter lists.
        const bool hasReturn = s.size() >= 4 && s[3]->actionID == ActionID::RESTORE_POSITION;
        EXPECT_EQ(hasReturn, c.returns) << c.appr << "/" << c.effect;
        if (c.returns) {
            EXPECT_EQ(s[2]->frames(), c.wait);
        }
    }
}

TEST(StepGeneration, BannerCounterAttackAndSuiteWaits) {
    Gen g;
    // Effect 33 has no skill row yet, so red gets no return step. The banner step -101 comes
    // before the attack, which then waits for skillname_play_done.
    StepList s = g.round(R"({"suites": [{"red": true,
        "begin": [{"red": false, "kind": "hp", "effect": -28, "change": -9}],
        "action": {"skill": 12, "action": 51, "effect": 33, "hits": [[{"red": false, "kind": "injured", "value": 5}]]},
        "counter": {"skill": 4, "action": 13, "hits": [[{"red": true, "kind": "injured", "value": 3}]]}}]})");
    EXPECT_EQ(shape(s),
              "0 time | 0 immediately | 0 time | -101 wait_both_play_done | red 51 skillname_play_done | "
              "blue 6 attack_label | blue 13 wait_both_play_done | red 6 attack_label | 0 time");
    EXPECT_EQ(s[2]->frames(), 15);
    EXPECT_EQ(s[6]->actionCaptionList, (std::vector<int>{ActionCaptionType::FAN_JI}));
    EXPECT_EQ(s[6]->distanceBefore, 0);

    // With a skill row giving a melee distance the attacker waits for the
    // counter attack (both done) and returns after it; effect 33 waits 24.
    g.tables.skill[33].distance = 100;
    // This is the second round on the same Gen, so the list ends with -10 and the 24-frame wait is
    // the step before it, s[6] of eight.
    s = g.round(R"({"suites": [{"red": true, "action": {"skill": 12, "action": 51, "effect": 33},
        "counter": {"action": 13}}]})");
    EXPECT_EQ(shape(s),
              "0 time | -101 wait_both_play_done | red 51 skillname_play_done | blue 13 wait_both_play_done | "
              "0 wait_both_play_done | -100 stop | 0 time | -10 wait_both_play_done");
    EXPECT_EQ(s[s.size() - 2]->frames(), 24);
    EXPECT_TRUE(s[5]->isRed);
}

TEST(StepGeneration, ReactionsFromFeedbacks) {
    Gen g;
    // Each inner array becomes one reaction step for blue, s[3] and s[4], after the opening wait,
    // banner and attack. In the first, the avoid wins over the injury of 9.
    const StepList s = g.round(R"({"suites": [{"red": true, "action": {"skill": 3, "action": 51, "hits": [
        [{"red": false, "kind": "avoid"}, {"red": false, "kind": "injured", "value": 9}],
        [{"red": false, "kind": "injured", "value": 4, "effect": 5, "crit": true, "defense": true},
         {"red": false, "kind": "passive", "effect": 26, "action": 61},
         {"red": false, "kind": "hp", "effect": 5, "change": 2},
         {"red": false, "kind": "energy", "effect": 5, "change": -7},
         {"red": false, "kind": "buffAdd", "type": 3, "effect": -13}]]}}]})");
    const auto& dodge = *s[3];
    EXPECT_EQ(dodge.actionID, ActionID::VOID);
    EXPECT_EQ(dodge.actionCaptionList, (std::vector<int>{ActionCaptionType::SHAN_BI}));
    const auto& hit = *s[4];
    EXPECT_EQ(hit.actionID, ActionID::SKILL_INJURE);  // passive 26 is left out
    // Effect 5 appears in three feedbacks but is listed once.
    EXPECT_EQ(hit.hitEffIDList, (std::vector<int>{5}));
    EXPECT_EQ(hit.actionCaptionList, (std::vector<int>{ActionCaptionType::BAO_JI, ActionCaptionType::GE_GAND}));
    // The hp gain of 2 and the injury of 4 land in one step as -2.
    EXPECT_EQ(hit.hpChange, 2 - 4);
    EXPECT_EQ(hit.energyChange, -7);
    ASSERT_EQ(hit.addBuffEffIDList.size(), 1u);
}

// Changes of -2^31 read from a record's bytes add up in 64 bits and clamp to
// the int range instead of wrapping.
TEST(StepGeneration, ChangesAtTheEndsOfTheIntRangeSaturate) {
    // An injury is negated before it is added: -2147483648 becomes +2147483648, one above the int
    // maximum, and clamps to it. An injury of 2147483647 with a change of -9 sums to -2147483656,
    // below the minimum. Two energy damages of 2147483647 make 4294967294 and clamp to the
    // maximum.
    struct Case {
        const char* items;
        int hp, energy;
    } cases[] = {
        {R"({"red": false, "kind": "hp", "change": -2147483648}, {"red": false, "kind": "hp", "change": -2147483648})",
         std::numeric_limits<int>::min(), 0},
        {R"({"red": false, "kind": "injured", "value": -2147483648})", std::numeric_limits<int>::max(), 0},
        {R"({"red": false, "kind": "injured", "value": 2147483647}, {"red": false, "kind": "hp", "change": -9})",
         std::numeric_limits<int>::min(), 0},
        {R"({"red": false, "kind": "energyDamage", "damage": 2147483647},
            {"red": false, "kind": "energyDamage", "damage": 2147483647})",
         0, std::numeric_limits<int>::max()},
        {R"({"red": false, "kind": "energyDamage", "damage": -2147483648},
            {"red": false, "kind": "energy", "change": -2147483648})",
         0, std::numeric_limits<int>::min()},
    };
    for (const auto& c : cases) {
        Gen g;
        const StepList s = g.round(std::string(R"({"suites": [{"red": true, "action": {"skill": 3, "action": 51,
            "hits": [[)") + c.items +
                                   "]]}}]}");
        ASSERT_GE(s.size(), 4u) << c.items;
        EXPECT_EQ(s[3]->hpChange, c.hp) << c.items;
        EXPECT_EQ(s[3]->energyChange, c.energy) << c.items;
    }
}

TEST(StepGeneration, RoundDoneEverySecondRoundOfAMatch) {
    Gen g;
    std::vector<bool> done;
    // back() needs at least one step, so this relies on an empty round still producing some.
    auto roundDone = [](const StepList& s) { return s.back()->actionID == ActionID::ROUND_PLAY_DONE; };
    for (int i = 0; i < 3; ++i) done.push_back(roundDone(g.round(R"({"suites": []})")));
    // clear restarts the count, so the fourth call is a first round again; carried on, it would be
    // an even round and give true. The last call is the second after the restart and stays done
    // with ko set.
    g.parser.clear();
    done.push_back(roundDone(g.round(R"({"suites": []})")));
    done.push_back(roundDone(g.round(R"({"suites": []})", true)));
    EXPECT_EQ(done, (std::vector<bool>{false, true, false, false, true}));
}

TEST(StepGeneration, ChangesOfFighters) {
    Gen g;
    // With nobody on stage yet, redDeath brings no death pose, and both sides count as changed
    // although ids 1 and 2 match the fighters.
    g.red.present = g.blue.present = false;
    StepList first = g.change(R"({"red": 1, "blue": 2, "redDeath": true})", true);
    EXPECT_EQ(shape(first), "-11 immediately | -13 immediately");
    const auto& d = std::any_cast<const ChangeFighterData&>(first[0]->data);
    EXPECT_TRUE(d.isFirst && d.isRedChanged && d.isBlueChanged);

    g.red.present = g.blue.present = true;
    // Ids are compared with the fighters on stage, red 1 and blue 2. A dead side plays 10 and a
    // survivor 16, and the change step -11 follows when at least one id differs.
    struct Case {
        const char* json;
        const char* steps;
    } cases[] = {
        {R"({"red": 3, "blue": 2, "redDeath": true})",
         "red 10 wait_self_play_done | blue 16 wait_self_play_done | -11 show_resultpanel | -13 immediately"},
        {R"({"red": 3, "blue": 4, "redDeath": true, "blueDeath": true})",
         "red 10 wait_self_play_done | blue 10 wait_self_play_done | -11 show_resultpanel | -13 immediately"},
        {R"({"red": 1, "blue": 4, "blueDeath": true})",
         "blue 10 wait_self_play_done | red 16 wait_self_play_done | -11 show_resultpanel | -13 immediately"},
        // Nobody changes: no change step and no pause that nothing would end.
        {R"({"red": 1, "blue": 2, "blueDeath": true})", "blue 10 wait_self_play_done | red 16 wait_self_play_done"},
    };
    for (const auto& c : cases) EXPECT_EQ(shape(g.change(c.json)), c.steps) << c.json;
    const StepList later = g.change(R"({"red": 3, "blue": 2, "redDeath": true, "redEnergy": 40})");
    // Two poses come first, so the change data is on the third step. Blue keeps id 2 and is
    // therefore not marked as changed.
    const auto& ld = std::any_cast<const ChangeFighterData&>(later[2]->data);
    EXPECT_TRUE(ld.isRedChanged);
    EXPECT_FALSE(ld.isBlueChanged);
    EXPECT_EQ(ld.redFighterEnergy, 40);
    EXPECT_TRUE(later[0]->keepLastFrame);
}

TEST(StepGeneration, ScoresAndResults) {
    Gen g;
    platform::ByteArray b;
    // Red's score is written first, then blue's, and the two steps keep that order.
    b.writeInt(3);
    b.writeInt(5);
    b.setPosition(0);
    const StepList scores = g.parser.generateRoundTimesAction(proto::BattleRoundTimesInfo(b));
    EXPECT_EQ(shape(scores), "-14 wait_both_play_done | -14 wait_both_play_done");
    EXPECT_TRUE(scores[0]->isRed);
    EXPECT_EQ(scores[1]->intData(), 5);

    // Indexed by result code: 0 makes blue play 10 and red 16, 1 swaps the sides, and 2 has both
    // play 4, with a different trigger on the closing step.
    const char* expected[] = {
        "blue 10 wait_self_play_done | red 16 wait_self_play_done | -12 show_resultpanel",
        "red 10 wait_self_play_done | blue 16 wait_self_play_done | -12 show_resultpanel",
        "red 4 wait_self_play_done | blue 4 wait_self_play_done | -12 wait_both_play_done",
    };
    for (int r = 0; r < 3; ++r) {
        platform::ByteArray rb;
        rb.writeInt(r);
        rb.writeInt(0);
        rb.setPosition(0);
        const StepList s = g.parser.generateGameResultAction(proto::BattleResultInfo(rb));
        EXPECT_EQ(shape(s), expected[r]);
        EXPECT_EQ(s.back()->intData(), r);
    }
}
