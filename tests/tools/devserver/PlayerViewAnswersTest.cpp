// The stand-in's answer to "show me that player" (4438): the sample players'
// profiles (resources/devserver/features/playerView.json) read back with the
// client's reader of 4439; a player without team slots and an unknown guid
// come back as such.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/Player/Player.h"
#include "client/shareDataModule/state/SocialState.h"
#include "tests/tools/devserver/StandInClient.h"

namespace {

using devserver_test::le;
using devserver_test::putStr;
using devserver_test::request;

const char* scenario() {
    static const std::string text = [] {
        std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/resources/devserver/features/playerView.json");
        auto s = platform::Json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
        s["game"] = platform::Json::parse(R"({"4098": [{"cmd": 4099, "fields": [{"bool": true}]}]})");
        return platform::Json::dump(s);
    }();
    return text.c_str();
}

class PlayerViewAnswersTest : public devserver_test::StandInTest {
protected:
    PlayerViewAnswersTest() : StandInTest(scenario(), "player-view-answers") {}
    shareDataModule::ReturnCheckPersonPropertySrvPtl ask(platform::TcpSocket& client, const std::string& guid) {
        devserver::Bytes b;
        putStr(b, guid);
        const auto frames = exchange(client, request(4438, b), 1);
        EXPECT_EQ(frames.at(0).cmd, 4439);
        auto body = le(frames.at(0).body);
        auto answer = shareDataModule::ReturnCheckPersonPropertySrvPtl::parse(body);
        EXPECT_EQ(body.bytesAvailable(), 0u) << "the client reads the whole answer";
        return answer;
    }
};

TEST_F(PlayerViewAnswersTest, TheSamplePlayersReadBackWithTheClientsReader) {
    auto server = start();
    auto client = connect(*server);

    const auto shi = ask(*client, "g-石川");
    EXPECT_EQ(shi._name, "石川");
    EXPECT_EQ(shi._level, 36);
    EXPECT_EQ(shi._rp, 5200);
    ASSERT_EQ(shi.reelInfoVec.size(), 3u);
    const auto& first = *shi.reelInfoVec[0];
    ASSERT_TRUE(first.hasFighter && first.fighter);
    EXPECT_EQ(first.fighter->id, 1002);
    EXPECT_TRUE(first.petCard) << "the first slot has a pet";
    EXPECT_TRUE(shi.reelInfoVec[1]->hasFighter);
    EXPECT_FALSE(shi.reelInfoVec[2]->hasFighter);
    ASSERT_EQ(shi.fetterVec.size(), 3u);
    EXPECT_TRUE(shi.fetterVec[0].has && shi.fetterVec[0].item) << "a bond card";
    EXPECT_FALSE(shi.fetterVec[1].has);
    EXPECT_EQ(shi.fetterVec[2].limitLv, 60);

    const auto tang = ask(*client, "g-小棠");
    EXPECT_EQ(tang._name, "小棠");
    EXPECT_TRUE(tang.reelInfoVec.empty()) << "a player without team slots";

    const auto ladder = ask(*client, "g-铁砚");
    EXPECT_EQ(ladder._areanrank, 1);
    ASSERT_EQ(ladder.reelInfoVec.size(), 1u);

    const auto nobody = ask(*client, "g-无此人");
    EXPECT_TRUE(nobody._name.empty()) << "an unknown guid: an empty answer";
    EXPECT_TRUE(nobody.reelInfoVec.empty());
}

// The partner detail's answers: a level-up of a scripted fighter (4480 with
// the next level, then the preview 4396), an unknown fighter, a talent.
class PartnerAnswersTest : public devserver_test::StandInTest {
protected:
    PartnerAnswersTest()
        : StandInTest(R"({"game": {"4098": [{"cmd": 4099, "fields": [{"bool": true}]}],
                           "4111": [{"cmd": 4364, "fields": [{"int32": 1},
                              {"teamSlot": {"pos": 1, "fighter": {"guid": "f-秋原", "id": 1001, "level": 12}}}]}]}})",
                      "partner-answers") {}
    static devserver::Bytes ask(int cmd, const std::string& guid, int value) {
        devserver::Bytes b;
        putStr(b, guid);
        devserver_test::putInt(b, value);
        return request(cmd, b);
    }
};

TEST_F(PartnerAnswersTest, ALevelUpRaisesTheFighterAndATalentOpens) {
    auto server = start();
    auto client = connect(*server);
    for (int expected : {13, 14}) {
        const auto up = exchange(*client, ask(4478, "f-秋原", 0), 2);
        ASSERT_EQ(up.size(), 2u);
        EXPECT_EQ(up[0].cmd, 4480);
        auto b = le(up[0].body);
        EXPECT_EQ(b.readString(), "f-秋原");
        EXPECT_EQ(b.readInt(), expected);
        EXPECT_EQ(up[1].cmd, 4396);
    }
    const auto nobody = exchange(*client, ask(4478, "f-无名", 0), 1);
    auto n = le(nobody.at(0).body);
    EXPECT_EQ(n.readString(), "f-无名");
    EXPECT_EQ(n.readInt(), 0) << "a level the client ignores";

    for (const auto& [pos, rst] : std::vector<std::pair<int, int>>{{1, 0}, {3, 1}}) {
        const auto t = exchange(*client, ask(4479, "f-秋原", pos), 1);
        ASSERT_EQ(t.at(0).cmd, 4481);
        auto b = le(t[0].body);
        EXPECT_EQ(b.readInt(), rst) << pos;
        EXPECT_EQ(b.readInt(), pos);
    }
}

}  // namespace
