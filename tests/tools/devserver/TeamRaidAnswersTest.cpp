// The team dungeons' first answers as the stand-in keeps them per role: the
// entrances with the resets left, the reset price and today's purchases in
// that order, a dungeon's section map (none for a dungeon it does not know),
// and what a role found is read back from the state file after a restart.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/bytes/ByteArray.h"
#include "platform/codec/Json.h"
#include "tests/tools/devserver/ClientFrames.h"
#include "tests/tools/devserver/StandInClient.h"
#include "tools/devserver/DevServer.h"

namespace {

using devserver::Bytes;
using devserver_test::Frame;
using devserver_test::le;
using devserver_test::putInt;
using devserver_test::request;

const char* kScenario = R"({
  "game": {"4098": [{"cmd": 4099, "fields": [{"bool": true}]}]},
  "teamRaid": {"resets": 3, "resetPrice": 50, "boughtToday": 1, "dungeons": [
    {"id": 1, "status": 1, "sections": [{"id": 101, "status": 2}, {"id": 102, "status": 1}]},
    {"id": 2, "status": 0}]}
})";

using Pairs = std::vector<std::pair<int, int>>;

struct Entrances {
    int resets = 0, price = 0, bought = 0;
    Pairs dungeons;
};

Pairs pairs(platform::ByteArray& in) {
    Pairs out(static_cast<std::size_t>(in.readInt()));
    for (auto& p : out) p = {in.readInt(), in.readInt()};
    return out;
}

Entrances entrances(const Frame& f) {
    auto in = le(f.body);
    Entrances e;
    e.resets = in.readInt();
    e.price = in.readInt();
    e.bought = in.readInt();
    e.dungeons = pairs(in);
    EXPECT_EQ(in.bytesAvailable(), 0u);
    return e;
}

class TeamRaidAnswersTest : public devserver_test::StandInTest {
protected:
    TeamRaidAnswersTest() : StandInTest(kScenario, "teamraid-answers") {}
    static Bytes choose(int dungeon) {
        Bytes b;
        putInt(b, dungeon);
        return request(5282, b);
    }
};

TEST_F(TeamRaidAnswersTest, EntrancesAndSectionMaps) {
    auto server = start();
    auto client = connect(*server);
    const auto open = exchange(*client, request(5280, {}), 1);
    ASSERT_EQ(open.at(0).cmd, 5281);
    const Entrances e = entrances(open[0]);
    EXPECT_EQ(e.resets, 3);
    EXPECT_EQ(e.price, 50) << "the price stands between the resets left and today's purchases";
    EXPECT_EQ(e.bought, 1);
    EXPECT_EQ(e.dungeons, (Pairs{{1, 1}, {2, 0}}));

    const auto map = exchange(*client, choose(1), 1);
    ASSERT_EQ(map.at(0).cmd, 5283);
    auto in = le(map[0].body);
    EXPECT_EQ(in.readInt(), 1);
    EXPECT_EQ(pairs(in), (Pairs{{101, 2}, {102, 1}}));

    for (int unknown : {2, 9}) {
        auto none = le(exchange(*client, choose(unknown), 1).at(0).body);
        EXPECT_EQ(none.readInt(), unknown);
        EXPECT_TRUE(pairs(none).empty()) << unknown;
    }
}

TEST_F(TeamRaidAnswersTest, WhatARoleFoundIsReadBackAfterARestart) {
    const auto file = dir.path() / "state.json";
    {
        auto server = start();
        auto client = connect(*server);
        (void)exchange(*client, request(5280, {}), 1);
    }
    platform::JsonValue doc;
    {
        std::ifstream in(file);
        doc = platform::Json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
    }
    ASSERT_TRUE(doc.contains("teamRaid"));
    ASSERT_EQ(doc["teamRaid"].size(), 1u);
    auto& role = doc["teamRaid"].begin().value();
    EXPECT_EQ(role["resets"], 3);
    // What a later session changed (here by hand) is what the next one finds.
    role["resets"] = 1;
    role["dungeons"][0]["sections"][0]["status"] = 1;
    {
        std::ofstream out(file, std::ios::trunc);
        out << platform::Json::dump(doc);
    }
    auto server = start();
    auto client = connect(*server);
    EXPECT_EQ(entrances(exchange(*client, request(5280, {}), 1).at(0)).resets, 1);
    auto in = le(exchange(*client, choose(1), 1).at(0).body);
    in.readInt();
    EXPECT_EQ(pairs(in), (Pairs{{101, 1}, {102, 1}}));
}

}  // namespace
