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
#include "tools/recordbuilder/RecordBuilder.h"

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

// The partner detail's answers for a role of level 13 with 6000 souls: a
// level-up of a scripted fighter takes its price (level 13 of two whole
// stars: 13 x 200) and answers the new values (4352), the new level (4480)
// and the preview (4396); a level past the role's is refused with 601 and a
// price above the souls left with 603, the fighter staying; an unknown
// fighter, a talent.
class PartnerAnswersTest : public devserver_test::StandInTest {
protected:
    PartnerAnswersTest()
        : StandInTest(R"({"game": {"4098": [{"cmd": 4099, "fields": [{"bool": true}]}],
                           "4111": [{"cmd": 4352, "fields": [{"player": {"name": "秋水客.s1", "guid": "g-7",
                                       "level": 13, "soul": 6000, "vigour": 10, "maxVigour": 100}}]},
                                    {"cmd": 4364, "fields": [{"int32": 2},
                              {"teamSlot": {"pos": 1, "fighter": {"guid": "f-秋原", "id": 1001, "level": 12,
                                                                  "starlv": 4}}},
                              {"teamSlot": {"pos": 2, "fighter": {"guid": "f-白鹭", "id": 1002, "level": 9,
                                                                  "starlv": 10}}}]}]},
                           "partnerDetail": {"levels": 60, "soulsPerLevel": [100, 200, 300, 400, 500]}})",
                      "partner-answers") {}
    static devserver::Bytes ask(int cmd, const std::string& guid, int value) {
        devserver::Bytes b;
        putStr(b, guid);
        devserver_test::putInt(b, value);
        return request(cmd, b);
    }
    // The warning row and its parameters of a box order.
    static std::pair<int, std::vector<std::string>> warning(const devserver_test::Frame& f) {
        EXPECT_EQ(f.cmd, 4361);
        auto b = le(f.body);
        EXPECT_EQ(b.readInt(), 1) << "a warning";
        const int row = b.readInt();
        b.readInt();
        std::vector<std::string> params(static_cast<std::size_t>(b.readInt()));
        for (auto& p : params) p = b.readString();
        EXPECT_EQ(b.readInt(), 0) << "no items";
        return {row, params};
    }
};

TEST_F(PartnerAnswersTest, ALevelUpCostsSoulsAndIsRefusedAsTheClientRefusesIt) {
    auto server = start();
    auto client = connect(*server);
    const auto up = exchange(*client, ask(4478, "f-秋原", 0), 3);
    ASSERT_EQ(up.size(), 3u);
    ASSERT_EQ(up[0].cmd, 4352);
    auto values = le(up[0].body);
    EXPECT_EQ(recordbuilder::readPlayer(values)["soul"].get<std::int64_t>(), 6000 - 13 * 200) << "the price is taken";
    ASSERT_EQ(up[1].cmd, 4480);
    auto b = le(up[1].body);
    EXPECT_EQ(b.readString(), "f-秋原");
    EXPECT_EQ(b.readInt(), 13);
    EXPECT_EQ(up[2].cmd, 4396);

    // Level 14 (2800 of the 3400 souls left) would pass the role's 13; level 10 of five stars costs 5000.
    EXPECT_EQ(warning(exchange(*client, ask(4478, "f-秋原", 0), 1).at(0)),
              (std::pair<int, std::vector<std::string>>{601, {"14"}}));
    EXPECT_EQ(warning(exchange(*client, ask(4478, "f-白鹭", 0), 1).at(0)),
              (std::pair<int, std::vector<std::string>>{603, {}}));

    const auto nobody = exchange(*client, ask(4478, "f-无名", 0), 1);
    auto n = le(nobody.at(0).body);
    EXPECT_EQ(nobody.at(0).cmd, 4480);
    EXPECT_EQ(n.readString(), "f-无名");
    EXPECT_EQ(n.readInt(), 0) << "a level the client ignores";

    for (const auto& [pos, rst] : std::vector<std::pair<int, int>>{{1, 0}, {3, 1}}) {
        const auto t = exchange(*client, ask(4479, "f-秋原", pos), 1);
        ASSERT_EQ(t.at(0).cmd, 4481);
        auto r = le(t[0].body);
        EXPECT_EQ(r.readInt(), rst) << pos;
        EXPECT_EQ(r.readInt(), pos);
    }
}

// The guild's sample applicant has a team to show in the other player's popup.
TEST_F(PlayerViewAnswersTest, TheGuildsApplicantHasATeam) {
    auto server = start();
    auto client = connect(*server);
    const auto applicant = ask(*client, "g-20417");
    EXPECT_EQ(applicant._name, "林下风");
    ASSERT_EQ(applicant.reelInfoVec.size(), 1u);
    EXPECT_TRUE(applicant.reelInfoVec[0]->hasFighter);
}

}  // namespace
