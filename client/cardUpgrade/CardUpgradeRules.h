#pragma once
// The card workshop's own sums, kept apart from its screens:
//  - the level table T (level -> experience from level k - 1 to k; a level
//    without a row counts 0) and what it gives: the feed cap of a target,
//    the level a feed total reaches, the cost of a feed list;
//  - the picker's order and the quick fill's order and choice;
//  - the resolve preview's split of experience into exp cards.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace GameLogic {
class Item;
}

namespace cardUpgrade {

class ViceCardInfo;

using LevelTable = std::map<int, int>;

// T(k), 0 for a level without a row.
int levelExp(const LevelTable& t, int k);

// The feed cap of a card of level L holding e experience for a player of
// level P: T(L) - e, plus T(L + 1) + ... + T(P) while the running level is
// below P (at most as many steps as the table has rows).
int feedCap(const LevelTable& t, int level, int exp, int playerLevel);

struct Preview {
    int level = 0;  // the level the feed reaches
    int rest = 0;   // experience left within it
};
// The level a feed total X reaches from level L with e experience.
Preview previewLevel(const LevelTable& t, int level, int exp, int total);

// The feed value of an item: the fighter's totalExp for a fighter card, the
// per-unit exp for an exp card, 0 otherwise.
int feedValue(const GameLogic::Item& item);

// The cost of a feed list for a target of level L: (L + 1) x 100 per exp-card
// unit, (L + 1) x 100 per fighter card.
int feedCost(int level, const std::vector<ViceCardInfo>& list);

// The picker's list: worn cards first, by team slot, then from the highest
// feed value down; at equal value fighter cards before exp cards, of two
// fighter cards the higher item id first. A strict weak ordering (the sort
// that uses it is stable).
bool pickerBefore(const GameLogic::Item& x, const GameLogic::Item& y);
void sortForPicker(std::vector<std::shared_ptr<GameLogic::Item>>& items);

// The picker's modes and whether an item is listed in one.
enum PickerMode { TARGET = 1, FEED = 2, ADVANCE = 3, DEFLATION = 4 };
bool listedIn(int mode, const GameLogic::Item& item, const std::string& targetGuid);

// The slots' and the quick fill's order: from the lowest feed value up; at
// equal value exp cards before fighter cards, of two fighter cards the lower
// item id first (stable).
void sortForFeed(std::vector<std::shared_ptr<GameLogic::Item>>& items);

struct QuickFill {
    std::vector<ViceCardInfo> selection;
    bool candidates = false;  // some card could be fed at all
};
// The quick fill over the workshop's cards: at most 8 units, the sum kept
// strictly below the cap, the target, worn cards and fighter cards of star
// class 3 or more, of a level or of a quality passed over.
QuickFill quickFill(std::vector<std::shared_ptr<GameLogic::Item>> cards, const std::string& targetGuid, int cap);

// The resolve preview's exp cards for E experience, values v of S, A, B, C:
// greedy from S down; any rest after B adds one C card (so an exact multiple
// of v(C) also gets one more). A kind of value 0 or less is passed over.
std::array<int, 4> resolveSplit(int exp, const std::array<int, 4>& values);

}  // namespace cardUpgrade
