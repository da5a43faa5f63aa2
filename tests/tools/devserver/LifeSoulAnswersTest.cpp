// The life souls' answers as the stand-in keeps them per role: the role's
// own souls, a hunt that charges the hunter's copper and a second one refused
// for want of it, the pick-up, a soul set into a cell, a devour of the cell's
// soul for its copper, and all of it found again by a stand-in restarted on
// its state file.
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
using devserver_test::putInt;
using devserver_test::putStr;
using devserver_test::request;

const char* kScenario = R"({
  "game": {"4098": [{"cmd": 4099, "fields": [{"bool": true}]}],
           "4111": [{"cmd": 4352, "fields": [{"player": {"name": "岚台客", "guid": "g-1", "level": 20, "exp": 0,
                     "maxExp": 500, "gold": 30, "silver": 3000, "vigour": 50, "maxVigour": 50}}]}]},
  "lifeSoul": {"size": 16, "total": 64, "hunters": [2000, 4000, 6000, 8000, 10000], "summonGold": 20,
               "rowGold": [0, 0, 0, 0, 10, 10, 20, 20], "cellLevels": [10, 15, 20, 25, 30, 40, 50, 60],
               "upExp": [[10, 20, 40, 80], [20, 40, 80, 160], [30, 60, 120, 240]],
               "souls": {"6111": {"quality": 1, "attr": 30, "exp": 10, "price": 100},
                         "6113": {"quality": 3, "attr": 38, "exp": 40, "price": 300}},
               "finds": [[6111], [6113], [6113], [6113], [6113]],
               "accounts": {"qiushui": [6111, 6113]}}
})";

struct Soul {
    int id = 0, level = 0, exp = 0;
    std::string guid;
};
Soul readSoul(platform::ByteArray& in) {
    Soul s;
    in.readInt();  // kind
    in.readInt();  // pos
    s.id = in.readInt();
    s.guid = in.readString();
    for (int i = 0; i < 4; ++i) in.readInt();  // price, sale kind, stack, stack limit
    s.level = in.readInt();
    s.exp = in.readInt();
    const int props = in.readInt();
    for (int i = 0; i < props * 4; ++i) in.readInt();
    in.readInt();  // total experience
    return s;
}
// The souls of a bag (5313) or temporary bag (5314).
std::vector<Soul> soulsOf(const Frame& f) {
    auto in = le(f.body);
    in.readInt();
    const int n = in.readInt();
    std::vector<Soul> out;
    for (int i = 0; i < n; ++i) out.push_back(readSoul(in));
    return out;
}
const Frame* find(const std::vector<Frame>& frames, int cmd) {
    for (const auto& f : frames)
        if (f.cmd == cmd) return &f;
    return nullptr;
}
int codeOf(const std::vector<Frame>& frames, int cmd) {
    const auto* f = find(frames, cmd);
    return f ? le(f->body).readInt() : -100;
}

class LifeSoulAnswersTest : public devserver_test::StandInTest {
protected:
    LifeSoulAnswersTest() : StandInTest(kScenario, "lifesoul-answers") {}
};

TEST_F(LifeSoulAnswersTest, HuntsSetsAndDevoursForTheirPriceAndRemembersIt) {
    {
        auto server = start();
        auto client = connect(*server);
        exchange(*client, request(4111, {}), 1);
        const auto bag = exchange(*client, request(5312, {}), 1);
        ASSERT_EQ(bag.at(0).cmd, 5313);
        ASSERT_EQ(soulsOf(bag[0]).size(), 2u) << "the role's own two souls";
        EXPECT_EQ(soulsOf(bag[0])[0].guid, "ls-qiushui-1");

        const auto hunt = exchange(*client, request(5315, Bytes{0}), 3);
        EXPECT_EQ(codeOf(hunt, 5316), 0);
        ASSERT_TRUE(find(hunt, 5314));
        EXPECT_EQ(soulsOf(*find(hunt, 5314)).size(), 1u);
        EXPECT_TRUE(find(hunt, 4352)) << "the role's values after the charge";
        // 1000 copper left; the second hunter asks 4000.
        const auto refused = exchange(*client, request(5315, Bytes{0}), 3);
        EXPECT_EQ(codeOf(refused, 5316), 2);
        ASSERT_TRUE(find(refused, 4361)) << "the warning";
        auto warning = le(find(refused, 4361)->body);
        warning.readInt();
        EXPECT_EQ(warning.readInt(), 4) << "copper short";

        Bytes all;
        putInt(all, -1);
        const auto picked = exchange(*client, request(5319, all), 3);
        EXPECT_EQ(codeOf(picked, 5320), 0);
        EXPECT_EQ(soulsOf(*find(picked, 5313)).size(), 3u);
        EXPECT_TRUE(soulsOf(*find(picked, 5314)).empty());

        Bytes put;
        putStr(put, "ls-qiushui-1");
        putInt(put, 0);
        putInt(put, 0);
        put.push_back(1);
        const auto set = exchange(*client, request(5325, put), 3);
        EXPECT_EQ(codeOf(set, 5326), 0);
        EXPECT_EQ(soulsOf(*find(set, 5313)).size(), 2u);

        // Cell 3 is closed at level 20 (it opens at 25).
        Bytes closed;
        putStr(closed, "ls-qiushui-2");
        putInt(closed, 0);
        putInt(closed, 3);
        closed.push_back(1);
        EXPECT_EQ(codeOf(exchange(*client, request(5325, closed), 3), 5326), 1);

        // The cell's soul devours the purple one: 300 x 3 copper, 40 experience.
        Bytes devour;
        putStr(devour, "ls-qiushui-1");
        putInt(devour, 1);
        putStr(devour, "ls-qiushui-2");
        devour.push_back(0);
        putInt(devour, 0);
        putInt(devour, 0);
        const auto ate = exchange(*client, request(5321, devour), 4);
        ASSERT_EQ(codeOf(ate, 5322), 0);
        auto up = le(find(ate, 5322)->body);
        up.readInt();
        const auto levelled = readSoul(up);
        EXPECT_EQ(levelled.level, 2) << "10 to leave level 0, 20 to leave level 1";
        EXPECT_EQ(levelled.exp, 10);
        EXPECT_EQ(soulsOf(*find(ate, 5313)).size(), 1u);
        EXPECT_TRUE(find(ate, 5324));
    }
    // Restarted on its state file: the bag and the cell are as they were.
    auto server = start();
    auto client = connect(*server);
    exchange(*client, request(4111, {}), 1);
    const auto bag = exchange(*client, request(5312, {}), 1);
    ASSERT_EQ(soulsOf(bag.at(0)).size(), 1u);
    EXPECT_EQ(soulsOf(bag[0])[0].guid, "ls-qiushui-3") << "the hunted soul";
    const auto cells = exchange(*client, request(5323, {}), 1);
    auto in = le(cells.at(0).body);
    EXPECT_EQ(in.readInt(), 3);
    EXPECT_EQ(in.readInt(), 8);
    EXPECT_EQ(in.readInt(), 1);
    EXPECT_EQ(in.readByte(), 1) << "open";
    EXPECT_EQ(in.readByte(), 1) << "holds its soul";
    const auto soul = readSoul(in);
    EXPECT_EQ(soul.guid, "ls-qiushui-1");
    EXPECT_EQ(soul.level, 2);
}

}  // namespace
