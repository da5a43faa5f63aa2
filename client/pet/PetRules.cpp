/*
 * Computes cell states, prices and shortfalls from the values passed in; nothing here keeps state,
 * and only applyEnableChain changes its argument. The caller supplies the current time in seconds,
 * and cdTime 0 stands apart as no end time at all. The cooldown tests feed the free-cell checks
 * and the price for clearing all cells.
 */
#include "client/pet/PetRules.h"

#include <algorithm>
#include <limits>
#include "client/GameLogic/utils/time/TimeUtils.h"

namespace pet::rules {

void applyEnableChain(std::vector<ContractCell>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) cells[i].enable = i == 0 || cells[i - 1].open;
}

std::int64_t remaining(const ContractCell& c, std::int64_t now) { return c.cdTime == 0 ? 0 : c.cdTime - now; }

bool isCooling(const ContractCell& c, std::int64_t now) { return c.cdTime != 0 && c.cdTime - now > 0; }

bool isFree(const ContractCell& c, std::int64_t now) { return c.open && !isCooling(c, now); }

// Stricter than isFree: an open cell whose nonzero end time has passed is free but is not counted
// here.
bool isBatchFree(const ContractCell& c) { return c.open && c.cdTime == 0; }

int emptyContractNum(const std::vector<ContractCell>& cells) {
    return static_cast<int>(std::count_if(cells.begin(), cells.end(), isBatchFree));
}

std::optional<std::size_t> raiseTarget(const std::vector<ContractCell>& cells) {
    // Also true for an empty list, so the code below has at least one cell.
    if (std::none_of(cells.begin(), cells.end(), [](const ContractCell& c) { return c.level < MAX_CELL_LEVEL; }))
        return std::nullopt;
    for (std::size_t i = 1; i < cells.size(); ++i)
        if (cells[i].level < cells[i - 1].level) return i;
    // With no drop in level the raise wraps to the first cell: levels 2,2,1 give index 2, while
    // 2,2,2 give 0. That cell is below level 4, since a first cell at 4 with a lower one after it
    // would have shown a drop.
    return 0;
}

int raisePrice(const std::array<int, 3>& costs, int level) {
    if (level < 1 || level > 3) return 0;
    return costs[static_cast<std::size_t>(level - 1)];
}

std::int64_t clearOnePrice(std::int64_t remainingSeconds, int clearCd) {
    if (remainingSeconds <= 0) return 0;
    // Rounds up to started hours: 3600 seconds cost one hour, 3601 cost two.
    return (remainingSeconds + 3599) / 3600 * clearCd;
}

std::int64_t clearAllPrice(const std::vector<ContractCell>& cells, std::int64_t now) {
    std::int64_t hours = 0;
    // Cells cooling for 1800 and 5400 more seconds count 1 and 2 hours, 60 gold together.
    for (const auto& c : cells)
        if (isCooling(c, now)) hours += remaining(c, now) / 3600 + 1;
    return hours * CLEAR_ALL_GOLD_PER_HOUR;
}

int refreshPrice(int freshCount) { return 10 + 2 * std::clamp(freshCount, 0, 5); }

std::string countDown(std::int64_t seconds) {
    return GameLogic::TimeUtils::countDown2(static_cast<double>(std::max<std::int64_t>(0, seconds)));
}

namespace {
// What `needed` items lack with `held` in the bag (a negative count holds
// none), never negative; taken in 64 bits, so no int32 pair overflows.
int shortfall(std::int64_t needed, std::int64_t held) {
    return static_cast<int>(
        std::clamp<std::int64_t>(needed - std::max<std::int64_t>(0, held), 0, std::numeric_limits<int>::max()));
}
}  // namespace

int understandShortfall(int lockNum, int itemsHeld) { return shortfall(lockNum, itemsHeld); }

// The skill about to be locked needs an item too: 2 locked with 1 held lacks 2. Widening comes
// before the addition, so the largest int cannot overflow.
int lockShortfall(int lockNum, int itemsHeld) { return shortfall(std::int64_t{lockNum} + 1, itemsHeld); }

std::int64_t transformCoin(int times) { return 1000 + 50 * std::int64_t{std::max(0, times)}; }

}  // namespace pet::rules
