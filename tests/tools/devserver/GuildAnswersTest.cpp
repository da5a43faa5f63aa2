// The guild as the stand-in keeps it: founding takes 500 gold (warning 5 and
// nothing founded when short) and answers with the membership, the paid
// sign-in takes its tier's gold once a day, and the guild, its members and the
// day's sign-in outlive the stand-in in its state file.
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
using devserver_test::putStr;
using devserver_test::request;

const char* kScenario = R"({
  "game": {
    "4098": [{"cmd": 4099, "fields": [{"bool": true}]}],
    "4111": [{"cmd": 4352, "compress": true, "fields": [{"player": {"name": "秋水客.s1", "guid": "g-7",
             "gold": 599, "silver": 12000, "vigour": 10, "maxVigour": 100, "level": 40,
             "exp": 0, "maxExp": 5000}}]}]},
  "guild": {"players": {"qiushui": {"guid": "g-7"}}, "signIn": [0, 100, 20],
            "applicant": {"guid": "g-9", "name": "林下风", "appr": 10002, "level": 34, "fighting": 31200},
            "guilds": []}
})";

class GuildAnswersTest : public devserver_test::StandInTest {
public:
    GuildAnswersTest() : StandInTest(kScenario, "guild-answers") {}

    static Bytes found(const std::string& name) {
        Bytes b;
        putStr(b, name);
        putInt(b, 3);
        return request(7026, b);
    }
    static Bytes signIn(int type) {
        Bytes b;
        putInt(b, type);
        return request(5256, b);
    }
    static std::vector<int> ids(const std::vector<Frame>& frames) {
        std::vector<int> out;
        for (const auto& f : frames) out.push_back(f.cmd);
        return out;
    }
    static std::int64_t gold(const Frame& property) {
        auto in = le(property.body);
        return recordbuilder::readPlayer(in)["gold"].get<std::int64_t>();
    }
    // The guild's name and the player's post of a 7050.
    static std::pair<std::string, int> membership(const Frame& f) {
        auto in = le(f.body);
        in.readString();
        const std::string name = in.readString();
        return {name, in.readInt()};
    }
};

TEST_F(GuildAnswersTest, FoundingTakes500GoldTheSignInItsTiersGoldAndBothOutliveTheStandIn) {
    {
        auto server = start();
        auto client = connect(*server);
        ASSERT_EQ(gold(exchange(*client, request(4111, {}), 1).at(0)), 599);
        const auto founded = exchange(*client, found("松风堂"), 2);
        ASSERT_EQ(ids(founded), (std::vector<int>{4352, 7050}));
        EXPECT_EQ(gold(founded[0]), 99);
        EXPECT_EQ(membership(founded[1]), (std::pair<std::string, int>{"松风堂", 1})) << "the founder leads";
        EXPECT_EQ(ids(exchange(*client, found("又一个"), 1)), (std::vector<int>{4361})) << "one guild a role";

        // 99 gold: the advanced tier (100) is refused, the middle one (20) taken.
        const auto refused = exchange(*client, signIn(1), 1);
        ASSERT_EQ(ids(refused), (std::vector<int>{4361}));
        auto box = le(refused[0].body);
        EXPECT_EQ(box.readInt(), 1);
        EXPECT_EQ(box.readInt(), 5);
        const auto signedIn = exchange(*client, signIn(2), 3);
        ASSERT_EQ(ids(signedIn), (std::vector<int>{4352, 5257, 7050}));
        EXPECT_EQ(gold(signedIn[0]), 79);
        const auto again = exchange(*client, signIn(0), 1);
        ASSERT_EQ(ids(again), (std::vector<int>{4361})) << "once a day";
        auto refusal = le(again[0].body);
        EXPECT_EQ(refusal.readInt(), 1);
        EXPECT_EQ(refusal.readInt(), 2005) << "the guild's refusal";

        // The scenario's applicant applied to the new guild.
        auto applies = le(exchange(*client, request(7033, {}), 1).at(0).body);
        EXPECT_EQ(applies.readInt(), 1);
        EXPECT_EQ(applies.readString(), "g-9");
    }
    auto server = start();
    auto client = connect(*server);
    // The all-data answer: the role's values, what the other sets add, the membership and today's sign-in.
    const auto again = exchange(*client, request(4111, {}), 5);
    auto of = [&](int cmd) -> const Frame* {
        for (const auto& f : again)
            if (f.cmd == cmd) return &f;
        return nullptr;
    };
    ASSERT_TRUE(of(4352) && of(7050) && of(5257)) << ::testing::PrintToString(ids(again));
    EXPECT_EQ(gold(*of(4352)), 79);
    EXPECT_EQ(membership(*of(7050)).first, "松风堂");
    auto sign = le(of(5257)->body);
    EXPECT_TRUE(sign.readBoolean()) << "signed in today";
}

// A sample account that the scenario puts in a guild starts as its member:
// its membership comes with the all-data answer.
const char* kMemberScenario = R"({
  "game": {"4098": [{"cmd": 4099, "fields": [{"bool": true}]}],
           "4111": [{"cmd": 4352, "fields": [{"player": {"name": "秋水客.s1", "guid": "g-7", "gold": 10,
                     "silver": 0, "level": 40, "exp": 0, "maxExp": 5000}}]}]},
  "guild": {"players": {"qiushui": {"guid": "g-7", "guild": "gd-1", "post": 2}},
            "guilds": [{"guid": "gd-1", "name": "河滩会", "appr": 2, "level": 3, "exp": 100, "state": 1, "limit": 20,
                        "members": [{"guid": "g-30", "name": "河口人", "appr": 10003, "level": 50, "post": 1}]}]}
})";

class GuildMemberTest : public devserver_test::StandInTest {
protected:
    GuildMemberTest() : StandInTest(kMemberScenario, "guild-member") {}
};

TEST_F(GuildMemberTest, AnAccountTheScenarioPutsInAGuildStartsAsItsMember) {
    auto server = start();
    auto client = connect(*server);
    const auto all = exchange(*client, request(4111, {}), 3);
    const Frame* membership = nullptr;
    for (const auto& f : all)
        if (f.cmd == 7050) membership = &f;
    ASSERT_NE(membership, nullptr) << ::testing::PrintToString(GuildAnswersTest::ids(all));
    EXPECT_EQ(GuildAnswersTest::membership(*membership), (std::pair<std::string, int>{"河滩会", 2}));
}

}  // namespace
