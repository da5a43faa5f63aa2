#pragma once
// zlib inflate and deflate over memory. Two stream formats: the zlib wrapper
// (RFC 1950, used by message bodies and packed files) and raw deflate
// (RFC 1951, used inside ZIP archives).
//
// Inflation always takes a cap on the inflated size: a body that would grow
// beyond it throws RangeError, a malformed or truncated stream FormatError.
// Bytes after the end of a complete stream are ignored.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace platform {

enum class ZlibFormat {
    Zlib,  // RFC 1950: 2-byte header, deflate data, Adler-32 trailer
    Raw,   // RFC 1951: bare deflate data
};

class Zlib {
public:
    // Default compression level of zlib (6).
    static constexpr int kDefaultLevel = -1;

    // Inflates `input` and returns the inflated bytes.
    static std::vector<std::uint8_t> inflate(std::span<const std::uint8_t> input, std::size_t maxOutput,
                                             ZlibFormat format = ZlibFormat::Zlib);

    // Inflates `input` into `output` (replacing its contents, reusing its
    // capacity). On failure `output` is left empty. `sizeHint`, when known
    // (a ZIP entry's declared size), sizes the first allocation.
    static void inflateInto(std::span<const std::uint8_t> input, std::vector<std::uint8_t>& output,
                            std::size_t maxOutput, ZlibFormat format = ZlibFormat::Zlib, std::size_t sizeHint = 0);

    // Deflates `input` at `level` (0..9, or kDefaultLevel).
    static std::vector<std::uint8_t> deflate(std::span<const std::uint8_t> input, ZlibFormat format = ZlibFormat::Zlib,
                                             int level = kDefaultLevel);
};

}  // namespace platform
