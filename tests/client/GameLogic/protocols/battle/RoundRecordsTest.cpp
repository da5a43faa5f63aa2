// Round records: suites, actions, hits and the accumulation rules of the
// feedback records.
#include <gtest/gtest.h>

#include "client/GameLogic/protocols/battle/RoundRecords.h"
#include "tools/battlerecord/BattleRecordBuilder.h"

using namespace battle::proto;
using platform::ByteArray;
using platform::JsonValue;

namespace {

// Rounds written as JSON become bytes, are read through a context with fixed skill names and
// draws, and the resulting suites, actions and feedback are compared. Reader holds the sequence of
// draws and how far it has been used, and its context points back at it, so it has to outlive the
// read. round() does the whole trip and also requires that no byte is left over. The table of
// approach and return kinds at the end calls its function directly, without any bytes.
struct Reader {
    std::vector<int> draws{2, 3};
    std::size_t next = 0;
    ReadContext ctx() {
        ReadContext c;
        // Only id 12 has a name. Any other id, such as the 0 used below, gives the empty text.
        c.skillName = [](int id) { return id == 12 ? std::string("雷刺") : std::string(); };
        c.random = [this](int lo, int hi) {
            EXPECT_EQ(lo, 1);
            EXPECT_EQ(hi, 3);
            // The draws repeat in a cycle: index 0 gives 2, index 1 gives 3, and index 2 wraps
            // round to 2.
            return draws[next++ % draws.size()];
        };
        return c;
    }
};

BattleRoundDataInfo round(const char* json, Reader& r) {
    ByteArray bytes;
    battlerecord::writeRound(bytes, JsonValue::parse(json));
    bytes.setPosition(0);
    BattleRoundDataInfo info(bytes, r.ctx());
    // A leftover byte means that reader and writer disagree about the layout, even if the fields
    // checked later happen to match.
    EXPECT_EQ(bytes.bytesAvailable(), 0u);
    return info;
}

}  // namespace

TEST(BattleRoundRecord, SuiteLayouts) {
    Reader r;
    auto info = round(R"({"timeType": 2, "suites": [
        {"red": true, "end": [{"red": false, "kind": "avoid"}],
         "checks": [{"red": true, "hp": 1}, {"red": true, "hp": 2, "energy": 9}]},
        {"red": false, "action": {"skill": 12, "action": 51, "effect": 2, "hits": [[]]},
         "counter": {"action": 13, "pet": true, "effect": 2}}]})",
                      r);
    ASSERT_EQ(info.actionSuiteList.size(), 2u);
    const auto& noAction = info.actionSuiteList[0];
    // A suite without an action is still complete: its end feedback and checks are read as usual
    // and only the action pointer stays null.
    EXPECT_FALSE(noAction.activeActionInfo);
    ASSERT_EQ(noAction.endFeedBackList.size(), 1u);
    EXPECT_EQ(noAction.endFeedBackList[0].flagList, (std::vector<int>{FeedBackInfo::AVOID}));
    ASSERT_TRUE(noAction.redCheckInfo);
    // Both checks are for red, and the later one replaces the earlier: 1 gives way to 2, with
    // energy 9. Blue had none, so its pointer stays null.
    EXPECT_EQ(noAction.redCheckInfo->HP, 2);
    EXPECT_EQ(noAction.redCheckInfo->energy, 9);
    EXPECT_FALSE(noAction.blueCheckInfo);

    const auto& fight = info.actionSuiteList[1];
    ASSERT_TRUE(fight.activeActionInfo && fight.backActionInfo);
    EXPECT_EQ(fight.activeActionInfo->skillName, "雷刺");
    EXPECT_EQ(fight.activeActionInfo->comeType, 1);  // effect 2: fixed kinds
    EXPECT_EQ(fight.activeActionInfo->backType, 1);
    EXPECT_EQ(fight.backActionInfo->comeType, 2);  // a pet: jump there, jump back
    EXPECT_EQ(fight.backActionInfo->backType, 1);
    EXPECT_TRUE(fight.backActionInfo->skillName.empty());
}

TEST(BattleRoundRecord, HitItemsGatherPerSide) {
    Reader r;
    auto info = round(R"({"suites": [{"red": true, "action": {"skill": 0, "action": 13, "hits": [[
        {"red": true, "kind": "injured", "value": 120, "effect": 3, "crit": true, "last": true},
        {"red": false, "kind": "energy", "effect": 4, "change": -10},
        {"red": true, "kind": "hp", "effect": 7, "change": -5},
        {"red": true, "kind": "hp", "effect": 0, "change": 8},
        {"red": true, "kind": "buffRemove", "type": 1, "effect": -28},
        {"red": true, "kind": "buffRemove", "type": 2, "effect": 0},
        {"red": true, "kind": "buffAdd", "type": 6, "rounds": 2, "effect": -13},
        {"red": true, "kind": "suckBlood"},
        {"red": false, "kind": "energyDamage", "effect": 4, "damage": -20},
        {"red": false, "kind": "passive", "skill": 12, "action": 61, "effect": 26, "talent": true},
        {"red": false, "kind": "petPassive", "pet": 3, "action": 51, "magic": 40, "hitMagic": 41}
    ]]}}]})",
                      r);
    const auto& action = *info.actionSuiteList[0].activeActionInfo;
    EXPECT_TRUE(action.skillName.empty());
    // The action names no effect, so both kinds are drawn, the approach first (2) and the return
    // second (3). Reversing the order of the draws would swap them.
    EXPECT_EQ(action.comeType, 2);  // drawn
    EXPECT_EQ(action.backType, 3);
    ASSERT_EQ(action.feedBackSuiteList.size(), 1u);
    const auto& red = *action.feedBackSuiteList[0].redFeedBack;
    const auto& blue = *action.feedBackSuiteList[0].blueFeedBack;
    // Items append their flags in reading order: injured 0, two hp items 2 and 2, two buffRemove 5
    // and 5, buffAdd 4, suckBlood 10. Repeats are kept, so the list tells how many items of a kind
    // there were.
    EXPECT_EQ(red.flagList, (std::vector<int>{0, 2, 2, 5, 5, 4, 10}));
    // Blue's four items are mixed in among red's and still keep their own order: energy 3,
    // energyDamage 14, passive 6, petPassive 15.
    EXPECT_EQ(blue.flagList, (std::vector<int>{3, 14, 6, 15}));
    EXPECT_EQ(red.injuredValue, 120);
    EXPECT_EQ(red.injuredActionEffID, 3);
    EXPECT_TRUE(red.isSuperAttack);
    EXPECT_FALSE(red.isLastAttack);  // the later hp item set it back
    // The second hp item has effect 0 and leaves the 7 of the first in place, while its change of
    // 8 is still added to the list.
    EXPECT_EQ(red.HpEffID, 7);
    EXPECT_EQ(red.HpChangeList, (std::vector<int>{-5, 8}));
    EXPECT_EQ(red.removeBuffTypeList, (std::vector<int>{1, 2}));
    // Runs parallel to the type list: type 1 belongs to -28 and type 2 to 0. An id of 0 must be
    // stored too, or the two lists would drift apart.
    EXPECT_EQ(red.removeBuffIdList, (std::vector<int>{-28, 0}));
    ASSERT_EQ(red.addBuffList.size(), 1u);
    EXPECT_EQ(red.addBuffList[0].buffEffID, -13);
    EXPECT_EQ(red.addBuffList[0].buffRounds, 2);
    // Two item kinds carry energy and go to different fields: the change of an energy item is held
    // here, the damage of an energyDamage item goes into the list.
    EXPECT_EQ(blue.energyTakeBySkill, -10);
    EXPECT_EQ(blue.energyChangeList, (std::vector<int>{-20}));
    EXPECT_EQ(blue.energyEffID, 4);
    EXPECT_EQ(blue.passiveSkillName, "雷刺");
    EXPECT_EQ(blue.passsiveEffectID, 26);
    EXPECT_TRUE(blue.isTalent);
    EXPECT_EQ(blue.petHitmagic, 41);
}

TEST(BattleRoundRecord, ApproachAndReturnKindsByEffect) {
    struct Case {
        int effect;
        bool pet;
        int come, back;
    } cases[] = {{1, false, 9, 3},  {3, false, 9, 3},  {2, false, 1, 1},  {8, false, 2, 2},  {11, false, 3, 8},
                 {15, false, 9, 2}, {18, false, 2, 8}, {20, false, 2, 8}, {31, false, 3, 8}, {39, false, 3, 8},
                 {0, false, 9, 8},  {2, true, 2, 1},   {7, true, 2, 1}};
    for (const auto& c : cases) {
        // 9 and 8 are passed as the drawn kinds. They lie outside the fixed kinds 1 to 3, so a 9
        // or 8 in the result proves that the draw was kept. Effect 1 keeps the approach and fixes
        // the return at 3, effect 11 does the reverse, and a pet gets 2 and 1 whatever its effect.
        const MoveKinds k = moveKindsFor(c.effect, c.pet, 9, 8);
        EXPECT_EQ(k.comeType, c.come) << c.effect;
        EXPECT_EQ(k.backType, c.back) << c.effect;
    }
}
