#pragma once
// ByteArray: the one byte buffer of the client, used for every message body,
// downloaded file and packed resource.
//
// A buffer holds bytes, a read/write position and a byte order. Reads start at
// the position and advance it; writes overwrite at the position, grow the
// buffer when they run past the end and advance the position. The byte order
// is little-endian by default (the game protocol's) and can be set per buffer.
//
// Every failure throws: a read past the end, a negative or oversize count or a
// string longer than what remains throws RangeError and leaves the position
// where it was; a malformed zlib stream throws FormatError. Reads of single
// values are bounds-checked inline and never allocate.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Error.h"

namespace platform {

enum class Endian { Little, Big };

class ByteArray {
public:
    ByteArray() = default;
    explicit ByteArray(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}
    explicit ByteArray(std::span<const std::uint8_t> bytes) : bytes_(bytes.begin(), bytes.end()) {}
    // The bytes of `text` as they stand (no length prefix).
    static ByteArray fromString(std::string_view text);

    // --- state ---------------------------------------------------------------
    Endian endian() const { return endian_; }
    void setEndian(Endian e) { endian_ = e; }

    std::size_t position() const { return position_; }
    // The position may be set beyond the end: reads there fail, a write there
    // first fills the gap with zero bytes.
    void setPosition(std::size_t p) { position_ = p; }

    std::size_t length() const { return bytes_.size(); }
    // Growing fills with zero bytes; shrinking moves the position back to the
    // new end when it was beyond it.
    void setLength(std::size_t n);

    std::size_t bytesAvailable() const { return position_ < bytes_.size() ? bytes_.size() - position_ : 0; }

    // Empties the buffer and sets the position to 0 (the byte order is kept).
    void clear() {
        bytes_.clear();
        position_ = 0;
    }

    // --- underlying bytes ----------------------------------------------------
    const std::uint8_t* data() const { return bytes_.data(); }
    std::uint8_t* data() { return bytes_.data(); }
    std::span<const std::uint8_t> span() const { return bytes_; }
    std::span<std::uint8_t> span() { return bytes_; }
    // The unread bytes, from the position to the end.
    std::span<const std::uint8_t> remaining() const {
        return std::span<const std::uint8_t>(bytes_).subspan(position_ < bytes_.size() ? position_ : bytes_.size());
    }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    // Moves the bytes out; the buffer is left empty at position 0.
    std::vector<std::uint8_t> release();
    // Reserves room for `n` bytes in all without changing the length.
    void reserve(std::size_t n) { bytes_.reserve(n); }
    // The bytes as text, without decoding (for logs and tests).
    std::string toString() const { return std::string(bytes_.begin(), bytes_.end()); }

    // --- reads ---------------------------------------------------------------
    std::int8_t readByte() { return static_cast<std::int8_t>(readRaw<std::uint8_t>()); }
    std::uint8_t readUnsignedByte() { return readRaw<std::uint8_t>(); }
    bool readBoolean() { return readRaw<std::uint8_t>() != 0; }
    std::int16_t readShort() { return static_cast<std::int16_t>(readScalar<std::uint16_t>()); }
    std::uint16_t readUnsignedShort() { return readScalar<std::uint16_t>(); }
    std::int32_t readInt() { return static_cast<std::int32_t>(readScalar<std::uint32_t>()); }
    std::uint32_t readUnsignedInt() { return readScalar<std::uint32_t>(); }
    double readFloat() { return static_cast<double>(std::bit_cast<float>(readScalar<std::uint32_t>())); }
    double readDouble() { return std::bit_cast<double>(readScalar<std::uint64_t>()); }

    // Reads `count` bytes into `dest` starting at `offset` (dest grows as
    // needed; its position is not changed). A count of 0 reads every byte
    // available.
    void readBytes(ByteArray& dest, std::size_t offset = 0, std::size_t count = 0);
    // Fills `dest` completely.
    void readBytes(std::span<std::uint8_t> dest);
    std::vector<std::uint8_t> readBytes(std::size_t count);

    // `count` bytes decoded as UTF-8 (invalid sequences become U+FFFD).
    std::string readUTFBytes(std::size_t count);
    // The client's string: a signed 32-bit byte count in the buffer's byte
    // order, then that many bytes of UTF-8, no terminator.
    std::string readString();

    // --- writes --------------------------------------------------------------
    void writeByte(std::int32_t v) { writeRaw(static_cast<std::uint8_t>(v)); }
    void writeBoolean(bool v) { writeRaw(static_cast<std::uint8_t>(v ? 1 : 0)); }
    void writeShort(std::int32_t v) { writeScalar(static_cast<std::uint16_t>(v)); }
    void writeInt(std::int32_t v) { writeScalar(static_cast<std::uint32_t>(v)); }
    void writeUnsignedInt(std::uint32_t v) { writeScalar(v); }
    void writeFloat(double v) { writeScalar(std::bit_cast<std::uint32_t>(static_cast<float>(v))); }
    void writeDouble(double v) { writeScalar(std::bit_cast<std::uint64_t>(v)); }

    // Writes `count` bytes of `src` from `offset`; a count of 0 writes
    // everything from `offset` to the end of `src`.
    void writeBytes(const ByteArray& src, std::size_t offset = 0, std::size_t count = 0);
    void writeBytes(std::span<const std::uint8_t> src);
    void writeUTFBytes(std::string_view text);
    // The client's string (see readString). Throws RangeError when the text
    // is too long for a signed 32-bit count.
    void writeString(std::string_view text);

    // --- compression ---------------------------------------------------------
    // Replaces the whole buffer with its zlib stream (RFC 1950); the position
    // moves to the end.
    void compress();
    // Replaces the whole buffer with its inflated bytes; the position moves
    // to 0. An inflated size above `maxInflatedSize` throws RangeError, a
    // malformed stream FormatError; on failure the buffer is unchanged.
    void uncompress(std::size_t maxInflatedSize);

    bool operator==(const ByteArray& other) const { return bytes_ == other.bytes_; }

private:
    // Buffers never grow beyond 4 GiB: a wild position or offset throws
    // RangeError instead of exhausting memory.
    static constexpr std::size_t kMaxSize = std::size_t{1} << 32;

    [[noreturn]] static void throwShort(std::size_t wanted, std::size_t available);
    [[noreturn]] static void throwTooLarge();

    void need(std::size_t n) const {
        if (n > bytesAvailable()) throwShort(n, bytesAvailable());
    }

    template <typename T>
    T readRaw() {
        need(sizeof(T));
        T v;
        std::memcpy(&v, bytes_.data() + position_, sizeof(T));
        position_ += sizeof(T);
        return v;
    }

    static std::uint16_t swap(std::uint16_t v) { return __builtin_bswap16(v); }
    static std::uint32_t swap(std::uint32_t v) { return __builtin_bswap32(v); }
    static std::uint64_t swap(std::uint64_t v) { return __builtin_bswap64(v); }

    template <typename T>
    T readScalar() {
        T v = readRaw<T>();
        return swapNeeded() ? swap(v) : v;
    }

    template <typename T>
    void writeRaw(T v) {
        std::uint8_t* p = makeRoom(sizeof(T));
        std::memcpy(p, &v, sizeof(T));
    }

    template <typename T>
    void writeScalar(T v) {
        writeRaw(swapNeeded() ? swap(v) : v);
    }

    bool swapNeeded() const { return (endian_ == Endian::Little) != (std::endian::native == std::endian::little); }

    // Makes `n` bytes writable at the position, advances the position past
    // them and returns where they start.
    std::uint8_t* makeRoom(std::size_t n) {
        if (position_ > kMaxSize || n > kMaxSize - position_) throwTooLarge();
        const std::size_t end = position_ + n;
        if (end > bytes_.size()) grow(end);
        std::uint8_t* p = bytes_.data() + position_;
        position_ = end;
        return p;
    }
    void grow(std::size_t newSize);

    std::vector<std::uint8_t> bytes_;
    std::size_t position_ = 0;
    Endian endian_ = Endian::Little;
};

}  // namespace platform
