// The operations events' answers read back with the client's readers: a
// reward step's currencies and items (a material by its id, an item by its
// own record) in the 5203 the events screen reads, and the claim of that
// step, which puts the items in the role's bag.
#include <gtest/gtest.h>

#include <algorithm>

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/protocols/opActivity/OpActivityProtocols.h"
#include "tests/tools/devserver/StandInClient.h"

namespace {

using devserver::Bytes;
using devserver_test::le;
using devserver_test::putInt;
using devserver_test::request;

const char* kScenario = R"({
  "game": {"4098": [{"cmd": 4099, "fields": [{"bool": true}]}]},
  "opActivity": {"open": [{"income": 6009}], "days": [-1, 6],
                 "events": {"6009": {"name": "累计充值", "content": "充值有礼", "param": 300,
                                     "goals": [{"id": 1, "total": 100, "desc": "累计充值100元宝",
                                                "steps": [{"param": 100, "awards": [
                                                  {"id": -3, "amount": 20},
                                                  {"id": 7101, "amount": 3},
                                                  {"id": 3303, "amount": 1,
                                                   "item": {"kind": "compose", "id": 3303, "stack": 1}}]}]}]}}}
})";

class OpActivityAnswersTest : public devserver_test::StandInTest {
protected:
    OpActivityAnswersTest() : StandInTest(kScenario, "opActivity-answers") {}
    // Reads frames until one of `cmd` comes; every frame read on the way is kept in `seen`.
    devserver_test::Frame until(platform::TcpSocket& client, Bytes out, int cmd) {
        for (int i = 0; i < 8; ++i) {
            for (auto& f : exchange(client, out, 1)) {
                seen.push_back(f.cmd);
                if (f.cmd == cmd) return f;
            }
            out.clear();
        }
        ADD_FAILURE() << "no frame " << cmd;
        return {0, {}};
    }
    std::vector<int> seen;
};

TEST_F(OpActivityAnswersTest, AStepsItemsAreItemRecordsTheEventsScreenReadsAndTheClaimGivesThem) {
    auto server = start();
    auto client = connect(*server);
    Bytes ask;
    putInt(ask, 6009);
    const auto content = until(*client, request(5150, ask), 5203);
    auto in = le(content.body);
    const auto record = opActivity::ReturnOpActivityInfoSrvPtl::parse(in);
    EXPECT_EQ(in.bytesAvailable(), 0u) << "the whole body read";
    ASSERT_EQ(record.recharge.infos.size(), 1u);
    ASSERT_EQ(record.recharge.infos[0].award.size(), 1u);
    const auto& step = record.recharge.infos[0].award[0];
    EXPECT_EQ(step.state, opActivity::AwardState::CLAIMABLE);
    ASSERT_TRUE(step.awards);
    EXPECT_EQ(step.awards->gold, 20);
    ASSERT_EQ(step.awards->itemAwards.size(), 2u);
    EXPECT_EQ(step.awards->itemAwards[0]->ItemID(), 7101);
    EXPECT_EQ(step.awards->itemAwards[0]->Stack(), 3) << "the amount is the item's count";
    EXPECT_EQ(step.awards->itemAwards[1]->ItemID(), 3303);
    EXPECT_EQ(step.awards->itemAwards[1]->Type(), 19) << "an item of its own record";

    Bytes claim;
    putInt(claim, 6009);
    putInt(claim, 1);
    putInt(claim, 100);
    const auto granted = until(*client, request(5152, claim), 5156);
    auto result = le(granted.body);
    EXPECT_EQ(result.readInt(), 6009);
    EXPECT_EQ(result.readInt(), 1);
    EXPECT_TRUE(result.readBoolean()) << "granted";
    EXPECT_NE(std::find(seen.begin(), seen.end(), 4403), seen.end()) << "the items go to the bag";
}

}  // namespace
