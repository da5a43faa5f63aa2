/*
 * Does the workshop's arithmetic and list choices, with no screen involved. The level functions
 * walk a level table step by step, and a missing row counts as 0 experience. Items are told apart
 * by two casts, to fighter card or to exp card, and feedValue turns either into the one number on
 * which the picker's order, the feed order and the quick fill rest. quickFill sorts with
 * sortForFeed first, so cards of low value use up the cap before those of high value.
 */
#include "client/cardUpgrade/CardUpgradeRules.h"

#include <algorithm>

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/cardUpgrade/vo/ViceCardInfo.h"

namespace cardUpgrade {

namespace {

// Counts units, not list entries: three copies of one exp card use up three.
constexpr int kMaxUnits = 8;
constexpr int kQuickFillStarLimit = 3;

const GameLogic::FighterCard* cardOf(const GameLogic::Item& item) {
    return dynamic_cast<const GameLogic::FighterCard*>(&item);
}
const GameLogic::ExpCard* expOf(const GameLogic::Item& item) { return dynamic_cast<const GameLogic::ExpCard*>(&item); }

// A card without a fighter counts as quality 0, so listedIn refuses it for deflation.
int qualityOf(const GameLogic::FighterCard& c) { return c.fighter ? c.fighter->quality : 0; }

}  // namespace

int levelExp(const LevelTable& t, int k) {
    auto it = t.find(k);
    return it == t.end() ? 0 : it->second;
}

// With T(3) = 300, T(4) = 400 and T(5) = 500, a level 3 card holding 50 and a player of level 5,
// the cap is 250 + 400 + 500 = 1150. For a card at or above the player's level the loop adds
// nothing and T(L) - e is left.
int feedCap(const LevelTable& t, int level, int exp, int playerLevel) {
    int cap = levelExp(t, level) - exp;
    int u = level;
    for (std::size_t i = 0; i < t.size() && u < playerLevel; ++i) {
        cap += levelExp(t, u + 1);
        ++u;
    }
    return cap;
}

Preview previewLevel(const LevelTable& t, int level, int exp, int total) {
    Preview p{level, total + exp};
    for (std::size_t i = 0; i < t.size(); ++i) {
        const int next = levelExp(t, p.level + 1);
        // A missing row stops the climb; without the first test its 0 would grant free levels.
        // From level 3 holding 20, a feed of 250 with T(4) = 100 and T(5) = 200 ends at level 4
        // with 170 left.
        if (next > 0 && p.rest >= next) {
            p.rest -= next;
            ++p.level;
        }
    }
    return p;
}

int feedValue(const GameLogic::Item& item) {
    if (const auto* c = cardOf(item)) return c->fighter ? c->fighter->totalExp : 0;
    if (const auto* e = expOf(item)) return e->exp;
    return 0;
}

int feedCost(int level, const std::vector<ViceCardInfo>& list) {
    int cost = 0;
    for (const auto& v : list) {
        if (!v.item) continue;
        if (expOf(*v.item))
            cost += (level + 1) * 100 * v.count;
        else if (cardOf(*v.item))
            cost += (level + 1) * 100;
    }
    return cost;
}

bool pickerBefore(const GameLogic::Item& x, const GameLogic::Item& y) {
    const bool xw = x.worn > 0, yw = y.worn > 0;
    if (xw != yw) return xw;
    if (xw) return x.worn < y.worn;
    const int vx = feedValue(x), vy = feedValue(y);
    if (vx != vy) return vx > vy;
    const bool xc = cardOf(x) != nullptr, yc = cardOf(y) != nullptr;
    if (xc != yc) return xc;
    if (xc) return x.ItemID() > y.ItemID();
    return false;
}

void sortForPicker(std::vector<std::shared_ptr<GameLogic::Item>>& items) {
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return pickerBefore(*a, *b); });
}

bool listedIn(int mode, const GameLogic::Item& item, const std::string& targetGuid) {
    const auto* card = cardOf(item);
    if (mode != FEED) {
        if (!card) return false;
        return mode != DEFLATION || qualityOf(*card) > 0;
    }
    if (card && qualityOf(*card) > 0) return false;
    if (item.Guid() == targetGuid || item.worn >= 1) return false;
    return card || expOf(item);
}

void sortForFeed(std::vector<std::shared_ptr<GameLogic::Item>>& items) {
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
        const int va = feedValue(*a), vb = feedValue(*b);
        if (va != vb) return va < vb;
        const bool ae = expOf(*a) != nullptr, be = expOf(*b) != nullptr;
        if (ae != be) return ae;
        if (!ae && cardOf(*a) && cardOf(*b)) return a->ItemID() < b->ItemID();
        return false;
    });
}

QuickFill quickFill(std::vector<std::shared_ptr<GameLogic::Item>> cards, const std::string& targetGuid, int cap) {
    sortForFeed(cards);
    QuickFill out;
    int sum = 0, units = 0;
    for (const auto& item : cards) {
        if (units >= kMaxUnits) break;
        if (!item || item->worn >= 1 || item->Guid() == targetGuid) continue;
        if (const auto* e = expOf(*item)) {
            // Set before the cap is tested, so an empty selection with candidates true means that
            // nothing fitted.
            out.candidates = true;
            const int limit = std::min(kMaxUnits - units, item->Stack());
            int taken = 0;
            // With a cap of 100, a stack of five at 30 exp each gives three units: 90 is below the
            // cap, 120 is not.
            while (taken < limit && sum + e->exp < cap) {
                sum += e->exp;
                ++taken;
            }
            if (taken > 0) {
                out.selection.emplace_back(item, taken);
                units += taken;
            }
        } else if (const auto* c = cardOf(*item)) {
            const auto& f = c->fighter;
            if (!f || f->starlv >= kQuickFillStarLimit || f->level > 0 || f->quality > 0) continue;
            out.candidates = true;
            if (sum + f->totalExp < cap) {
                sum += f->totalExp;
                out.selection.emplace_back(item, 1);
                ++units;
            }
        }
    }
    return out;
}

std::array<int, 4> resolveSplit(int exp, const std::array<int, 4>& values) {
    std::array<int, 4> counts{};
    if (exp <= 0) return counts;
    int rest = exp;
    for (std::size_t k = 0; k < 3; ++k) {
        if (values[k] <= 0) continue;
        counts[k] = rest / values[k];
        rest %= values[k];
    }
    // Rounds the rest up: the values 500, 100, 20 and 10 split 655 into 1, 1, 2 and 2, the last
    // from 15 / 10 + 1.
    if (values[3] > 0) counts[3] = rest / values[3] + (rest > 0 ? 1 : 0);
    return counts;
}

}  // namespace cardUpgrade
