// The role's values as the stand-in keeps them: a won fight brings its award
// and costs the stage's vigour, the property push follows and a level-up comes
// when the experience reaches the level's; a refused fight (by the scenario or
// for want of vigour) uses no attempt; the values outlive the stand-in in its
// state file.
#include <gtest/gtest.h>

#include <map>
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

// The sample role 秋水客 at level 12, 100 experience short of level 13, with
// 10 vigour: one fight of 6 vigour, then too little for a second.
const char* kScenario = R"({
  "game": {
    "4098": [{"cmd": 4099, "fields": [{"bool": true}]}],
    "4111": [{"cmd": 4352, "compress": true, "fields": [{"player": {"name": "秋水客.s1", "guid": "g-7",
             "vip": 2, "gold": 500, "silver": 12000, "vigour": 10, "maxVigour": 100, "level": 12,
             "exp": 4900, "maxExp": 5000, "jingjie": 3}}]}]},
  "roles": {"levels": [100, 300, 600, 1000, 1500, 2100, 2800, 3400, 3900, 4300, 4700, 5000, 6000]},
  "campaign": {"normal": {"1": [101, 102, 103]}, "limits": {"101": 5, "102": 5, "103": 5}, "vigourCost": 6},
  "battles": {"4849": {"key": {"name": "stage", "read": ["int32"]}, "default": "battles/campaign_won.json",
                       "by": {"103": {"refuse": 0, "reason": 7}}},
              "4522": {"key": {"name": "opponent", "read": ["string", "skip:int32"]},
                       "default": "battles/arena_won.json"}}
})";

class RoleAnswersTest : public devserver_test::StandInTest {
protected:
    RoleAnswersTest() : StandInTest(kScenario, "role-answers") {}

    static Bytes stage(int cmd, int id) {
        Bytes b;
        putInt(b, id);
        return request(cmd, b);
    }

    static platform::JsonValue player(const Frame& f) {
        auto in = le(f.body);
        return recordbuilder::readPlayer(in);
    }

    static std::vector<int> ids(const std::vector<Frame>& frames) {
        std::vector<int> out;
        for (const auto& f : frames) out.push_back(f.cmd);
        return out;
    }

    // The attempts the stage has used today (5221 -> 5196).
    int attemptsUsed(platform::TcpSocket& client, int id) {
        const auto frames = exchange(client, stage(5221, id), 1);
        auto in = le(frames.at(0).body);
        EXPECT_EQ(in.readInt(), id);
        return in.readInt();
    }

private:
};

TEST_F(RoleAnswersTest, AWonFightBringsItsAwardCostsItsVigourAndLevelsTheRoleUp) {
    auto server = start();
    auto client = connect(*server);
    const auto all = exchange(*client, request(4111, {}), 1);
    ASSERT_EQ(all.at(0).cmd, 4352);
    EXPECT_EQ(player(all[0])["silver"], 12000);

    // The won fight's award (+120 experience, +500 copper, +5 gold) and the
    // stage's 6 vigour: 4900 + 120 crosses level 12's 5000.
    const auto fight = exchange(*client, stage(4849, 101), 4);
    ASSERT_EQ(ids(fight), (std::vector<int>{4391, 4387, 4352, 4382}));
    const auto p = player(fight[2]);
    EXPECT_EQ(p["name"], "秋水客.s1");
    EXPECT_EQ(p["vip"], 2);
    EXPECT_EQ(p["jingjie"], 3);
    EXPECT_EQ(p["silver"], 12500);
    EXPECT_EQ(p["gold"], 505);
    EXPECT_EQ(p["vigour"], 4);
    EXPECT_EQ(p["level"], 13);
    EXPECT_EQ(p["exp"], 20);
    EXPECT_EQ(p["maxExp"], 6000);
    auto up = le(fight[3].body);
    EXPECT_EQ(up.readInt(), 13);
    EXPECT_EQ(up.readUTFBytes(static_cast<std::size_t>(up.readInt())), "20");
    EXPECT_EQ(up.readUTFBytes(static_cast<std::size_t>(up.readInt())), "6000");
    EXPECT_EQ(attemptsUsed(*client, 101), 1);

    // The next all-data answer carries the values, not the scripted ones.
    const auto again = exchange(*client, request(4111, {}), 1);
    EXPECT_EQ(player(again.at(0))["level"], 13);
    EXPECT_EQ(player(again.at(0))["silver"], 12500);
}

// A won arena challenge pays what its award lists: copper and emblems.
TEST_F(RoleAnswersTest, AWonArenaChallengePaysItsCopperAndEmblems) {
    auto server = start();
    auto client = connect(*server);
    Bytes b;
    putStr(b, "g-ar-13");
    putInt(b, 13);
    const auto fight = exchange(*client, request(4522, b), 3);
    ASSERT_EQ(ids(fight), (std::vector<int>{4391, 4387, 4352}));
    const auto p = player(fight[2]);
    EXPECT_EQ(p["silver"], 12000 + 800);
    EXPECT_EQ(p["muyehuiji"], 20) << "the award's 20 emblems (-15)";
}

TEST_F(RoleAnswersTest, ARefusedFightUsesNoAttemptAndChangesNoValue) {
    auto server = start();
    auto client = connect(*server);
    exchange(*client, request(4111, {}), 1);

    // Refused by the scenario (stage 103), then, after one fight, for want of
    // vigour (4 left of the 6 a fight costs): the refusal and the warning
    // 体力不足 (7), no attempt used, no property push.
    struct Case {
        int stage;
        int before;  // fights of stage 101 before this one
    };
    for (const Case c : {Case{103, 0}, Case{102, 1}}) {
        SCOPED_TRACE(c.stage);
        if (c.before > 0) exchange(*client, stage(4849, 101), 4);
        const auto refused = exchange(*client, stage(4849, c.stage), 2);
        ASSERT_EQ(ids(refused), (std::vector<int>{4572, 4361}));
        auto box = le(refused[1].body);
        EXPECT_EQ(box.readInt(), 1);  // a warning
        EXPECT_EQ(box.readInt(), 7);
        EXPECT_EQ(attemptsUsed(*client, c.stage), 0);
    }
    const auto all = exchange(*client, request(4111, {}), 1);
    EXPECT_EQ(player(all.at(0))["vigour"], 4);
}

TEST_F(RoleAnswersTest, TheValuesOutliveTheStandIn) {
    {
        auto server = start();
        auto client = connect(*server);
        exchange(*client, stage(4849, 101), 4);
    }
    auto server = start();
    auto client = connect(*server);
    const auto all = exchange(*client, request(4111, {}), 1);
    const auto p = player(all.at(0));
    EXPECT_EQ(p["level"], 13);
    EXPECT_EQ(p["exp"], 20);
    EXPECT_EQ(p["silver"], 12500);
    EXPECT_EQ(p["vigour"], 4);
}

}  // namespace
