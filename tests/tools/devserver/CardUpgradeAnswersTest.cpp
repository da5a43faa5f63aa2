// The card workshop's answers over the role's one bag of the stand-in: a
// level-up takes the fed units and raises the target by the level table, an
// advance and a deflation move the quality, a resolve takes the quality-0
// cards, and the bag's own answers show every change.
#include <gtest/gtest.h>

#include <string>

#include "platform/bytes/ByteArray.h"
#include "tests/tools/devserver/ClientFrames.h"
#include "tests/tools/devserver/StandInClient.h"
#include "tools/devserver/DevServer.h"
#include "tools/recordbuilder/RecordBuilder.h"

namespace {

using devserver::Bytes;
using devserver_test::le;
using devserver_test::putInt;
using devserver_test::putStr;
using devserver_test::request;

const char* kScenario = R"({
  "game": {"4098": [{"cmd": 4099, "fields": [{"bool": true}]}],
           "4111": [{"cmd": 4352, "fields": [{"player": {"name": "秋水客.s1", "guid": "g-7", "silver": 2000,
                     "gold": 0, "level": 30, "exp": 0, "maxExp": 5000}}]},
                    {"cmd": 4364, "fields": [{"int32": 1}, {"teamSlot": {"pos": 1,
             "fighter": {"guid": "f-1", "id": 1001, "level": 12, "quality": 1},
             "card": {"id": 3001, "guid": "c-worn", "fighter": {"guid": "f-1", "id": 1001, "level": 12, "quality": 1}}}}]}]},
  "cardUpgrade": {"levels": [50, 100, 150, 80, 100, 200, 400]},
  "roleBag": {"size": 40, "items": [
    {"kind": "card", "pos": 0, "id": 3001, "guid": "c-0", "fighter": {"id": 1001, "level": 4, "upgradeExp": 30}},
    {"kind": "card", "pos": 1, "id": 3001, "guid": "c-1", "fighter": {"id": 1001, "totalExp": 100}},
    {"kind": "expCard", "pos": 2, "id": 70004, "guid": "x-2", "stack": 5, "maxStack": 999, "exp": 100},
    {"kind": "material", "pos": 3, "id": 3301, "guid": "m-3", "stack": 2}]}
})";

class CardUpgradeAnswersTest : public devserver_test::StandInTest {
protected:
    CardUpgradeAnswersTest() : StandInTest(kScenario, "card-answers") {}
};

TEST_F(CardUpgradeAnswersTest, ALevelUpTakesTheFeedAndRaisesTheTarget) {
    auto server = start();
    auto client = connect(*server);
    Bytes b;
    putStr(b, "c-0");
    putInt(b, 2);
    putStr(b, "c-1");
    putInt(b, 1);
    putStr(b, "x-2");
    putInt(b, 2);
    // c-1 leaves (4405), the stack of x-2 is left 3 (4404), then 5009, the
    // target's 4404 and the copper it cost: (4 + 1) x 100 for each of the
    // card and the two exp units.
    const auto frames = exchange(*client, request(5177, b), 5);
    ASSERT_EQ(frames.size(), 5u);
    EXPECT_EQ(frames[0].cmd, 4405);
    EXPECT_EQ(frames[1].cmd, 4404);
    ASSERT_EQ(frames[2].cmd, 5009);
    EXPECT_EQ(frames[3].cmd, 4404);
    ASSERT_EQ(frames[4].cmd, 4352);
    auto property = le(frames[4].body);
    EXPECT_EQ(recordbuilder::readPlayer(property)["silver"], 2000 - 1500);
    auto in = le(frames[2].body);
    EXPECT_EQ(in.readInt(), 1);
    EXPECT_EQ(in.readInt(), 16);
    // The record: position, template, guid, price, sale kind, stack, stack limit, then the fighter.
    in.readInt();
    in.readInt();
    EXPECT_EQ(in.readString(), "c-0");
    for (int i = 0; i < 4; ++i) in.readInt();
    in.readString();
    for (int i = 0; i < 3; ++i) in.readInt();  // id, appearance, star class
    EXPECT_EQ(in.readInt(), 6) << "30 + 300 from level 4: T(5) + T(6) = 100 + 200";
    in.readInt();  // quality
    EXPECT_EQ(in.readInt(), 30);

    // The 500 copper left do not pay for three units at level 6 (2100): nothing is fed.
    Bytes again;
    putStr(again, "c-0");
    putInt(again, 1);
    putStr(again, "x-2");
    putInt(again, 3);
    const auto refused = exchange(*client, request(5177, again), 1);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].cmd, 4361) << "warning 4, too little copper";
}

TEST_F(CardUpgradeAnswersTest, AdvanceDeflationAndResolveMoveTheCards) {
    auto server = start();
    auto client = connect(*server);
    Bytes g;
    putStr(g, "c-1");
    EXPECT_EQ(exchange(*client, request(5178, g), 1).at(0).cmd, 4404);
    const auto down = exchange(*client, request(5198, g), 2);
    ASSERT_EQ(down.size(), 2u);
    EXPECT_EQ(down[1].cmd, 5219);
    EXPECT_TRUE(le(down[1].body).readBoolean());
    const auto refused = exchange(*client, request(5198, g), 2);
    EXPECT_FALSE(le(refused.at(1).body).readBoolean()) << "quality 0 cannot fall";

    Bytes r;
    putInt(r, 2);
    putStr(r, "c-1");
    putStr(r, "nobody");
    const auto resolved = exchange(*client, request(5162, r), 2);
    ASSERT_EQ(resolved.size(), 2u);
    EXPECT_EQ(resolved[0].cmd, 4405);
    EXPECT_EQ(resolved[1].cmd, 5220);
    EXPECT_FALSE(le(resolved[1].body).readBoolean()) << "one guid was no card of the bag";
    Bytes unknown;
    putStr(unknown, "c-1");
    EXPECT_EQ(exchange(*client, request(5178, unknown), 1).at(0).cmd, 4361) << "resolved: gone";
}

TEST_F(CardUpgradeAnswersTest, AWornCardChangesInItsTeamSlot) {
    auto server = start();
    auto client = connect(*server);
    Bytes g;
    putStr(g, "c-worn");
    const auto down = exchange(*client, request(5198, g), 2);
    ASSERT_EQ(down.size(), 2u);
    EXPECT_EQ(down[0].cmd, 4364) << "the team slots, with the card one step lower";
    EXPECT_EQ(down[1].cmd, 5219);
    EXPECT_TRUE(le(down[1].body).readBoolean());
    EXPECT_FALSE(le(exchange(*client, request(5198, g), 2).at(1).body).readBoolean()) << "it is at quality 0 now";
    EXPECT_EQ(exchange(*client, request(5178, g), 1).at(0).cmd, 4364);
    EXPECT_TRUE(le(exchange(*client, request(5198, g), 2).at(1).body).readBoolean()) << "and back at 1";
    EXPECT_EQ(exchange(*client, request(5177, g), 1).at(0).cmd, 4361) << "only bag cards are levelled here";
}

TEST_F(CardUpgradeAnswersTest, TheBagShowsTheCardsTheWorkshopChanged) {
    auto server = start();
    auto client = connect(*server);
    Bytes b;
    putStr(b, "c-0");
    putInt(b, 3);
    putStr(b, "c-1");
    putInt(b, 1);
    putStr(b, "x-2");
    putInt(b, 2);
    putStr(b, "m-3");  // not a card: neither fed nor taken
    putInt(b, 1);
    ASSERT_EQ(exchange(*client, request(5177, b), 5).size(), 5u);

    // The bag's sort answers with the whole bag, in kind order.
    const auto bag = exchange(*client, request(4465, Bytes{}), 1);
    ASSERT_EQ(bag.size(), 1u);
    ASSERT_EQ(bag[0].cmd, 4401);
    auto in = le(bag[0].body);
    in.readInt();  // size
    in.readInt();  // rows bought
    in.readByte();
    EXPECT_EQ(in.readInt(), 3) << "the fed card left the bag, the material stayed";
    // Each record: kind, position, template, guid, price, sale kind, stack, stack limit, its tail.
    EXPECT_EQ(in.readInt(), 2) << "the material first";
    in.readInt();
    EXPECT_EQ(in.readInt(), 3301);
    EXPECT_EQ(in.readString(), "m-3");
    for (int i = 0; i < 2; ++i) in.readInt();
    EXPECT_EQ(in.readInt(), 2) << "its stack is whole";
    in.readInt();
    EXPECT_EQ(in.readInt(), 16);
    in.readInt();
    in.readInt();
    EXPECT_EQ(in.readString(), "c-0");
    for (int i = 0; i < 4; ++i) in.readInt();
    in.readString();
    for (int i = 0; i < 3; ++i) in.readInt();
    EXPECT_EQ(in.readInt(), 6) << "the levelled card, as the workshop left it";
}

}  // namespace
