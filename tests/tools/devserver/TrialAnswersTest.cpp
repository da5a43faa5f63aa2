// The trial land's answers as the stand-in keeps them per role: the state
// with the attempts left, a refused stage fight that uses none, and the dragon
// hole's game (a won round adding its value, a lost one with its price, the
// reversal paid in gold, the leave counting one game less and the box played),
// which the state file brings back after a restart.
#include <gtest/gtest.h>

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

// The numbers depend on each other. The 20 gold pay for one reversal at 15 and leave 5, too little
// for a refresh at 30, and no free refresh is given. The outcomes are used in order, 0 for a won
// round and 1 for a lost one, against round values of 20, 40 and 60. Battle 5260 has just a
// refusing default, so no stage fight can succeed here.
const char* kScenario = R"({
  "game": {"4098": [{"cmd": 4099, "fields": [{"bool": true}]}],
           "4111": [{"cmd": 4352, "compress": true, "fields": [{"player": {"name": "林下客.s1", "guid": "g-9",
                     "gold": 20, "silver": 5000, "vigour": 10, "maxVigour": 100, "level": 40, "exp": 0,
                     "maxExp": 100}}]}]},
  "trial": {"vigour": 5,
            "mountain": [{"type": 1, "monster": 22, "days": [1], "attempts": 2,
                          "difficulties": [{"id": 1101, "level": 20}]}],
            "forest": [],
            "dragon": {"games": 2, "refreshes": 0, "refreshPrice": 30, "rounds": 3, "reversePrice": 15,
                       "outcomes": [0, 1, 0],
                       "boxes": [{"type": 0, "value": 120, "rounds": [20, 40, 60]}]}},
  "battles": {"5260": {"key": {"name": "place,stage,difficulty", "read": ["int32", "int32", "int32"]},
                       "default": {"refuse": 23}}}
})";

// Gives the first frame with that command, or null if there is none. The pointer leads into the
// caller's vector, so the vector must be kept in a variable for as long as the frame is used.
const Frame* find(const std::vector<Frame>& frames, int cmd) {
    for (const auto& f : frames)
        if (f.cmd == cmd) return &f;
    return nullptr;
}

// The -1 stands for an entry that was not in the body, so a missing place is not mistaken for one
// with no attempts or games left.
struct Park {
    int attempts = -1, games = -1;
    std::vector<int> boxStates;
};
// Walks the whole 5259 body, although it keeps just three things from it. Entries carry no length
// to skip by, so each unused int still has to be read, or the following fields would be taken from
// the wrong place.
Park parkOf(const Frame& f) {
    auto in = le(f.body);
    Park p;
    const int n = in.readInt();
    for (int e = 0; e < n; ++e) {
        const int kind = in.readInt();
        // Kind 3, the dragon hole, has its own layout: the games left, three ints, then the boxes,
        // each with its state as the second int and a counted list of rounds at the end. The other
        // kinds hold a list of stages.
        if (kind == 3) {
            p.games = in.readInt();
            in.readInt();
            in.readInt();
            in.readInt();
            const int boxes = in.readInt();
            for (int b = 0; b < boxes; ++b) {
                in.readInt();
                p.boxStates.push_back(in.readInt());
                in.readInt();
                const int rounds = in.readInt();
                for (int r = 0; r < rounds; ++r) in.readInt();
            }
            continue;
        }
        in.readInt();  // tili
        const int stages = in.readInt();
        for (int s = 0; s < stages; ++s) {
            in.readInt();
            in.readInt();
            const int days = in.readInt();
            for (int d = 0; d < days; ++d) in.readInt();
            // Each piece is three ints. The attempts left come after this list, so its count
            // decides where they are found.
            const int pieces = in.readInt();
            for (int k = 0; k < pieces; ++k) {
                in.readInt();
                in.readInt();
                in.readInt();
            }
            const int left = in.readInt();
            // Kind 1 is the mountain. Its first stage alone is kept, so a fight elsewhere does not
            // show in attempts.
            if (kind == 1 && s == 0) p.attempts = left;
        }
    }
    return p;
}

// In win, 0 means the round was won and 1 that it was lost. Gestures in mine and theirs are 0 for
// paper, 1 for scissors and 2 for rock.
struct Result {
    int mine, theirs, win, cycle, value, total;
    bool revert;
    int cost;
};
Result resultOf(const Frame& f) {
    auto in = le(f.body);
    Result r{};
    r.mine = in.readInt();
    r.theirs = in.readInt();
    r.win = in.readInt();
    r.cycle = in.readInt();
    r.value = in.readInt();
    r.total = in.readInt();
    in.readInt();
    r.revert = in.readByte() != 0;
    // The price of a reversal follows in the body when the round was not won. For a won round
    // nothing is read and the cost stays 0.
    r.cost = r.win != 0 ? in.readInt() : 0;
    return r;
}

// The body is the box and then the gesture, both as ints; swapping them would throw another
// gesture at another box.
Bytes throwOf(int box, int gesture) {
    Bytes b;
    putInt(b, box);
    putInt(b, gesture);
    return request(5262, b);
}

class TrialAnswersTest : public devserver_test::StandInTest {
protected:
    TrialAnswersTest() : StandInTest(kScenario, "trial-answers") {}
};

TEST_F(TrialAnswersTest, ARefusedFightUsesNoAttemptAndADragonGameIsKept) {
    {
        auto server = start();
        auto client = connect(*server);
        exchange(*client, request(4111, {}), 1);
        auto state = exchange(*client, request(5258, {}), 1);
        ASSERT_TRUE(find(state, 5259));
        EXPECT_EQ(parkOf(*find(state, 5259)).attempts, 2);
        Bytes fight;
        // Place, stage and difficulty, in the order in which the scenario's battle key reads its
        // three ints.
        for (int v : {1, 1, 1101}) putInt(fight, v);
        auto refused = exchange(*client, request(5260, fight), 1);
        ASSERT_EQ(refused.at(0).cmd, 4572);
        // The state is asked for anew, since the refusal itself carries no count to compare.
        EXPECT_EQ(parkOf(exchange(*client, request(5258, {}), 1).at(0)).attempts, 2) << "a refusal uses none";

        // Round 1 won with scissors over paper; round 2 lost at its price; reversed for 15 of the 20 gold.
        auto won = resultOf(exchange(*client, throwOf(0, 1), 1).at(0));
        EXPECT_EQ(won.win, 0);
        EXPECT_EQ(won.theirs, 0);
        // The first outcome is 0, a win, so the first round's value of 20 is added to a total of
        // 0.
        EXPECT_EQ(won.value, 20);
        EXPECT_EQ(won.total, 20);
        auto lost = resultOf(exchange(*client, throwOf(0, 1), 1).at(0));
        // The second outcome is 1, a loss. The round's 40 are not added, the total stays at 20,
        // and the cost is the scenario's reversePrice.
        EXPECT_EQ(lost.win, 1);
        EXPECT_EQ(lost.theirs, 2) << "rock beats scissors";
        EXPECT_EQ(lost.cost, 15);
        EXPECT_EQ(lost.total, 20);
        const auto reversed = exchange(*client, request(5265, {}), 2);
        // Looked up by command, so the test does not depend on which of the two replies comes
        // first.
        ASSERT_TRUE(find(reversed, 5263));
        const auto r = resultOf(*find(reversed, 5263));
        EXPECT_TRUE(r.revert);
        EXPECT_EQ(r.win, 0);
        // The reversal turns the lost second round into a won one: 20 from the first round plus
        // its 40 make 60. The 15 gold paid leave the role with 5.
        EXPECT_EQ(r.total, 60);
        EXPECT_TRUE(find(reversed, 4352)) << "the gold leaves with the property push";
        // The leave: one game less, the box played.
        const auto left = exchange(*client, request(5264, {}), 2);
        ASSERT_TRUE(find(left, 5267));
        auto in = le(find(left, 5267)->body);
        // The first int of 5267 is the number of games left: 2 at the start, less the one just
        // left.
        EXPECT_EQ(in.readInt(), 1);
        // A refresh without free ones costs 30 gold: the role has 5 left.
        const auto poor = exchange(*client, request(5269, {}), 1);
        EXPECT_EQ(poor.at(0).cmd, 4361);
    }
    // After a restart: the game played is still counted.
    auto server = start();
    auto client = connect(*server);
    exchange(*client, request(4111, {}), 1);
    const auto park = parkOf(exchange(*client, request(5258, {}), 1).at(0));
    EXPECT_EQ(park.games, 1);
    EXPECT_EQ(park.boxStates, (std::vector<int>{1}));
}

// A stage's fight is the formation's 秋原 against the trial table's monsters
// of the place, the stage's type and the difficulty: the mountain's first
// type he fells and is paid the battle's award, the forest's second type
// stands and pays nothing; either takes the place's vigour and an attempt.
const char* kFightScenario = R"({
  "game": {"4098": [{"cmd": 4099, "fields": [{"bool": true}]}],
           "4111": [{"cmd": 4352, "compress": true, "fields": [{"player": {"name": "林下客.s1", "guid": "g-9",
                     "gold": 20, "silver": 5000, "vigour": 20, "maxVigour": 100, "level": 40, "exp": 0,
                     "maxExp": 100000}}]},
                    {"cmd": 4364, "fields": [{"int32": 1}, {"teamSlot": {"pos": 1, "fighter": {"guid": "f-1",
                     "id": 1001, "name": "秋原", "level": 12, "hp": 1200, "maxHp": 1200, "minattack": 150,
                     "defense": 90, "speed": 100}}}]}]},
  "trial": {"vigour": 5,
            "mountain": [{"type": 1, "monster": 22, "days": [0, 1, 2, 3, 4, 5, 6], "attempts": 2,
                          "difficulties": [{"id": 1101, "level": 20}]}],
            "forest": [{"type": 2, "monster": 22, "days": [0, 1, 2, 3, 4, 5, 6], "attempts": 2,
                        "difficulties": [{"id": 2201, "level": 30}]}]},
  "battles": {"5260": {"key": {"name": "place,stage,difficulty", "read": ["int32", "int32", "int32"]},
                       "default": "battles/campaign_won.json"}}
})";

class TrialFightTest : public devserver_test::StandInTest {
protected:
    TrialFightTest() : StandInTest(kFightScenario, "trial-fight") {}
};

TEST_F(TrialFightTest, TheTablesMonstersDecideWhatAFightPays) {
    auto server = start();
    auto client = connect(*server);
    // Two replies here, the role and the formation. The fight needs the formation, as its fighter
    // is the one who meets the monsters.
    exchange(*client, request(4111, {}), 2);
    struct Case {
        const char* name;
        int place, type, difficulty;
        bool won;
        int silver, vigour;
    };
    // Both fights run on one server with one role, so their order matters. The win raises silver
    // from 5000 to 5500 and vigour falls from 20 to 15; the loss leaves silver at 5500 and takes
    // vigour down to 10. A new row has to go on from these values.
    const std::vector<Case> cases = {
        {"the mountain's first stage, fell", 1, 1, 1101, true, 5500, 15},
        {"the forest's second stage, stood", 2, 2, 2201, false, 5500, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes fight;
        for (int v : {c.place, c.type, c.difficulty}) putInt(fight, v);
        // A lost fight is answered with the same four frames as a won one; the difference lies in
        // the award's content.
        const auto frames = exchange(*client, request(5260, fight), 4);
        ASSERT_EQ(frames.size(), 4u);
        ASSERT_EQ(frames[0].cmd, 4391);
        auto award = le(frames[0].body);
        // The award starts with the number of its entries, so a fight that pays nothing still
        // sends the frame, with a count of 0.
        EXPECT_EQ(award.readInt(), c.won ? 2 : 0) << "the award's experience and copper, or nothing";
        // The role comes last of the four frames, with the award and the vigour already booked, so
        // one read checks both.
        auto role = le(frames[3].body);
        const auto p = recordbuilder::readPlayer(role);
        EXPECT_EQ(p["silver"], c.silver);
        EXPECT_EQ(p["vigour"], c.vigour);
    }
    const auto park = exchange(*client, request(5258, {}), 1);
    // parkOf reports the mountain's first stage, so this 1 is that stage's 2 attempts less the
    // fight won above.
    EXPECT_EQ(parkOf(park.at(0)).attempts, 1) << "each stage used one of its two";
}

}  // namespace
