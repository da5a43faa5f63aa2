#pragma once
// The bag screen's paging rules: how many pages a filter has, the gold price
// of a row of 4 slots on each page, and what a tap on a locked row buys.
#include <cstdint>

namespace roleBag {

struct BagPages {
    static constexpr int ROW_COL = 16;   // slots a page
    static constexpr int ROW_SLOTS = 4;  // slots a row
    static constexpr int MAX_PAGES = 17;

    // The filters of the bag's filter strip.
    enum Filter { ALL = 0, EQUIPMENT = 1, CARDS = 2, FRAGMENTS = 3 };

    // Pages of the all filter: the full pages and the page with the first
    // locked row, at most 17.
    static int allPages(int bagSize);
    // Pages of a filtered list of `count` positions, at least 1.
    static int listPages(int count);
    // Gold a row costs on page `page` (1-based). Page 1 has no price of its
    // own; a locked row there costs what page 2's do.
    static int rowPrice(int page);

    // What a tap on the overlay of row `row` (0 to 3) of page `page` buys:
    // every locked row of the page up to and including that one.
    struct Purchase {
        int slots = 0;  // slots to open
        int rows = 0;   // rows they make, rounded up
        int price = 0;  // gold
    };
    static Purchase purchase(int bagSize, int page, int row);
};

}  // namespace roleBag
