// The pet house's answers as the stand-in keeps them per role: the contract
// state, opening a cell in order and for its gold, signing (chakra in, the
// cell cooling), refusals through the warning box, learning with the lock
// items, composing two equal pets, transforming, and the state file bringing
// it all back after a restart.
#include <gtest/gtest.h>

#include <string>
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
using devserver_test::putStr;
using devserver_test::request;

// The role holds 100 gold and has position 0 open from the start. Opening position 1 takes 20 gold
// and position 2 takes 40, which leaves 40, so position 3 at 60 cannot be paid. A change to gold,
// opened or openPrice moves the point where the first test expects the refusal. The two bag pets
// share their id and level, and the composing test relies on that.
const char* kScenario = R"({
  "game": {"4098": [{"cmd": 4099, "fields": [{"bool": true}]}],
           "4111": [{"cmd": 4352, "compress": true, "fields": [{"player": {"name": "驯兽师.s1", "guid": "g-7",
                     "gold": 100, "silver": 5000, "vigour": 10, "maxVigour": 100, "level": 40, "exp": 0,
                     "maxExp": 100, "petChakela": 50}}]}]},
  "pet": {"openPrice": [0, 20, 40, 60, 80, 100, 120, 140, 160],
          "raisePrice": [[50, 100, 150], [100, 200, 300], [150, 300, 450], [1, 1, 1], [1, 1, 1], [1, 1, 1],
                         [1, 1, 1], [1, 1, 1], [1, 1, 1]],
          "cooldown": [[1800, 3600, 5400, 7200], [1800, 3600, 5400, 7200], [1800, 3600, 5400, 7200],
                       [1, 1, 1, 1], [1, 1, 1, 1], [1, 1, 1, 1], [1, 1, 1, 1], [1, 1, 1, 1], [1, 1, 1, 1]],
          "clearCd": [5, 5, 5, 5, 5, 5, 5, 5, 5],
          "chakra": [[10, 20, 30, 40], [20, 40, 60, 80], [30, 60, 90, 120], [40, 80, 120, 160], [50, 100, 150, 200]],
          "directPrice": 50, "understand": [10, 20, 30], "compose": [1000, 2000, 3000],
          "transformGold": [0, 0, 0], "species": [6001, 6002], "skills": [501], "seed": 3,
          "accounts": {"qiushui": {
            "team": [{"kind": "pet", "id": 6001, "guid": "p-a", "level": 1, "lockNum": 1,
                      "cells": [{"pos": 0, "skillid": 101, "open": true, "lock": true},
                                {"pos": 1, "skillid": 0, "open": true, "lock": false}]}],
            "bag": [{"kind": "pet", "pos": 30, "id": 6002, "guid": "b-1", "level": 2},
                    {"kind": "pet", "pos": 31, "id": 6002, "guid": "b-2", "level": 2}],
            "items": {"5057": 1}, "opened": 1}}}
})";

// Decoded body of a 5132 frame. Each cell keeps its four values in wire order, so the tests use
// index 2 for the open flag and index 3 for the cooldown.
struct State {
    std::vector<std::array<int, 4>> cells;  // pos, level, open, cdTime
    int conType = 0, freshCount = 0;
    bool isFirst = false;
};
// Reads the body strictly in wire order: a cell count, then two ints, a byte and an int for each
// cell, then two ints and a byte. The open flag is a single byte, and reading it as an int would
// shift every later value. The command is not checked here, so the caller has to pick the 5132
// frame first.
State stateOf(const Frame& f) {
    auto in = le(f.body);
    State s;
    const int n = in.readInt();
    for (int i = 0; i < n; ++i) {
        std::array<int, 4> c{};
        c[0] = in.readInt();
        c[1] = in.readInt();
        c[2] = in.readByte();
        c[3] = in.readInt();
        s.cells.push_back(c);
    }
    s.conType = in.readInt();
    s.freshCount = in.readInt();
    s.isFirst = in.readByte() != 0;
    return s;
}

// Positions count from 0, while the remarks in the tests count cells from 1: position 2 is cell 3.
// Opening (5123) and signing (5127) both take a body of just this one int.
Bytes posRequest(int cmd, int pos) {
    Bytes b;
    putInt(b, pos);
    return request(cmd, b);
}

// Gives the first frame with that command, or null when there is none. The pointer leads into the
// caller's vector, so with a temporary vector it holds only until the end of the full expression.
const Frame* find(const std::vector<Frame>& frames, int cmd) {
    for (const auto& f : frames)
        if (f.cmd == cmd) return &f;
    return nullptr;
}

// Skips the first int of the warning body and returns the second, the warning row. The command is
// not looked at, so a test that must be sure of a refusal compares it with 4361 itself.
int warningOf(const Frame& f) {
    auto in = le(f.body);
    in.readInt();
    return in.readInt();
}

class PetAnswersTest : public devserver_test::StandInTest {
protected:
    PetAnswersTest() : StandInTest(kScenario, "pet-answers") {}
};

TEST_F(PetAnswersTest, CellsOpenInOrderAndSigningCoolsThemDown) {
    auto server = start();
    auto client = connect(*server);
    const auto all = exchange(*client, request(4111, {}), 4);
    ASSERT_TRUE(find(all, 4403)) << "the bag pets after the all-data answer";

    auto first = exchange(*client, request(5131, {}), 2);
    ASSERT_TRUE(find(first, 5132));
    auto s = stateOf(*find(first, 5132));
    // Closed cells are listed too, one for each of the nine entries in openPrice. The assertion
    // stops the test before the indexing below could run past the end.
    ASSERT_EQ(s.cells.size(), 9u);
    EXPECT_EQ(s.cells[0][2], 1);
    EXPECT_EQ(s.cells[1][2], 0);
    EXPECT_TRUE(s.isFirst);

    // Cell 3 before cell 2 is refused; cell 2 costs its 20 gold.
    auto refused = exchange(*client, posRequest(5123, 2), 1);
    ASSERT_EQ(refused.at(0).cmd, 4361);
    // Row 7200 also answers a cooling cell and too little chakra in the next test, so the row
    // alone does not tell these refusals apart. Lack of gold has its own row, 5.
    EXPECT_EQ(warningOf(refused[0]), 7200);
    auto opened = exchange(*client, posRequest(5123, 1), 2);
    ASSERT_TRUE(find(opened, 5132));
    EXPECT_EQ(stateOf(*find(opened, 5132)).cells[1][2], 1);
    EXPECT_TRUE(find(exchange(*client, posRequest(5123, 2), 2), 5132)) << "40 of the 80 gold left";
    auto poor = exchange(*client, posRequest(5123, 3), 1);
    EXPECT_EQ(warningOf(poor.at(0)), 5) << "60 gold asked, 40 held";
}

TEST_F(PetAnswersTest, SigningLearningComposingAndTransforming) {
    auto server = start();
    auto client = connect(*server);
    exchange(*client, request(4111, {}), 4);
    auto signedOn = exchange(*client, posRequest(5127, 0), 2);
    ASSERT_TRUE(find(signedOn, 5132));
    const auto s = stateOf(*find(signedOn, 5132));
    // Only a positive value is checked. All four cooldown entries of cell 0 are above zero, so it
    // does not matter here which one applies.
    EXPECT_GT(s.cells[0][3], 0) << "the cell cools down";
    EXPECT_TRUE(find(signedOn, 4352)) << "the chakra arrives with the property push";
    auto again = exchange(*client, posRequest(5127, 0), 1);
    EXPECT_EQ(warningOf(again.at(0)), 7200) << "a cooling cell takes no contract";

    // Learning: the first costs 100 chakra; 50 + 10 is too little.
    Bytes learn;
    putStr(learn, "p-a");
    auto shortOf = exchange(*client, request(5129, learn), 1);
    EXPECT_EQ(warningOf(shortOf.at(0)), 7200);

    // Compose the two bag pets: coins, the material out, the main pet at level 3.
    Bytes compose;
    putStr(compose, "b-1");
    putStr(compose, "b-2");
    // The first guid is the pet that stays and the second is the material. The highest compose
    // price, 3000, is still below the role's 5000 silver.
    auto composed = exchange(*client, request(5122, compose), 3);
    ASSERT_TRUE(find(composed, 4405)) << "the material leaves the bag";
    ASSERT_TRUE(find(composed, 4404));
    Bytes same;
    putStr(same, "b-1");
    putStr(same, "b-1");
    // b-1 is still in the bag after the composing above, so this refusal comes from naming it
    // twice and not from a missing pet.
    EXPECT_EQ(exchange(*client, request(5122, same), 1).at(0).cmd, 4361) << "one pet is not two";

    // Transform: the count, then a new pet of another species under a new id.
    auto count = exchange(*client, request(5160, {}), 1);
    ASSERT_EQ(count.at(0).cmd, 5161);
    // The count is read before and after the transformation, so the 1 at the end is a change and
    // not a starting value.
    EXPECT_EQ(le(count[0].body).readInt(), 0);
    Bytes transform;
    putStr(transform, "b-1");
    // The pet gets a new id here, so b-1 should not be used in requests after this step. All
    // transformGold entries are 0, so the gold held plays no part.
    auto changed = exchange(*client, request(5159, transform), 2);
    ASSERT_TRUE(find(changed, 4404));
    EXPECT_EQ(le(exchange(*client, request(5160, {}), 1).at(0).body).readInt(), 1);
}

TEST_F(PetAnswersTest, TheStateFileKeepsTheHouse) {
    {
        auto server = start();
        auto client = connect(*server);
        exchange(*client, request(4111, {}), 4);
        exchange(*client, posRequest(5123, 1), 2);
        exchange(*client, posRequest(5127, 0), 2);
    }
    auto server = start();
    auto client = connect(*server);
    exchange(*client, request(4111, {}), 4);
    const auto s = stateOf(*find(exchange(*client, request(5131, {}), 2), 5132));
    // A fresh house has this cell closed, as the first test checks, and the second run opens
    // nothing. The open flag can therefore only come from the state file.
    EXPECT_EQ(s.cells[1][2], 1) << "cell 2 stays open";
    EXPECT_GT(s.cells[0][3], 0) << "cell 1 still cools down";
}

}  // namespace
