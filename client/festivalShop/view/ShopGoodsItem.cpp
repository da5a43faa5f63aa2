/*
 * Draws one goods of the festival shop in a cell clip, on top of the shared goods cell. The view
 * pushes goods in through updatePropData or empties the cell with clear. Buy and detail requests
 * go out as events on the clip, where the view listens, and carry whatever goods data_ holds then.
 */
#include "client/festivalShop/view/ShopGoodsItem.h"

#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/festivalShop/view/ShopGoodsItemEvent.h"
#include "client/utils/ItemCfg.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace festivalShop {

namespace {

constexpr GameLogic::GoodsCell::Lock kLevelLock{"levDiMc", "levText", 87003};

}  // namespace

ShopGoodsItem::ShopGoodsItem(std::shared_ptr<platform::DisplayObjectContainer> clip)
    : GameLogic::GoodsCell(std::move(clip), false) {
    ignoreTouches({"priceTf", "moneyMc"});
}

ShopGoodsItem::~ShopGoodsItem() { destroy(); }

void ShopGoodsItem::sendBuy() {
    // After clear data_ is null, so a listener has to test the goods it receives.
    ShopGoodsItemEvent e(ShopGoodsItemEvent::GOODS_BUY, data_);
    ui_->dispatchEvent(e);
}

void ShopGoodsItem::sendDetail() {
    ShopGoodsItemEvent e(ShopGoodsItemEvent::GOODS_DETAIL, data_);
    ui_->dispatchEvent(e);
}

bool ShopGoodsItem::shows(std::string_view name) const {
    auto o = ui_ ? ui_->getChildByName(name) : nullptr;
    // Looks at the child's own flag only; a hidden parent does not count.
    return o && o->visible();
}

std::string ShopGoodsItem::textOf(std::string_view name) const {
    auto tf = text(name);
    return tf ? tf->text() : std::string();
}

bool ShopGoodsItem::moneyGrey() const {
    auto money = clip("moneyMc");
    // Having any filter at all is taken as grey.
    return money && !money->filters().empty();
}

void ShopGoodsItem::updatePropData(const std::shared_ptr<GameLogic::GoodsVO>& goods, int level) {
    data_ = goods;
    if (!goods || !ui_) return;
    fillOffer(*goods);
    fillStock(*goods, level, kLevelLock, true);
    if (icon_) {
        // The sold item's own icon comes first; goods without an item fall back to the icon of the
        // goods.
        const int iconId = goods->item ? goods->item->icon : goods->icon();
        GameLogic::IconResManager::loadIcon(iconId, icon_);
    }
    fillQuality(*goods);
}

void ShopGoodsItem::clear() {
    // Dropped before the clip is tested, so even a cell without art no longer offers the old
    // goods.
    data_.reset();
    if (!ui_) return;
    if (btnMc_) btnMc_->setVisible(false);
    for (auto name : {"titleTf", "priceTf", "limCountTxt", "levText"})
        if (auto tf = text(name)) tf->setText("");
    for (auto name : {"SoldOut", "limMc", "limCountTxt", "levDiMc", "levText", "moneyMc", "di_mc"}) show(name, false);
    if (icon_) GameLogic::IconResManager::clearIcon(icon_);
}

void ShopGoodsItem::destroy() {
    if (icon_) GameLogic::IconResManager::clearIcon(icon_);
    GameLogic::GoodsCell::destroy();
    if (ui_ && ui_->parent()) ui_->parent()->removeChild(*ui_);
    // With the clip let go, a second call, as from the destructor, skips the removal.
    ui_.reset();
}

}  // namespace festivalShop
