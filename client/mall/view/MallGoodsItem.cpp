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

MallGoodsItem::MallGoodsItem(std::shared_ptr<platform::DisplayObjectContainer> clip) : ui_(std::move(clip)) {
    if (!ui_) return;
    btnMc_ = ui_->getChild<platform::DisplayObjectContainer>("btnMc");
    if (btnMc_) {
        if (auto frames = std::dynamic_pointer_cast<platform::MovieClip>(btnMc_)) frames->gotoAndStop(1);
        btn_ = std::make_shared<zek::TouchButton>(btnMc_, nullptr, false);
        buyId_ = btn_->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) {
            if (!data_ || !ui_) return;
            MallGoodsItemEvent e(MallGoodsItemEvent::GOODS_BUY_DIRECT, data_);
            ui_->dispatchEvent(e);
        });
    }
    icon_ = ui_->getChild<platform::DisplayObjectContainer>("iconMc");
    if (icon_) {
        iconId_ = icon_->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) {
            if (!ui_) return;
            MallGoodsItemEvent e(MallGoodsItemEvent::GOODS_DETAIL, data_);
            ui_->dispatchEvent(e);
        });
    }
    for (auto name : {"priceTf", "monthCardiTf", "moneyMc", "zhekouOrFanliTf"})
        if (auto o = std::dynamic_pointer_cast<platform::InteractiveObject>(ui_->getChildByName(name)))
            o->setMouseEnabled(false);
    show("numSp", false);
}

MallGoodsItem::~MallGoodsItem() { destroy(); }

std::int64_t MallGoodsItem::chargedPrice(const GameLogic::GoodsVO& goods) {
    const auto price = static_cast<std::int64_t>(goods.price);
    const auto discount = static_cast<std::int64_t>(goods.discount);
    const std::int64_t product = price * discount;
    // The whole part (rounded down, also for a negative product).
    return product >= 0 ? product / 100 : -((-product + 99) / 100);
}

std::shared_ptr<platform::TextField> MallGoodsItem::text(std::string_view name) const {
    return ui_ ? ui_->getChild<platform::TextField>(name) : nullptr;
}

std::shared_ptr<platform::MovieClip> MallGoodsItem::clip(std::string_view name) const {
    return ui_ ? ui_->getChild<platform::MovieClip>(name) : nullptr;
}

void MallGoodsItem::show(std::string_view name, bool on) const {
    if (!ui_) return;
    if (auto o = ui_->getChildByName(name)) o->setVisible(on);
}

void MallGoodsItem::setVisible(bool on) {
    if (ui_) ui_->setVisible(on);
}

bool MallGoodsItem::visible() const { return ui_ && ui_->visible(); }

void MallGoodsItem::fillIcon(const GameLogic::GoodsVO& goods) const {
    // The configuration row's picture, else the goods' own icon id.
    if (icon_) GameLogic::IconResManager::loadIcon(goods.item ? goods.item->icon : goods.icon(), icon_);
    auto di = clip("di_mc");
    if (!di) return;
    if (goods.sellItem) {
        di->setVisible(true);
        di->gotoAndStop(utils::CommonUtils::setIconDi(nullptr, goods.sellItem.get()));
    } else {
        di->stop();
        di->setVisible(false);
    }
}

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
    const bool running = monthCard && goods.dailyLeftDay > 0;
    if (auto money = clip("moneyMc")) money->gotoAndStop(4);
    auto rebate = text("zhekouOrFanliTf");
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
    if (auto sign = clip("sign")) sign->gotoAndStop(SIGN_NONE);
    show("priceTf", true);
    show("moneyMc", true);
    if (goods->moneyType == -3 || goods->moneyType == -2) {
        if (auto money = clip("moneyMc")) money->gotoAndStop(goods->moneyType == -3 ? 1 : 2);
        if (auto tf = text("zhekouOrFanliTf"))
            tf->setText(static_cast<std::int64_t>(goods->discount) == 100
                            ? std::string()
                            : utils::CommonUtils::GetUiTipsText(87007) +
                                  std::to_string(static_cast<std::int64_t>(goods->price)));
        if (auto tf = text("priceTf")) tf->setText(std::to_string(chargedPrice(*goods)));
    } else if (goods->moneyType == 0) {
        updateRecharge(*goods);
        return;
    }
    fillIcon(*goods);
    fillCount(*goods);
}

void MallGoodsItem::updateVIP(const std::shared_ptr<GameLogic::GoodsVO>& goods, int vip) {
    data_ = goods;
    if (!goods || !ui_) return;
    if (auto tf = text("titleTf")) tf->setText(goods->Name());
    if (auto sign = clip("sign")) sign->gotoAndStop(SIGN_NONE);
    show("zhekouOrFanliTf", false);
    auto money = clip("moneyMc");
    if (money) {
        money->gotoAndStop(goods->moneyType == -3 ? 1 : goods->moneyType == -2 ? 2 : 4);
        money->setFilters({});
    }
    if (auto tf = text("priceTf")) tf->setText(std::to_string(static_cast<std::int64_t>(goods->price)));
    auto lim = text("limCountTxt");
    if (vip < goods->needLevel) {  // locked
        if (btnMc_) btnMc_->setVisible(false);
        show("vipDiMc", true);
        show("vipText", true);
        if (auto tf = text("vipText")) tf->setText(utils::CommonUtils::GetUiTipsText(87006, goods->needLevel));
        show("SoldOut", false);
        show("limMc", true);
        if (lim) {
            lim->setVisible(true);
            lim->setText(std::to_string(goods->num) + "/" + std::to_string(goods->num));
        }
        show("moneyMc", true);
    } else if (goods->canbuy < goods->num) {  // buyable
        if (btnMc_) btnMc_->setVisible(true);
        if (btn_) btn_->setEnabled(true);
        show("vipDiMc", false);
        show("vipText", false);
        show("SoldOut", false);
        show("limMc", true);
        if (lim) {
            lim->setVisible(true);
            lim->setText(std::to_string(goods->canbuy) + "/" + std::to_string(goods->num));
        }
        show("moneyMc", true);
    } else {  // sold out
        show("vipText", false);
        if (btnMc_) btnMc_->setVisible(true);
        if (btn_) btn_->setEnabled(false);
        show("SoldOut", true);
        if (lim) lim->setVisible(false);
        show("limMc", false);
        show("vipDiMc", false);
        // The currency in grey in its place.
        if (money) {
            money->setVisible(true);
            money->setFilters({GameLogic::mathext::makeGrayFilter()});
        }
    }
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
    if (btn_) {
        btn_->removeEventListener(buyId_);
        btn_->destroy();
        btn_.reset();
    }
    if (icon_) {
        icon_->removeEventListener(iconId_);
        GameLogic::IconResManager::clearIcon(icon_);
        icon_.reset();
    }
    data_.reset();
}

}  // namespace mall
