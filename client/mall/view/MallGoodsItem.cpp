/*
 * Fills a shop tile's clip from one goods record and reports taps on it as events. updateData
 * handles ordinary and recharge goods, going through updateRecharge when moneyType is 0, while
 * updateVIP handles VIP packs. Both store the record in data_, which sendBuy and sendDetail later
 * put in their events. A tile can be refilled in place, so a fill also resets parts that an
 * earlier goods may have changed.
 */
#include "client/mall/view/MallGoodsItem.h"

#include <cstdio>

#include "client/GameLogic/protocols/shop/MallGoodsItemEvent.h"
#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/utils/CommonUtils.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace mall {

using GameLogic::MallGoodsItemEvent;

namespace {

constexpr GameLogic::GoodsCell::Lock kVipLock{"vipDiMc", "vipText", 87006};

}  // namespace

MallGoodsItem::MallGoodsItem(std::shared_ptr<platform::DisplayObjectContainer> clip)
    : GameLogic::GoodsCell(std::move(clip), true) {
    if (!ui_) return;
    ignoreTouches({"priceTf", "monthCardiTf", "moneyMc", "zhekouOrFanliTf"});
    show("numSp", false);
}

MallGoodsItem::~MallGoodsItem() { destroy(); }

void MallGoodsItem::sendBuy() {
    MallGoodsItemEvent e(MallGoodsItemEvent::GOODS_BUY_DIRECT, data_);
    ui_->dispatchEvent(e);
}

void MallGoodsItem::sendDetail() {
    MallGoodsItemEvent e(MallGoodsItemEvent::GOODS_DETAIL, data_);
    ui_->dispatchEvent(e);
}

void MallGoodsItem::fillIcon(const GameLogic::GoodsVO& goods) const {
    // The configuration row's picture, else the goods' own icon id.
    if (icon_) GameLogic::IconResManager::loadIcon(goods.item ? goods.item->icon : goods.icon(), icon_);
    fillQuality(goods);
}

// A goods without sellItem, or of type 1, 9, 16 or 17, shows no count. Hiding it first keeps an
// early return from leaving the previous goods' number up.
void MallGoodsItem::fillCount(const GameLogic::GoodsVO& goods) const {
    show("numSp", false);
    if (!goods.sellItem || !ui_) return;
    const int type = goods.sellItem->Type();
    if (type == 1 || type == 9 || type == 16 || type == 17) return;
    auto num = ui_->getChild<platform::DisplayObjectContainer>("numSp");
    auto tf = num ? num->getChild<platform::TextField>("text") : nullptr;
    if (!tf) return;
    tf->setText(std::to_string(goods.sellItem->Stack()));
    num->setVisible(true);
}

// Prints two decimals, then cuts trailing zeros and a bare point: 4.5 goes from "4.50" to "4.5",
// and 10 from "10.00" through "10." to "10". The point stops the stripping, so the zero of 10
// survives.
std::string MallGoodsItem::priceText(double price) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", price);
    std::string s = buf;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

void MallGoodsItem::updateRecharge(const GameLogic::GoodsVO& goods) {
    const bool monthCard = goods.ItemID() == MONTH_CARD;
    // The month card counts as running while it has days left. The buy button is then hidden, and
    // without a rebate the price and currency mark are hidden too.
    const bool running = monthCard && goods.dailyLeftDay > 0;
    if (auto money = clip("moneyMc")) money->gotoAndStop(4);
    auto rebate = text("zhekouOrFanliTf");
    // The cast truncates, so a discount of 0.5 becomes 0 and takes the branch without a rebate.
    const auto rebateValue = static_cast<std::int64_t>(goods.discount);
    if (rebateValue <= 0) {
        if (rebate) rebate->setText(monthCard ? utils::CommonUtils::GetUiTipsText(87000) : std::string());
        show("priceTf", !running);
        show("moneyMc", !running);
    } else {
        if (rebate) rebate->setText(utils::CommonUtils::GetUiTipsText(goods.isFirst ? 87008 : 87009, rebateValue));
        if (auto sign = clip("sign")) sign->gotoAndStop(goods.isFirst ? 2 : SIGN_NONE);
    }
    if (auto tf = text("priceTf")) tf->setText(priceText(goods.price));
    // Replaces the visibility that updateData derived from canbuy just before.
    if (btnMc_) btnMc_->setVisible(!running);
    if (icon_) GameLogic::IconResManager::loadIcon(goods.icon(), icon_);
    if (auto di = clip("di_mc")) {
        di->stop();
        di->setVisible(false);
    }
    show("numSp", false);
}

void MallGoodsItem::updateData(const std::shared_ptr<GameLogic::GoodsVO>& goods) {
    data_ = goods;
    if (!goods || !ui_) return;
    if (btnMc_) btnMc_->setVisible(goods->canbuy != 0);
    if (btn_) btn_->setEnabled(true);
    show("monthCardiTf", false);
    if (auto tf = text("titleTf")) tf->setText(goods->Name());
    // Clears a rebate mark left by an earlier recharge goods; the two show calls below bring back
    // a price that a running month card had hidden.
    if (auto sign = clip("sign")) sign->gotoAndStop(SIGN_NONE);
    show("priceTf", true);
    show("moneyMc", true);
    if (goods->moneyType == -3 || goods->moneyType == -2) {
        if (auto money = clip("moneyMc")) money->gotoAndStop(goods->moneyType == -3 ? 1 : 2);
        // A discount of 100 leaves the list price out. With discount 80 and price 50 the text is
        // entry 87007 followed by 50, while priceTf gets the result of chargedPrice.
        if (auto tf = text("zhekouOrFanliTf"))
            tf->setText(static_cast<std::int64_t>(goods->discount) == 100
                            ? std::string()
                            : utils::CommonUtils::GetUiTipsText(87007) +
                                  std::to_string(static_cast<std::int64_t>(goods->price)));
        if (auto tf = text("priceTf")) tf->setText(std::to_string(chargedPrice(*goods)));
    } else if (goods->moneyType == 0) {
        updateRecharge(*goods);
        // updateRecharge has already loaded the picture and hidden the count and quality frame, so
        // the common fills below must not run.
        return;
    }
    fillIcon(*goods);
    fillCount(*goods);
}

void MallGoodsItem::updateVIP(const std::shared_ptr<GameLogic::GoodsVO>& goods, int vip) {
    data_ = goods;
    if (!goods || !ui_) return;
    fillOffer(*goods);
    if (auto sign = clip("sign")) sign->gotoAndStop(SIGN_NONE);
    show("zhekouOrFanliTf", false);
    fillStock(*goods, vip, kVipLock, false);
    fillCount(*goods);
    fillIcon(*goods);
}

void MallGoodsItem::clear() {
    data_.reset();
    if (!ui_) return;
    if (btnMc_) btnMc_->setVisible(false);
    for (auto name : {"titleTf", "priceTf", "zhekouOrFanliTf", "monthCardiTf", "vipText", "limCountTxt"})
        if (auto tf = text(name)) tf->setText("");
    show("SoldOut", false);
    show("numSp", false);
}

void MallGoodsItem::destroy() {
    // The picture is given back while icon_ is still attached; the base destroy() comes second
    // because it detaches the icon.
    if (icon_) GameLogic::IconResManager::clearIcon(icon_);
    GameLogic::GoodsCell::destroy();
}

}  // namespace mall
