#pragma once
// Counts in server records: read as int32 and checked against the bytes that
// remain before anything is allocated, so a truncated or hostile record fails
// cleanly with platform::RangeError.
#include <cstddef>
#include <string>

#include "platform/bytes/ByteArray.h"
#include "platform/core/Error.h"

namespace GameLogic {

// Reads an int32 count of entries that each take at least `minEntryBytes`.
inline std::size_t readCount(platform::ByteArray& bytes, std::size_t minEntryBytes) {
    const std::int32_t n = bytes.readInt();
    if (n < 0) throw platform::RangeError("record: negative count " + std::to_string(n));
    const std::size_t count = static_cast<std::size_t>(n);
    // count < 2^31, so the product fits for any entry size below 2^32 (a
    // multiplication: this check runs for every list of every record).
    if (count * minEntryBytes > bytes.bytesAvailable()) {
        throw platform::RangeError("record: count " + std::to_string(n) + " exceeds the " +
                                   std::to_string(bytes.bytesAvailable()) + " bytes left");
    }
    return count;
}

}  // namespace GameLogic
