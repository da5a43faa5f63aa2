// The guild raid and the guild war as the stand-in keeps them: every guild
// has a raid of its own (a guild of the scenario starts as the scenario has
// it); a raid fight is the role's team against the section's monsters of the
// tables, whose damage stays on them, and the fight that fells them pays the
// section's rewards and makes the next section current; a fight without
// challenges left or at a refused point is refused with 5242; the reset of a
// passed chapter takes its cost in gold; the raids outlive the stand-in in its
// state file; the war starts before its sign-up and refuses a sign-up then.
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

// 秋原 of the formation fells 山贼 and 影傀 (the tables' monsters of
// sections 101 and 102) in one fight.
const char* kScenario = R"({
  "game": {
    "4098": [{"cmd": 4099, "fields": [{"bool": true}]}],
    "4111": [{"cmd": 4352, "compress": true, "fields": [{"player": {"name": "秋水客.s1", "guid": "g-7",
             "gold": 160, "silver": 12000, "vigour": 10, "maxVigour": 100, "level": 40,
             "exp": 0, "maxExp": 5000}}]},
             {"cmd": 4364, "fields": [{"int32": 1}, {"teamSlot": {"pos": 1, "fighter": {"guid": "f-1", "id": 1001,
              "name": "秋原", "level": 12, "hp": 1200, "maxHp": 1200, "minattack": 150, "defense": 90,
              "speed": 100}}}]}]},
  "guild": {"players": {"qiushui": {"guid": "g-7", "name": "秋水客"}}, "createGold": 0,
            "guilds": [{"guid": "gd-old", "name": "老松会", "state": 0, "level": 3,
                        "members": [{"guid": "g-30001", "name": "松间客", "post": 1}]}]},
  "guildRaid": {"battle": "battles/campaign_won.json", "refused": {"203": 7},
                "chapters": [{"id": 1, "points": [101, 102], "hp": 1000, "count": 2},
                             {"id": 2, "points": [203], "hp": 1000, "count": 3},
                             {"id": 3, "points": [301], "pass": true, "resetCost": 150}]},
  "guildWar": {"stagesS": [3600, 3600, 3600], "ownName": "秋水客",
               "opponent": {"guid": "g-8", "name": "风过林"}, "mate": {"guildGuid": "gd-old"}, "stranger": {},
               "guildRank": [{"guid": "gd-top", "name": "云舟堂", "score": 900},
                             {"guid": "gd-old", "name": "老松会", "score": 500}],
               "worldRank": [{"guid": "g-30001", "name": "松间客", "score": 90},
                             {"guid": "g-8", "name": "风过林", "score": 0}]}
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
    struct Chapter {
        int section = 0;
        std::vector<int> total, left;
        bool operator==(const Chapter&) const = default;
    };
    // The current section and its monsters' hit points of a 5244.
    static Chapter current(const Frame& f) {
        auto in = le(f.body);
        in.readInt();
        if (in.readBoolean()) return {};
        in.readBoolean();
        Chapter c;
        c.section = in.readInt();
        for (int n = in.readInt(); n > 0; --n) {
            c.total.push_back(in.readInt());
            c.left.push_back(in.readInt());
        }
        return c;
    }
    // Whether each chapter of a 5170 is passed.
    static std::vector<bool> passed(const Frame& f) {
        auto in = le(f.body);
        std::vector<bool> out;
        for (int n = in.readInt(); n > 0; --n) {
            in.readInt();
            in.readInt();
            in.readInt();
            in.readBoolean();
            out.push_back(in.readBoolean());
        }
        return out;
    }
};

TEST_F(GuildRaidAnswersTest, EachGuildFightsItsOwnRaidAndAFelledSectionPaysItsRewards) {
    {
        auto server = start();
        auto client = connect(*server);
        exchange(*client, request(4111, {}), 2);
        EXPECT_EQ(passed(exchange(*client, request(5169, {}), 1).at(0)), (std::vector<bool>{false, false, false}))
            << "a role in no guild: a raid of its own from the first sections";

        Bytes apply;
        putStr(apply, "gd-old");
        ASSERT_EQ(ids(exchange(*client, request(7035, apply), 2)), (std::vector<int>{7048, 7050}));
        EXPECT_EQ(passed(exchange(*client, request(5169, {}), 1).at(0)), (std::vector<bool>{false, false, true}))
            << "the scenario's guild, as the scenario has it";
        const Chapter fresh{101, {800, 900}, {800, 900}};
        ASSERT_EQ(current(exchange(*client, withId(5243, 1), 1).at(0)), fresh) << "山贼 and 影傀 of the tables";

        // The fight fells both: section 101's 200 copper in the award and on the
        // role, its two 洗练石 into the bag, and the next section current.
        const auto fought = exchange(*client, withId(5241, 101), 4);
        ASSERT_EQ(ids(fought), (std::vector<int>{4391, 4387, 4403, 4352}));
        auto award = le(fought[0].body);
        ASSERT_EQ(award.readInt(), 1);
        EXPECT_EQ(award.readInt(), -2);
        EXPECT_EQ(award.readInt(), 200);
        auto role = le(fought[3].body);
        EXPECT_EQ(recordbuilder::readPlayer(role)["silver"].get<int>(), 12200);
        EXPECT_EQ(current(exchange(*client, withId(5243, 1), 1).at(0)), (Chapter{102, {800, 900}, {800, 900}}));

        auto why = [&](int point) {
            const auto refused = exchange(*client, withId(5241, point), 1);
            EXPECT_EQ(ids(refused), (std::vector<int>{5242}));
            auto in = le(refused.at(0).body);
            EXPECT_EQ(in.readInt(), point);
            return in.readInt();
        };
        EXPECT_EQ(why(101), 2002) << "no longer the current section";
        EXPECT_EQ(why(203), 7) << "the scenario's refusal";

        const auto reset = exchange(*client, withId(5245, 3), 2);
        ASSERT_EQ(ids(reset), (std::vector<int>{4352, 5170}));
        auto paid = le(reset[0].body);
        EXPECT_EQ(recordbuilder::readPlayer(paid)["gold"].get<int>(), 10);
        EXPECT_EQ(passed(reset[1]), (std::vector<bool>{false, false, false}));
        EXPECT_EQ(current(exchange(*client, withId(5243, 3), 1).at(0)).section, 301);
    }
    auto server = start();
    auto client = connect(*server);
    EXPECT_EQ(current(exchange(*client, withId(5243, 1), 1).at(0)).section, 102) << "kept across a restart";
}

// A team too weak to fell the monsters leaves its damage on them, is paid
// nothing and moves no section.
class WeakTeamRaidTest : public devserver_test::StandInTest {
protected:
    WeakTeamRaidTest() : StandInTest(weak().c_str(), "guild-raid-weak") {}
    static const std::string& weak() {
        static const std::string text = [] {
            std::string s = kScenario;
            const std::string strong = R"("hp": 1200, "maxHp": 1200)";
            s.replace(s.find(strong), strong.size(), R"("hp": 300, "maxHp": 300)");
            return s;
        }();
        return text;
    }
};

TEST_F(WeakTeamRaidTest, DamageStaysOnTheMonstersUntilTheyFall) {
    auto server = start();
    auto client = connect(*server);
    exchange(*client, request(4111, {}), 2);
    Bytes point;
    putInt(point, 101);
    const auto fought = exchange(*client, request(5241, point), 2);
    ASSERT_EQ(fought.at(0).cmd, 4391);
    auto award = le(fought[0].body);
    EXPECT_EQ(award.readInt(), 0) << "no reward";
    Bytes chapter;
    putInt(chapter, 1);
    auto in = le(exchange(*client, request(5243, chapter), 1).at(0).body);
    in.readInt();
    in.readBoolean();
    in.readBoolean();
    EXPECT_EQ(in.readInt(), 101) << "still the current section";
    ASSERT_EQ(in.readInt(), 2);
    EXPECT_EQ(in.readInt(), 800);
    EXPECT_EQ(in.readInt(), 0) << "山贼 fell";
    EXPECT_EQ(in.readInt(), 900);
    const int left = in.readInt();
    EXPECT_GT(left, 0);
    EXPECT_LT(left, 900) << "影傀 keeps the damage";
    in.readBoolean();
    EXPECT_EQ(in.readInt(), 1) << "one challenge used";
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

// Each rank list names its own entry: the guild list the role's guild at its
// place, the world list the role himself, after every player of an equal or
// higher score (0 before he has fought).
TEST_F(GuildRaidAnswersTest, TheWarsRankListsCarryTheRolesGuildAndTheRoleAsTheirOwnEntries) {
    auto server = start();
    auto client = connect(*server);
    auto in = le(exchange(*client, request(5255, {}), 1).at(0).body);
    EXPECT_EQ(in.readInt(), 0) << "before the sign-up";
    for (int i = 0; i < 3; ++i) in.readInt();
    ASSERT_FALSE(in.readBoolean()) << "not signed up: no fighters follow";
    ASSERT_EQ(in.readInt(), 2) << "the guild list and the world list";
    struct Own {
        std::string guid, name;
        int score, rank;
        bool operator==(const Own&) const = default;
    };
    const std::vector<Own> want = {{"gd-old", "老松会", 500, 1}, {"g-7", "秋水客", 0, 2}};
    for (int type = 0; type < 2; ++type) {
        EXPECT_EQ(in.readInt(), type);
        ASSERT_TRUE(in.readBoolean()) << "list " << type << " has its own entry";
        Own own;
        own.guid = in.readString();
        own.name = in.readString();
        in.readInt();
        in.readInt();
        own.score = in.readInt();
        own.rank = in.readInt();
        EXPECT_EQ(own, want[static_cast<std::size_t>(type)]) << "list " << type;
        for (int n = in.readInt(); n > 0; --n) {
            in.readString();
            in.readString();
            for (int k = 0; k < 4; ++k) in.readInt();
        }
    }
    EXPECT_EQ(in.bytesAvailable(), 16u) << "the totals follow the lists";
}

}  // namespace
