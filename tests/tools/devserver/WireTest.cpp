// The stand-in's own frame builder and body reader.
#include <gtest/gtest.h>

#include "platform/codec/Zlib.h"
#include "platform/core/Error.h"
#include "tools/devserver/Wire.h"

namespace {

using devserver::Bytes;

TEST(DevServerWireTest, TypedFieldsBuildLittleEndianBodies) {
    const auto fields = platform::Json::parse(
        R"([{"int32": -2}, {"bool": true}, {"string": "p=${gamePort}"}, {"int16": 258}, {"int8": 7}, {"bytes": [1, 2]}])");
    const Bytes body = devserver::buildBody(fields, [](std::string_view n) { return n == "gamePort" ? "91" : "?"; });
    const Bytes expected = {0xfe, 0xff, 0xff, 0xff, 1, 4, 0, 0, 0, 'p', '=', '9', '1', 2, 1, 7, 1, 2};
    EXPECT_EQ(body, expected);

    for (const char* bad : {R"([{"int64": 1}])", R"([{"int32": "x"}])", R"([{"bool": 1}])", R"({"int32": 1})",
                            R"([{"string": "${open"}])", R"([{"int32": 1, "bool": true}])"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(devserver::buildBody(platform::Json::parse(bad), [](std::string_view) { return ""; }),
                     platform::FormatError);
    }
}

// Record fields are written by the record builder, their texts' markers
// replaced; the same bytes as the record written field by field.
TEST(DevServerWireTest, RecordFieldsAreTheRecordsBytes) {
    auto vars = [](std::string_view n) { return n == "roleName" ? std::string("林间客") : std::string("?"); };
    const Bytes record = devserver::buildBody(
        platform::Json::parse(R"([{"item": {"kind": "material", "pos": 1, "id": 1000, "guid": "${roleName}-1",
                                            "stack": 5, "maxStack": 99}}])"),
        vars);
    const Bytes fieldByField = devserver::buildBody(
        platform::Json::parse(R"([{"int32": 2}, {"int32": 1}, {"int32": 1000}, {"string": "林间客-1"}, {"int32": 0},
                                  {"int32": 0}, {"int32": 5}, {"int32": 99}])"),
        vars);
    EXPECT_EQ(record, fieldByField);
    EXPECT_THROW(devserver::buildBody(platform::Json::parse(R"([{"item": {"kind": 0}}])"), vars),
                 platform::FormatError);
}

TEST(DevServerWireTest, FramesCarryTheInboundHeaderAndOptionalCompression) {
    const Bytes body = {1, 2, 3};
    EXPECT_EQ(devserver::buildFrame(4352, body), (Bytes{0x00, 0x11, 8, 0, 0, 1, 2, 3}));
    const Bytes z = devserver::buildFrame(4352, body, true);
    EXPECT_EQ(z[4], 1);
    EXPECT_EQ(platform::Zlib::inflate(std::span<const std::uint8_t>(z).subspan(5), 100), body);
    EXPECT_THROW(devserver::buildFrame(1, Bytes(40000, 0)), platform::RangeError);
}

TEST(DevServerWireTest, ReaderChecksEveryCountAgainstTheBody) {
    const Bytes ok = {2, 0, 0, 0, 'h', 'i', 5, 0, 0, 0};
    devserver::BodyReader r(ok);
    EXPECT_EQ(r.str(), "hi");
    EXPECT_EQ(r.i32(), 5);
    EXPECT_TRUE(r.done());
    EXPECT_THROW(r.i32(), platform::RangeError);
    for (const Bytes& bad : {Bytes{9, 0, 0, 0, 'a'}, Bytes{0xff, 0xff, 0xff, 0xff}, Bytes{1, 0}}) {
        devserver::BodyReader b(bad);
        EXPECT_THROW(b.str(), platform::RangeError);
    }
}

}  // namespace
