// The stand-in's own frame builder and body reader.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>

#include "client/GameLogic/net/FrameReader.h"
#include "platform/codec/Zlib.h"
#include "platform/core/Error.h"
#include "tools/devserver/Wire.h"
#include "tools/recordbuilder/RecordBuilder.h"

namespace {

using devserver::Bytes;

TEST(DevServerWireTest, TypedFieldsBuildLittleEndianBodies) {
    const auto fields = platform::Json::parse(
        R"([{"int32": -2}, {"bool": true}, {"string": "p=${gamePort}"}, {"int16": 258}, {"int8": 7}, {"bytes": [1, 2]}])");
    // The string's length is counted after the marker is replaced: p=91 is 4 bytes. The int16 258
    // is 0x0102 and goes out as 2, 1, while the raw bytes are added without a count.
    const Bytes body = devserver::buildBody(fields, [](std::string_view n) { return n == "gamePort" ? "91" : "?"; });
    const Bytes expected = {0xfe, 0xff, 0xff, 0xff, 1, 4, 0, 0, 0, 'p', '=', '9', '1', 2, 1, 7, 1, 2};
    EXPECT_EQ(body, expected);

    // One broken rule each: an unknown type, a text for an int, a number for a bool, an object
    // where the list belongs, a marker that is never closed, and a field with two types.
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
    // The kind "material" is written as 2, and the two zeros after the guid are fields the item
    // above does not give. The guid's length has to count the replaced name, not the marker.
    const Bytes fieldByField = devserver::buildBody(
        platform::Json::parse(R"([{"int32": 2}, {"int32": 1}, {"int32": 1000}, {"string": "林间客-1"}, {"int32": 0},
                                  {"int32": 0}, {"int32": 5}, {"int32": 99}])"),
        vars);
    EXPECT_EQ(record, fieldByField);
    // A kind must be given by its name; the number is refused, not written through.
    EXPECT_THROW(devserver::buildBody(platform::Json::parse(R"([{"item": {"kind": 0}}])"), vars),
                 platform::FormatError);
}

TEST(DevServerWireTest, FramesCarryTheInboundHeaderAndOptionalCompression) {
    const Bytes body = {1, 2, 3};
    // 4352 is 0x1100, so the low byte 0x00 comes first. The length 8 covers the whole frame, 5
    // header bytes and 3 of body, and the flag 0 marks a raw body.
    EXPECT_EQ(devserver::buildFrame(4352, body), (Bytes{0x00, 0x11, 8, 0, 0, 1, 2, 3}));
    // Asked for, compression is applied even to three bytes, where it saves nothing.
    const Bytes z = devserver::buildFrame(4352, body, true);
    EXPECT_EQ(z[4], 1);
    EXPECT_EQ(platform::Zlib::inflate(std::span<const std::uint8_t>(z).subspan(5), 100), body);
    // Past the signed 16-bit total length a body goes deflated, asked or not;
    // one that still does not fit is refused.
    const Bytes zeros(40000, 0);
    const Bytes big = devserver::buildFrame(1, zeros);
    EXPECT_EQ(big[4], 1);
    EXPECT_EQ(platform::Zlib::inflate(std::span<const std::uint8_t>(big).subspan(5), zeros.size()), zeros);
    Bytes noise(40000);
    // A fixed seed gives the same noise on each run, and it must not be zero, since these shifts
    // and xors would then yield zeros forever. Noise hardly shrinks when deflated, so 40000 bytes
    // stay over the limit and the builder has to refuse them.
    std::uint32_t x = 2463534242u;
    for (auto& byte : noise) {
        x ^= x << 13, x ^= x >> 17, x ^= x << 5;
        byte = static_cast<std::uint8_t>(x);
    }
    EXPECT_THROW(devserver::buildFrame(1, noise), platform::RangeError);
    // The limit includes the 5 header bytes, so a body of the limit less 5 just fits raw. One byte
    // more switches to deflating, which succeeds because the repeated 7s shrink to very little.
    EXPECT_EQ(devserver::buildFrame(1, Bytes(devserver::kMaxFrameBytes - 5, 7))[4], 0) << "the largest raw body";
    EXPECT_EQ(devserver::buildFrame(1, Bytes(devserver::kMaxFrameBytes - 4, 7))[4], 1) << "one byte more";
}

// The stream a frame reader reads from, in one piece.
class WholeInput : public GameLogic::FrameInput {
public:
    // Keeps a reference, not a copy: the bytes must outlive this input and stay unchanged while a
    // reader uses it.
    explicit WholeInput(const Bytes& bytes) : bytes_(bytes) {}
    std::size_t available() const override { return bytes_.size() - at_; }
    // Copies exactly dest.size() bytes and moves on by as many. The reader must not ask for more
    // than available() reports.
    void read(std::span<std::uint8_t> dest) override {
        std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(at_), dest.size(), dest.begin());
        at_ += dest.size();
    }

private:
    const Bytes& bytes_;
    std::size_t at_ = 0;
};

// A bag push of 200 KB, a hundred times the sample's bag, as the stand-in
// frames it, reaches the client's frame reader whole.
TEST(DevServerWireTest, APushOfTwoHundredKilobytesReachesTheClientsReaderWhole) {
    platform::ByteArray b;
    b.setEndian(platform::Endian::Little);
    constexpr int kItems = 4000;
    b.writeInt(kItems);
    b.writeInt(0);
    b.writeBoolean(false);
    b.writeInt(kItems);
    for (int pos = 0; pos < kItems; ++pos) {
        auto item = platform::JsonValue::object();
        // Two kinds take turns, so the body mixes two sorts of item records instead of repeating
        // one.
        item["kind"] = pos % 2 ? "equip" : "gem";
        item["pos"] = pos;
        item["guid"] = "bag-" + std::to_string(pos);
        item["id"] = pos % 2 ? 2001 : 8001;
        recordbuilder::writeItem(b, item);
    }
    const Bytes body = b.bytes();
    // Over 200 KB raw, about 51 bytes for each of the 4000 items, is far more than a frame can
    // hold. That the frame then fits shows it was deflated.
    ASSERT_GE(body.size(), 200u * 1024);
    const Bytes frame = devserver::buildFrame(4401, body);
    ASSERT_LE(frame.size(), devserver::kMaxFrameBytes);
    Bytes stream = frame;
    // A second frame follows directly, so a reader that takes too many or too few bytes for the
    // first one is caught when it reads the next head.
    const Bytes next = devserver::buildFrame(4352, {1, 2, 3});
    stream.insert(stream.end(), next.begin(), next.end());

    WholeInput input(stream);
    GameLogic::FrameReader reader;
    auto first = reader.next(input);
    ASSERT_EQ(first.step, GameLogic::FrameReader::Step::Frame) << first.why;
    EXPECT_EQ(first.head.cmdID, 4401);
    ASSERT_TRUE(first.body);
    // The reader hands out the body already inflated, so it is compared with the raw bytes and not
    // with those in the frame.
    EXPECT_EQ(first.body->bytes(), body);
    auto second = reader.next(input);
    ASSERT_EQ(second.step, GameLogic::FrameReader::Step::Frame) << "the stream goes on at the next frame";
    EXPECT_EQ(second.head.cmdID, 4352);
}

TEST(DevServerWireTest, ReaderChecksEveryCountAgainstTheBody) {
    const Bytes ok = {2, 0, 0, 0, 'h', 'i', 5, 0, 0, 0};
    devserver::BodyReader r(ok);
    EXPECT_EQ(r.str(), "hi");
    EXPECT_EQ(r.i32(), 5);
    EXPECT_TRUE(r.done());
    EXPECT_THROW(r.i32(), platform::RangeError);
    // A length of 9 with one byte behind it, a length with all bits set, and a length that itself
    // ends after two of four bytes. Each has to fail as a range error before any text is returned.
    for (const Bytes& bad : {Bytes{9, 0, 0, 0, 'a'}, Bytes{0xff, 0xff, 0xff, 0xff}, Bytes{1, 0}}) {
        devserver::BodyReader b(bad);
        EXPECT_THROW(b.str(), platform::RangeError);
    }
}

}  // namespace
