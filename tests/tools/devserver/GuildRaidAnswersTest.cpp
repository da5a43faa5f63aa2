// The guild raid and the guild war as the stand-in keeps them: a raid fight
// is answered with its battle and takes its damage off the section, a fight
// without challenges left or at a refused point is refused with 5242, the
// reset of a passed chapter takes its cost in gold, and the raid outlives
// the stand-in in its state file; the war starts before its sign-up and
// refuses a sign-up then.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/bytes/ByteArray.h"
#include "tests/tools/devserver/ClientFrames.h"
#include "tests/tools/devserver/StandInClient.h"
#include "tools/devserver/DevServer.h"
#include "tools/recordbuilder/RecordBuilder.h"

namespace {

using devserver::Bytes;
using devserver_test::Frame;
using devserver_test::le;
using devserver_test::putInt;
using devserver_test::request;

const char* kScenario = R"({
  "game": {
    "4098": [{"cmd": 4099, "fields": [{"bool": true}]}],
    "4111": [{"cmd": 4352, "compress": true, "fields": [{"player": {"name": "秋水客.s1", "guid": "g-7",
             "gold": 160, "silver": 12000, "vigour": 10, "maxVigour": 100, "level": 40,
             "exp": 0, "maxExp": 5000}}]}]},
  "guild": {"players": {"qiushui": {"guid": "g-7", "name": "秋水客"}}},
  "guildRaid": {"damage": 600, "battle": "battles/campaign_won.json", "refused": {"203": 7},
                "chapters": [{"id": 1, "points": [101, 102], "hp": 1000, "count": 2},
                             {"id": 2, "points": [203], "hp": 1000, "count": 3},
                             {"id": 3, "points": [301], "pass": true, "resetCost": 150}]},
  "guildWar": {"stagesS": [3600, 3600, 3600],
               "opponent": {"guid": "g-8", "name": "风过林"}, "mate": {}, "stranger": {}}
})";

class GuildRaidAnswersTest : public devserver_test::StandInTest {
protected:
    GuildRaidAnswersTest() : StandInTest(kScenario, "guild-raid-answers") {}
    static Bytes withId(int cmd, int id) {
        Bytes b;
        putInt(b, id);
        return request(cmd, b);
    }
    static std::vector<int> ids(const std::vector<Frame>& frames) {
        std::vector<int> out;
        for (const auto& f : frames) out.push_back(f.cmd);
        return out;
    }
    // The current section and hit points left of a 5244.
    static std::pair<int, int> current(const Frame& f) {
        auto in = le(f.body);
        in.readInt();
        if (in.readBoolean()) return {0, 0};
        in.readBoolean();
        const int section = in.readInt();
        in.readInt();
        in.readInt();
        return {section, in.readInt()};
    }
};

TEST_F(GuildRaidAnswersTest, FightsWearSectionsDownRefusalsComeAs5242AndTheResetCostsGold) {
    {
        auto server = start();
        auto client = connect(*server);
        exchange(*client, request(4111, {}), 1);
        ASSERT_EQ(current(exchange(*client, withId(5243, 1), 1).at(0)), (std::pair<int, int>{101, 1000}));
        const auto fought = exchange(*client, withId(5241, 101), 2);
        ASSERT_EQ(ids(fought).size(), 2u) << "the award and the record";
        EXPECT_NE(fought[1].cmd, 5242);
        EXPECT_EQ(current(exchange(*client, withId(5243, 1), 1).at(0)), (std::pair<int, int>{101, 400}));
        exchange(*client, withId(5241, 101), 2);
        EXPECT_EQ(current(exchange(*client, withId(5243, 1), 1).at(0)), (std::pair<int, int>{102, 1000}))
            << "the fallen section makes the next current";

        auto why = [&](int point) {
            const auto refused = exchange(*client, withId(5241, point), 1);
            EXPECT_EQ(ids(refused), (std::vector<int>{5242}));
            auto in = le(refused.at(0).body);
            EXPECT_EQ(in.readInt(), point);
            return in.readInt();
        };
        EXPECT_EQ(why(102), 253) << "no challenges left";
        EXPECT_EQ(why(203), 7) << "the scenario's refusal";

        const auto reset = exchange(*client, withId(5245, 3), 2);
        ASSERT_EQ(ids(reset), (std::vector<int>{4352, 5170}));
        auto role = le(reset[0].body);
        EXPECT_EQ(recordbuilder::readPlayer(role)["gold"].get<int>(), 10);
        EXPECT_EQ(current(exchange(*client, withId(5243, 3), 1).at(0)), (std::pair<int, int>{301, 1000}));
        // The gold is gone for a second reset (the chapter is no longer passed either).
    }
    auto server = start();
    auto client = connect(*server);
    EXPECT_EQ(current(exchange(*client, withId(5243, 1), 1).at(0)), (std::pair<int, int>{102, 1000}))
        << "kept across a restart";
}

TEST_F(GuildRaidAnswersTest, TheWarStartsBeforeItsSignUpWithItsBoundariesOnTheStandInsClock) {
    auto server = start();
    auto client = connect(*server);
    const auto state = exchange(*client, request(5255, {}), 1);
    ASSERT_EQ(ids(state), (std::vector<int>{5250}));
    auto in = le(state[0].body);
    EXPECT_EQ(in.readInt(), 0) << "before the sign-up";
    const int start = in.readInt(), end = in.readInt(), endWar = in.readInt();
    EXPECT_EQ(end - start, 3600);
    EXPECT_EQ(endWar - end, 3600);
    EXPECT_EQ(ids(exchange(*client, request(5246, {}), 1)), (std::vector<int>{4361})) << "no sign-up yet";
    auto past = le(exchange(*client, request(5248, {}), 1).at(0).body);
    EXPECT_EQ(past.readInt(), 0) << "no reports before the war is over";
}

}  // namespace
