#include "platform/codec/Zlib.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <string>

#include "platform/core/Error.h"

namespace platform {
namespace {

int windowBits(ZlibFormat format) { return format == ZlibFormat::Raw ? -MAX_WBITS : MAX_WBITS; }

// zlib counts in uInt; feed larger buffers in slices of this size.
constexpr std::size_t kMaxChunk = std::numeric_limits<uInt>::max();

uInt chunk(std::size_t n) { return static_cast<uInt>(std::min(n, kMaxChunk)); }

// Ends a z_stream on every path out of a function.
struct InflateGuard {
    z_stream* s;
    ~InflateGuard() { inflateEnd(s); }
};
struct DeflateGuard {
    z_stream* s;
    ~DeflateGuard() { deflateEnd(s); }
};

std::string zlibMessage(const z_stream& s, int rc) {
    std::string text = "zlib: ";
    text += s.msg != nullptr ? s.msg : zError(rc);
    return text;
}

}  // namespace

void Zlib::inflateInto(std::span<const std::uint8_t> input, std::vector<std::uint8_t>& output, std::size_t maxOutput,
                       ZlibFormat format, std::size_t sizeHint) {
    output.clear();
    z_stream s{};
    if (inflateInit2(&s, windowBits(format)) != Z_OK) throw FormatError("zlib: cannot start inflate");
    InflateGuard guard{&s};

    // First guess: the hint, else four times the input; never above the cap
    // (plus one byte, so that reaching the cap exactly is told apart from
    // going past it).
    const std::size_t limit = maxOutput == std::numeric_limits<std::size_t>::max() ? maxOutput : maxOutput + 1;
    std::size_t guess = sizeHint != 0 ? sizeHint + 1 : std::max<std::size_t>(input.size() * 4, 64);
    output.resize(std::min(guess, limit));

    std::size_t inPos = 0;
    std::size_t outPos = 0;
    for (;;) {
        if (outPos == output.size()) {
            if (output.size() >= limit) break;  // full at cap + 1: too large
            output.resize(std::min(limit, std::max<std::size_t>(output.size() * 2, 64)));
        }
        s.next_in = const_cast<Bytef*>(input.data() + inPos);  // zlib's API is not const-correct
        s.avail_in = chunk(input.size() - inPos);
        s.next_out = output.data() + outPos;
        s.avail_out = chunk(output.size() - outPos);
        const uInt inBefore = s.avail_in;
        const uInt outBefore = s.avail_out;
        const int rc = ::inflate(&s, Z_NO_FLUSH);
        inPos += inBefore - s.avail_in;
        outPos += outBefore - s.avail_out;
        if (rc == Z_STREAM_END) {
            if (outPos > maxOutput) break;
            output.resize(outPos);
            return;
        }
        if (rc == Z_NEED_DICT || rc == Z_DATA_ERROR || rc == Z_MEM_ERROR) {
            const std::string message = zlibMessage(s, rc == Z_NEED_DICT ? Z_DATA_ERROR : rc);
            output.clear();
            throw FormatError(message);
        }
        if (rc == Z_BUF_ERROR || rc == Z_OK) {
            // All input consumed, output space left, and still no end of
            // stream: the input ended early. Otherwise the output is full
            // and the loop grows it.
            if (inPos == input.size() && s.avail_out != 0) {
                output.clear();
                throw FormatError("zlib: truncated stream");
            }
            continue;
        }
        output.clear();
        throw FormatError(zlibMessage(s, rc));
    }
    output.clear();
    throw RangeError("zlib: inflated size exceeds the cap of " + std::to_string(maxOutput) + " bytes");
}

std::vector<std::uint8_t> Zlib::inflate(std::span<const std::uint8_t> input, std::size_t maxOutput, ZlibFormat format) {
    std::vector<std::uint8_t> out;
    inflateInto(input, out, maxOutput, format);
    return out;
}

std::vector<std::uint8_t> Zlib::deflate(std::span<const std::uint8_t> input, ZlibFormat format, int level) {
    if (level < -1 || level > 9) throw RangeError("zlib: compression level out of range");
    z_stream s{};
    if (deflateInit2(&s, level, Z_DEFLATED, windowBits(format), 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw FormatError("zlib: cannot start deflate");
    DeflateGuard guard{&s};

    std::vector<std::uint8_t> output(deflateBound(&s, chunk(input.size())) + 16);
    std::size_t inPos = 0;
    std::size_t outPos = 0;
    for (;;) {
        if (outPos == output.size()) output.resize(output.size() * 2);
        s.next_in = const_cast<Bytef*>(input.data() + inPos);
        s.avail_in = chunk(input.size() - inPos);
        s.next_out = output.data() + outPos;
        s.avail_out = chunk(output.size() - outPos);
        const uInt inBefore = s.avail_in;
        const uInt outBefore = s.avail_out;
        const bool last = input.size() - inPos <= kMaxChunk;
        const int rc = ::deflate(&s, last ? Z_FINISH : Z_NO_FLUSH);
        inPos += inBefore - s.avail_in;
        outPos += outBefore - s.avail_out;
        if (rc == Z_STREAM_END) break;
        if (rc != Z_OK && rc != Z_BUF_ERROR) throw FormatError(zlibMessage(s, rc));
    }
    output.resize(outPos);
    return output;
}

}  // namespace platform
