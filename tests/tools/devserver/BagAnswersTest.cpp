// The bag's and the formation's answers as the stand-in keeps them per role:
// an item move is checked against the bag (the guid at the from-place), a
// purchase grows the bag, a sort renumbers it; a swap exchanges two team
// slots' fighters and a sortie moves the flag.
#include <gtest/gtest.h>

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
  "roleBag": {"size": 40, "items": [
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

    // Worn: the reply and the item-out push of its bag place.
    const auto worn = exchange(*client, move("剑-0", 0, 2, 0), 2);
    ASSERT_EQ(worn.size(), 2u);
    EXPECT_EQ(worn[0].cmd, 4406);
    EXPECT_EQ(worn[1].cmd, 4405);

    const auto bought = exchange(*client, ints(4462, {0, 8}), 1);
    EXPECT_EQ(bag(bought.at(0)).size, 48);
    const auto sorted = exchange(*client, request(4465, {}), 1);
    const auto after = bag(sorted.at(0));
    EXPECT_EQ(after.size, 48);
    EXPECT_EQ(after.count, 1) << "the worn sword left the bag";
    EXPECT_EQ(after.firstGuid, "m-3");
    EXPECT_EQ(after.firstPos, 0) << "sorted from position 0";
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

}  // namespace
