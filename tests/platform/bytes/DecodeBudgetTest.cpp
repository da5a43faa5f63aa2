// The memory budget of one message's readers: charges add up to the limit,
// a charge past it throws without counting, products never wrap, and the
// budget in force is the innermost scope's.
#include <gtest/gtest.h>

#include <limits>

#include "platform/bytes/DecodeBudget.h"
#include "platform/core/Error.h"

using platform::DecodeBudget;

TEST(DecodeBudget, ChargesUpToTheLimitAndRefusesPastIt) {
    DecodeBudget b(1000);
    // 10 * 50 plus 1 * 500 is exactly 1000: reaching the limit is allowed.
    b.charge(10, 50, "rows");
    b.charge(1, 500, "rows");
    EXPECT_EQ(b.used(), 1000u);
    // Elements of size 0 cost nothing, so they pass even with the budget used up, while a single
    // byte more is refused.
    b.charge(5, 0, "empty elements");
    EXPECT_THROW(b.charge(1, 1, "one more"), platform::RangeError);
    EXPECT_EQ(b.used(), 1000u);

    constexpr auto kHuge = std::numeric_limits<std::size_t>::max();
    DecodeBudget wide(kHuge - 1);
    // With a 64-bit size_t this product would wrap to max - 3, which is below the limit of max - 1
    // and would be accepted.
    EXPECT_THROW(wide.charge(kHuge / 2, 4, "wrapping product"), platform::RangeError);
    EXPECT_EQ(wide.used(), 0u);
    try {
        DecodeBudget(64).charge(2000000, 672, "hit");
        FAIL();
    } catch (const platform::RangeError& e) {
        EXPECT_STREQ(e.what(),
                     "hit count 2000000 needs more than the 64 bytes left of the message's memory budget of 64");
    }
}

TEST(DecodeBudget, TheInnermostScopeIsChargedAndNoneMeansUncounted) {
    EXPECT_EQ(DecodeBudget::current(), nullptr);
    // With no scope open, even a huge charge is ignored.
    DecodeBudget::chargeCurrent(1u << 30, 1u << 30, "outside any message");
    DecodeBudget outer(100), inner(10);
    {
        DecodeBudget::Scope a(outer);
        DecodeBudget::chargeCurrent(1, 60, "x");
        {
            DecodeBudget::Scope b(inner);
            EXPECT_EQ(DecodeBudget::current(), &inner);
            // The inner limit of 10 decides, although the outer budget still has 40 left.
            EXPECT_THROW(DecodeBudget::chargeCurrent(1, 60, "x"), platform::RangeError);
        }
        EXPECT_EQ(DecodeBudget::current(), &outer);
        DecodeBudget::chargeCurrent(1, 40, "x");
    }
    // 60 + 40: the charge refused by the inner budget did not reach the outer one.
    EXPECT_EQ(outer.used(), 100u);
    EXPECT_EQ(DecodeBudget::current(), nullptr);
}
