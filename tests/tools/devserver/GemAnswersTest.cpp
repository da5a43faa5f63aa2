// The answers of the forge's other tabs and the gem workshop on the role's one
// bag: a gem set into an open socket and taken out again, a second gem of one
// attribute and a locked socket refused, a socket opened, two gems combined
// into the next one and a top-level gem refused, a gem enchanted for copper and
// materials, equipment decomposed into stones and coin, a role short of
// copper warned with nothing changed, a piece with a gem kept; the changed bag
// comes back from the state file after a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/tools/devserver/ClientFrames.h"
#include "tests/tools/devserver/StandInClient.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/FightTables.h"

namespace {

using devserver::Bytes;
using devserver_test::Frame;
using devserver_test::le;
using devserver_test::putInt;
using devserver_test::putStr;
using devserver_test::request;

const char* kScenario = R"({
  "game": {"4098": [{"cmd": 4099, "fields": [{"bool": true}]}],
           "4111": [{"cmd": 4352, "compress": true, "fields": [{"player": {"name": "秋水客.s1", "guid": "g-7",
                    "gold": 10, "silver": 3000, "vigour": 10, "maxVigour": 100, "level": 40,
                    "exp": 0, "maxExp": 5000}}]}]},
  "roleBag": {"size": 40, "items": [
    {"kind": "equip", "pos": 0, "id": 2001, "guid": "剑-0", "stack": 1, "maxStack": 1,
     "randprops": [{"type": 34, "value": 5.0, "count": 2}, {"type": 30, "value": 40.0, "count": 1}],
     "gems": [{"pos": 0, "itemId": 0, "isLock": false}, {"pos": 1, "itemId": 0, "isLock": true},
              {"pos": 2, "itemId": 0, "isLock": true}]},
    {"kind": "gem", "pos": 1, "id": 8001, "guid": "石-1", "stack": 1, "maxStack": 1, "enchantType": 1},
    {"kind": "gem", "pos": 2, "id": 8001, "guid": "石-2", "stack": 1, "maxStack": 1, "enchantType": 1},
    {"kind": "gem", "pos": 3, "id": 8009, "guid": "石-3", "stack": 1, "maxStack": 1},
    {"kind": "material", "pos": 4, "id": 7103, "guid": "钻-4", "stack": 3, "maxStack": 99},
    {"kind": "material", "pos": 5, "id": 7101, "guid": "洗-5", "stack": 2, "maxStack": 99}]},
  "gems": {
    "items": {"2001": {"decompose": {"copper": 1000, "stone": 7102, "stones": 2, "coin": 250},
                       "punch": [{"item": 7103, "count": 1, "copper": 500}, {"item": 7103, "count": 2, "copper": 900}]},
              "8001": {"level": 1, "attr": 36, "compose": {"to": 8002, "copper": 500}},
              "8002": {"level": 2, "attr": 36, "enchantType": 1},
              "8009": {"level": 9, "attr": 30}},
    "enchant": {"1": [{"copper": 2500, "materials": [{"id": 7101, "count": 1}]}]}}
})";

class GemAnswersTest : public devserver_test::StandInTest {
protected:
    GemAnswersTest() : StandInTest(kScenario, "gem-answers") {}

    std::vector<int> cmds(const std::vector<Frame>& frames) {
        std::vector<int> out;
        for (const auto& f : frames) out.push_back(f.cmd);
        return out;
    }
    static int intAt(const Frame& f, int index) {
        auto in = le(f.body);
        int v = 0;
        for (int i = 0; i <= index; ++i) v = in.readInt();
        return v;
    }
};

Bytes body(std::initializer_list<std::string> texts, std::initializer_list<int> ints = {}) {
    Bytes b;
    for (const auto& t : texts) putStr(b, t);
    for (int v : ints) putInt(b, v);
    return b;
}

Bytes list(std::initializer_list<std::string> guids) {
    Bytes b;
    putInt(b, static_cast<int>(guids.size()));
    for (const auto& g : guids) putStr(b, g);
    return b;
}

TEST_F(GemAnswersTest, SetsRemovesCombinesAndEnchantsGems) {
    auto server = start();
    auto client = connect(*server);
    exchange(*client, request(4111, {}), 2);  // the role's values and the bag

    // Into the open socket: the equipment changes, the gem leaves the bag.
    auto set = exchange(*client, request(5013, body({"剑-0", "石-1"}, {0})), 3);
    EXPECT_EQ(cmds(set), (std::vector<int>{4405, 4404, 5014}));
    EXPECT_EQ(intAt(set.back(), 0), 0);
    // A second gem of the attribute 36, and a locked socket: refused.
    auto same = exchange(*client, request(5013, body({"剑-0", "石-2"}, {1})), 1);
    EXPECT_EQ(intAt(same.at(0), 0), 1) << "socket 1 is locked";
    auto punch = exchange(*client, request(5012, body({"剑-0"}, {1})), 4);
    EXPECT_EQ(cmds(punch), (std::vector<int>{4404, 4404, 4352, 5015})) << "a drill used, the socket open, 500 copper";
    same = exchange(*client, request(5013, body({"剑-0", "石-2"}, {1})), 2);
    EXPECT_EQ(same.at(0).cmd, 4361);
    EXPECT_EQ(intAt(same[0], 1), 7604) << "one gem of an attribute";
    EXPECT_EQ(intAt(same.at(1), 0), 1);
    // Out again: the gem comes back to the bag.
    auto out = exchange(*client, request(5016, body({"剑-0"}, {0})), 3);
    EXPECT_EQ(cmds(out), (std::vector<int>{4404, 4403, 5017}));

    // The returned gem and the second combine into 8002 for 500 copper.
    auto none = exchange(*client, request(5018, body({"石-2", "石-2"})), 1);
    EXPECT_EQ(intAt(none.at(0), 0), 2) << "a gem is not its own partner";
    auto top = exchange(*client, request(5018, body({"石-3", "石-3"})), 1);
    EXPECT_EQ(top.at(0).cmd, 5019);
    auto made = exchange(*client, request(5018, body({"石-2", "炼-1"})), 5);
    EXPECT_EQ(cmds(made), (std::vector<int>{4405, 4405, 4403, 4352, 5019}));
    EXPECT_EQ(intAt(made.back(), 0), 0);

    // The new gem (炼-2) has its item's enchant type, whose first step costs
    // more copper than is left: the warning, then the refusal.
    const auto enchant = exchange(*client, request(5272, body({"炼-2"})), 2);
    EXPECT_EQ(cmds(enchant), (std::vector<int>{4361, 5273}));
    EXPECT_EQ(intAt(enchant.at(0), 1), 4) << "too little copper";
    EXPECT_EQ(intAt(enchant.at(1), 0), 1);
}

TEST_F(GemAnswersTest, EnchantsForCopperAndMaterialsAndWarnsWhenShortOfCopper) {
    auto server = start();
    auto client = connect(*server);
    exchange(*client, request(4111, {}), 2);
    auto done = exchange(*client, request(5272, body({"石-1"})), 4);
    EXPECT_EQ(cmds(done), (std::vector<int>{4404, 4404, 4352, 5273})) << "a stone used, the gem at level 1";
    auto again = exchange(*client, request(5272, body({"石-1"})), 1);
    EXPECT_EQ(intAt(again.at(0), 0), 1) << "no row for level 2";

    // 500 copper left: decomposing costs 1000 (and would give 250 back).
    EXPECT_EQ(intAt(exchange(*client, request(4377, list({"剑-0"})), 1).at(0), 0), 250);
    auto short_ = exchange(*client, request(4419, list({"剑-0"})), 2);
    EXPECT_EQ(intAt(short_.at(0), 1), 4) << "too little copper";
    EXPECT_EQ(intAt(short_.at(1), 0), 1);
    EXPECT_EQ(intAt(exchange(*client, request(4377, list({"剑-0"})), 1).at(0), 0), 250) << "the sword is still there";
}

TEST_F(GemAnswersTest, DecomposesIntoStonesAndCoin) {
    auto server = start();
    auto client = connect(*server);
    exchange(*client, request(4111, {}), 2);
    auto gone = exchange(*client, request(4419, list({"剑-0"})), 4);
    EXPECT_EQ(cmds(gone), (std::vector<int>{4405, 4403, 4352, 4417})) << "the sword out, four stones in, the copper";
    EXPECT_EQ(intAt(gone.back(), 0), 0);
    EXPECT_EQ(intAt(exchange(*client, request(4419, list({"剑-0"})), 1).at(0), 0), 1) << "gone already";
}

TEST_F(GemAnswersTest, TheBagOutlivesARestartAndAPieceWithAGemStays) {
    {
        auto server = start();
        auto client = connect(*server);
        exchange(*client, request(4111, {}), 2);
        exchange(*client, request(5013, body({"剑-0", "石-1"}, {0})), 3);
        exchange(*client, request(5012, body({"剑-0"}, {1})), 4);
        exchange(*client, request(5012, body({"剑-0"}, {2})), 4);  // two drills: the stack used up
    }
    auto server = start();
    auto client = connect(*server);
    auto all = exchange(*client, request(4111, {}), 2);
    const auto at = std::find_if(all.begin(), all.end(), [](const Frame& f) { return f.cmd == 4401; });
    ASSERT_NE(at, all.end()) << ::testing::PrintToString(cmds(all));
    auto bag = le(at->body);
    bag.readInt();
    bag.readInt();
    bag.readByte();
    EXPECT_EQ(bag.readInt(), 4) << "the bag as the answers left it: the gem in the sword, the drills used";
    auto held = exchange(*client, request(4419, list({"剑-0"})), 2);
    EXPECT_EQ(intAt(held.at(0), 1), 566);
    EXPECT_EQ(intAt(held.at(1), 0), 1);
}

// The sample gems as the item table numbers them: each level's next is the id
// one higher, of the same attribute (the enchant preview and the combine read
// it so), and the stand-in's figures of a gem name its level, attribute and
// combine as the table does.
TEST(GemFigures, TheSampleGemsAndTheStandInsFiguresAgreeWithTheItemTable) {
    namespace xml = platform::xml;
    const devserver::FightTables tables(std::string(VELMORA_SOURCE_DIR) + "/resources/config");
    struct Row {
        int level = 0, attr = 0, makes = 0;
    };
    std::map<int, Row> gems;
    xml::forEachChild(tables.root("item.xml"), [&](platform::XmlNode n) {
        if (xml::toInt(xml::childTextOr(n, "道具类型")) != 9) return;
        gems[xml::toInt(xml::childTextOr(n, "编号"))] = {xml::toInt(xml::childTextOr(n, "等级")),
                                                         xml::toInt(xml::childTextOr(n, "属性类型1")),
                                                         xml::toInt(xml::childTextOr(n, "生成道具"))};
    });
    ASSERT_FALSE(gems.empty());
    for (const auto& [id, row] : gems) {
        SCOPED_TRACE(id);
        if (row.level >= 9) continue;
        const auto next = gems.find(id + 1);
        if (next == gems.end()) {
            EXPECT_EQ(row.makes, 0) << "a gem without a next level makes nothing";
            continue;
        }
        EXPECT_EQ(next->second.attr, row.attr) << "the next id is the same gem";
        EXPECT_EQ(next->second.level, row.level + 1);
        if (row.makes) {
            EXPECT_EQ(row.makes, id + 1);
        }
    }
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/resources/devserver/features/gems.json");
    std::stringstream text;
    text << in.rdbuf();
    const auto figures = platform::Json::parse(text.str())["gems"]["items"];
    int checked = 0;
    for (const auto& item : figures.items()) {
        if (!item.value().contains("level")) continue;
        SCOPED_TRACE(item.key());
        const auto row = gems.find(std::stoi(item.key()));
        ASSERT_NE(row, gems.end()) << "a gem of the table";
        EXPECT_EQ(item.value()["level"].get<int>(), row->second.level);
        EXPECT_EQ(item.value()["attr"].get<int>(), row->second.attr);
        if (item.value().contains("compose")) {
            EXPECT_EQ(item.value()["compose"]["to"].get<int>(), row->second.makes);
        }
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
