/*
 * Fills one prize entry: the constructor finds the parts in the art and hides the unused ones,
 * setGood() redraws icon and count, and release() gives both back. Parts that the art lacks stay
 * null and are skipped.
 */
#include "client/GameLogic/ui/prize/GoodItem.h"

#include "client/GameLogic/ui/compent/NumberBitmapRanger.h"
#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ItemCfg.h"
#include "platform/movie/MovieClip.h"

namespace GameLogic {

GoodItem::GoodItem(std::shared_ptr<platform::DisplayObjectContainer> entry) : entry_(std::move(entry)) {
    if (!entry_) return;
    icon_ = entry_->getChild<platform::DisplayObjectContainer>("icon");
    if (auto num = entry_->getChild<platform::DisplayObjectContainer>("numSp")) {
        digits_ = std::make_unique<NumberBitmapRanger>(num, "num_");
    }
    if (auto use = entry_->getChildByName("useSp")) use->setVisible(false);
    if (auto di = entry_->getChild<platform::MovieClip>("di_mc")) {
        di->stop();
        di->setVisible(false);
    }
}

// Defined here because the unique_ptr member needs the complete NumberBitmapRanger, which the
// header only declares.
GoodItem::~GoodItem() = default;

void GoodItem::setGood(int itemId, int number) {
    itemId_ = itemId;
    number_ = number;
    if (icon_) {
        // Cleared before the lookup, so an id without a row does not keep the previous item's
        // icon.
        IconServices::clear(*icon_);
        if (auto cfg = utils::CommonUtils::GetItemCfg(itemId)) IconServices::icon(cfg->icon, *icon_);
    }
    if (digits_) {
        digits_->setNumber(number);
        // Aligned after each new number, as the count of digits may have changed.
        digits_->rightAlign();
    }
}

void GoodItem::release() {
    if (icon_) IconServices::clear(*icon_);
    if (digits_) digits_->destroy();
    digits_.reset();
    icon_.reset();
    entry_.reset();
}

}  // namespace GameLogic
