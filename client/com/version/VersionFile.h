#pragma once
// The version file "update.dat": one zlib stream that inflates to a
// big-endian 32-bit version number, a big-endian 32-bit byte count n and n
// bytes of UTF-8 release-date text. Bytes after the date are ignored.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/bytes/ByteArray.h"

namespace com {

struct VersionFile {
    // A version file inflates to far less than this; anything larger is refused.
    static constexpr std::size_t kMaxInflated = 64 * 1024;

    std::int32_t version = 0;
    std::string date;

    // Throws platform::FormatError (not a zlib stream, truncated, negative
    // length) or platform::RangeError (larger than kMaxInflated).
    static VersionFile decode(const platform::ByteArray& file);
    // The file bytes for a version and its date text.
    static platform::ByteArray encode(std::int32_t version, std::string_view date);
};

}  // namespace com
