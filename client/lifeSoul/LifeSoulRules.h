#pragma once
// The life souls' sums, kept apart from the screens: the bag's pages and row
// locks, the price of opening rows, where a soul dropped on the life cells
// goes, the devour preview (levels gained, cost, bars) and its animation
// step, and the order of a one-key devour. Every table index is checked: a
// row past a table's end reads as "none" and never as a number.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/GameLogic/Item/Item.h"
#include "client/utils/FeatureCfg.h"

namespace lifeSoul {

constexpr int ROW_COL = 16;     // slots on a bag page
constexpr int ROW_SLOTS = 4;    // slots in a bag row
constexpr int PAGE_ROWS = 4;    // rows on a bag page
constexpr int CELLS = 8;        // life cells of a team slot
constexpr int TEMP_SLOTS = 12;  // places of the temporary bag
constexpr int HUNTERS = 5;
constexpr int MAX_CHOSEN = 8;  // materials of one devour chosen by hand
constexpr double BAR_WIDTH = 220;
constexpr int ANIMATION_FRAMES = 18;   // frames a level's bar takes to fill
constexpr int SOUL_EXP_ONLY = 90000;   // devoured only: never dragged, set or levelled
constexpr int SOUL_TEMPORARY = 90001;  // offers no pick-up in the temporary bag
constexpr int KIND_LIFE_SOUL = 20;

// Pages of a bag of `total` slots (at least one).
int pageCount(int total);
// Whether row `row` (0-3) of page `page` (from 1) is closed when `size` slots are open.
bool rowLocked(int size, int page, int row);
// The price of bag row `bagRow` (from 1), or none past the table's end.
std::optional<int> rowPrice(const std::vector<utils::LifeSoulPackageOpenVo>& costs, int bagRow);

// Opening every closed row up to row `row` of page `page`: its price (none
// when a row has no price) and the slots to ask for.
struct RowOpening {
    std::optional<int> cost;
    int slots = 0;
};
RowOpening openRows(const std::vector<utils::LifeSoulPackageOpenVo>& costs, int size, int page, int row);

// One cell of a team slot as the life-cells panel reads it.
struct CellView {
    bool open = false;
    GameLogic::ItemPtr soul;
};
// The attribute type of a soul (its item row's), 0 without a row.
int attributeOf(const GameLogic::Item& soul);
int qualityOf(const GameLogic::Item& soul);
// Where a bag soul dropped on the free-cell area goes: the first open empty
// cell; `sameType` when a soul of its attribute type is set in the team slot.
struct Placement {
    std::optional<int> place;
    bool sameType = false;
};
Placement placeSoul(const std::vector<CellView>& cells, int attribute);

// The experience a soul of `quality` needs at `level` to reach the next one:
// none for qualities without thresholds (0, 5) and levels past the table.
std::optional<int> needOf(const std::vector<utils::LifeSoulUpExp>& table, int level, int quality);
// Levels gained from `level` with `total` experience (the soul's own and the
// materials'); a total that meets a threshold exactly reaches the next
// level. The table's last row is the highest level counted.
int levelsGained(const std::vector<utils::LifeSoulUpExp>& table, int level, int quality, std::int64_t total);
// The copper a devour costs: each material's (level + 1) x 300 x quality.
std::int64_t devourCost(const std::vector<GameLogic::ItemPtr>& materials);
// A bar's width for `value` of `need` (full past it; empty without a need).
double barWidth(std::int64_t value, std::optional<int> need);
// The experience one animation frame adds: max(1, ceil(need / 18)).
int animationStep(int need);

// The materials of a one-key devour: the souls of `list` of each ticked
// quality (box order, quality 1 first), in list order, never `mainGuid`.
std::vector<GameLogic::ItemPtr> oneKeyOrder(const std::vector<GameLogic::ItemPtr>& list,
                                            const std::vector<int>& tickedQualities, const std::string& mainGuid);

}  // namespace lifeSoul
