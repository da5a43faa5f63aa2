/*
 * Moves blocks of bytes and text in and out of the buffer, and turns its contents into a zlib
 * stream and back. Reads check the bytes available before they copy and advance the position
 * afterwards. Block and text writes end in the span form of writeBytes, which gets its space from
 * makeRoom() and, through it, grow(). Text is checked as UTF-8 only when it is read; writing
 * copies the bytes as given.
 */
#include "platform/bytes/ByteArray.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/codec/Zlib.h"

namespace platform {
namespace {

// Appends the UTF-8 text in [p, end) to `out`, each invalid or truncated
// sequence replaced by U+FFFD. Pure ASCII runs are copied in one go.
void appendUtf8(const std::uint8_t* p, const std::uint8_t* end, std::string& out) {
    static constexpr char kReplacement[] = "\xEF\xBF\xBD";
    out.reserve(out.size() + static_cast<std::size_t>(end - p));
    while (p < end) {
        const std::uint8_t* run = p;
        while (p < end && *p < 0x80) ++p;
        out.append(reinterpret_cast<const char*>(run), static_cast<std::size_t>(p - run));
        if (p == end) break;

        const std::uint8_t b = *p;
        std::size_t len = 0;
        std::uint32_t min = 0;
        // A byte that cannot start a sequence (0x80 to 0xC1, or above 0xF4) matches no branch, so
        // len stays 0 and the byte is replaced.
        if (b >= 0xC2 && b <= 0xDF) {
            len = 2;
            min = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            len = 3;
            min = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            len = 4;
            min = 0x10000;
        }
        bool ok = len != 0 && static_cast<std::size_t>(end - p) >= len;
        if (ok) {
            // The mask keeps the lead byte's payload bits. For C3 A9, len is 2 and the mask 0xFF
            // >> 3 = 0x1F, which gives 3; the loop then makes (3 << 6) | 0x29 = 0xE9.
            std::uint32_t cp = b & (0xFFu >> (len + 1));
            for (std::size_t i = 1; i < len; ++i) {
                if ((p[i] & 0xC0) != 0x80) {
                    ok = false;
                    break;
                }
                cp = (cp << 6) | (p[i] & 0x3Fu);
            }
            // The minimum refuses overlong forms: E0 80 80 decodes to 0, below 0x800. Surrogates
            // and values above 0x10FFFF are refused as well.
            ok = ok && cp >= min && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
        }
        if (ok) {
            out.append(reinterpret_cast<const char*>(p), len);
            p += len;
        } else {
            // One mark stands for one skipped byte, not for a whole sequence: E2 82 followed by
            // 'A' gives two marks and then the 'A'.
            out.append(kReplacement, 3);
            ++p;  // resynchronise on the next byte
        }
    }
}

}  // namespace

ByteArray ByteArray::fromString(std::string_view text) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(text.data());
    return ByteArray(std::span<const std::uint8_t>(p, text.size()));
}

void ByteArray::throwShort(std::size_t wanted, std::size_t available) {
    throw RangeError("ByteArray: read of " + std::to_string(wanted) + " bytes with " + std::to_string(available) +
                     " available");
}

void ByteArray::throwTooLarge() { throw RangeError("ByteArray: buffer would grow beyond its maximum size"); }

// At least doubling the capacity keeps a run of small writes from reallocating each time: with a
// capacity of 64, a write ending at 65 reserves 128 and one ending at 200 reserves 200.
void ByteArray::grow(std::size_t newSize) {
    if (newSize > kMaxSize) throwTooLarge();
    // A write starting beyond the end fills the gap with zeros (resize does).
    if (newSize > bytes_.capacity()) bytes_.reserve(std::max(newSize, bytes_.capacity() * 2));
    bytes_.resize(newSize);
}

void ByteArray::setLength(std::size_t n) {
    if (n > kMaxSize) throwTooLarge();
    bytes_.resize(n);
    if (position_ > n) position_ = n;
}

std::vector<std::uint8_t> ByteArray::release() {
    position_ = 0;
    return std::exchange(bytes_, {});
}

void ByteArray::readBytes(ByteArray& dest, std::size_t offset, std::size_t count) {
    if (count == 0) count = bytesAvailable();
    // Checked before the destination is resized, so a short read leaves both buffers as they were.
    need(count);
    // Comparing with kMaxSize - offset avoids a sum that could wrap; past this line offset + count
    // is at most kMaxSize.
    if (offset > kMaxSize || count > kMaxSize - offset) throwTooLarge();
    if (&dest == this) {
        // Reading a buffer into itself: copy out first, the target may overlap.
        std::vector<std::uint8_t> tmp(bytes_.begin() + static_cast<std::ptrdiff_t>(position_),
                                      bytes_.begin() + static_cast<std::ptrdiff_t>(position_ + count));
        if (offset + count > bytes_.size()) bytes_.resize(offset + count);
        if (count != 0) std::memcpy(bytes_.data() + offset, tmp.data(), count);
        position_ += count;
        return;
    }
    if (offset + count > dest.bytes_.size()) dest.bytes_.resize(offset + count);
    if (count != 0) std::memcpy(dest.bytes_.data() + offset, bytes_.data() + position_, count);
    position_ += count;
}

void ByteArray::readBytes(std::span<std::uint8_t> dest) {
    need(dest.size());
    if (!dest.empty()) std::memcpy(dest.data(), bytes_.data() + position_, dest.size());
    position_ += dest.size();
}

std::vector<std::uint8_t> ByteArray::readBytes(std::size_t count) {
    need(count);
    const auto first = bytes_.begin() + static_cast<std::ptrdiff_t>(position_);
    std::vector<std::uint8_t> out(first, first + static_cast<std::ptrdiff_t>(count));
    position_ += count;
    return out;
}

// The position advances by `count`, but the result can be longer, since an invalid byte becomes
// the three bytes of U+FFFD.
std::string ByteArray::readUTFBytes(std::size_t count) {
    need(count);
    std::string out;
    const std::uint8_t* p = bytes_.data() + position_;
    appendUtf8(p, p + count, out);
    position_ += count;
    return out;
}

std::string ByteArray::readString() {
    // Kept because readInt() has already moved past the length when the count proves bad; both
    // failures rewind to it, so the caller can read the length again.
    const std::size_t start = position_;
    const std::int32_t count = readInt();
    if (count < 0) {
        position_ = start;
        throw RangeError("ByteArray: negative string length " + std::to_string(count));
    }
    if (static_cast<std::size_t>(count) > bytesAvailable()) {
        // Taken before the rewind, so the message counts only the bytes after the length field.
        const std::size_t available = bytesAvailable();
        position_ = start;
        throw RangeError("ByteArray: string of " + std::to_string(count) + " bytes with " + std::to_string(available) +
                         " available");
    }
    return readUTFBytes(static_cast<std::size_t>(count));
}

void ByteArray::writeBytes(const ByteArray& src, std::size_t offset, std::size_t count) {
    // Must come before the subtractions below, which would wrap for an offset past the end. An
    // offset equal to the length passes and, with a count of 0, writes nothing.
    if (offset > src.length()) throwShort(offset, src.length());
    if (count == 0) count = src.length() - offset;
    if (count > src.length() - offset) throwShort(count, src.length() - offset);
    if (&src == this) {
        // Making room may reallocate bytes_ and leave a span into it dangling, so the source range
        // is copied out first.
        const std::vector<std::uint8_t> tmp(bytes_.begin() + static_cast<std::ptrdiff_t>(offset),
                                            bytes_.begin() + static_cast<std::ptrdiff_t>(offset + count));
        writeBytes(tmp);
        return;
    }
    writeBytes(src.span().subspan(offset, count));
}

void ByteArray::writeBytes(std::span<const std::uint8_t> src) {
    // Returning before makeRoom() means an empty write does not grow the buffer, even with the
    // position beyond the end.
    if (src.empty()) return;
    std::uint8_t* p = makeRoom(src.size());
    std::memcpy(p, src.data(), src.size());
}

void ByteArray::writeUTFBytes(std::string_view text) {
    writeBytes(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void ByteArray::writeString(std::string_view text) {
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw RangeError("ByteArray: string too long for its length field");
    // The length counts bytes, not characters: "é" in UTF-8 is written as 2, then C3 A9.
    writeInt(static_cast<std::int32_t>(text.size()));
    writeUTFBytes(text);
}

void ByteArray::compress() {
    bytes_ = Zlib::deflate(bytes_, ZlibFormat::Zlib);
    position_ = bytes_.size();
}

void ByteArray::uncompress(std::size_t maxInflatedSize) {
    // Inflating into a separate vector keeps bytes_ and the position intact if the call throws.
    std::vector<std::uint8_t> out;
    Zlib::inflateInto(bytes_, out, maxInflatedSize, ZlibFormat::Zlib);
    bytes_ = std::move(out);
    position_ = 0;
}

}  // namespace platform
