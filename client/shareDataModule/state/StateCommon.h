#pragma once
// Helpers shared by the state areas of the shared data store.
//
// Every area follows the same two steps: a parse step reads a message body
// into a new value and throws platform::RangeError / FormatError on a short,
// truncated or malformed body; a commit step writes the store and then sends
// the notifications in order. A message whose parse throws is dropped with a
// debug trace before anything is written, so the store is never half-updated.
#include <any>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "client/GameLogic/Item/RecordCount.h"
#include "platform/bytes/ByteArray.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace shareDataModule {

// Where a commit step sends its notifications: (name, body).
using Notify = std::function<void(std::string_view name, std::any body)>;

// Reads an int32 element count and checks it against what is left of the
// body: a negative count, or one whose elements (each at least `minBytes`
// long) cannot fit in the remaining bytes, is malformed (the records' check);
// `memoryBytes` per element (GameLogic::heldBytes of what the list holds) is
// charged to the message's memory budget.
inline std::int32_t readCount(platform::ByteArray& bytes, std::size_t minBytes = 1, std::size_t memoryBytes = 0) {
    return static_cast<std::int32_t>(GameLogic::readCount(bytes, minBytes, memoryBytes));
}

// The same for a list of `List`'s elements.
template <class List>
std::int32_t readCountOf(platform::ByteArray& bytes, std::size_t minBytes) {
    return readCount(bytes, minBytes, GameLogic::heldBytes<typename List::value_type>());
}

// Runs `step` (usually parse and then commit); a parse failure drops the
// message with a warning (repeats counted). Returns whether the step ran to its
// end.
template <class Step>
bool parseOrDrop(std::string_view what, Step&& step) {
    try {
        step();
        return true;
    } catch (const platform::RangeError& e) {
        platform::logRepeated(platform::LogLevel::Warning, std::string("shared data drop ") + std::string(what),
                              std::string("shared data: message ") + std::string(what) + " dropped: " + e.what());
    } catch (const platform::FormatError& e) {
        platform::logRepeated(platform::LogLevel::Warning, std::string("shared data drop ") + std::string(what),
                              std::string("shared data: message ") + std::string(what) + " dropped: " + e.what());
    }
    return false;
}

}  // namespace shareDataModule
