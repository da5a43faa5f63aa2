/*
 * Works out page counts, row prices and purchases of the bag from plain numbers and keeps no
 * state; purchase takes its price for a row from rowPrice.
 */
#include "client/roleBag/view/BagPages.h"

#include <algorithm>
#include <array>

namespace roleBag {

int BagPages::allPages(int bagSize) { return std::clamp(std::max(bagSize, 0) / ROW_COL + 1, 1, MAX_PAGES); }

int BagPages::listPages(int count) { return std::max(1, (std::max(count, 0) + ROW_COL - 1) / ROW_COL); }

int BagPages::rowPrice(int page) {
    // Pages 1 to 17; page 1 reads as page 2.
    static constexpr std::array<int, MAX_PAGES + 1> PRICES{0,  10,  10,  10,  15,  25,  50,  50,  75,
                                                           75, 100, 130, 160, 200, 240, 280, 330, 380};
    return PRICES[static_cast<std::size_t>(std::clamp(page, 1, MAX_PAGES))];
}

BagPages::Purchase BagPages::purchase(int bagSize, int page, int row) {
    Purchase p;
    const int firstOfPage = ROW_COL * (page - 1);
    // With 22 slots open, page 2 starts after slot 16 and has 6 open; row 2 needs 12 there, so the
    // tap buys 6 slots, 2 rows, for 20 gold.
    const int openOnPage = std::clamp(bagSize - firstOfPage, 0, ROW_COL);
    p.slots = std::max(0, (row + 1) * ROW_SLOTS - openOnPage);
    p.rows = (p.slots + ROW_SLOTS - 1) / ROW_SLOTS;
    p.price = rowPrice(page) * p.rows;
    return p;
}

}  // namespace roleBag
