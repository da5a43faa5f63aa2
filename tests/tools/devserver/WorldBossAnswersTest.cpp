// The world boss as the stand-in keeps it (an event that runs all day): the
// state with the rivals' hit after it, a fight answered with its battle that starts the revive
// countdown, a second fight refused with 4572 during it, the revive for gold,
// and the role's damage outliving the stand-in in its state file.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/bytes/ByteArray.h"
#include "platform/codec/Json.h"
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

// The values carry the checks below: the boss's defence of 60 sets the damage of a strike, the
// rival's 3000 keep the role in second place, the 600 seconds of revive set the price, and the 160
// gold are enough to pay it. The length of 86400 seconds is a full day, so the test can run at any
// hour.
const char* kScenario = R"({
  "game": {
    "4098": [{"cmd": 4099, "fields": [{"bool": true}]}],
    "4111": [{"cmd": 4352, "compress": true, "fields": [{"player": {"name": "秋水客.s1", "guid": "g-7",
             "gold": 160, "silver": 12000, "vigour": 10, "maxVigour": 100, "level": 40,
             "exp": 0, "maxExp": 5000}}]},
             {"cmd": 4364, "fields": [{"int32": 1}, {"teamSlot": {"pos": 1, "fighter": {"guid": "f-1", "id": 1001,
              "name": "秋原", "level": 12, "hp": 1200, "maxHp": 1200, "minattack": 150, "defense": 90,
              "speed": 100}}}]}]},
  "worldBoss": {"start": 1000000000, "length": 86400, "revive": 600,
                "battle": "battles/campaign_won.json",
                "bosses": [{"id": 1, "name": "岩脊巨蟒", "level": 45, "hp": 5000, "attack": 400, "defence": 60}],
                "rivals": [{"name": "溪边人", "damage": 3000, "hit": 100}]}
})";

struct State {
    bool active = false;
    int left = 0, totalAtt = 0, place = 0, born = 0;
    bool dead = false;
};

// Fields are read in the order of the 5073 body. The int and the boolean whose values are dropped
// still have to be read, or place, dead and born would come from the wrong bytes.
State stateOf(const Frame& f) {
    auto in = le(f.body);
    State s;
    s.active = in.readBoolean();
    s.left = in.readInt();
    in.readInt();
    s.totalAtt = in.readInt();
    s.place = in.readInt();
    in.readBoolean();
    s.dead = in.readBoolean();
    s.born = in.readInt();
    return s;
}

std::vector<int> ids(const std::vector<Frame>& frames) {
    std::vector<int> out;
    for (const auto& f : frames) out.push_back(f.cmd);
    return out;
}

class WorldBossAnswersTest : public devserver_test::StandInTest {
protected:
    WorldBossAnswersTest() : StandInTest(kScenario, "world-boss-answers") {}
};

TEST_F(WorldBossAnswersTest, AFightStartsTheReviveARefusalComesAs4572AndTheReviveCostsGold) {
    // Declared outside the block because the damage is compared again after the restart, when the
    // first server is gone.
    int dealt = 0;
    {
        auto server = start();
        auto client = connect(*server);
        exchange(*client, request(4111, {}), 2);
        const auto look = exchange(*client, request(5071, {}), 3);
        ASSERT_EQ(ids(look), (std::vector<int>{5073, 5116, 5081})) << "the state, then a rival's hit";
        // The state is sent before the rival's hit, so the first frame shows the event as it was
        // before that hit.
        const State first = stateOf(look[0]);
        EXPECT_TRUE(first.active);
        EXPECT_GT(first.left, 0) << "the event's time left";
        EXPECT_EQ(first.totalAtt, 0);
        // A born of 0 means that no revive countdown runs.
        EXPECT_EQ(first.born, 0);

        const auto fought = exchange(*client, request(5075, {}), 2);
        ASSERT_EQ(fought.size(), 2u) << "the award and the record";
        // A refused fight also comes as two frames, 4572 and 4361, so the count above does not
        // prove that the fight took place.
        EXPECT_NE(fought[0].cmd, 4572);
        const State after = stateOf(exchange(*client, request(5071, {}), 3).at(0));
        // 秋原 strikes 150 - 60 / 2 a time until the boss's 400 and more fell him.
        dealt = after.totalAtt;
        EXPECT_GT(dealt, 0);
        // Each strike takes 150 - 60 / 2 = 120, so the damage must be a multiple of 120. Staying
        // below 1200 means fewer than ten strikes landed.
        EXPECT_EQ(dealt % 120, 0);
        EXPECT_LT(dealt, 1200);
        // Less than 1200 damage ranks behind the rival's 3000, and there is one rival, hence
        // second place.
        EXPECT_EQ(after.place, 2);
        EXPECT_TRUE(after.dead);
        // The countdown starts at 600 with the fight; the lower bound leaves two seconds for the
        // time that passes until the state is asked for.
        EXPECT_GE(after.born, 598) << "ten minutes on the stand-in's clock";
        EXPECT_LE(after.born, 600);

        EXPECT_EQ(ids(exchange(*client, request(5075, {}), 2)), (std::vector<int>{4572, 4361}))
            << "no fight while the revive countdown runs";

        Bytes pay;
        putInt(pay, 2);
        const auto revived = exchange(*client, request(5074, pay), 2);
        ASSERT_EQ(ids(revived), (std::vector<int>{4352, 5073}));
        auto role = le(revived[0].body);
        // The 600 seconds are ten minutes at 5 gold each, so 160 - 50 = 110. Started minutes count
        // in full, so a second or two gone by does not change the price.
        EXPECT_EQ(recordbuilder::readPlayer(role)["gold"].get<int>(), 110) << "ten started minutes, 5 gold each";
        // The state sent with the revive already has the countdown cleared, without another
        // request for it.
        EXPECT_EQ(stateOf(revived[1]).born, 0);
    }
    auto server = start();
    auto client = connect(*server);
    exchange(*client, request(4111, {}), 2);
    // The revive came between the two readings as well, so this also shows that paying for it does
    // not reset the damage.
    EXPECT_EQ(stateOf(exchange(*client, request(5071, {}), 3).at(0)).totalAtt, dealt) << "kept across a restart";
}

// With the timed pushes on, a rival hits again every 3 s on the stand-in's
// clock; each hit is in the state file before it is pushed.
class WorldBossTimedTest : public devserver_test::StandInTest {
protected:
    WorldBossTimedTest() : StandInTest(kScenario, "world-boss-timed", true) {}
    // Reads the boss's remaining hit points from the file on disk while the server runs, so it
    // shows what a restart at this moment would find.
    int savedLeft() {
        std::ifstream in(dir.path() / "state.json");
        return platform::Json::parse(std::string(std::istreambuf_iterator<char>(in), {}))["worldBoss"]["left"];
    }
};

TEST_F(WorldBossTimedTest, ATimedRivalHitIsSavedBeforeItIsPushed) {
    auto server = start([](devserver::Config& c) { c.timedPushes = true; });
    auto client = connect(*server);
    exchange(*client, request(4111, {}), 1);
    int pushed = 0;  // the rivals' hits the client has heard of, 100 each
    const auto heard = [&](const std::vector<Frame>& frames) {
        // The comparison adds 1 for a rival's hit and 0 for any other frame.
        for (const auto& f : frames) pushed += f.cmd == 5116;
    };
    heard(exchange(*client, request(5071, {}), 3));
    const int before = savedLeft();
    // Not an equality: a hit is saved first and pushed afterwards, so the file may be ahead of
    // what the client has heard, but never behind it. After one hit heard, at most 4900 may be
    // left.
    EXPECT_LE(before, 5000 - 100 * pushed);
    // Moves the loop on by 3000 ms, one interval of the rivals' timer, without waiting in real
    // time.
    loop.advance(3000);
    // Checked before the next request is sent, because a request could itself cause a save and
    // hide a timer that does not.
    EXPECT_LT(savedLeft(), before) << "the timed hit is in the file without a request after it";
    heard(exchange(*client, request(5071, {}), 5));
    // One hit follows each of the two looks at the state, and the timer adds one between them.
    EXPECT_GE(pushed, 3);
    EXPECT_LE(savedLeft(), 5000 - 100 * pushed) << "every hit pushed was saved";
}

// An event whose hour has not come opens at the stand-in's start with the
// setting devserver.worldBossOpen.
const char* kLaterScenario = R"({
  "game": {"4098": [{"cmd": 4099, "fields": [{"bool": true}]}]},
  "worldBoss": {"start": 2100000000, "length": 3600, "bosses": [{"id": 1, "name": "岩脊巨蟒", "level": 45, "hp": 5000}]}
})";

class WorldBossWindowTest : public devserver_test::StandInTest {
protected:
    WorldBossWindowTest() : StandInTest(kLaterScenario, "world-boss-window") {}
};

TEST_F(WorldBossWindowTest, TheSettingOpensTheEventAtTheStandInsStart) {
    for (const bool open : {false, true}) {
        // Each round starts its own server, since the setting takes effect at the start. The
        // scenario is the same in both, so the setting alone accounts for the difference.
        auto server = start([open](devserver::Config& c) { c.worldBossOpen = open; });
        auto client = connect(*server);
        // This scenario has no rivals, so no hit comes after the state and a single frame is
        // expected.
        const State s = stateOf(exchange(*client, request(5071, {}), 1).at(0));
        EXPECT_EQ(s.active, open);
        if (open) {
            // The full 3600 seconds are counted from the server's start, not from the scenario's
            // start time. The lower bound allows ten seconds for starting and connecting.
            EXPECT_GT(s.left, 3590) << "the event's hour from now";
            EXPECT_LE(s.left, 3600);
        }
    }
}

}  // namespace
