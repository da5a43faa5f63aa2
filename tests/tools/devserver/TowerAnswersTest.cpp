// The climbing tower's floor fights as the stand-in answers them: the role's
// team against the floor's guard of the tables, a won floor climbed and a
// lost one not; the quick climb's lost line replays that very fight, and a
// line the stand-in does not know is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/bytes/ByteArray.h"
#include "tests/tools/devserver/ClientFrames.h"
#include "tests/tools/devserver/StandInClient.h"
#include "tools/devserver/DevServer.h"

namespace {

using devserver::Bytes;
using devserver_test::Frame;
using devserver_test::le;
using devserver_test::putStr;
using devserver_test::request;

// 秋原 fells 山贼 (floors 1 and 2), not 山贼 and 鬼藤丸 (floor 3 on).
const char* kScenario = R"({
  "game": {"4098": [{"cmd": 4099, "fields": [{"bool": true}]}],
           "4111": [{"cmd": 4352, "fields": [{"player": {"name": "登高客", "guid": "g-3", "level": 30, "exp": 0,
                     "maxExp": 100000, "gold": 100, "silver": 500, "vigour": 50, "maxVigour": 50}}]},
                    {"cmd": 4364, "fields": [{"int32": 1}, {"teamSlot": {"pos": 1, "fighter": {"guid": "f-1",
                     "id": 1001, "name": "秋原", "level": 12, "hp": 1200, "maxHp": 1200, "minattack": 150,
                     "defense": 90, "speed": 100}}}]}]},
  "tower": {"top": 10, "quickPrice": 20,
            "guards": [{"floors": [1, 2], "monsters": [9001]}, {"floors": [3, 10], "monsters": [9001, 9003]}]},
  "battles": {"4806": {"key": {"name": "floor,fight", "read": ["int32", "int32"]},
                       "default": "battles/tower_won.json"}}
})";

class TowerAnswersTest : public devserver_test::StandInTest {
protected:
    TowerAnswersTest() : StandInTest(kScenario, "tower-answers") {}
    static std::vector<int> ids(const std::vector<Frame>& frames) {
        std::vector<int> out;
        for (const auto& f : frames) out.push_back(f.cmd);
        return out;
    }
    // The floor reached of a 4804.
    static int floorOf(const Frame& f) { return le(f.body).readInt(); }
};

TEST_F(TowerAnswersTest, TheGuardDecidesTheClimbAndALostLineReplaysItsFight) {
    auto server = start();
    auto client = connect(*server);
    exchange(*client, request(4111, {}), 2);

    // Floor 1 won: its award paid. Then the quick climb: floor 2 won, floor 3 lost.
    EXPECT_EQ(ids(exchange(*client, request(4806, {}), 3)), (std::vector<int>{4391, 4387, 4352}));
    EXPECT_EQ(floorOf(exchange(*client, request(4803, {}), 1).at(0)), 1);
    const auto quick = exchange(*client, request(4808, {}), 7);
    std::vector<int> lines;
    std::string lostSeq;
    for (const auto& f : quick) {
        if (f.cmd != 4807) continue;
        auto in = le(f.body);
        const int win = in.readInt();
        lines.push_back(in.readInt());
        if (win != 1) continue;
        in.readInt();
        for (int n = in.readInt(); n > 0; --n) in.readInt(), in.readInt();
        lostSeq = in.readUTFBytes(static_cast<std::size_t>(in.readInt()));
    }
    EXPECT_EQ(lines, (std::vector<int>{2, 3})) << "floor 2 won, floor 3 its first lost";
    ASSERT_FALSE(lostSeq.empty());
    EXPECT_EQ(floorOf(exchange(*client, request(4803, {}), 1).at(0)), 2);

    // The replay is that fight again: the same record, no floor climbed.
    Bytes seq;
    putStr(seq, lostSeq);
    const auto first = exchange(*client, request(5059, seq), 2);
    ASSERT_EQ(ids(first), (std::vector<int>{4391, 4387}));
    const auto again = exchange(*client, request(5059, seq), 2);
    EXPECT_EQ(again.at(1).body, first.at(1).body) << "one fight, fought the same way";
    EXPECT_EQ(floorOf(exchange(*client, request(4803, {}), 1).at(0)), 2);

    Bytes unknown;
    putStr(unknown, "tq-77");
    const auto refused = exchange(*client, request(5059, unknown), 1);
    ASSERT_EQ(ids(refused), (std::vector<int>{4572}));
    EXPECT_EQ(le(refused[0].body).readInt(), 16);
}

}  // namespace
