// Time texts and the server clock in a UTC+8 zone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>

#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/time/GlobalTimeManager.h"
#include "client/GameLogic/utils/time/TimeUtils.h"
#include "platform/bytes/ByteArray.h"
#include "platform/loop/EventLoop.h"

namespace GameLogic {
namespace {

class Utc8 : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        // The value is copied at once, since the pointer from getenv may stop being valid when
        // setenv changes the variable. hadTz_ keeps an unset variable apart from an empty one, so
        // TearDown can restore either state.
        saved_ = tz ? tz : "";
        hadTz_ = tz != nullptr;
        // In this notation the sign is the reverse of the usual one: CST-8 is eight hours ahead of
        // UTC. tzset makes the C library read the variable again.
        setenv("TZ", "CST-8", 1);
        tzset();
        auto& c = GlobalTimeManager::deviceClock();
        // Both functions read the fixture's fields at the time of the call, so a test moves time
        // by changing wallMs or steadyMs.
        c.wallMs = [this] { return wallMs; };
        c.steadyMs = [this] { return steadyMs; };
    }
    void TearDown() override {
        if (hadTz_)
            setenv("TZ", saved_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    // The server clock is the run's.
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    double wallMs = 1'700'000'000'000.0;
    double steadyMs = 5000;

private:
    std::string saved_;
    bool hadTz_ = false;
};

TEST(TimeUtilsDurations, Formats) {
    // 3725 is 1 * 3600 + 2 * 60 + 5. With false the hour is dropped and not folded into the
    // minutes, so the next line expects 02:05 and not 62:05.
    EXPECT_EQ(TimeUtils::countDown2(3725), "01:02:05");
    EXPECT_EQ(TimeUtils::countDown2(3725, false), "02:05");
    // Hours are not wrapped into days and may take more than two digits: 360000 / 3600 = 100.
    EXPECT_EQ(TimeUtils::countDown2(360000), "100:00:00");
    EXPECT_EQ(TimeUtils::countDown2(0), "00:00:00");
    EXPECT_EQ(TimeUtils::SecToHM(5400), "01:30");
    EXPECT_EQ(TimeUtils::SecToHSC(59), "00:00:59");
    const std::vector<std::string> dhms{"d", "h", "m", "s"};
    EXPECT_EQ(TimeUtils::countDown(86400 + 3600 + 61, dhms), "1d1h1m1s");
    // countDown begins at the largest unit that is not zero and still writes the zero seconds
    // after it. secToHMS below leaves zero units out, so 3600 gives just 1h and 0 gives an empty
    // text.
    EXPECT_EQ(TimeUtils::countDown(60, dhms), "1m0s");
    EXPECT_EQ(TimeUtils::countDown(0, dhms), "0s");
    const std::vector<std::string> hms{"h", "m", "s"};
    EXPECT_EQ(TimeUtils::secToHMS(3600, hms), "1h");
    EXPECT_EQ(TimeUtils::secToHMS(0, hms), "");
    EXPECT_EQ(TimeUtils::secToHMS(3661, hms), "1h1m1s");
    EXPECT_EQ(GlobalTimeManager::secondToString(0), "00:00:00");
    EXPECT_EQ(GlobalTimeManager::secondToString(59), "00:00:59");
    EXPECT_EQ(GlobalTimeManager::secondToString(25 * 3600), "25:00:00");
}

TEST(TimeUtilsDurations, TimeAlreadyPastReadsZeroAndHugeOrNonFiniteValuesStayDefined) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<std::string> dhms{"d", "h", "m", "s"};
    // Converting a double that is NaN or outside the integer range is undefined in C++, so such
    // values have to be caught before the conversion. NaN also fails every ordered comparison, so
    // a plain test for below zero would let it through.
    for (double past : {-1.0, -3721.0, -0.5, -1e300, -inf, nan}) {
        EXPECT_EQ(TimeUtils::countDown2(past), "00:00:00") << past;
        EXPECT_EQ(TimeUtils::countDown2(past, false), "00:00") << past;
        EXPECT_EQ(TimeUtils::SecToHM(past), "00:00") << past;
        EXPECT_EQ(TimeUtils::countDown(past, dhms), "0s") << past;
    }
    // The smallest int64 has no positive counterpart, so a negative count cannot be handled by
    // flipping its sign.
    for (std::int64_t past : {std::int64_t{-1}, std::int64_t{-61}, std::numeric_limits<std::int64_t>::min()})
        EXPECT_EQ(TimeUtils::SecToHSC(past), "00:00:00") << past;
    // Beyond the int64 range a count reads as its end: 2^63 - 1 seconds.
    for (double huge : {1e300, inf}) {
        // 2^63 - 1 is 9223372036854775807 seconds; taking away 2562047788015215 full hours leaves
        // 1807, which is 30 minutes and 7 seconds.
        EXPECT_EQ(TimeUtils::countDown2(huge), "2562047788015215:30:07") << huge;
        EXPECT_EQ(TimeUtils::countDown2(huge, false), "30:07") << huge;
    }
}

TEST_F(Utc8, InstantsInTheLocalZone) {
    EXPECT_EQ(TimeUtils::transDate2(0), "1970-01-01 08:00:00");
    EXPECT_EQ(TimeUtils::transDate(0), "1970/1/1");
    // No text table loaded: the month and day words are empty.
    EXPECT_EQ(TimeUtils::SecToMDHM(0), "1108:00");
    EXPECT_EQ(TimeUtils::SecToMDHM(0, false), "08:00");
    // 16:01:01 UTC plus eight hours passes midnight, so the clock starts again at 00:01:01 and
    // does not show 24.
    EXPECT_EQ(TimeUtils::ServerSecToHMS(16 * 3600 + 61), "00:01:01");
}

TEST_F(Utc8, ServerClockFollowsTheWallClock) {
    auto& gt = GlobalTimeManager::Instance();
    // Synchronised at the epoch: 08:00 on a Thursday in UTC+8.
    gt.AdjustTime(1000, 0);
    EXPECT_EQ(gt.getCurServerTime(), 0);
    EXPECT_EQ(gt.hours(), 8);
    EXPECT_EQ(gt.getWeekDay(), 4);
    EXPECT_EQ(gt.localTZ(), 8);
    EXPECT_EQ(gt.hms(), "08:00:00");
    wallMs += 90'000;
    // The two times run on different clocks. The server time follows the wall clock, here 90
    // seconds on, while the global time follows the steady one: 1000 + 250 = 1250.
    steadyMs += 250;
    EXPECT_EQ(gt.getCurServerTime(), 90);
    EXPECT_EQ(gt.GetCurGloablTime(), 1250);
    wallMs += 3'600'000;  // the player moves the device clock
    // The wall clock's jump counts in full: 90 + 3600 = 3690.
    EXPECT_EQ(gt.getCurServerTime(), 3690);
    EXPECT_EQ(gt.ymdhms(0), "1970-01-01 08:00:00");
}

// Without a device clock of its own, a run on the manual clock reads the
// server's time on the loop's virtual time: every run reads the same.
TEST(ServerClock, OnVirtualTimeTheServerClockFollowsTheLoop) {
    // The second pass uses a new clock and loop but asks for the instance again, so nothing from
    // the first pass may carry over into its readings.
    for (int run = 0; run < 2; ++run) {
        platform::ManualClock clock;
        platform::EventLoop loop(clock);
        platform::EventLoop::Scope scope(loop);
        auto& gt = GlobalTimeManager::Instance();
        gt.AdjustTime(500, 1'772'416'800);
        // 61.5 seconds add 61 to the server time, as the fraction is dropped, while the global
        // time keeps the milliseconds: 500 + 61500 = 62000.
        loop.advance(61'500);
        EXPECT_EQ(gt.getCurServerTime(), 1'772'416'861);
        EXPECT_EQ(gt.GetCurGloablTime(), 62'000);
    }
}

TEST_F(Utc8, BaseTimeMessageIn64Bits) {
    auto& gt = GlobalTimeManager::Instance();
    // The message is two decimal strings, global milliseconds first and server seconds second.
    // Their order matters, since nothing in the body tells them apart.
    platform::ByteArray body;
    mathext::writeStrToByteData("5000000000", body);  // beyond 32 bits
    mathext::writeStrToByteData("4102444800", body);  // 2100-01-01, beyond 32 bits
    ASSERT_TRUE(gt.AdjustTimeFromBody(body));
    EXPECT_EQ(gt.getCurServerTime(), 4102444800LL);
    EXPECT_EQ(gt.GetCurGloablTime(), 5000000000LL);

    // Empty and unparsable bodies leave the clock as it was.
    platform::ByteArray empty, bad, shortBody;
    // The first string is a valid number and the second is not. Both have to be parsed before
    // either is applied, or a bad message would leave the clock half changed.
    mathext::writeStrToByteData("12", bad);
    mathext::writeStrToByteData("soon", bad);
    // Announces a string of 40 bytes with none following, so the length must be checked against
    // what is left in the body.
    shortBody.writeInt(40);
    EXPECT_FALSE(gt.AdjustTimeFromBody(empty));
    EXPECT_FALSE(gt.AdjustTimeFromBody(bad));
    EXPECT_FALSE(gt.AdjustTimeFromBody(shortBody));
    EXPECT_EQ(gt.getCurServerTime(), 4102444800LL);
}

}  // namespace
}  // namespace GameLogic
