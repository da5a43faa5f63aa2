// The gift packs' answers as the stand-in keeps them per role, read back with
// the client's readers: today's sign-in once, the make-ups while they last,
// an online prize whose time has passed, a level prize the role's level
// reaches; and the claims' reader refuses a short body.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "client/shareDataModule/state/BagStore.h"
#include "client/shareDataModule/state/GiftState.h"
#include "platform/codec/Json.h"
#include "platform/core/Error.h"
#include "platform/xml/Xml.h"
#include "tests/tools/devserver/StandInClient.h"
#include "tools/devserver/LibaoAnswers.h"
#include "tools/recordbuilder/RecordBuilder.h"

namespace {

using devserver::Bytes;
using devserver_test::le;
using devserver_test::putInt;
using devserver_test::request;
using shareDataModule::ReturnLevelPrizeInfo;
using shareDataModule::ToCntLiBaoLoginPrize;
using shareDataModule::ToCntLiBaoOnlineState;

// The online time starts at 400 seconds, between the two prizes' 300 and 900, so prize 1 can be
// claimed and prize 2 cannot. The level prizes are split the same way: one at level 1, one at 50.
// The sign-in part lists no prizes, so these tests look only at the day states; paying is covered
// by kPrizeScenario.
const char* kScenario = R"({
  "game": {"4098": [{"cmd": 4099, "fields": [{"bool": true}]}]},
  "libao": {"signIn": {"month": 3, "days": 5, "signed": 1, "coverNum": 1},
            "online": {"seconds": 400, "prizes": [{"id": 1, "needTime": 300, "award": [{"id": -3, "amount": 20}]},
                                                  {"id": 2, "needTime": 900, "award": [{"id": -2, "amount": 9}]}]},
            "levels": [{"level": 1, "award": [{"id": -3, "amount": 5},
                                              {"item": {"kind": "material", "id": 7101, "stack": 2}, "stack": 2}]},
                       {"level": 50, "award": []}]}
})";

// SignInPrizeTest calls of() without deriving from this class, so that helper has to stay public.
class LibaoAnswersTest : public devserver_test::StandInTest {
public:
    LibaoAnswersTest() : StandInTest(kScenario, "libao-answers") {}
    // Serves both claims, whose body is one integer: 4728 takes an online prize's id, 5194 a level
    // prize's level.
    static Bytes claim(int cmd, int value) {
        Bytes b;
        putInt(b, value);
        return request(cmd, b);
    }
    // Flattens a sign-in answer into one vector, the days in order and then coverNum, so a single
    // comparison checks both. The five days of kScenario give six numbers.
    std::vector<int> states(const devserver_test::Frame& f) {
        auto in = le(f.body);
        const auto msg = ToCntLiBaoLoginPrize::parse(in);
        std::vector<int> out;
        for (const auto& d : msg.dayprizeInfo) out.push_back(d.state);
        out.push_back(msg.coverNum);
        return out;
    }
    // The frame of `cmd` among `frames`.
    static const devserver_test::Frame& of(const std::vector<devserver_test::Frame>& frames, int cmd) {
        // The result refers into `frames`, so that vector must outlive it.
        for (const auto& f : frames)
            if (f.cmd == cmd) return f;
        // Static, so the reference returned for a missing frame stays valid. ADD_FAILURE does not
        // stop the test: the caller goes on with an empty body.
        static const devserver_test::Frame none{0, {}};
        ADD_FAILURE() << "no frame " << cmd;
        return none;
    }
};

TEST_F(LibaoAnswersTest, SignsTodayOnceThenMakesUpWhileMakeUpsLast) {
    auto server = start();
    auto client = connect(*server);
    // Day 1 signed, day 2 today's; the last number is the make-ups left.
    EXPECT_EQ(states(exchange(*client, request(4938, {}), 1).front()), (std::vector<int>{2, 2, 0, 0, 0, 1}));
    // Repeating the request must neither sign day 3 nor use up the make-up.
    EXPECT_EQ(states(exchange(*client, request(4938, {}), 1).front()), (std::vector<int>{2, 2, 0, 0, 0, 1}))
        << "today is signed";
    // The make-up goes to day 3, the first day still unsigned, and coverNum drops from 1 to 0.
    EXPECT_EQ(states(exchange(*client, request(5060, {}), 1).front()), (std::vector<int>{2, 2, 2, 0, 0, 0}));
    EXPECT_EQ(states(exchange(*client, request(5060, {}), 1).front()), (std::vector<int>{2, 2, 2, 0, 0, 0}))
        << "no make-up left";
}

TEST_F(LibaoAnswersTest, ClaimsAnOnlinePrizeWhoseTimeHasPassedAndALevelPrizeTheLevelReaches) {
    auto server = start();
    auto client = connect(*server);
    // A claim that comes too early is still answered with the 4727 list, so both prizes must be in
    // it.
    auto frames = exchange(*client, claim(4728, 2), 1);  // 900 s: not yet
    auto in = le(of(frames, 4727).body);
    auto online = ToCntLiBaoOnlineState::parse(in);
    // Fatal, because the lines below index the list.
    ASSERT_EQ(online.prize.size(), 2u);
    EXPECT_TRUE(online.prize[0].canget);
    EXPECT_FALSE(online.prize[1].canget);
    frames = exchange(*client, claim(4728, 1), 1);
    in = le(of(frames, 4727).body);
    online = ToCntLiBaoOnlineState::parse(in);
    // A claimed prize leaves the list, so prize 2 moves to index 0.
    ASSERT_EQ(online.prize.size(), 1u);
    EXPECT_EQ(online.prize[0].id, 2);

    // The request for the list and the claims below are all answered with 5193, so one reader
    // serves for each.
    frames = exchange(*client, request(5191, {}), 1);
    in = le(of(frames, 5193).body);
    auto levels = ReturnLevelPrizeInfo::parse(in);
    ASSERT_EQ(levels.prize.size(), 2u);
    EXPECT_TRUE(levels.prize[0].canget);
    // The level 1 prize has two awards: the one with id -3 arrives as the gold amount, the
    // material as an entry of itemAwards.
    EXPECT_EQ(levels.prize[0].award->gold, 5);
    EXPECT_EQ(levels.prize[0].award->itemAwards.size(), 1u);
    EXPECT_FALSE(levels.prize[1].canget) << "level 50 is out of reach";
    frames = exchange(*client, claim(5194, 50), 1);
    in = le(of(frames, 5193).body);
    EXPECT_EQ(ReturnLevelPrizeInfo::parse(in).prize.size(), 2u) << "refused: the list unchanged";
    frames = exchange(*client, claim(5194, 1), 1);
    in = le(of(frames, 5193).body);
    levels = ReturnLevelPrizeInfo::parse(in);
    ASSERT_EQ(levels.prize.size(), 1u);
    EXPECT_EQ(levels.prize[0].level, 50);
}

// A sign-in pays the day's prize of the month's row: an item into the bag,
// gold onto the role; a prize with a VIP level is paid twice from that level.
const char* kPrizeScenario = R"({
  "game": {"4098": [{"cmd": 4099, "fields": [{"bool": true}]}],
           "4111": [{"cmd": 4352, "fields": [{"player": {"name": "秋水客.s1", "guid": "g-7", "silver": 100,
                     "gold": 500, "level": 30, "exp": 0, "maxExp": 5000, "vip": 2}}]}]},
  "roleBag": {"size": 4, "items": []},
  "libao": {"signIn": {"month": 3, "days": 4, "signed": 1, "coverNum": 2,
                       "prizes": [{"id": -2, "amount": 1000},
                                  {"item": {"kind": "material", "id": 7101, "stack": 1, "maxStack": 99}, "stack": 1},
                                  {"id": -3, "amount": 13, "vip": 2},
                                  {"id": -3, "amount": 20, "vip": 3}]}}
})";

class SignInPrizeTest : public devserver_test::StandInTest {
protected:
    SignInPrizeTest() : StandInTest(kPrizeScenario, "libao-sign-prize") {}
    // Gives the role's total after the payment, not the amount paid, so each expectation builds on
    // the one before.
    static int gold(const std::vector<devserver_test::Frame>& frames) {
        auto in = le(LibaoAnswersTest::of(frames, 4352).body);
        return recordbuilder::readPlayer(in)["gold"].get<int>();
    }
};

TEST_F(SignInPrizeTest, EachSignedDayPaysItsPrizeOnce) {
    auto server = start();
    auto client = connect(*server);
    // Day 1 is already signed in the scenario, so this signs day 2, whose prize is the material.
    auto frames = exchange(*client, request(4938, {}), 3);
    auto in = le(LibaoAnswersTest::of(frames, 4403).body);
    const auto item = shareDataModule::ToCntBagItemIn::parse(in).item;
    ASSERT_TRUE(item) << "day 2's 洗练石 x1 reaches the bag";
    EXPECT_EQ(item->ItemID(), 7101);
    EXPECT_EQ(item->Stack(), 1);
    EXPECT_EQ(exchange(*client, request(4938, {}), 1).front().cmd, 4933) << "signed today: nothing more";

    // The make-up covers day 3: 13 gold, doubled from VIP 2, which the role has. 500 + 26 makes
    // 526.
    EXPECT_EQ(gold(exchange(*client, request(5060, {}), 2)), 500 + 2 * 13) << "VIP 2 from level 2: twice";
    // The second and last make-up covers day 4, where doubling starts at VIP 3, so the 20 gold is
    // paid once: 546.
    EXPECT_EQ(gold(exchange(*client, request(5060, {}), 2)), 526 + 20) << "VIP 2 below level 3: once";
}

// The stand-in's sign-in prizes are the sample sign-in table's row of the
// month it names, day by day.
TEST(LibaoAnswers, TheSampleSignInPrizesAreTheTablesRowOfTheMonth) {
    const std::filesystem::path root(VELMORA_SOURCE_DIR);
    // A file that can't be opened reads as an empty string, so the failure shows up only in the
    // parsing.
    const auto read = [&](const char* rel) {
        std::ifstream in(root / rel, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const auto signIn = platform::Json::parse(read("resources/devserver/features/libao.json"))["libao"]["signIn"];
    const auto table = platform::XmlDocument::parse(read("resources/config/qiandao.xml"));
    platform::XmlNode row;
    platform::xml::forEachChild(table->root(), [&](platform::XmlNode r) {
        // The walk doesn't stop at a match: if two rows named the same month, the last would be
        // compared.
        if (platform::xml::childTextOr(r, "月份") == std::to_string(signIn["month"].get<int>())) row = r;
    });
    ASSERT_TRUE(row) << "the month has a row";
    const auto& prizes = signIn["prizes"];
    ASSERT_EQ(prizes.size(), static_cast<std::size_t>(signIn["days"].get<int>()));
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        // The table numbers its columns from 1 and the prizes count from 0, so prizes[0] is
        // checked against 奖励1, 数量1 and VIP等级1.
        const std::string n = std::to_string(i + 1);
        const std::string award(platform::xml::childTextOr(row, "奖励" + n));
        const auto& p = prizes[i];
        // An item prize keeps its id inside "item" but its count in the outer "stack"; a currency
        // prize has "id" and "amount" side by side.
        const int id = p.contains("item") ? p["item"]["id"].get<int>() : p["id"].get<int>();
        const int count = p.contains("item") ? p["stack"].get<int>() : p["amount"].get<int>();
        // Only the text before the first '|' is the id; without a '|', find gives npos and the
        // whole text is compared.
        EXPECT_EQ(std::to_string(id), award.substr(0, award.find('|'))) << "day " << n;
        EXPECT_EQ(std::to_string(count), platform::xml::childTextOr(row, "数量" + n)) << "day " << n;
        // A prize without "vip" counts as 0, so the table must hold a written 0 there; a blank
        // cell would not match.
        EXPECT_EQ(std::to_string(p.value("vip", 0)), platform::xml::childTextOr(row, "VIP等级" + n)) << "day " << n;
    }
}

// The body must be exactly four bytes, low byte first: two are too few, a fifth is one too many,
// and {7, 0, 0, 0} reads as 7.
TEST(LibaoAnswers, AClaimWithoutItsNumberIsRefused) {
    EXPECT_THROW(devserver::readClaim({1, 2}), platform::FormatError);
    EXPECT_THROW(devserver::readClaim({1, 0, 0, 0, 9}), platform::FormatError);
    EXPECT_EQ(devserver::readClaim({7, 0, 0, 0}), 7);
}

}  // namespace
