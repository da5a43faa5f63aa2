/*
 * Covers the JSON wrapper in both directions: text becomes a JsonValue that can be indexed and
 * compared, and dump turns it back into compact or indented text. Parsing is strict and reports
 * bad input as FormatError, while dumping repairs invalid UTF-8 instead of failing.
 */
#include "platform/codec/Json.h"

#include <gtest/gtest.h>

#include "platform/core/Error.h"

namespace platform {
namespace {

TEST(Json, ParsesAndDumpsRoundTrip) {
    const JsonValue v = Json::parse(R"({"StatusCode":"0000","list":[1,2.5,true,null],"名字":"金币"})");
    EXPECT_EQ(v["StatusCode"], "0000");
    EXPECT_EQ(v["list"][1], 2.5);
    EXPECT_EQ(v["名字"], "金币");
    EXPECT_EQ(Json::parse(Json::dump(v)), v);
    EXPECT_EQ(Json::dump(JsonValue::parse("{}")), "{}");
    const std::string pretty = Json::dump(JsonValue{{"a", 1}}, 2);
    EXPECT_EQ(pretty, "{\n  \"a\": 1\n}");
    const std::uint8_t bytes[] = {'[', '1', ']'};
    EXPECT_EQ(Json::parse(std::span<const std::uint8_t>(bytes)), JsonValue::array({1}));
}

TEST(Json, MalformedTextThrowsFormatError) {
    for (const char* bad : {"", "{", "{\"a\":}", "[1,]", "{} x", "nul", "'a'", "{\"a\":1}}"}) {
        EXPECT_THROW(Json::parse(bad), FormatError) << bad;
    }
    // The brackets balance, so nesting past kMaxDepth is the one reason for refusal; 50 levels
    // still parse.
    std::string deep(Json::kMaxDepth + 5, '[');
    deep += std::string(Json::kMaxDepth + 5, ']');
    EXPECT_THROW(Json::parse(deep), FormatError);
    std::string fine(50, '[');
    fine += std::string(50, ']');
    EXPECT_NO_THROW(Json::parse(fine));
}

TEST(Json, DumpReplacesInvalidUtf8) {
    const JsonValue v = std::string(
        "a\xFF"
        "b");
    EXPECT_EQ(Json::dump(v),
              "\"a\xEF\xBF\xBD"
              "b\"");
}

}  // namespace
}  // namespace platform
