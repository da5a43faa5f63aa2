// The gift packs' answers as the stand-in keeps them per role, read back with
// the client's readers: today's sign-in once, the make-ups while they last,
// an online prize whose time has passed, a level prize the role's level
// reaches; and the claims' reader refuses a short body.
#include <gtest/gtest.h>

#include <memory>

#include "client/shareDataModule/state/GiftState.h"
#include "platform/core/Error.h"
#include "tests/tools/devserver/StandInClient.h"
#include "tools/devserver/LibaoAnswers.h"

namespace {

using devserver::Bytes;
using devserver_test::le;
using devserver_test::putInt;
using devserver_test::request;
using shareDataModule::ReturnLevelPrizeInfo;
using shareDataModule::ToCntLiBaoLoginPrize;
using shareDataModule::ToCntLiBaoOnlineState;

const char* kScenario = R"({
  "game": {"4098": [{"cmd": 4099, "fields": [{"bool": true}]}]},
  "libao": {"signIn": {"month": 3, "days": 5, "signed": 1, "coverNum": 1},
            "online": {"seconds": 400, "prizes": [{"id": 1, "needTime": 300, "award": [{"id": -3, "amount": 20}]},
                                                  {"id": 2, "needTime": 900, "award": [{"id": -2, "amount": 9}]}]},
            "levels": [{"level": 1, "award": [{"id": -3, "amount": 5},
                                              {"item": {"kind": "material", "id": 7101, "stack": 2}, "stack": 2}]},
                       {"level": 50, "award": []}]}
})";

class LibaoAnswersTest : public devserver_test::StandInTest {
protected:
    LibaoAnswersTest() : StandInTest(kScenario, "libao-answers") {}
    static Bytes claim(int cmd, int value) {
        Bytes b;
        putInt(b, value);
        return request(cmd, b);
    }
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
        for (const auto& f : frames)
            if (f.cmd == cmd) return f;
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
    EXPECT_EQ(states(exchange(*client, request(4938, {}), 1).front()), (std::vector<int>{2, 2, 0, 0, 0, 1}))
        << "today is signed";
    EXPECT_EQ(states(exchange(*client, request(5060, {}), 1).front()), (std::vector<int>{2, 2, 2, 0, 0, 0}));
    EXPECT_EQ(states(exchange(*client, request(5060, {}), 1).front()), (std::vector<int>{2, 2, 2, 0, 0, 0}))
        << "no make-up left";
}

TEST_F(LibaoAnswersTest, ClaimsAnOnlinePrizeWhoseTimeHasPassedAndALevelPrizeTheLevelReaches) {
    auto server = start();
    auto client = connect(*server);
    auto frames = exchange(*client, claim(4728, 2), 1);  // 900 s: not yet
    auto in = le(of(frames, 4727).body);
    auto online = ToCntLiBaoOnlineState::parse(in);
    ASSERT_EQ(online.prize.size(), 2u);
    EXPECT_TRUE(online.prize[0].canget);
    EXPECT_FALSE(online.prize[1].canget);
    frames = exchange(*client, claim(4728, 1), 1);
    in = le(of(frames, 4727).body);
    online = ToCntLiBaoOnlineState::parse(in);
    ASSERT_EQ(online.prize.size(), 1u);
    EXPECT_EQ(online.prize[0].id, 2);

    frames = exchange(*client, request(5191, {}), 1);
    in = le(of(frames, 5193).body);
    auto levels = ReturnLevelPrizeInfo::parse(in);
    ASSERT_EQ(levels.prize.size(), 2u);
    EXPECT_TRUE(levels.prize[0].canget);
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

TEST(LibaoAnswers, AClaimWithoutItsNumberIsRefused) {
    EXPECT_THROW(devserver::readClaim({1, 2}), platform::FormatError);
    EXPECT_THROW(devserver::readClaim({1, 0, 0, 0, 9}), platform::FormatError);
    EXPECT_EQ(devserver::readClaim({7, 0, 0, 0}), 7);
}

}  // namespace
