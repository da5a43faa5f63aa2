/*
 * Keeps a running total of the memory charged while a message is read, and reaches the budget in
 * force through a per-thread pointer that scopes set and put back.
 */
#include "platform/bytes/DecodeBudget.h"

#include <string>

#include "platform/core/Error.h"

namespace platform {

namespace {
thread_local DecodeBudget* installed = nullptr;
}

void DecodeBudget::charge(std::size_t count, std::size_t elementBytes, std::string_view what) {
    const std::size_t left = limit_ - used_;
    // Dividing avoids an overflow in count * elementBytes. With 100 bytes left and 16-byte
    // elements, 6 pass (96 bytes) and 7 throw, leaving used_ unchanged.
    const bool over = elementBytes != 0 && count > left / elementBytes;
    if (over) {
        throw RangeError(std::string(what) + " count " + std::to_string(count) + " needs more than the " +
                         std::to_string(left) + " bytes left of the message's memory budget of " +
                         std::to_string(limit_));
    }
    used_ += count * elementBytes;
}

DecodeBudget* DecodeBudget::current() { return installed; }

void DecodeBudget::chargeCurrent(std::size_t count, std::size_t elementBytes, std::string_view what) {
    if (installed) installed->charge(count, elementBytes, what);
}

DecodeBudget::Scope::Scope(DecodeBudget& budget) : previous_(installed) { installed = &budget; }

// Putting back the previous pointer lets scopes nest, provided they end in reverse order.
DecodeBudget::Scope::~Scope() { installed = previous_; }

}  // namespace platform
