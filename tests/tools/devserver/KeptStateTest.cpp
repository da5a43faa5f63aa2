// What a player changes stays with a stand-in started again on its state
// file: goods bought are in the bag (a stacking goods grows its stack, a
// second card gets a guid of its own), the formation's swap, an accepted
// friend, a claimed level prize (claimed once: its copper and gold come once);
// and what the stand-in charges and pays: a gold draw's tickets before its
// gold, a sweep's vigour and award.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/Player/Player.h"
#include "client/shareDataModule/state/BagStore.h"
#include "client/shareDataModule/state/TeamSlots.h"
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
  "game": {"4098": [{"cmd": 4099, "fields": [{"bool": true}]}],
           "4111": [{"cmd": 4352, "fields": [{"player": {"name": "秋水客.s1", "guid": "g-7", "silver": 1000,
                     "gold": 500, "level": 30, "exp": 0, "maxExp": 5000}}]},
                    {"cmd": 4364, "fields": [{"int32": 2},
                      {"teamSlot": {"pos": 1, "fighter": {"guid": "f-1", "id": 1001, "level": 12}}},
                      {"teamSlot": {"pos": 2, "fighter": {"guid": "f-2", "id": 1002, "level": 9}}}]}]},
  "roleBag": {"size": 4, "items": [{"kind": "material", "pos": 0, "id": 7101, "guid": "m-0", "stack": 5,
                                    "maxStack": 99}]},
  "shop": {"categories": [{"label": "道具", "goods": [
    {"sortid": 1, "price": 20, "moneyType": -3, "item": {"kind": "material", "id": 7101, "stack": 1, "maxStack": 99}},
    {"sortid": 2, "price": 10, "moneyType": -3, "item": {"kind": "card", "id": 3001, "guid": "shop-card",
      "fighter": {"guid": "f-shop", "id": 3001, "level": 1}}}]}]},
  "friends": {"applications": [{"guid": "g-21", "name": "岸边客", "level": 20}]},
  "libao": {"levels": [{"level": 10, "award": [{"id": -2, "amount": 5000}, {"id": -3, "amount": 50}]}]}
})";

class KeptStateTest : public devserver_test::StandInTest {
public:
    KeptStateTest() : StandInTest(kScenario, "kept-state") {}

    static Bytes buy(int sortid, int num) {
        Bytes b;
        putStr(b, "道具");
        putInt(b, sortid);
        putInt(b, num);
        return request(4505, b);
    }
    static const Frame* of(const std::vector<Frame>& frames, int cmd) {
        for (const auto& f : frames)
            if (f.cmd == cmd) return &f;
        return nullptr;
    }
    static platform::JsonValue player(const Frame& f) {
        auto in = le(f.body);
        return recordbuilder::readPlayer(in);
    }
    // The items of a whole bag (4401), read as the client reads them.
    static std::vector<GameLogic::ItemPtr> bag(const Frame& f) {
        auto in = le(f.body);
        return shareDataModule::ToCntBagAllInfos::parse(in).items;
    }
    // The fighters' guids of a 4364, in slot order.
    static std::vector<std::string> fighters(const Frame& f) {
        auto in = le(f.body);
        const auto msg = shareDataModule::RoleInfoSrvPtl::parse(in);
        std::vector<std::string> out;
        if (msg.reelInfoVec)
            for (const auto& reel : *msg.reelInfoVec) out.push_back(reel->fighter ? reel->fighter->guid : "");
        return out;
    }
};

TEST_F(KeptStateTest, WhatAPlayerChangedIsThereAfterARestartAndAPrizeIsClaimedOnce) {
    {
        auto server = start();
        auto client = connect(*server);
        const auto stacked = exchange(*client, buy(1, 3), 2);
        ASSERT_NE(of(stacked, 4404), nullptr) << "three more of what the bag holds grow its stack";
        EXPECT_EQ(of(stacked, 4403), nullptr);
        for (int i = 0; i < 2; ++i) {
            const auto card = exchange(*client, buy(2, 1), 2);
            ASSERT_NE(of(card, 4403), nullptr) << "a card takes a free place";
        }
        ASSERT_EQ(of(exchange(*client, buy(2, 2), 1), 4361) != nullptr, true) << "two more do not fit in four places";

        Bytes swap;
        putInt(swap, 0);
        putInt(swap, 1);
        ASSERT_NE(of(exchange(*client, request(4368, swap), 1), 4364), nullptr);
        Bytes accept;
        putStr(accept, "g-21");
        ASSERT_NE(of(exchange(*client, request(6921, accept), 2), 6922), nullptr);
        Bytes level;
        putInt(level, 10);
        const auto claimed = exchange(*client, request(5194, level), 2);
        ASSERT_NE(of(claimed, 4352), nullptr);
        EXPECT_EQ(player(*of(claimed, 4352))["silver"], 6000) << "the prize's copper arrives";
    }

    auto server = start();
    auto client = connect(*server);
    const auto all = exchange(*client, request(4111, {}), 4);
    ASSERT_NE(of(all, 4401), nullptr);
    const auto items = bag(*of(all, 4401));
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->Stack(), 8);
    EXPECT_EQ(items[1]->Guid(), "shop-card");
    EXPECT_NE(items[2]->Guid(), "shop-card") << "each card has a guid of its own";
    EXPECT_NE(items[2]->Pos(), items[1]->Pos());
    ASSERT_NE(of(all, 4364), nullptr);
    EXPECT_EQ(fighters(*of(all, 4364)), (std::vector<std::string>{"f-2", "f-1"})) << "the swap stays";
    ASSERT_NE(of(all, 4352), nullptr);
    EXPECT_EQ(player(*of(all, 4352))["silver"], 6000);
    EXPECT_EQ(player(*of(all, 4352))["gold"], 500 - 60 - 20 + 50);

    const auto list = exchange(*client, request(6927, {}), 1);
    ASSERT_NE(of(list, 6928), nullptr);
    EXPECT_EQ(le(of(list, 6928)->body).readInt(), 1) << "the accepted friend";

    Bytes level;
    putInt(level, 10);
    const auto again = exchange(*client, request(5194, level), 1);
    EXPECT_EQ(of(again, 4352), nullptr) << "claimed before the restart: nothing more is paid";
    ASSERT_NE(of(again, 5193), nullptr);
    EXPECT_EQ(le(of(again, 5193)->body).readInt(), 0) << "the prize is gone from the list";
}

// A change the state file could not take is not answered and not kept: the
// stand-in goes back to what the file holds, and answers again once the file
// can be written.
TEST_F(KeptStateTest, AChangeThatCouldNotBeSavedIsNeitherAnsweredNorKept) {
    auto server = start();
    auto client = connect(*server);
    ASSERT_NE(of(exchange(*client, request(4111, {}), 4), 4401), nullptr);
    const auto file = dir.path() / "state.json";
    ASSERT_TRUE(std::filesystem::exists(file));
    std::filesystem::remove(file);
    std::filesystem::create_directories(file / "in-the-way");  // nothing can be renamed over it

    testing::internal::CaptureStdout();
    client->writeBytes(buy(1, 3));
    const auto all = exchange(*client, request(4111, {}), 4);
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_EQ(of(all, 4404), nullptr) << "the purchase is not answered";
    ASSERT_NE(of(all, 4401), nullptr) << "the next request, which changes nothing, is";
    EXPECT_EQ(bag(*of(all, 4401)).at(0)->Stack(), 5) << "nor kept";
    EXPECT_EQ(player(*of(all, 4352))["gold"], 500) << "nor paid";
    EXPECT_NE(log.find("could not be saved"), std::string::npos) << log;

    std::filesystem::remove_all(file);
    const auto bought = exchange(*client, buy(1, 3), 2);
    ASSERT_NE(of(bought, 4404), nullptr) << "answered once the file takes it";
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
}

// A state file holding a number the stand-in cannot take (beyond int, not
// whole) is put aside with one line, and the stand-in starts from the scenario.
TEST_F(KeptStateTest, AStateFileWithANumberBeyondIntIsPutAside) {
    dir.write("state.json", R"({"campaign":{"":{"stages":[[1,true,22222222222222222220,0,8]]}}})");
    testing::internal::CaptureStdout();
    auto server = start();
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("does not hold a stand-in's state: campaign: "), std::string::npos) << log;
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "state.json.bad"));
    auto client = connect(*server);
    const auto all = exchange(*client, request(4111, {}), 4);
    ASSERT_NE(of(all, 4401), nullptr);
    EXPECT_EQ(bag(*of(all, 4401)).at(0)->Stack(), 5) << "the scenario's bag";
}

// A paid gold draw takes the draw tickets of the bag first, one a draw, and
// gold only when the bag holds too few.
const char* kDrawScenario = R"({
  "game": {"4098": [{"cmd": 4099, "fields": [{"bool": true}]}],
           "4111": [{"cmd": 4352, "fields": [{"player": {"name": "秋水客.s1", "guid": "g-7", "silver": 0,
                     "gold": 300, "level": 30, "exp": 0, "maxExp": 5000}}]}]},
  "roleBag": {"size": 8, "items": [{"kind": "material", "pos": 3, "id": 5051, "guid": "t-3", "stack": 11,
                                    "maxStack": 99}]},
  "draw": {"info": {"goldLeftTime": 600, "JinbiGetCard_ONECost": 280, "JinbiGetCard_TENCost": 2680},
           "pool": [{"kind": "expCard", "id": 70002, "stack": 1, "maxStack": 99}]}
})";

class DrawTicketTest : public devserver_test::StandInTest {
protected:
    DrawTicketTest() : StandInTest(kDrawScenario, "draw-tickets") {}
};

TEST_F(DrawTicketTest, AGoldDrawUsesTheBagsTicketsBeforeGold) {
    auto server = start();
    auto client = connect(*server);
    // The frames of a draw: what the tickets paid (4404/4405), the items into
    // the bag (a new place 4403, a grown stack 4404), 4352, 5070 and 5080.
    const auto draw = [&](int type, std::size_t frames) {
        Bytes b;
        putInt(b, type);
        return exchange(*client, request(5069, b), frames);
    };
    const auto gold = [](const std::vector<Frame>& frames) {
        const Frame* f = KeptStateTest::of(frames, 4352);
        return f ? KeptStateTest::player(*f)["gold"].get<int>() : -1;
    };
    const auto one = draw(3, 5);
    EXPECT_NE(KeptStateTest::of(one, 4404), nullptr) << "one ticket of eleven used";
    EXPECT_EQ(gold(one), 300);
    const auto ten = draw(4, 14);
    EXPECT_NE(KeptStateTest::of(ten, 4405), nullptr) << "the last ten tickets used";
    EXPECT_EQ(gold(ten), 300);
    EXPECT_EQ(gold(draw(3, 4)), 20) << "no ticket left: the gold price";
    const auto refused = exchange(*client, request(5069, Bytes{3, 0, 0, 0}), 1);
    EXPECT_NE(KeptStateTest::of(refused, 4361), nullptr) << "neither a ticket nor 280 gold";
}

// A sweep pays as its fights would: the vigour of as many fights as the role
// can pay for, their copper and experience, the stones into the bag.
const char* kSweepScenario = R"({
  "game": {"4098": [{"cmd": 4099, "fields": [{"bool": true}]}],
           "4111": [{"cmd": 4352, "fields": [{"player": {"name": "秋水客.s1", "guid": "g-7", "silver": 0,
                     "gold": 0, "level": 30, "exp": 0, "maxExp": 5000, "vigour": 20, "maxVigour": 100}}]}]},
  "roleBag": {"size": 8, "items": []},
  "campaign": {"normal": {"1": [101]}, "vigourCost": 6, "cleared": {"qiushui": [101]}}
})";

class SweepPaysTest : public devserver_test::StandInTest {
protected:
    SweepPaysTest() : StandInTest(kSweepScenario, "sweep-pays") {}
};

TEST_F(SweepPaysTest, ASweepTakesItsVigourAndPaysItsAwardIntoTheValuesAndTheBag) {
    auto server = start();
    auto client = connect(*server);
    const auto sweep = [](int fights) {
        Bytes b;
        putInt(b, 101);
        putInt(b, fights);
        b.push_back(0);
        return request(4852, b);
    };
    // 20 vigour pays for 3 fights of 6: three replies, the end marker, the
    // two stones of fights 1 and 3 in one bag place, the values.
    const auto frames = exchange(*client, sweep(10), 6);
    int replies = 0;
    for (const auto& f : frames) replies += f.cmd == 4853;
    EXPECT_EQ(replies, 4);
    ASSERT_NE(KeptStateTest::of(frames, 4403), nullptr) << "the stones reach the bag";
    auto in = le(KeptStateTest::of(frames, 4403)->body);
    const auto stones = shareDataModule::ToCntBagItemIn::parse(in);
    ASSERT_TRUE(stones.item);
    EXPECT_EQ(stones.item->ItemID(), 7101);
    EXPECT_EQ(stones.item->Stack(), 2);
    ASSERT_NE(KeptStateTest::of(frames, 4352), nullptr);
    const auto values = KeptStateTest::player(*KeptStateTest::of(frames, 4352));
    EXPECT_EQ(values["silver"], 3 * 200);
    EXPECT_EQ(values["exp"], 3 * 20);
    EXPECT_EQ(values["vigour"], 2);

    const auto refused = exchange(*client, sweep(1), 1);
    EXPECT_NE(KeptStateTest::of(refused, 4361), nullptr) << "2 vigour pays for no fight: warning 7";
}

// One fighting power: the power board gives the role the sum of its team
// slots' power, as the client adds it up for the role bar and the arena; the
// arena board gives it its ladder place.
const char* kBoardScenario = R"({
  "game": {"4098": [{"cmd": 4099, "fields": [{"bool": true}]}],
           "4111": [{"cmd": 4364, "fields": [{"int32": 2},
                      {"teamSlot": {"pos": 1, "fighter": {"guid": "f-1", "id": 1001, "level": 12}, "zhanli": 700}},
                      {"teamSlot": {"pos": 2, "fighter": {"guid": "f-2", "id": 1002, "level": 9}, "zhanli": 500}}]}]},
  "arena": {"player": {"place": 12}},
  "billboard": {"boards": {"2": {"rows": [], "myvalue": 30500, "myrank": 23},
                           "3": {"rows": [], "myvalue": 15, "myrank": 15},
                           "4": {"rows": [{"name": "甲", "value": 3}, {"name": "乙", "value": 1}],
                                 "myvalue": 80, "myrank": 1}}}
})";

class BoardPowerTest : public devserver_test::StandInTest {
protected:
    BoardPowerTest() : StandInTest(kBoardScenario, "board-power") {}
};

TEST_F(BoardPowerTest, ThePowerBoardAndTheArenaBoardGiveTheRolesOwnFigures) {
    auto server = start();
    auto client = connect(*server);
    // The board's own value and place: the last two int32 of 4875 (after the rows and the kind).
    const auto own = [&](int kind) {
        Bytes b;
        putInt(b, kind);
        const auto frames = exchange(*client, request(4876, b), 1);
        auto in = le(frames.at(0).body);
        const int rows = in.readInt();
        for (int i = 0; i < rows; ++i) {  // place, name, appr, value, level, guid, computer
            in.readInt();
            in.readString();
            for (int k = 0; k < 3; ++k) in.readInt();
            in.readString();
            in.readBoolean();
        }
        EXPECT_EQ(in.readInt(), kind);
        const int value = in.readInt();
        return std::pair{value, in.readInt()};
    };
    EXPECT_EQ(own(2), std::pair(1200, 1)) << "the team slots' 700 + 500, above every listed row (none)";
    EXPECT_EQ(own(3).second, 12) << "the ladder's place";
    EXPECT_EQ(own(4), std::pair(1, 3)) << "the role's level 1, after the rows of as much or more (3 and 1)";
}

// Mail: a mail to a name that is no player is refused; a sent mail is in the
// sent list of a stand-in started again, and an inbox mail read stays read.
const char* kMailScenario = R"({
  "game": {"4098": [{"cmd": 4099, "fields": [{"bool": true}]}]},
  "friends": {"friends": [{"guid": "g-21", "name": "岸边客"}]},
  "social": {"mails": [{"title": "约战", "name": "谷口", "content": "明日再战", "ageSeconds": 60}]}
})";

class MailKeptTest : public devserver_test::StandInTest {
protected:
    MailKeptTest() : StandInTest(kMailScenario, "mail-kept") {}
    bool sent(platform::TcpSocket& client, const std::string& to) {
        Bytes b;
        putStr(b, to);
        putStr(b, "");
        putStr(b, "山门口等你");
        const auto ack = exchange(client, request(6944, b), 1);
        return !ack.empty() && ack[0].cmd == 6945 && le(ack[0].body).readBoolean();
    }
    // The number of mails of a list (6937 inbox, 6939 sent) and the state of the first.
    std::pair<int, int> list(platform::TcpSocket& client, int cmd) {
        auto in = le(exchange(client, request(cmd, {}), 1).at(0).body);
        const int n = in.readInt();
        if (n == 0) return {0, -1};
        in.readInt();
        in.readInt();
        return {n, in.readInt()};
    }
};

TEST_F(MailKeptTest, AMailToNoPlayerIsRefusedAndTheSentMailsStay) {
    {
        auto server = start();
        auto client = connect(*server);
        EXPECT_FALSE(sent(*client, "无此人")) << "no player of that name";
        EXPECT_TRUE(sent(*client, "岸边客")) << "a friend";
        EXPECT_TRUE(sent(*client, "谷口")) << "the sender of a mail";
        Bytes read;
        putInt(read, 1);
        read.push_back(1);
        ASSERT_EQ(exchange(*client, request(6942, read), 2).size(), 2u);
    }
    auto server = start();
    auto client = connect(*server);
    EXPECT_EQ(list(*client, 6939).first, 2) << "the two sent mails";
    EXPECT_EQ(list(*client, 6937), std::pair(1, 1)) << "the inbox mail, read";
    EXPECT_TRUE(sent(*client, "岸边客"));
    EXPECT_EQ(list(*client, 6939).first, 3);
}

}  // namespace
