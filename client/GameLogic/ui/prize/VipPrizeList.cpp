/*
 * Lays prizes out in a grid whose origin and spacing come from placeholders in the art.
 * setPrizes() rebuilds the whole list each time, and clear() takes the old entries down first.
 */
#include "client/GameLogic/ui/prize/VipPrizeList.h"

#include "client/GameLogic/ui/prize/GoodItem.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"

namespace GameLogic {

// At least one column is kept, because setPrizes() divides by the count. The spacing stays 72
// where a placeholder is missing.
VipPrizeList::VipPrizeList(std::shared_ptr<platform::DisplayObjectContainer> list, EntryMaker makeEntry, int columns)
    : list_(std::move(list)), makeEntry_(std::move(makeEntry)), columns_(columns < 1 ? 1 : columns) {
    if (!list_) return;
    auto p0 = list_->getChildByName("prize0");
    auto p1 = list_->getChildByName("prize1");
    auto p2 = list_->getChildByName("prize2");
    if (p0) x0_ = p0->x(), y0_ = p0->y();
    if (p0 && p1) dx_ = p1->x() - p0->x();
    if (p0 && p2) dy_ = p2->y() - p0->y();
    for (const auto& p : {p0, p1, p2})
        if (p) list_->removeChild(*p);
}

VipPrizeList::~VipPrizeList() { clear(); }

void VipPrizeList::clear() {
    for (auto& item : items_) {
        // The entry must leave its parent before release(), which drops the item's pointer to it.
        if (auto e = item->entry(); e && e->parent()) e->parent()->removeChild(*e);
        item->release();
    }
    items_.clear();
}

void VipPrizeList::setPrizes(const std::vector<Prize>& prizes) {
    clear();
    if (!list_) return;
    for (const Prize& prize : prizes) {
        auto entry = makeEntry_ ? makeEntry_() : nullptr;
        if (!entry) {
            platform::logWarning("prize list: the art has no prize entry; the pack is not listed");
            // Prizes already placed stay listed; the rest are left out.
            return;
        }
        const int i = static_cast<int>(items_.size());
        // With two columns, i = 3 gives column 1 and row 1, so x0_ + dx_ and y0_ + dy_.
        entry->setX(x0_ + (i % columns_) * dx_);
        entry->setY(y0_ + (i / columns_) * dy_);
        list_->addChild(entry);
        auto item = std::make_unique<GoodItem>(entry);
        item->setGood(prize.itemId, prize.number);
        items_.push_back(std::move(item));
    }
}

}  // namespace GameLogic
