/*
 * Does the arithmetic of the bag, the cells and the devour without keeping any state; apart from
 * the item table behind attributeOf and qualityOf, results depend on the arguments alone. Pages
 * and bag rows count from 1, rows within a page and levels from 0. A missing price or threshold
 * travels as an empty optional, which openRows, levelsGained and barWidth each turn into their own
 * "nothing" result.
 */
#include "client/lifeSoul/LifeSoulRules.h"

#include <algorithm>

#include "client/GameLogic/Item/ItemKinds.h"
#include "client/utils/CommonUtils.h"

namespace lifeSoul {

// The division rounds down: 48 slots give 3 pages, and 0 slots still give 1.
int pageCount(int total) { return std::max(1, total / ROW_COL); }

// With 20 open slots 5 rows are open, so on page 2 row 0 (index 4) is open and row 1 (index 5) is
// locked.
bool rowLocked(int size, int page, int row) { return (page - 1) * PAGE_ROWS + row >= size / ROW_SLOTS; }

std::optional<int> rowPrice(const std::vector<utils::LifeSoulPackageOpenVo>& costs, int bagRow) {
    if (bagRow < 1 || bagRow > static_cast<int>(costs.size())) return std::nullopt;
    return costs[static_cast<std::size_t>(bagRow - 1)].num;
}

// With 20 slots, page 2 and row 2, 5 rows are open and 7 are wanted: rows 6 and 7 are priced and 8
// slots asked for. A row already open returns no cost and 0 slots.
RowOpening openRows(const std::vector<utils::LifeSoulPackageOpenVo>& costs, int size, int page, int row) {
    const int open = size / ROW_SLOTS;
    const int upTo = (page - 1) * PAGE_ROWS + row + 1;
    RowOpening r;
    if (upTo <= open) return r;
    int cost = 0;
    for (int bagRow = open + 1; bagRow <= upTo; ++bagRow) {
        auto price = rowPrice(costs, bagRow);
        // One missing price voids the whole request; r is still untouched here, so no partial sum
        // gets out.
        if (!price) return r;
        cost += *price;
    }
    r.cost = cost;
    r.slots = ROW_SLOTS * (upTo - open);
    return r;
}

int attributeOf(const GameLogic::Item& soul) {
    auto cfg = utils::CommonUtils::GetItemCfg(soul.ItemID());
    return cfg ? cfg->isEqValue : 0;
}

int qualityOf(const GameLogic::Item& soul) {
    auto cfg = utils::CommonUtils::GetItemCfg(soul.ItemID());
    return cfg ? cfg->quValue : 0;
}

// The search for a soul of the same type covers all cells before any free one is considered, so
// sameType always comes without a place.
Placement placeSoul(const std::vector<CellView>& cells, int attribute) {
    Placement p;
    for (const auto& c : cells)
        if (c.soul && attributeOf(*c.soul) == attribute) {
            p.sameType = true;
            return p;
        }
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (cells[i].open && !cells[i].soul) {
            p.place = static_cast<int>(i);
            break;
        }
    return p;
}

std::optional<int> needOf(const std::vector<utils::LifeSoulUpExp>& table, int level, int quality) {
    if (level < 0 || level >= static_cast<int>(table.size())) return std::nullopt;
    const auto& row = table[static_cast<std::size_t>(level)];
    switch (quality) {
    case 1: return row.greenExp;
    case 2: return row.buleExp;
    case 3: return row.purpleExp;
    case 4: return row.orangeExp;
    default: return std::nullopt;
    }
}

// Each threshold is paid out of the total. With thresholds 100 and 200, a total of 300 from level
// 0 gains 2 levels and 299 gains 1. Stopping at a need of 0 or less keeps the loop from counting
// levels that cost nothing.
int levelsGained(const std::vector<utils::LifeSoulUpExp>& table, int level, int quality, std::int64_t total) {
    int k = 0;
    for (;;) {
        auto need = needOf(table, level + k, quality);
        if (!need || *need <= 0 || total < *need) return k;
        total -= *need;
        ++k;
    }
}

std::int64_t devourCost(const std::vector<GameLogic::ItemPtr>& materials) {
    std::int64_t cost = 0;
    for (const auto& m : materials) {
        if (!m) continue;
        auto* soul = dynamic_cast<const GameLogic::LifeSoulItem*>(m.get());
        // An item that is not a life soul counts as level 0. The 64-bit level also makes the
        // product below 64-bit; level 2 and quality 3 cost 3 x 300 x 3 = 2700.
        const std::int64_t level = soul ? soul->level : 0;
        cost += (level + 1) * 300 * qualityOf(*m);
    }
    return cost;
}

// A value of 50 with a need of 200 gives 55; negative values give 0.
double barWidth(std::int64_t value, std::optional<int> need) {
    if (!need || *need <= 0) return 0;
    return std::clamp(static_cast<double>(value) / *need, 0.0, 1.0) * BAR_WIDTH;
}

// Adding 17 before dividing rounds up: a need of 40 gives 3. The minimum of 1 keeps the animation
// moving when the need is 0.
int animationStep(int need) { return std::max(1, (need + ANIMATION_FRAMES - 1) / ANIMATION_FRAMES); }

// Sorts a copy of the ticked qualities. Each entry makes its own pass over the list, so a quality
// passed twice would put its souls in twice.
std::vector<GameLogic::ItemPtr> oneKeyOrder(const std::vector<GameLogic::ItemPtr>& list,
                                            const std::vector<int>& tickedQualities, const std::string& mainGuid) {
    std::vector<int> qualities = tickedQualities;
    std::sort(qualities.begin(), qualities.end());
    std::vector<GameLogic::ItemPtr> out;
    for (int q : qualities)
        for (const auto& s : list)
            if (s && s->Guid() != mainGuid && qualityOf(*s) == q) out.push_back(s);
    return out;
}

}  // namespace lifeSoul
