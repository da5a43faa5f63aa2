/*
 * Tests deflate and inflate in two formats: Zlib, with header and checksum, and Raw, the bare
 * deflate data. Generated samples go through round trips and through the zlib library itself, so
 * that an error shared by both directions is noticed. Inflating takes an output cap: exceeding it
 * throws RangeError, while a broken or incomplete stream throws FormatError.
 */
#include "platform/codec/Zlib.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include "platform/core/Error.h"

namespace platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A linear congruential generator with a fixed seed, so a given size yields the same bytes on each
// run. The remainder keeps values within 0 to 12.
Bytes sample(std::size_t n) {
    Bytes b(n);
    std::uint32_t x = 12345;
    for (std::size_t i = 0; i < n; ++i) {
        x = x * 1103515245u + 12345u;
        b[i] = static_cast<std::uint8_t>((x >> 16) % 13);  // compressible, not trivial
    }
    return b;
}

TEST(Zlib, RoundTripsBothFormatsAtEverySize) {
    for (ZlibFormat format : {ZlibFormat::Zlib, ZlibFormat::Raw}) {
        for (std::size_t n : {0u, 1u, 100u, 70000u, 3u << 20}) {
            SCOPED_TRACE(n);
            const Bytes data = sample(n);
            const Bytes packed = Zlib::deflate(data, format);
            // The cap equals the data size, so the empty sample must succeed with a cap of 0.
            EXPECT_EQ(Zlib::inflate(packed, n, format), data);
        }
    }
}

TEST(Zlib, InteroperatesWithZlibItself) {
    const Bytes data = sample(5000);
    // compressBound gives the worst-case size. compress2 then stores the real one in size, and the
    // buffer is cut to it.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    Bytes packed(size);
    ASSERT_EQ(compress2(packed.data(), &size, data.data(), static_cast<uLong>(data.size()), 9), Z_OK);
    packed.resize(size);
    EXPECT_EQ(Zlib::inflate(packed, data.size()), data);

    const Bytes ours = Zlib::deflate(data, ZlibFormat::Zlib, 1);
    Bytes back(data.size());
    uLongf backSize = static_cast<uLongf>(back.size());
    ASSERT_EQ(uncompress(back.data(), &backSize, ours.data(), static_cast<uLong>(ours.size())), Z_OK);
    EXPECT_EQ(back, data);
}

TEST(Zlib, CapIsInclusiveAndChecked) {
    const Bytes data = sample(10000);
    for (ZlibFormat format : {ZlibFormat::Zlib, ZlibFormat::Raw}) {
        const Bytes packed = Zlib::deflate(data, format);
        EXPECT_EQ(Zlib::inflate(packed, 10000, format).size(), 10000u);
        EXPECT_THROW(Zlib::inflate(packed, 9999, format), RangeError);
        EXPECT_THROW(Zlib::inflate(packed, 0, format), RangeError);
    }
    // A bomb: 16 MiB of zeros packs to a few KiB and stops at the cap.
    const Bytes bomb = Zlib::deflate(Bytes(16u << 20, 0));
    // The full output would be 16 times the cap.
    EXPECT_THROW(Zlib::inflate(bomb, 1u << 20), RangeError);
}

TEST(Zlib, MalformedStreamsThrowFormatError) {
    const Bytes data = sample(2000);
    const Bytes packed = Zlib::deflate(data);
    const Bytes raw = Zlib::deflate(data, ZlibFormat::Raw);
    struct Case {
        const char* name;
        Bytes input;
        ZlibFormat format;
    };
    // Without its last 4 bytes a zlib stream still holds all the data, but lacks the checksum and
    // counts as incomplete. Raw data has no checksum, so there the cut removes part of the data
    // itself.
    const Case cases[] = {
        {"empty", {}, ZlibFormat::Zlib},
        {"empty raw", {}, ZlibFormat::Raw},
        {"garbage", {0x12, 0x34, 0x56}, ZlibFormat::Zlib},
        {"truncated", Bytes(packed.begin(), packed.begin() + static_cast<long>(packed.size() / 2)), ZlibFormat::Zlib},
        {"missing checksum", Bytes(packed.begin(), packed.end() - 4), ZlibFormat::Zlib},
        {"truncated raw", Bytes(raw.begin(), raw.end() - 3), ZlibFormat::Raw},
        {"raw read as zlib", raw, ZlibFormat::Zlib},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Filled beforehand to show that a failed call leaves the output empty, with neither old
        // nor partial bytes.
        Bytes out{1, 2, 3};
        EXPECT_THROW(Zlib::inflateInto(c.input, out, 1 << 20, c.format), FormatError);
        EXPECT_TRUE(out.empty());
    }
    // Trailing bytes after a complete stream are ignored.
    Bytes trailing = packed;
    trailing.push_back(0xAA);
    EXPECT_EQ(Zlib::inflate(trailing, data.size()), data);
}

TEST(Zlib, InflateIntoReusesTheOutputAndHonoursTheHint) {
    const Bytes data = sample(4096);
    const Bytes packed = Zlib::deflate(data, ZlibFormat::Raw);
    Bytes out;
    Zlib::inflateInto(packed, out, data.size(), ZlibFormat::Raw, data.size());
    EXPECT_EQ(out, data);
    // The second call needs the same size, so the capacity from the first is enough and the
    // address must not change.
    const auto* before = out.data();
    Zlib::inflateInto(packed, out, data.size(), ZlibFormat::Raw, data.size());
    EXPECT_EQ(out, data);
    EXPECT_EQ(out.data(), before);  // no reallocation the second time
    // zlib compression levels end at 9.
    EXPECT_THROW(Zlib::deflate(data, ZlibFormat::Zlib, 10), RangeError);
}

}  // namespace
}  // namespace platform
