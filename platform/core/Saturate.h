#pragma once
// Saturating integer arithmetic for values that come from outside: sums and
// differences are taken in 64 bits and narrowed to the int range at the end,
// so a hostile value such as -2^31 clamps instead of wrapping.
#include <cstdint>
#include <limits>

namespace platform {

constexpr int saturateToInt(std::int64_t v) {
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// The sum of a range of ints, plus `start`, saturated to int. Each addend is
// at most 2^31 in size, so the 64-bit total cannot wrap for any list that
// fits in memory.
template <typename Range>
int saturatingSum(const Range& values, std::int64_t start = 0) {
    std::int64_t total = start;
    for (int v : values) total += v;
    return saturateToInt(total);
}

// The size of an int as an unsigned value; defined for the int minimum too
// (std::abs is not).
constexpr std::uint32_t magnitude(int v) {
    return v < 0 ? static_cast<std::uint32_t>(-static_cast<std::int64_t>(v)) : static_cast<std::uint32_t>(v);
}

}  // namespace platform
