/*
 * Draws a reward list into a row's fixed slots, closing up over entries that have nothing to give.
 */
#include "client/arena/view/AwardRow.h"

#include "client/GameLogic/Item/Item.h"
#include "client/arena/view/ArtParts.h"
#include "client/utils/CommonUtils.h"

namespace arena {

int AwardRow::frameOf(const GameLogic::Item& item) {
    switch (item.ItemID()) {
    case -2: return 1;
    case -3: return 2;
    case -6:
    case -15: return 3;
    default: break;
    }
    // The named negative ids are handled above, so the rest, such as -4, fall here. Positive ids
    // are sorted by their thousands: 7012 / 1000 = 7 gives frame 5.
    if (item.ItemID() < 0) return 4;
    switch (item.ItemID() / 1000) {
    case 7: return 5;
    case 8: return 7;
    case 3: return 6;
    default: return 8;
    }
}

// Null or empty-stack rewards use up no slot: null, stack 5, stack 0, stack 2 fill slots 0 and 1
// with "x5" and "x2" and hide the rest. Rewards beyond the last slot are not drawn.
void AwardRow::fill(platform::DisplayObjectContainer* row, const std::vector<std::shared_ptr<GameLogic::Item>>& items) {
    std::size_t next = 0;
    for (int i = 0; i < SLOTS; ++i) {
        auto slot = art::box(row, "award_" + std::to_string(i));
        // A slot the art lacks is passed over without advancing next, so its reward goes to the
        // following slot.
        if (!slot) continue;
        while (next < items.size() && (!items[next] || items[next]->Stack() <= 0)) ++next;
        if (next >= items.size()) {
            slot->setVisible(false);
            continue;
        }
        const auto& item = *items[next++];
        slot->setVisible(true);
        if (auto icon = art::clip(slot.get(), "icon")) icon->gotoAndStop(frameOf(item));
        // The frame round the reward follows its quality.
        if (auto di = art::clip(slot.get(), "di_mc")) utils::CommonUtils::setIconDi(di.get(), &item);
        art::setText(art::field(slot.get(), "numTf"), "x" + std::to_string(item.Stack()));
    }
}

}  // namespace arena
