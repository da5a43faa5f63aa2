#pragma once
// Counts in server records: read as int32 and checked before anything is
// allocated, so a truncated or hostile record fails cleanly with
// platform::RangeError:
//   * against the bytes that remain, using the entry's smallest encoding;
//   * against the memory budget of the message being read
//     (platform::DecodeBudget), using the entry's size once read, which can be
//     far above its size on the wire.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/bytes/ByteArray.h"
#include "platform/bytes/DecodeBudget.h"
#include "platform/core/Error.h"

namespace GameLogic {

// What one element held through a shared_ptr takes in memory: the object and
// the pointer's control block.
template <class T>
constexpr std::size_t sharedBytes() {
    return sizeof(T) + sizeof(std::shared_ptr<T>) + 2 * sizeof(long);
}

// What one element of a list takes in memory: the element itself, and for a
// record held through a shared_ptr the record with its control block. A
// list's charge is its count times this (what the list will hold, not its
// size on the wire); what an element owns further (a nested list, an item
// the factory makes) is charged where that is read.
template <class T>
struct HeldBytes {
    static constexpr std::size_t value = sizeof(T);
};
template <class U>
struct HeldBytes<std::shared_ptr<U>> {
    static constexpr std::size_t value = sharedBytes<U>();
};
template <class T>
constexpr std::size_t heldBytes() {
    return HeldBytes<T>::value;
}

// Reads an int32 count of entries that each take at least `minEntryBytes` on
// the wire and about `memoryEntryBytes` once read (at least the wire size is
// charged).
inline std::size_t readCount(platform::ByteArray& bytes, std::size_t minEntryBytes, std::size_t memoryEntryBytes = 0) {
    const std::int32_t n = bytes.readInt();
    if (n < 0) throw platform::RangeError("record: negative count " + std::to_string(n));
    const std::size_t count = static_cast<std::size_t>(n);
    // count < 2^31, so the product fits for any entry size below 2^32 (a
    // multiplication: this check runs for every list of every record).
    if (count * minEntryBytes > bytes.bytesAvailable()) {
        throw platform::RangeError("record: count " + std::to_string(n) + " exceeds the " +
                                   std::to_string(bytes.bytesAvailable()) + " bytes left");
    }
    platform::DecodeBudget::chargeCurrent(count, std::max(minEntryBytes, memoryEntryBytes), "record: list");
    return count;
}

// Reads an int32 tally of things done or held (refreshes, wins, transforms,
// locked skills), which is never negative and at most `most`; a value out of
// that range is malformed.
inline std::int32_t readTally(platform::ByteArray& bytes, const char* what,
                              std::int32_t most = std::numeric_limits<std::int32_t>::max()) {
    const std::int32_t n = bytes.readInt();
    if (n < 0 || n > most)
        throw platform::RangeError(std::string("record: ") + what + " " + std::to_string(n) + " out of range");
    return n;
}

// Reads a counted list of int32 values, its count checked as above.
inline std::vector<std::int32_t> readIntList(platform::ByteArray& bytes) {
    const std::size_t n = readCount(bytes, sizeof(std::int32_t));
    std::vector<std::int32_t> out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) out.push_back(bytes.readInt());
    return out;
}

}  // namespace GameLogic
