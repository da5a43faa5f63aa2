// The stand-in's one reader of numbers (scenario and state file): a whole
// number within the wanted range reads back as it is; anything beyond it, with
// a fraction, or of another kind is refused with a FormatError naming the key,
// never cast.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/codec/Json.h"
#include "platform/core/Error.h"
#include "tools/devserver/AnswerKit.h"

namespace {

using devserver::number;
using devserver::valueOr;
using devserver::whole;

TEST(StandInNumbers, WholeNumbersWithinRangeReadAndEverythingElseIsRefused) {
    struct Case {
        const char* json;
        // One flag per target type, since the same text can fit one and not another: 2147483648 is
        // one past the greatest int32 yet fits int64 and size, while -7 fits both signed types but
        // not size.
        bool int32, int64, size;  // whether it reads as each
    };
    // The rows sit on both sides of the type limits. 3.0 reads as 3 because only a real fraction
    // counts against a number, and the quoted "7" is refused although its text is a whole number.
    const Case cases[] = {
        {"0", true, true, true},
        {"-7", true, true, false},
        {"2147483647", true, true, true},
        {"2147483648", false, true, true},
        {"-2147483649", false, true, false},
        {"9223372036854775807", false, true, true},
        {"18446744073709551615", false, false, true},
        {"22222222222222222220", false, false, false},
        {"3.0", true, true, true},
        {"1.5", false, false, false},
        {"-0.5", false, false, false},
        {"1e300", false, false, false},
        {"\"7\"", false, false, false},
        {"true", false, false, false},
        {"null", false, false, false},
        {"[1]", false, false, false},
    };
    for (const auto& c : cases) {
        const auto v = platform::Json::parse(c.json);
        // Going through double is exact here, as a double holds every int32 value; for the wider
        // types it could round, so those rows check only whether the read throws.
        if (c.int32)
            EXPECT_EQ(whole<std::int32_t>(v, "n"), static_cast<std::int32_t>(v.get<double>())) << c.json;
        else
            EXPECT_THROW(whole<std::int32_t>(v, "n"), platform::FormatError) << c.json;
        if (c.int64)
            EXPECT_NO_THROW(whole<std::int64_t>(v, "n")) << c.json;
        else
            EXPECT_THROW(whole<std::int64_t>(v, "n"), platform::FormatError) << c.json;
        // The row 18446744073709551615 fits only where size_t has 64 bits.
        if (c.size)
            EXPECT_NO_THROW(whole<std::size_t>(v, "n")) << c.json;
        else
            EXPECT_THROW(whole<std::size_t>(v, "n"), platform::FormatError) << c.json;
    }
    // These two values need all their digits: a double would round the first to
    // -9223372036854775808 and the second up to 2^64, so a read by way of double fails here.
    EXPECT_EQ(whole<std::int64_t>(platform::Json::parse("-9223372036854775807")), -9223372036854775807LL);
    EXPECT_EQ(whole<std::size_t>(platform::Json::parse("18446744073709551615")), 18446744073709551615ULL);

    // Caught by hand because the message matters too: it must hold the key in its quotes.
    try {
        whole<std::int32_t>(platform::Json::parse("22222222222222222220"), "star");
        ADD_FAILURE() << "refused";
    } catch (const platform::FormatError& e) {
        EXPECT_NE(std::string(e.what()).find("\"star\""), std::string::npos) << e.what();
    }

    EXPECT_DOUBLE_EQ(number(platform::Json::parse("1.25")), 1.25);
    EXPECT_THROW(number(platform::Json::parse("\"1.25\"")), platform::FormatError);
    // 1e400 is above the greatest double, about 1.8e308. The parse runs inside the expectation, so
    // a FormatError from either call satisfies it.
    EXPECT_THROW(number(platform::Json::parse("1e400")), platform::FormatError) << "no infinity";
}

TEST(StandInNumbers, AKeyReadsItsValueOrTheFallback) {
    const auto o = platform::Json::parse(R"({"level": 12, "rate": 0.5, "huge": 1e20})");
    // The fallback's type also picks the type read: 1 asks for an int, 0.0 for a double.
    EXPECT_EQ(valueOr(o, "level", 1), 12);
    EXPECT_EQ(valueOr(o, "missing", 1), 1);
    EXPECT_DOUBLE_EQ(valueOr(o, "rate", 0.0), 0.5);
    // The fallback stands in only for an absent key; a value that is present but does not fit
    // throws instead of turning into 0.
    EXPECT_THROW(valueOr(o, "rate", 0), platform::FormatError) << "not whole";
    EXPECT_THROW(valueOr(o, "huge", 0), platform::FormatError) << "beyond int";
    EXPECT_THROW(valueOr(o, "huge", std::int64_t{0}), platform::FormatError) << "beyond 64 bits";
    EXPECT_THROW(valueOr(platform::Json::parse("[1]"), "level", 1), platform::FormatError) << "no object";
}

TEST(StandInRanking, ThePlayerStandsOnTheListByHisOwnScore) {
    // The player's own row carries score 0 here, and the score passed in replaces it.
    const auto rows = platform::Json::parse(
        R"([{"name": "青岚", "score": 320}, {"name": "白石", "score": 210}, {"name": "远山客", "score": 0}])");
    struct Case {
        // Places count from 1, and 0 means not listed: 500 beats 320 and gives 1, while 10 falls
        // behind 210 and gives 3.
        std::int32_t score, place;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {0, 0, {"青岚", "白石"}},  // no points: not on it, his scenario row gone
        {10, 3, {"青岚", "白石", "远山客"}},
        {210, 3, {"青岚", "白石", "远山客"}},  // a tie: after who reached it first
        {500, 1, {"远山客", "青岚", "白石"}},
    };
    for (const auto& c : cases) {
        // Starts at a value no case expects, so the call has to set the place even when it is 0.
        std::int32_t place = -1;
        const auto out = devserver::rankingWith(rows, "远山客", c.score, place);
        std::vector<std::string> names;
        for (const auto& r : out) names.push_back(r.name);
        EXPECT_EQ(names, c.names) << c.score;
        EXPECT_EQ(place, c.place) << c.score;
    }
}

}  // namespace
