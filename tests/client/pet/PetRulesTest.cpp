// The pet house's own rules: the cells' states and the enable chain, the raise
// target, the prices of its boxes, the countdown texts, the lock items, the
// transform price and the bag order.
#include <gtest/gtest.h>

#include <limits>

#include "client/GameLogic/Item/ItemKinds.h"
#include "client/pet/PetProxy.h"
#include "client/pet/PetRules.h"

namespace {

using pet::ContractCell;
namespace rules = pet::rules;

// Gives each cell its list index as position, no end time (0) and an enable flag already true.
// Tests that care about the enable flag or the end time must set them.
std::vector<ContractCell> levels(std::initializer_list<int> list, bool open = true) {
    std::vector<ContractCell> out;
    int pos = 0;
    for (int l : list) out.push_back({pos++, l, open, 0, true});
    return out;
}

TEST(PetRules, EnableChainAndStates) {
    // Cells start enabled, so the false values expected below prove that applyEnableChain also
    // clears the flag. With cells 0 to 2 open, cell 3 is the first closed one and stays enabled;
    // cells 4 to 8 lose the flag.
    auto cells = levels({1, 1, 1, 1, 1, 1, 1, 1, 1}, false);
    for (int i = 0; i < 3; ++i) cells[static_cast<std::size_t>(i)].open = true;
    rules::applyEnableChain(cells);
    std::vector<bool> enabled;
    for (const auto& c : cells) enabled.push_back(c.enable);
    EXPECT_EQ(enabled, (std::vector<bool>{true, true, true, true, false, false, false, false, false}));
    const std::int64_t now = 1000;
    // The fourth value is the end time, compared with now = 1000: 1059 leaves 59 seconds, 999 has
    // passed, and 0 means no end time is set.
    ContractCell cooling{0, 1, true, 1059, true}, ended{0, 1, true, 999, true}, none{0, 1, true, 0, true};
    EXPECT_TRUE(rules::isCooling(cooling, now));
    EXPECT_FALSE(rules::isCooling(ended, now));
    EXPECT_TRUE(rules::isFree(ended, now)) << "pressing it opens the popup";
    EXPECT_FALSE(rules::isBatchFree(ended)) << "but the batch feed does not count it";
    EXPECT_TRUE(rules::isBatchFree(none));
    // The count follows isBatchFree, not isFree: the ended cell still carries a non-zero end time,
    // so only the two cells with 0 count.
    EXPECT_EQ(rules::emptyContractNum({cooling, ended, none, none}), 2);
}

TEST(PetRules, RaiseTarget) {
    // The result is an optional index, not a position counted from 1. These cases fit the first
    // cell of the lowest level: 2,2,1 gives index 2, nine equal threes give 0, and all cells at
    // level 4 or no cells give no value.
    EXPECT_EQ(rules::raiseTarget(levels({2, 2, 1, 1, 1, 1, 1, 1, 1})), 2u) << "cell 3";
    EXPECT_EQ(rules::raiseTarget(levels({3, 3, 3, 3, 3, 3, 3, 3, 3})), 0u);
    EXPECT_EQ(rules::raiseTarget(levels({2, 1, 1, 1, 1, 1, 1, 1, 1})), 1u);
    EXPECT_FALSE(rules::raiseTarget(levels({4, 4, 4, 4, 4, 4, 4, 4, 4})));
    EXPECT_FALSE(rules::raiseTarget({}));
    const std::array<int, 3> costs{50, 100, 150};
    // The price for level n sits at index n - 1, so level 1 reads 50 and level 3 reads 150. Levels
    // 0 and 4 fall outside the three columns and cost 0.
    EXPECT_EQ(rules::raisePrice(costs, 1), 50);
    EXPECT_EQ(rules::raisePrice(costs, 3), 150);
    EXPECT_EQ(rules::raisePrice(costs, 4), 0) << "no column past level 4";
    EXPECT_EQ(rules::raisePrice(costs, 0), 0);
}

TEST(PetRules, Prices) {
    struct Clear {
        std::int64_t left;
        std::int64_t price;
    } ones[] = {{1, 5}, {3600, 5}, {3601, 10}, {7200, 10}, {0, 0}};
    // Remaining time is charged per started hour at 5 each: 3600 seconds is one hour, 3601 already
    // counts as two and costs 10, and nothing left costs nothing.
    for (const auto& c : ones) EXPECT_EQ(rules::clearOnePrice(c.left, 5), c.price) << c.left;
    // At 1000 the first two cells are still cooling, with 3600 seconds and 1 second left. The
    // third has no end time.
    std::vector<ContractCell> two{{0, 1, true, 1000 + 3600, true}, {1, 1, true, 1001, true}, {2, 1, true, 0, true}};
    EXPECT_EQ(rules::clearAllPrice(two, 1000), 60) << "(2 + 1) × 20";
    // The price is 10 plus 2 per refresh with a ceiling of 20: three refreshes give 16, five reach
    // the ceiling and nine stay there.
    for (auto [count, price] : {std::pair{0, 10}, {3, 16}, {5, 20}, {9, 20}})
        EXPECT_EQ(rules::refreshPrice(count), price) << count;
    // Base 1000 plus 50 per count, so 3 gives 1150.
    EXPECT_EQ(rules::transformCoin(0), 1000);
    EXPECT_EQ(rules::transformCoin(3), 1150);
    EXPECT_EQ(rules::understandShortfall(2, 0), 2);
    EXPECT_EQ(rules::understandShortfall(1, 3), 0);
    // Locking needs one item more than the locks already set: with 1 lock and 2 held nothing is
    // missing, while 2 locks and 1 held lack 2 + 1 - 1 = 2.
    EXPECT_EQ(rules::lockShortfall(1, 2), 0) << "locking sends at once";
    EXPECT_EQ(rules::lockShortfall(1, 1), 1);
    EXPECT_EQ(rules::lockShortfall(2, 1), 2) << "two missing, 20 gold";
}

TEST(PetRules, PricesFromHostileCountsStayInRange) {
    const int max = std::numeric_limits<int>::max(), min = std::numeric_limits<int>::min();
    // Doubling the largest int would overflow, so the ceiling has to hold for any count. Negative
    // counts are priced as zero refreshes.
    for (auto [count, price] : {std::pair{max, 20}, {min, 10}, {-1, 10}})
        EXPECT_EQ(rules::refreshPrice(count), price) << count;
    // The product is about 107 billion, far beyond int, so both the result and the expected value
    // are computed in 64 bits.
    EXPECT_EQ(rules::transformCoin(max), 1000 + 50 * std::int64_t{max});
    EXPECT_EQ(rules::transformCoin(min), 1000);
    // Negative held counts act as 0, so 12 locks need 12 and 13 items. The extra item for a new
    // lock must not overflow past max, and a negative lock count needs nothing, not even that
    // extra one.
    struct Shortfall {
        int locks, held, understand, lock;
    } cases[] = {{max, 0, max, max}, {max, min, max, max}, {12, min, 12, 13}, {min, max, 0, 0}, {min, 0, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(rules::understandShortfall(c.locks, c.held), c.understand) << c.locks << " " << c.held;
        EXPECT_EQ(rules::lockShortfall(c.locks, c.held), c.lock) << c.locks << " " << c.held;
    }
}

TEST(PetRules, Countdowns) {
    // Hours are not wrapped into days: 360000 seconds prints a three-digit 100. 3725 is 1 hour, 2
    // minutes and 5 seconds, and negative time prints as zero.
    for (auto [seconds, text] : {std::pair<std::int64_t, const char*>{59, "00:00:59"},
                                 {3725, "01:02:05"},
                                 {360000, "100:00:00"},
                                 {0, "00:00:00"},
                                 {-5, "00:00:00"}})
        EXPECT_EQ(rules::countDown(seconds), text) << seconds;
}

TEST(PetRules, BagOrder) {
    // Arguments are worn number, level, number of skill cells and item id. The cells themselves
    // stay empty, since the ordering cases differ only in how many there are.
    auto make = [](int worn, int level, int cells, int id) {
        auto p = std::make_shared<GameLogic::PetItem>();
        p->worn = worn;
        p->setItemID(id);
        p->pc = std::make_shared<GameLogic::PetCard>();
        p->pc->level = level;
        p->pc->skillCell->resize(static_cast<std::size_t>(cells));
        return p;
    };
    const auto a = make(0, 5, 2, 300), b = make(0, 5, 4, 100), c = make(0, 7, 1, 50);
    // A result of -1 puts the first argument ahead. Level decides first, then the number of cells,
    // then the item id, each with the higher value in front.
    EXPECT_EQ(pet::PetProxy::sortPets(*c, *b), -1) << "(7,1,50) first";
    EXPECT_EQ(pet::PetProxy::sortPets(*b, *a), -1) << "(5,4,100) before (5,2,300)";
    EXPECT_EQ(pet::PetProxy::sortPets(*a, *c), 1);
    EXPECT_EQ(pet::PetProxy::sortPets(*make(0, 5, 2, 301), *a), -1) << "the higher item id";
    // Being worn outranks level: a worn level 1 pet goes ahead of a level 7 one. The next case
    // shows that worn 2 and worn 1 tie when all else is equal.
    EXPECT_EQ(pet::PetProxy::sortPets(*make(2, 1, 0, 1), *c), -1) << "a worn pet first";
    EXPECT_EQ(pet::PetProxy::sortPets(*make(2, 1, 0, 1), *make(1, 1, 0, 1)), 0) << "worn numbers do not order";
}

}  // namespace
