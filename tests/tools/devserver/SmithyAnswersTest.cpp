// The forge's answers as the stand-in keeps them per role: the role's own
// equipment pushed after the all-data answer, a step and the one-key
// strengthening up to the limit, each charged in copper, a refine that keeps
// the locked property for the lock's gold, refusals with the warning of what
// the role is short of, a batch of five rolls whose picked roll the save makes
// the equipment's, and requests about equipment it does not keep refused
// without a hang.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/bytes/ByteArray.h"
#include "platform/codec/Json.h"
#include "tests/tools/devserver/ClientFrames.h"
#include "tests/tools/devserver/StandInClient.h"
#include "tools/devserver/DevServer.h"

namespace {

using devserver::Bytes;
using devserver_test::Frame;
using devserver_test::le;
using devserver_test::putInt;
using devserver_test::putStr;
using devserver_test::request;

const char* kScenario = R"({
  "game": {"4098": [{"cmd": 4099, "fields": [{"bool": true}]}],
           "4111": [{"cmd": 4352, "compress": true, "fields": [{"player": {"name": "秋水客.s1", "guid": "g-7",
                    "gold": 15, "silver": 1100, "vigour": 10, "maxVigour": 100, "level": 40,
                    "exp": 0, "maxExp": 5000}}]}]},
  "smithy": {"limit": 5, "stepMoney": 100, "stepAttack": 2.5, "stepHp": 20, "oneKeySteps": 5, "seed": 3,
             "pool": [{"type": 30, "step": 40}, {"type": 38, "step": 3}],
             "accounts": {"qiushui": [{"kind": "equip", "pos": 30, "id": 2001, "guid": "铁-30", "equipPos": 0,
                                       "strengthLevel": 1, "strengthMoney": 100,
                                       "strength": {"attack": 5.0, "defense": 0, "hp": 40},
                                       "randprops": [{"type": 34, "value": 5.0, "count": 2},
                                                     {"type": 84, "value": 0.025, "count": 2}]}]}}
})";

// The equipment record of an item push (4403 or 4404): where, then the record.
struct Equip {
    // Only what the tests compare is kept. The types stand in wire order, which is how a locked
    // property is seen to keep its place.
    int level = 0, money = 0;
    double attack = 0, defense = 0;
    int hp = 0;
    std::vector<int> types;
};
// Each read moves the position on, so a field of no interest still has to be read and dropped, at
// its own width. A field added to the record needs its read at the same place here, or every value
// after it comes out wrong.
Equip equipOf(const Frame& f) {
    auto in = le(f.body);
    in.readInt();  // where
    Equip e;
    in.readInt();     // kind
    in.readInt();     // pos
    in.readInt();     // template
    in.readString();  // guid
    // The head's remaining fields: price, sale kind, stack, stack limit.
    for (int i = 0; i < 4; ++i) in.readInt();
    in.readInt();  // equipment level
    in.readInt();  // place
    e.level = in.readInt();
    e.money = in.readInt();
    e.attack = in.readFloat();
    e.defense = in.readFloat();
    e.hp = in.readInt();
    // Each random property takes four reads, of which the type alone is kept; the scenario's sword
    // gives 34 and 84.
    const int n = in.readInt();
    for (int i = 0; i < n; ++i) {
        e.types.push_back(in.readInt());
        in.readFloat();
        in.readInt();
        in.readInt();
    }
    return e;
}

// Builds a request from a guid, the ints in their order and, if asked for, one flag byte. withFlag
// decides whether the byte is there at all, flag only its value: the ints {1, 34} with false, true
// give the guid, 1, 34 and a 0 byte, while flag = true without withFlag writes no byte.
Bytes guidRequest(int cmd, const std::string& guid, std::initializer_list<int> ints = {}, bool flag = false,
                  bool withFlag = false) {
    Bytes b;
    putStr(b, guid);
    for (int v : ints) putInt(b, v);
    if (withFlag) b.push_back(flag ? 1 : 0);
    return request(cmd, b);
}

// The first int of a body. For 4479 the tests expect 0 for a step taken, 1 for equipment that is
// not kept and 2 for a refusal that leaves the piece as it was.
int resultOf(const Frame& f) { return le(f.body).readInt(); }

// The warning row of a box order (4361: kind, row, ...).
int warningOf(const Frame& f) {
    auto in = le(f.body);
    in.readInt();
    return in.readInt();
}

class SmithyAnswersTest : public devserver_test::StandInTest {
protected:
    SmithyAnswersTest() : StandInTest(kScenario, "smithy-answers") {}
};

// One sword goes through the whole test, so the numbers depend on the order of the steps. Copper
// falls from 1100 by 100 for the single step and by 900 for the one-key run, which leaves 100;
// gold falls from 15 by 10 for the lock, which leaves 5. A request put in between changes what the
// later ones can pay.
TEST_F(SmithyAnswersTest, StrengthensUpToTheLimitAndRefinesKeepingTheLocks) {
    auto server = start();
    auto client = connect(*server);
    // Waits for the fourth frame because the sword's push comes last; stopping earlier would leave
    // it to be taken for an answer to the first strengthening.
    const auto all = exchange(*client, request(4111, {}), 4);
    std::string cmds;
    for (const auto& f : all) cmds += std::to_string(f.cmd) + " ";
    ASSERT_EQ(all.back().cmd, 4403) << "the role's own sword into the bag, after the other sets' frames: " << cmds;
    EXPECT_EQ(equipOf(all.back()).level, 1);

    // A strengthening request is the guid, a second string, empty here, and one byte. The same
    // bytes are sent again below, once the sword is at the limit.
    Bytes strengthen;
    putStr(strengthen, "铁-30");
    putStr(strengthen, "");
    strengthen.push_back(0);
    auto step = exchange(*client, request(4420, strengthen), 3);
    ASSERT_EQ(step.at(0).cmd, 4404);
    EXPECT_EQ(equipOf(step[0]).level, 2);
    // The record carries the price of the next step, not of the one just paid: 100 was taken, and
    // stepMoney makes the next one 200.
    EXPECT_EQ(equipOf(step[0]).money, 200);
    ASSERT_EQ(step.at(1).cmd, 4352) << "the role's copper after the step's 100";
    ASSERT_EQ(step.at(2).cmd, 4479);
    EXPECT_EQ(resultOf(step[2]), 0);

    // A quote changes nothing, so the one-key request after it still starts from level 2. Its
    // first int is the level that would be reached, not a number of steps: 2 + 5 is cut to the
    // limit 5, which leaves three steps to pay.
    const auto cost = exchange(*client, guidRequest(5222, "铁-30"), 1);
    ASSERT_EQ(cost.at(0).cmd, 5223);
    auto c = le(cost[0].body);
    EXPECT_EQ(c.readInt(), 5) << "five steps further, at most the limit";
    EXPECT_EQ(c.readInt(), 900) << "200 + 300 + 400: each step 100 more than the one before";
    const auto oneKey = exchange(*client, guidRequest(5218, "铁-30"), 3);
    EXPECT_EQ(equipOf(oneKey.at(0)).level, 5);
    EXPECT_EQ(oneKey.at(1).cmd, 4352);
    EXPECT_EQ(resultOf(oneKey.at(2)), 0) << "a result for the client's spinner";
    // Only 100 copper is left here, less than the sword's last price, yet the box is the limit's
    // 7606 and not the copper's 4: the limit has to be looked at before the money.
    const auto capped = exchange(*client, request(4420, strengthen), 2);
    ASSERT_EQ(capped.at(0).cmd, 4361);
    EXPECT_EQ(warningOf(capped[0]), 7606) << "the box of the limit";
    ASSERT_EQ(capped.at(1).cmd, 4479);
    EXPECT_EQ(resultOf(capped[1]), 2) << "a refusal that changes nothing";
    const auto atTop = exchange(*client, guidRequest(5222, "铁-30"), 2);
    EXPECT_EQ(warningOf(atTop.at(0)), 7606) << "no one-key quote of nothing";

    // The ints are the number of locks and then the locked types, here one lock on type 34. Type
    // 84 is not locked and gives way to a roll from the pool, which holds 30 and 38; either is
    // accepted, so the test does not hang on the seed.
    const auto refined = exchange(*client, guidRequest(4409, "铁-30", {1, 34}, false, true), 3);
    ASSERT_EQ(refined.at(0).cmd, 4404);
    const auto props = equipOf(refined[0]).types;
    ASSERT_EQ(props.size(), 2u);
    EXPECT_EQ(props[0], 34) << "the locked property stays";
    EXPECT_TRUE(props[1] == 30 || props[1] == 38) << "from the pool: " << props[1];
    EXPECT_EQ(refined.at(1).cmd, 4352) << "the lock's 10 gold taken";
    EXPECT_EQ(resultOf(refined.at(2)), 0);
    const auto noGold = exchange(*client, guidRequest(4409, "铁-30", {1, 34}, false, true), 2);
    EXPECT_EQ(warningOf(noGold.at(0)), 5) << "5 gold left for a 10-gold lock";
    EXPECT_EQ(resultOf(noGold.at(1)), 2);

    // Equipment it does not keep: refusals, never silence.
    EXPECT_EQ(resultOf(exchange(*client,
                                request(4420,
                                        [] {
                                            // An unknown guid brings the result alone, with no box
                                            // before it, so a single frame is awaited.
                                            Bytes b;
                                            putStr(b, "x");
                                            putStr(b, "");
                                            b.push_back(0);
                                            return b;
                                        }()),
                                1)
                           .at(0)),
              1);
    // The save's answer is one byte, 0 here and 1 once a roll has been saved.
    EXPECT_EQ(exchange(*client, guidRequest(4415, "x"), 1).at(0).body, Bytes{0}) << "nothing to save";
}

// A step gives each piece the growth of its own attributes as the item table
// has them, a god-cast piece its god-cast row's on top: a headband grows
// defence and hit points, never attack.
class GrowthSmithyAnswersTest : public devserver_test::StandInTest {
protected:
    // StandInTest stores the bare pointer and parses it only in start(), so the text has to
    // outlive this constructor. That is why pieces() hands out a function-local static and not a
    // string by value, whose c_str() would dangle.
    GrowthSmithyAnswersTest() : StandInTest(pieces().c_str(), "smithy-answers-growth") {}
    static const std::string& pieces() {
        static const std::string text = [] {
            std::string s = kScenario;
            // The place is found by the exact tail of kScenario's last piece. If that tail is
            // written differently, find returns npos and replace throws std::out_of_range, so the
            // two texts have to change together.
            const std::string end = "\"count\": 2}]}]}}";
            s.replace(s.find(end), end.size(), R"("count": 2}]},
                {"kind": "equip", "pos": 31, "id": 2002, "guid": "铁-31", "equipPos": 1, "strengthLevel": 0,
                 "strengthMoney": 100, "strength": {"attack": 0, "defense": 0, "hp": 0}},
                {"kind": "equip", "pos": 32, "id": 2001, "guid": "铁-32", "equipPos": 0, "strengthLevel": 0,
                 "strengthMoney": 100, "godCast": 2, "strength": {"attack": 0, "defense": 0, "hp": 0}}]}})");
            return s;
        }();
        return text;
    }
};

TEST_F(GrowthSmithyAnswersTest, AStepGrowsThePiecesOwnAttributesByTheItemTable) {
    auto server = start();
    auto client = connect(*server);
    exchange(*client, request(4111, {}), 4);
    struct Case {
        const char* guid;
        int level;
        double attack, defense;
        int hp;
    };
    // The expected strength is not the stored one plus the scenario's steps: 铁-30 starts with
    // attack 5 and 40 hit points, and stepAttack and stepHp would make that 7.5 and 60, but the
    // answer has 25 and 0. 铁-30 and 铁-32 are both item 2001; 铁-32 has godCast 2 as well and
    // reaches 15.5 with its first step.
    for (const Case c : {Case{"铁-30", 2, 25, 0, 0}, Case{"铁-31", 1, 0, 5, 30}, Case{"铁-32", 1, 15.5, 0, 0}}) {
        SCOPED_TRACE(c.guid);
        Bytes strengthen;
        putStr(strengthen, c.guid);
        putStr(strengthen, "");
        strengthen.push_back(0);
        // Each of the three pieces costs 100 for this step, 300 of the role's 1100 copper in all,
        // so none is refused for want of money.
        const auto step = exchange(*client, request(4420, strengthen), 3);
        ASSERT_EQ(step.at(0).cmd, 4404);
        const auto e = equipOf(step[0]);
        EXPECT_EQ(e.level, c.level);
        // 25, 5 and 15.5 have exact binary forms, so the values pass through the wire's floats
        // unchanged.
        EXPECT_DOUBLE_EQ(e.attack, c.attack);
        EXPECT_DOUBLE_EQ(e.defense, c.defense);
        EXPECT_EQ(e.hp, c.hp);
    }
}

// The same role with 150 copper: one step, then too little for the next.
class PoorSmithyAnswersTest : public devserver_test::StandInTest {
protected:
    PoorSmithyAnswersTest() : StandInTest(poor().c_str(), "smithy-answers-poor") {}
    static const std::string& poor() {
        static const std::string text = [] {
            std::string s = kScenario;
            // 14 is the length of the text searched for, quotes included. JSON ignores the second
            // space, which only keeps the width the same.
            s.replace(s.find("\"silver\": 1100"), 14, "\"silver\":  150");
            return s;
        }();
        return text;
    }
};

TEST_F(PoorSmithyAnswersTest, ARoleShortOfCopperGetsTheWarningAndKeepsItsSword) {
    auto server = start();
    auto client = connect(*server);
    exchange(*client, request(4111, {}), 4);
    Bytes strengthen;
    putStr(strengthen, "铁-30");
    putStr(strengthen, "");
    strengthen.push_back(0);
    EXPECT_EQ(exchange(*client, request(4420, strengthen), 3).at(0).cmd, 4404) << "100 of 150";
    // 50 copper is left against a price of 200. Two frames come and not three: the box and the
    // result, with no new record and no 4352, as nothing was charged.
    const auto refused = exchange(*client, request(4420, strengthen), 2);
    ASSERT_EQ(refused.at(0).cmd, 4361);
    EXPECT_EQ(warningOf(refused[0]), 4) << "too little copper for the 200 of the next step";
    EXPECT_EQ(resultOf(refused.at(1)), 2);
    // le copies the body, so the quote can still be read after the frames returned by exchange are
    // gone.
    auto quote = le(exchange(*client, guidRequest(5222, "铁-30"), 1).at(0).body);
    quote.readInt();
    EXPECT_EQ(quote.readInt(), 200 + 300 + 400) << "the sword kept its level 2 through the refusal";
}

// The three requests have to come in this order: 5133 rolls the batch, 5135 picks one of it, 4415
// writes the pick into the sword.
TEST_F(SmithyAnswersTest, TheSaveMakesThePickedRollTheEquipments) {
    auto server = start();
    auto client = connect(*server);
    exchange(*client, request(4111, {}), 4);
    // No lock, and this scenario sets no stones, so there is nothing to charge and 5134 comes
    // alone; a batch with costs brings three frames, as the batch cost test shows.
    const auto batch = exchange(*client, guidRequest(5133, "铁-30", {0}, false, true), 1);
    ASSERT_EQ(batch.at(0).cmd, 5134);
    auto in = le(batch[0].body);
    ASSERT_EQ(in.readInt(), 5);
    std::vector<std::vector<int>> rolls;
    for (int k = 0; k < 5; ++k) {
        rolls.emplace_back();
        // A roll's property has the same four fields as one in the equipment record, so here too
        // all four are read for the sake of the type.
        const int m = in.readInt();
        for (int i = 0; i < m; ++i) {
            rolls.back().push_back(in.readInt());
            in.readFloat();
            in.readInt();
            in.readInt();
        }
    }
    // With a count of 0 the wait is over at its first check. The save goes out on the same
    // connection, and TCP keeps the order, so the pick arrives before it. The index counts from 0:
    // 3 is the fourth roll, rolls[3] below.
    exchange(*client, guidRequest(5135, "铁-30", {3}), 0);  // no reply
    const auto saved = exchange(*client, guidRequest(4415, "铁-30"), 2);
    ASSERT_EQ(saved.at(0).cmd, 4404);
    EXPECT_EQ(equipOf(saved[0]).types, rolls[3]) << "the picked roll";
    ASSERT_EQ(saved.at(1).cmd, 4413);
    EXPECT_EQ(saved[1].body, Bytes{1});
    // The first save used the batch, so a second one brings no 4404, only the answer with 0.
    EXPECT_EQ(exchange(*client, guidRequest(4415, "铁-30"), 1).at(0).body, Bytes{0}) << "the batch is used up";
}

}  // namespace

// A sword worn by the role's team slot (the bag's answers know it there, not
// in the bag) is strengthened like one of the bag: the step is taken and
// charged, and the worn record keeps its new level.
const char* kWornSword = R"({
  "game": {"4098": [{"cmd": 4099, "fields": [{"bool": true}]}],
           "4111": [{"cmd": 4352, "compress": true, "fields": [{"player": {"name": "秋水客.s1", "guid": "g-7",
                    "gold": 15, "silver": 1100, "vigour": 10, "maxVigour": 100, "level": 40,
                    "exp": 0, "maxExp": 5000}}]},
                    {"cmd": 4364, "fields": [{"int32": 1},
              {"teamSlot": {"pos": 1, "fighter": {"guid": "f-1", "id": 1001, "minattack": 100},
                            "equips": {"0": {"kind": "equip", "pos": 0, "id": 2001, "guid": "剑-w", "equipPos": 0,
                                             "strengthLevel": 1, "strengthMoney": 100}}}}]}]},
  "roleBag": {"size": 4, "items": []},
  "smithy": {"limit": 5, "stepMoney": 100, "oneKeySteps": 5, "pool": [{"type": 30, "step": 40}]}
})";

// The scenario's smithy section has no "accounts" here: the sword is found only in the team slot
// of the 4364 frame, under "equips".
class WornSmithyAnswersTest : public devserver_test::StandInTest {
protected:
    WornSmithyAnswersTest() : StandInTest(kWornSword, "smithy-answers-worn") {}
};

TEST_F(WornSmithyAnswersTest, AWornSwordIsStrengthenedAndKeepsItsLevel) {
    auto server = start();
    auto client = connect(*server);
    // The scenario lists two frames for 4111, the role and the team slot, and both are awaited so
    // that neither is mistaken for the step's answer.
    exchange(*client, request(4111, {}), 2);
    Bytes strengthen;
    putStr(strengthen, "剑-w");
    putStr(strengthen, "");
    strengthen.push_back(0);
    const auto step = exchange(*client, request(4420, strengthen), 3);
    ASSERT_EQ(step.at(0).cmd, 4404) << "the worn sword's new record";
    EXPECT_EQ(equipOf(step[0]).level, 2);
    ASSERT_EQ(step.at(2).cmd, 4479);
    EXPECT_EQ(resultOf(step[2]), 0) << "taken, not refused as unknown";
    // The quote is the check that the level was kept: from level 1 the copper would be 100 + 200 +
    // 300 + 400, not 900.
    auto quote = le(exchange(*client, guidRequest(5222, "剑-w"), 1).at(0).body);
    EXPECT_EQ(quote.readInt(), 5) << "from the kept level 2, up to the limit";
    EXPECT_EQ(quote.readInt(), 200 + 300 + 400) << "the copper of the three steps from level 2";
}

// A batch refine costs what five refines cost: the stones of the
// equipment's two properties five times from the bag and a lock's gold five
// times; a role short of stones for the next batch gets the warning alone.
const char* kBatchCost = R"({
  "game": {"4098": [{"cmd": 4099, "fields": [{"bool": true}]}],
           "4111": [{"cmd": 4352, "compress": true, "fields": [{"player": {"name": "秋水客.s1", "guid": "g-7",
                    "gold": 100, "silver": 1100, "vigour": 10, "maxVigour": 100, "level": 40,
                    "exp": 0, "maxExp": 5000}}]}]},
  "roleBag": {"size": 4, "items": [{"kind": "material", "pos": 1, "id": 7101, "guid": "石-1", "stack": 12,
                                    "maxStack": 99}]},
  "smithy": {"limit": 5, "pool": [{"type": 30, "step": 40}, {"type": 38, "step": 3}],
             "refine": {"stone": 7101, "stones": [1, 2, 3], "lockGold": 10},
             "accounts": {"qiushui": [{"kind": "equip", "pos": 30, "id": 2001, "guid": "铁-30", "equipPos": 0,
                                       "strengthLevel": 1, "strengthMoney": 100,
                                       "randprops": [{"type": 30, "value": 5.0, "count": 2},
                                                     {"type": 38, "value": 0.025, "count": 2}]}]}}
})";

// The scenario's "stones" go by the number of properties: the sword has two, so a refine takes 2
// stones and a batch 2 x 5 = 10 of the 12. The lock costs 10 x 5 = 50 of the 100 gold.
class BatchCostSmithyAnswersTest : public devserver_test::StandInTest {
protected:
    BatchCostSmithyAnswersTest() : StandInTest(kBatchCost, "smithy-answers-batch-cost") {}
};

TEST_F(BatchCostSmithyAnswersTest, ABatchTakesFiveRefinesOfStonesAndLockGold) {
    auto server = start();
    auto client = connect(*server);
    exchange(*client, request(4111, {}), 2);
    // One lock, on type 30. Three frames come in a fixed order: the smaller stack, the rolls, then
    // the role's new gold.
    const auto batch = exchange(*client, guidRequest(5133, "铁-30", {1, 30}, false, true), 3);
    ASSERT_EQ(batch.size(), 3u);
    ASSERT_EQ(batch[0].cmd, 4404) << "the stones' stack made smaller";
    auto stack = le(batch[0].body);
    // A material's record begins with the same fields as a piece of equipment, so the stack is the
    // third int after the guid.
    for (int i = 0; i < 4; ++i) stack.readInt();  // where, kind, place, template
    stack.readString();
    stack.readInt();  // price
    stack.readInt();  // sale kind
    EXPECT_EQ(stack.readInt(), 2) << "12 stones less 2 x 5";
    EXPECT_EQ(batch[1].cmd, 5134);
    ASSERT_EQ(batch[2].cmd, 4352) << "the role's gold after the lock's 10 x 5";

    // Without a lock no gold is needed, so the stones alone decide. The box comes with no result
    // behind it, unlike the refusal of a single refine, which sends a 4479 too.
    const auto refused = exchange(*client, guidRequest(5133, "铁-30", {0}, false, true), 1);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].cmd, 4361);
    EXPECT_EQ(warningOf(refused[0]), 7605) << "two stones left, ten needed";
}
