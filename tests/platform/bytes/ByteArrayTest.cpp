/*
 * Exercises ByteArray, a growable byte buffer with one position shared by reads and writes and a
 * byte order that applies to multi-byte values. Most tests fill a buffer, set the position back by
 * hand, then check values, raw bytes and position together, because a wrong step shows up in the
 * position first. Failure is part of the contract: a refused read or write throws RangeError, a
 * malformed compressed stream throws FormatError, and contents and position stay as they were. The
 * last tests combine these parts in the version file layout and check copying, moving and
 * releasing.
 */
#include "platform/bytes/ByteArray.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "platform/codec/Zlib.h"

namespace platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

ByteArray of(Bytes b) { return ByteArray(std::move(b)); }

TEST(ByteArray, DefaultsToLittleEndianAtPositionZero) {
    ByteArray b;
    EXPECT_EQ(b.endian(), Endian::Little);
    EXPECT_EQ(b.position(), 0u);
    EXPECT_EQ(b.length(), 0u);
    EXPECT_EQ(b.bytesAvailable(), 0u);
}

// Every fixed-width value, written in both byte orders, against its exact bytes.
TEST(ByteArray, WritesAndReadsEveryWidthInBothByteOrders) {
    // A single row serves both byte orders: it stores the little-endian bytes, and the loop below
    // derives the big-endian ones from them.
    struct Case {
        const char* name;
        std::function<void(ByteArray&)> write;
        Bytes little;
        std::function<void(ByteArray&)> checkRead;
    };
    const std::vector<Case> cases = {
        {"int8", [](ByteArray& b) { b.writeByte(-2); }, {0xFE}, [](ByteArray& b) { EXPECT_EQ(b.readByte(), -2); }},
        {"uint8",
         [](ByteArray& b) { b.writeByte(0xFE); },
         {0xFE},
         [](ByteArray& b) { EXPECT_EQ(b.readUnsignedByte(), 0xFE); }},
        {"int16",
         [](ByteArray& b) { b.writeShort(-2); },
         {0xFE, 0xFF},
         [](ByteArray& b) { EXPECT_EQ(b.readShort(), -2); }},
        {"uint16",
         [](ByteArray& b) { b.writeShort(0x1234); },
         {0x34, 0x12},
         [](ByteArray& b) { EXPECT_EQ(b.readUnsignedShort(), 0x1234); }},
        {"int32",
         [](ByteArray& b) { b.writeInt(-123456789); },
         {0xEB, 0x32, 0xA4, 0xF8},
         [](ByteArray& b) { EXPECT_EQ(b.readInt(), -123456789); }},
        {"uint32",
         [](ByteArray& b) { b.writeUnsignedInt(0xF1020304u); },
         {0x04, 0x03, 0x02, 0xF1},
         [](ByteArray& b) { EXPECT_EQ(b.readUnsignedInt(), 0xF1020304u); }},
        {"float32",
         [](ByteArray& b) { b.writeFloat(1.5); },
         {0x00, 0x00, 0xC0, 0x3F},
         [](ByteArray& b) { EXPECT_EQ(b.readFloat(), 1.5); }},
        {"float64",
         [](ByteArray& b) { b.writeDouble(-2.25); },
         {0, 0, 0, 0, 0, 0, 0x02, 0xC0},
         [](ByteArray& b) { EXPECT_EQ(b.readDouble(), -2.25); }},
        {"bool",
         [](ByteArray& b) { b.writeBoolean(true); },
         {0x01},
         [](ByteArray& b) { EXPECT_TRUE(b.readBoolean()); }},
    };
    for (const auto& c : cases) {
        for (Endian e : {Endian::Little, Endian::Big}) {
            SCOPED_TRACE(std::string(c.name) + (e == Endian::Little ? " little" : " big"));
            ByteArray b;
            b.setEndian(e);
            c.write(b);
            Bytes expected = c.little;
            // Big-endian output is the same bytes reversed: 0x1234 is {0x34, 0x12} little and
            // {0x12, 0x34} big. One-byte values are the same either way.
            if (e == Endian::Big) expected.assign(c.little.rbegin(), c.little.rend());
            EXPECT_EQ(b.bytes(), expected);
            EXPECT_EQ(b.position(), expected.size());
            // Writing left the position at the end, so reading back has to start with a rewind.
            b.setPosition(0);
            c.checkRead(b);
            EXPECT_EQ(b.position(), expected.size());
            EXPECT_EQ(b.bytesAvailable(), 0u);
        }
    }
}

// Reads fields of 1, 2 and 4 bytes that exactly use up the 7 bytes, so a field advancing by the
// wrong amount would corrupt the values after it.
TEST(ByteArray, ReadsConsecutiveFieldsWithoutOffByOne) {
    ByteArray b = of({0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07});
    EXPECT_EQ(b.readUnsignedByte(), 0x01);
    EXPECT_EQ(b.readUnsignedShort(), 0x0302);
    EXPECT_EQ(b.readUnsignedInt(), 0x07060504u);
    EXPECT_EQ(b.bytesAvailable(), 0u);

    // The byte order affects how later reads combine bytes, not what is stored. Bytes 0x02 0x03
    // gave 0x0302 before and give 0x0203 now.
    b.setEndian(Endian::Big);
    b.setPosition(1);
    EXPECT_EQ(b.readUnsignedShort(), 0x0203);
    EXPECT_EQ(b.readUnsignedInt(), 0x04050607u);
}

TEST(ByteArray, BoolIsNonZeroAndFloatIsWidened) {
    // The first three bytes are booleans: 0 is false, while 0x02 and 0xFF are both true. The other
    // four are 0x3DCCCCCD in little-endian order, the float nearest to 0.1.
    ByteArray b = of({0x00, 0x02, 0xFF, 0xCD, 0xCC, 0xCC, 0x3D});
    EXPECT_FALSE(b.readBoolean());
    EXPECT_TRUE(b.readBoolean());
    EXPECT_TRUE(b.readBoolean());
    // 0.1f widened to double is not 0.1.
    EXPECT_EQ(b.readFloat(), static_cast<double>(0.1f));
}

// A failed read throws RangeError and leaves the position where it was.
TEST(ByteArray, FailedReadsThrowAndKeepThePosition) {
    // Each entry asks for at least two bytes while one is left. The "negative count" becomes the
    // largest size_t; added to position 2 it would wrap round to 1, so a bounds check built on
    // that sum would let it through.
    const std::vector<std::pair<const char*, std::function<void(ByteArray&)>>> reads = {
        {"int16", [](ByteArray& b) { b.readShort(); }},
        {"uint16", [](ByteArray& b) { b.readUnsignedShort(); }},
        {"int32", [](ByteArray& b) { b.readInt(); }},
        {"uint32", [](ByteArray& b) { b.readUnsignedInt(); }},
        {"float32", [](ByteArray& b) { b.readFloat(); }},
        {"float64", [](ByteArray& b) { b.readDouble(); }},
        {"bytes 2", [](ByteArray& b) { b.readBytes(2); }},
        {"utf 2", [](ByteArray& b) { b.readUTFBytes(2); }},
        {"negative count", [](ByteArray& b) { b.readUTFBytes(static_cast<std::size_t>(-1)); }},
        {"span 2",
         [](ByteArray& b) {
             std::uint8_t out[2];
             b.readBytes(out);
         }},
        {"into buffer",
         [](ByteArray& b) {
             ByteArray d;
             b.readBytes(d, 0, 2);
         }},
    };
    for (const auto& [name, read] : reads) {
        SCOPED_TRACE(name);
        ByteArray b = of({0x01, 0x02, 0x03});
        b.setPosition(2);  // one byte left
        EXPECT_THROW(read(b), RangeError);
        EXPECT_EQ(b.position(), 2u);
        // Consuming the last byte moves the position to 3, so even the one-byte reads that follow
        // must fail, again without moving it.
        EXPECT_EQ(b.readUnsignedByte(), 0x03);  // still readable
        EXPECT_THROW(b.readByte(), RangeError);
        EXPECT_THROW(b.readBoolean(), RangeError);
        EXPECT_EQ(b.position(), 3u);
    }
}

// The position may be set past the length without an error. The bytes available are then 0, not
// the wrapped result of 2 - 5, and a failed read leaves the position at 5 instead of pulling it
// back to the end.
TEST(ByteArray, ReadsBeyondTheEndFailWhenPositionIsPastLength) {
    ByteArray b = of({1, 2});
    b.setPosition(5);
    EXPECT_EQ(b.bytesAvailable(), 0u);
    EXPECT_THROW(b.readByte(), RangeError);
    EXPECT_EQ(b.position(), 5u);
    EXPECT_TRUE(b.remaining().empty());
}

// A string is a 4-byte count followed by its UTF-8 bytes. The count is in bytes, not characters:
// the two characters here take three bytes each, so it is 6.
TEST(ByteArray, ClientStringIsCountedUtf8WithoutTerminator) {
    ByteArray b;
    b.writeString("金币");
    EXPECT_EQ(b.bytes(), (Bytes{0x06, 0x00, 0x00, 0x00, 0xE9, 0x87, 0x91, 0xE5, 0xB8, 0x81}));
    // An empty string still writes its four count bytes; without them the second readString below
    // would have nothing to read.
    b.writeString("");
    b.setPosition(0);
    EXPECT_EQ(b.readString(), "金币");
    EXPECT_EQ(b.readString(), "");
    EXPECT_EQ(b.bytesAvailable(), 0u);

    // The count follows the buffer's byte order.
    ByteArray big;
    big.setEndian(Endian::Big);
    big.writeString("ab");
    EXPECT_EQ(big.bytes(), (Bytes{0, 0, 0, 2, 'a', 'b'}));
    big.setPosition(0);
    EXPECT_EQ(big.readString(), "ab");
}

// The count is checked against the bytes left after it. With three bytes of text, counts of 9 and
// 4 fail and 3 succeeds; four 0xFF bytes are refused as well. The position must return to the
// start of the count, not stay behind it.
TEST(ByteArray, BadStringCountsThrowAndKeepThePosition) {
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"longer than what remains", {0x09, 0x00, 0x00, 0x00, 'a', 'b', 'c'}},
        {"one more than what remains", {0x04, 0x00, 0x00, 0x00, 'a', 'b', 'c'}},
        {"negative", {0xFF, 0xFF, 0xFF, 0xFF, 'a'}},
        {"count itself truncated", {0x01, 0x00, 0x00}},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        ByteArray b;
        // A leading byte puts the string at position 1, so restoring the position can be told
        // apart from resetting it to 0.
        b.writeByte(7);
        b.writeBytes(bytes);
        b.setPosition(1);
        EXPECT_THROW(b.readString(), RangeError);
        EXPECT_EQ(b.position(), 1u);
    }
    // Exactly what remains is fine.
    ByteArray ok = of({0x03, 0x00, 0x00, 0x00, 'a', 'b', 'c'});
    EXPECT_EQ(ok.readString(), "abc");
}

// In these inputs each invalid byte becomes its own U+FFFD (EF BF BD), so a broken sequence can
// yield several. The pair E9 87 followed by 'c' gives two, and so does the overlong C0 80. The
// count passed in is in source bytes: 8 bytes are read here and 18 come out.
TEST(ByteArray, InvalidUtf8IsReplaced) {
    ByteArray b = of({'a', 0xFF, 'b', 0xE9, 0x87, 'c', 0xC0, 0x80});
    EXPECT_EQ(b.readUTFBytes(8),
              "a\xEF\xBF\xBD"
              "b\xEF\xBF\xBD\xEF\xBF\xBD"
              "c\xEF\xBF\xBD\xEF\xBF\xBD");
    ByteArray cut = of({0xE9, 0x87, 0x91, 0xE5, 0xB8});  // second character cut short
    EXPECT_EQ(cut.readUTFBytes(5), "金\xEF\xBF\xBD\xEF\xBF\xBD");
    // A complete four-byte sequence passes through unchanged.
    ByteArray emoji = of({0xF0, 0x9F, 0x98, 0x80});
    EXPECT_EQ(emoji.readUTFBytes(4), "\xF0\x9F\x98\x80");
}

TEST(ByteArray, LengthGrowsWithZerosAndShrinkingClampsThePosition) {
    ByteArray b = of({1, 2, 3, 4});
    b.setPosition(4);
    // Growing appends zeros and leaves the position alone, so it now lies inside the buffer, at 4
    // of 6.
    b.setLength(6);
    EXPECT_EQ(b.bytes(), (Bytes{1, 2, 3, 4, 0, 0}));
    EXPECT_EQ(b.position(), 4u);
    // Shrinking below the position pulls it back to the new end, from 4 to 2. A position equal to
    // the new length, as in the setLength(1) step below, is still valid and stays.
    b.setLength(2);
    EXPECT_EQ(b.position(), 2u);
    EXPECT_EQ(b.bytes(), (Bytes{1, 2}));
    b.setPosition(1);
    b.setLength(1);
    EXPECT_EQ(b.position(), 1u);
    b.clear();
    EXPECT_EQ(b.length(), 0u);
    EXPECT_EQ(b.position(), 0u);
}

// Writes replace bytes at the position and extend the buffer when they run past its end; nothing
// is inserted or shifted.
TEST(ByteArray, WritesOverwriteInsideAndZeroFillGaps) {
    ByteArray b = of({1, 2, 3, 4});
    b.setPosition(1);
    b.writeShort(0x0A0B);
    EXPECT_EQ(b.bytes(), (Bytes{1, 0x0B, 0x0A, 4}));
    b.setPosition(3);
    b.writeShort(0x0C0D);  // straddles the end
    EXPECT_EQ(b.bytes(), (Bytes{1, 0x0B, 0x0A, 0x0D, 0x0C}));
    // The length is 5 here, so writing at 7 first fills indexes 5 and 6 with zeros and then stores
    // the 9, giving a length of 8.
    b.setPosition(7);
    b.writeByte(9);
    EXPECT_EQ(b.bytes(), (Bytes{1, 0x0B, 0x0A, 0x0D, 0x0C, 0, 0, 9}));
    EXPECT_EQ(b.position(), 8u);

    // A position far beyond anything a buffer may hold refuses writes.
    for (std::size_t far :
         {std::numeric_limits<std::size_t>::max(), std::numeric_limits<std::size_t>::max() - 3, std::size_t{1} << 33}) {
        // With a 64-bit size_t, max - 3 plus the four bytes of an int wraps to exactly 0, so an
        // end computed by plain addition would look small. The 1 << 33 position does not wrap and
        // is refused for its size alone. The length staying at 8 shows that no gap was filled
        // before the throw.
        b.setPosition(far);
        EXPECT_THROW(b.writeInt(1), RangeError);
        EXPECT_THROW(b.writeBytes(Bytes{1, 2}), RangeError);
        EXPECT_THROW(b.readBytes(b, far, 1), RangeError);
        EXPECT_EQ(b.length(), 8u);
    }
}

// The offset argument places the data in the target, while the source is read from its own
// position. Reading two bytes from position 1 takes 2 and 3, overwrites index 1 of the target and
// grows it by one.
TEST(ByteArray, ReadBytesIntoAnotherBufferAtOffset) {
    ByteArray src = of({1, 2, 3, 4, 5});
    src.setPosition(1);
    ByteArray dest = of({9, 9});
    dest.setPosition(1);
    src.readBytes(dest, 1, 2);
    EXPECT_EQ(dest.bytes(), (Bytes{9, 2, 3}));
    EXPECT_EQ(dest.position(), 1u);  // the target's position is untouched
    EXPECT_EQ(src.position(), 3u);

    src.readBytes(dest, 5);  // count 0: everything available; gap zero-filled
    EXPECT_EQ(dest.bytes(), (Bytes{9, 2, 3, 0, 0, 4, 5}));
    EXPECT_EQ(src.bytesAvailable(), 0u);

    // Source and target are the same object here. Bytes 3 and 4 are copied over the front, and
    // since the buffer also counts as the source, its position moves on from 2 to 4.
    ByteArray self = of({1, 2, 3, 4});
    self.setPosition(2);
    self.readBytes(self, 0, 2);
    EXPECT_EQ(self.bytes(), (Bytes{3, 4, 3, 4}));
    EXPECT_EQ(self.position(), 4u);
}

// Offset and count select a range of the source, and the bytes land at the target's position,
// which moves on, so the second call continues where the first ended.
TEST(ByteArray, WriteBytesFromAnotherBuffer) {
    ByteArray src = of({1, 2, 3, 4, 5});
    ByteArray dest;
    dest.writeBytes(src, 1, 2);
    dest.writeBytes(src, 3);  // count 0: to the end
    EXPECT_EQ(dest.bytes(), (Bytes{2, 3, 4, 5}));
    // Offset 6 lies past the source's 5 bytes and fails even though the count is left at its
    // default. The next call fails because 4 + 2 exceeds 5. Neither changes the target.
    EXPECT_THROW(dest.writeBytes(src, 6), RangeError);
    EXPECT_THROW(dest.writeBytes(src, 4, 2), RangeError);
    EXPECT_EQ(dest.length(), 4u);
    // Appending a buffer to itself has to survive its own growth, since enlarging the storage may
    // move the bytes being copied.
    dest.writeBytes(dest, 0, 2);
    EXPECT_EQ(dest.bytes(), (Bytes{2, 3, 4, 5, 2, 3}));
}

TEST(ByteArray, CompressRoundTripsAndUncompressHonoursTheCap) {
    ByteArray b;
    // 1000 ints make 4000 bytes in a pattern that repeats every 28, so the packed form is sure to
    // be smaller.
    for (int i = 0; i < 1000; ++i) b.writeInt(i % 7);
    const Bytes original = b.bytes();
    b.compress();
    EXPECT_LT(b.length(), original.size());
    EXPECT_EQ(b.position(), b.length());
    EXPECT_EQ(b.bytes()[0], 0x78);  // zlib header

    const Bytes packed = b.bytes();
    // An arbitrary position other than 0 or the end, so that the check after the failed call
    // proves it was kept.
    b.setPosition(3);
    EXPECT_THROW(b.uncompress(original.size() - 1), RangeError);
    EXPECT_EQ(b.bytes(), packed);  // unchanged on failure
    EXPECT_EQ(b.position(), 3u);

    // Success replaces the contents and rewinds to 0, ready for reading, whereas compress leaves
    // the position at the end of the packed bytes.
    b.uncompress(original.size());  // exactly at the cap is allowed
    EXPECT_EQ(b.bytes(), original);
    EXPECT_EQ(b.position(), 0u);
}

TEST(ByteArray, UncompressRejectsMalformedStreams) {
    ByteArray good = ByteArray::fromString("hello hello hello hello");
    good.compress();
    const Bytes packed = good.bytes();

    // The zlib format ends in a 4-byte checksum. Dropping 5 bytes removes it and one byte of
    // deflate data; flipping a bit in the last byte leaves the data intact but makes the checksum
    // disagree. Empty input is an error too, not an empty result.
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"not zlib", {1, 2, 3, 4, 5, 6}},
        {"empty", {}},
        {"truncated", Bytes(packed.begin(), packed.end() - 5)},
        {"bad checksum",
         [&] {
             Bytes b = packed;
             b.back() ^= 0x01;
             return b;
         }()},
        {"raw deflate is not zlib", Zlib::deflate(good.bytes(), ZlibFormat::Raw)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        ByteArray b(bytes);
        // The text is 23 bytes long, far below the 1 MiB cap, so the failure cannot come from the
        // size limit.
        EXPECT_THROW(b.uncompress(1 << 20), FormatError);
        EXPECT_EQ(b.bytes(), bytes);
    }
}

// The version file: one zlib stream of a big-endian version, a big-endian
// length and that many bytes of date text; bytes after it are ignored.
TEST(ByteArray, ReadsTheBigEndianVersionFileLayout) {
    ByteArray file;
    file.setEndian(Endian::Big);
    file.writeInt(12);
    file.writeInt(10);
    file.writeUTFBytes("2026-12-26");
    file.writeByte(0x7F);  // trailing byte
    EXPECT_EQ(Bytes(file.bytes().begin(), file.bytes().begin() + 8), (Bytes{0, 0, 0, 12, 0, 0, 0, 10}));
    file.compress();

    ByteArray in(file.bytes());
    in.uncompress(1 << 16);
    // A new buffer starts little-endian, so the order must be set before the first readInt;
    // otherwise 12 would be read as 0x0C000000.
    in.setEndian(Endian::Big);
    EXPECT_EQ(in.readInt(), 12);
    const std::int32_t n = in.readInt();
    EXPECT_EQ(in.readUTFBytes(static_cast<std::size_t>(n)), "2026-12-26");
    // The two ints and the text take 4 + 4 + 10 of the 19 bytes, which leaves the trailing one
    // unread.
    EXPECT_EQ(in.bytesAvailable(), 1u);
}

TEST(ByteArray, CopiesAreIndependentAndMovesEmptyTheSource) {
    ByteArray a = of({1, 2, 3});
    a.setEndian(Endian::Big);
    a.setPosition(1);
    // The copy takes over position and byte order along with the bytes, so the write below lands
    // on index 1 and changes the copy alone.
    ByteArray copy = a;
    copy.writeByte(9);
    EXPECT_EQ(a.bytes(), (Bytes{1, 2, 3}));
    EXPECT_EQ(copy.bytes(), (Bytes{1, 9, 3}));
    EXPECT_EQ(copy.endian(), Endian::Big);

    ByteArray moved = std::move(a);
    EXPECT_EQ(moved.bytes(), (Bytes{1, 2, 3}));
    EXPECT_EQ(moved.position(), 1u);
    // release hands the storage to the caller and leaves the buffer empty at position 0.
    Bytes out = moved.release();
    EXPECT_EQ(out, (Bytes{1, 2, 3}));
    EXPECT_EQ(moved.length(), 0u);
    EXPECT_EQ(moved.position(), 0u);
}

}  // namespace
}  // namespace platform
