#pragma once
// The rules the pet house computes on the client: the contract cells' states
// and their enable chain, the raise target, the prices its confirmation boxes
// show, the countdown text, the lock items an understanding or a lock needs,
// and the transform's coin price. Everything else the server decides.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/pet/vo/ContractCell.h"

namespace pet::rules {

constexpr int CONTRACT_NUM = 9;
constexpr int SKILL_NUM = 12;
constexpr int MAX_CELL_LEVEL = 4;
constexpr int CLEAR_ALL_GOLD_PER_HOUR = 20;
constexpr int MAX_PET_LEVEL = 12;

// Cell 1 is always enabled, cell n when cell n - 1 is open.
void applyEnableChain(std::vector<ContractCell>& cells);

std::int64_t remaining(const ContractCell& c, std::int64_t now);
bool isCooling(const ContractCell& c, std::int64_t now);
// Open and not cooling: pressing it opens the contract popup.
bool isFree(const ContractCell& c, std::int64_t now);
// Open with no cooldown end at all: what the batch feed counts.
bool isBatchFree(const ContractCell& c);
int emptyContractNum(const std::vector<ContractCell>& cells);

// The index of the cell the next raise takes: the first cell (from the
// second) whose level is below its predecessor's, else the first cell;
// nothing when every cell is at level 4 (or there are none).
std::optional<std::size_t> raiseTarget(const std::vector<ContractCell>& cells);
// The raise price of a cell of `level` from its row's three costs; 0 for a
// level outside 1 to 3.
int raisePrice(const std::array<int, 3>& costs, int level);

// Clearing one cell: the started hours of its remaining time times its
// row's 冷却消耗.
std::int64_t clearOnePrice(std::int64_t remainingSeconds, int clearCd);
// Clearing all: each cooling cell counts its whole hours plus one, 20 gold an hour.
std::int64_t clearAllPrice(const std::vector<ContractCell>& cells, std::int64_t now);

// The gold refresh of the contract offer: 10 + 2 per refresh done, at most 20.
int refreshPrice(int freshCount);

// The countdown text (TimeUtils::countDown2; below 0 reads 00:00:00).
std::string countDown(std::int64_t seconds);

// Lock items an understanding lacks (locked skills beyond the items held).
int understandShortfall(int lockNum, int itemsHeld);
// Lock items a new lock lacks: locked skills + 1 beyond the items held.
int lockShortfall(int lockNum, int itemsHeld);

// The coin price of the next transform (1000 + 50 per transform made; a
// count near the int32 limit needs 64 bits).
std::int64_t transformCoin(int times);

}  // namespace pet::rules
