// The bag's and the formation's answers as the stand-in keeps them per role:
// an item move is checked against the bag (the guid at the from-place), a
// purchase grows the bag, a sort renumbers it; a swap exchanges two team
// slots' fighters and a sortie moves the flag.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/bytes/ByteArray.h"
#include "platform/codec/Crypto.h"
#include "platform/codec/Json.h"
#include "platform/codec/Zlib.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/net/TcpSocket.h"
#include "tests/support/TempDir.h"
#include "tests/tools/devserver/ClientFrames.h"
#include "tests/tools/devserver/StandInClient.h"
#include "tools/devserver/DevServer.h"
#include "tools/recordbuilder/RecordBuilder.h"

namespace {

using devserver::Bytes;
using devserver_test::Frame;
using devserver_test::le;
using devserver_test::putInt;
using devserver_test::putStr;
using devserver_test::request;

const char* kScenario = R"({
  "game": {
    "4098": [{"cmd": 4099, "fields": [{"bool": true}]}],
    "4111": [{"cmd": 4364, "fields": [{"int32": 2},
              {"teamSlot": {"pos": 1, "fighter": {"guid": "f-1", "id": 1001}, "zhanli": 900, "onboard": true}},
              {"teamSlot": {"pos": 2}}]}]},
  "roleBag": {"size": 40, "bonds": [{"pos": 0, "limitLv": 1}, {"pos": 1, "limitLv": 10}], "items": [
    {"kind": "material", "pos": 3, "id": 1000, "guid": "m-3", "stack": 2, "maxStack": 99},
    {"kind": "equip", "pos": 0, "id": 2001, "guid": "剑-0", "equipPos": 0}]}
})";

class BagAnswersTest : public devserver_test::StandInTest {
protected:
    BagAnswersTest() : StandInTest(kScenario, "bag-answers") {}
    static Bytes move(const std::string& guid, int fPos, int toType, int toPos) {
        Bytes b;
        putStr(b, guid);
        for (int v : {0, fPos, toType, 0, toPos}) putInt(b, v);
        return request(4412, b);
    }
    static Bytes ints(int cmd, std::initializer_list<int> values) {
        Bytes b;
        for (int v : values) putInt(b, v);
        return request(cmd, b);
    }
    // The whole bag 4401: its size, its item count and the first item's guid and position.
    struct Bag {
        int size = 0, count = 0;
        std::string firstGuid;
        int firstPos = -1;
    };
    static Bag bag(const Frame& f) {
        auto in = le(f.body);
        Bag out;
        out.size = in.readInt();
        in.readInt();
        in.readBoolean();
        out.count = in.readInt();
        if (out.count > 0) {
            in.readInt();  // kind
            out.firstPos = in.readInt();
            in.readInt();  // template id
            out.firstGuid = in.readString();
        }
        return out;
    }
    // The role information the set should send: the count and the slots' records.
    static Bytes slots(const std::vector<std::string>& json) {
        platform::ByteArray b;
        b.setEndian(platform::Endian::Little);
        b.writeInt(static_cast<std::int32_t>(json.size()));
        for (const auto& j : json) recordbuilder::writeTeamSlot(b, platform::Json::parse(j));
        return b.bytes();
    }
};

TEST_F(BagAnswersTest, MovesAreCheckedAndPurchasesAndSortsSendTheBag) {
    auto server = start();
    auto client = connect(*server);
    const auto all = exchange(*client, request(4111, {}), 2);
    ASSERT_EQ(all.back().cmd, 4401) << "the bag after the all-data answer";
    EXPECT_EQ(bag(all.back()).size, 40);

    // The sword named at a place that holds the material: nothing moves.
    auto refused = exchange(*client, move("剑-0", 3, 2, 0), 1);
    ASSERT_EQ(refused.at(0).cmd, 4406);
    auto r = le(refused[0].body);
    EXPECT_EQ(r.readString(), "剑-0");
    r.readInt();
    EXPECT_EQ(r.readInt(), 3) << "the reply names the same place twice";

    // Worn: the reply, the item-out push of its bag place and the team slots
    // with the sword on the first slot's fighter (attack 20 up, and its
    // fighting power 8 a point of attack: 160).
    const auto worn = exchange(*client, move("剑-0", 0, 2, 0), 3);
    ASSERT_EQ(worn.size(), 3u);
    EXPECT_EQ(worn[0].cmd, 4406);
    EXPECT_EQ(worn[1].cmd, 4405);
    EXPECT_EQ(worn[2].cmd, 4364);
    EXPECT_EQ(
        worn[2].body,
        slots({R"({"pos": 1, "fighter": {"guid": "f-1", "id": 1001, "minattack": 20}, "zhanli": 1060, "onboard": true,
                         "equips": {"0": {"kind": "equip", "pos": 0, "id": 2001, "guid": "剑-0", "equipPos": 0}}})",
               R"({"pos": 2})"}));

    const auto bought = exchange(*client, ints(4462, {0, 8}), 1);
    EXPECT_EQ(bag(bought.at(0)).size, 48);
    const auto sorted = exchange(*client, request(4465, {}), 1);
    const auto after = bag(sorted.at(0));
    EXPECT_EQ(after.size, 48);
    EXPECT_EQ(after.count, 1) << "the worn sword left the bag";
    EXPECT_EQ(after.firstGuid, "m-3");
    EXPECT_EQ(after.firstPos, 0) << "sorted from position 0";
}

// Taking the sword off puts it on the first free bag place (4406, 4403, 4364);
// into a full bag it is refused with warning 6. A card goes into a bond slot
// and back, each answered with the bond list 5208.
TEST_F(BagAnswersTest, TakeOffsAndBondsMoveItemsBetweenTheBagAndTheTeam) {
    auto server = start();
    auto client = connect(*server);
    exchange(*client, request(4111, {}), 2);
    exchange(*client, move("剑-0", 0, 2, 0), 3);
    Bytes off;
    putStr(off, "剑-0");
    for (int v : {2, 0, 0, 1, 0}) putInt(off, v);
    const auto back = exchange(*client, request(4412, off), 3);
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[0].cmd, 4406);
    ASSERT_EQ(back[1].cmd, 4403);
    auto in = le(back[1].body);
    in.readInt();
    in.readInt();  // kind
    EXPECT_EQ(in.readInt(), 0) << "the first free place";
    EXPECT_EQ(back[2].cmd, 4364);

    const auto list = exchange(*client, request(5207, {}), 1);
    ASSERT_EQ(list.at(0).cmd, 5208);
    EXPECT_EQ(le(list[0].body).readInt(), 2);
}

// A bag of one place that holds a card: the worn sword cannot come off
// (warning 6); the card goes into bond slot 0 and comes back.
const char* kFullBag = R"({
  "game": {
    "4098": [{"cmd": 4099, "fields": [{"bool": true}]}],
    "4111": [{"cmd": 4364, "fields": [{"int32": 1},
              {"teamSlot": {"pos": 1, "fighter": {"guid": "f-1", "id": 1001, "minattack": 100},
                            "equips": {"0": {"kind": "equip", "pos": 0, "id": 2001, "guid": "剑-w", "equipPos": 0}}}}]}]},
  "roleBag": {"size": 1, "bonds": [{"pos": 0, "limitLv": 1}],
              "items": [{"kind": "card", "pos": 0, "id": 3001, "guid": "卡-0", "fighter": {"guid": "f-c", "id": 1001}}]}
})";

class FullBagAnswersTest : public devserver_test::StandInTest {
protected:
    FullBagAnswersTest() : StandInTest(kFullBag, "full-bag-answers") {}
};

TEST_F(FullBagAnswersTest, ATakeOffIntoAFullBagIsRefusedAndABondCardGoesAndComesBack) {
    auto server = start();
    auto client = connect(*server);
    exchange(*client, request(4111, {}), 2);
    Bytes off;
    putStr(off, "剑-w");
    for (int v : {2, 0, 0, 1, 0}) putInt(off, v);
    const auto full = exchange(*client, request(4412, off), 1);
    ASSERT_EQ(full.at(0).cmd, 4361);
    auto w = le(full[0].body);
    w.readInt();
    EXPECT_EQ(w.readInt(), 6) << "warning 6: the bag is full";

    auto bond = [](const std::string& guid, bool put) {
        Bytes b;
        putInt(b, 0);
        putStr(b, guid);
        b.push_back(put ? 1 : 0);
        return request(5209, b);
    };
    const auto put = exchange(*client, bond("卡-0", true), 2);
    ASSERT_EQ(put.size(), 2u);
    EXPECT_EQ(put[0].cmd, 4405);
    ASSERT_EQ(put[1].cmd, 5208);
    auto l = le(put[1].body);
    EXPECT_EQ(l.readInt(), 1);
    l.readInt();
    l.readInt();
    EXPECT_TRUE(l.readBoolean()) << "the slot holds the card";

    const auto out = exchange(*client, bond("卡-0", false), 2);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].cmd, 4403);
    ASSERT_EQ(out[1].cmd, 5208);
    auto e = le(out[1].body);
    e.readInt();
    e.readInt();
    e.readInt();
    EXPECT_FALSE(e.readBoolean());
}

TEST_F(BagAnswersTest, ASwapAndASortieSendTheNewTeamSlots) {
    auto server = start();
    auto client = connect(*server);
    exchange(*client, request(4111, {}), 2);
    const auto swapped = exchange(*client, ints(4368, {0, 1}), 1);
    ASSERT_EQ(swapped.at(0).cmd, 4364);
    EXPECT_EQ(swapped[0].body, slots({R"({"pos": 1, "onboard": true})",
                                      R"({"pos": 2, "fighter": {"guid": "f-1", "id": 1001}, "zhanli": 900})"}))
        << "each slot keeps its position and flags";
    const auto sortie = exchange(*client, ints(4370, {0, 2}), 1);
    EXPECT_EQ(sortie.at(0).body,
              slots({R"({"pos": 1, "onboard": false})",
                     R"({"pos": 2, "fighter": {"guid": "f-1", "id": 1001}, "zhanli": 900, "onboard": true})"}));
}

// A sale of a bag record whose price is no whole number (a hostile state or
// scenario value) is refused with one line and the item stays; the other
// item of the same sale stays too.
class HostilePriceBagTest : public devserver_test::StandInTest {
protected:
    HostilePriceBagTest() : StandInTest(scenario().c_str(), "bag-hostile-price") {}
    static const std::string& scenario() {
        static const std::string text = [] {
            std::string s = kScenario;
            const std::string at = R"("stack": 2, "maxStack": 99})";
            s.replace(s.find(at), at.size(), R"("stack": 2, "maxStack": 99, "price": 5, "priceType": 2},
    {"kind": "material", "pos": 4, "id": 1000, "guid": "m-4", "stack": 1, "maxStack": 99, "price": 12.5, "priceType": 2})");
            return s;
        }();
        return text;
    }
};

TEST_F(HostilePriceBagTest, ASaleOfAPriceWithAFractionIsRefusedAndTheItemsStay) {
    auto server = start();
    auto client = connect(*server);
    Bytes sale;
    putInt(sale, 2);
    putStr(sale, "m-3");
    putStr(sale, "m-4");
    client->writeBytes(request(4408, sale));
    client->flush();
    EXPECT_TRUE(loop.runUntil([&] { return !client->connected(); }, 5000)) << "the sale refused";
    std::ifstream in(dir.path() / "state.json");
    const auto saved = platform::Json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
    EXPECT_NE(platform::Json::dump(saved).find("m-3"), std::string::npos) << "nothing of the sale left the bag";
}

}  // namespace
