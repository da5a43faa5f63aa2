/*
 * Turns one property into a line of text, a grade colour and a top-grade mark, and copes with a
 * sprite that lacks any of these parts. Text and colour are also stored in the object, so they can
 * be read back without a text field.
 */
#include "client/smithy/view/BaptizeBatchItem.h"

#include "client/GameLogic/Item/EquipItem.h"
#include "client/smithy/view/PropertyText.h"
#include "client/utils/CommonUtils.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"

namespace smithy {

BaptizeBatchItem::BaptizeBatchItem(std::shared_ptr<platform::DisplayObjectContainer> art) : art_(std::move(art)) {
    if (!art_) return;
    maxMc_ = art_->getChildByName("maxMc");
    if (maxMc_) maxMc_->setVisible(false);
    tf_ = art_->getChild<platform::TextField>("tTf");
    if (tf_) {
        tf_->setMouseEnabled(false);
        tf_->setText("");
    }
}

void BaptizeBatchItem::updateData(const GameLogic::PlusProperty* property, const GameLogic::EquipItem* equip) {
    if (!property || !equip) {
        setText("");
        if (maxMc_) maxMc_->setVisible(false);
        return;
    }
    setText(utils::CommonUtils::GetAttributesText(property->type) +
            valueText(property->type, property->hasBase() ? property->base : 0));
    // A count for which gradeColor gives no colour leaves the cell in its previous colour.
    if (auto c = gradeColor(property->count)) setColor(*c);
    if (maxMc_) maxMc_->setVisible(property->count == 4);
    data_ = *property;
}

// The string is stored before the field is tested, so text() answers even without art.
void BaptizeBatchItem::setText(const std::string& text) {
    text_ = text;
    if (tf_) tf_->setText(text);
}

void BaptizeBatchItem::setColor(std::uint32_t rgb) {
    color_ = rgb;
    if (tf_) tf_->setTextColor(rgb);
}

bool BaptizeBatchItem::maxShown() const { return maxMc_ && maxMc_->visible(); }

void BaptizeBatchItem::release() {
    art_.reset();
    maxMc_.reset();
    tf_.reset();
}

}  // namespace smithy
