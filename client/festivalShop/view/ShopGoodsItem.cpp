#include "client/festivalShop/view/ShopGoodsItem.h"

#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/festivalShop/view/ShopGoodsItemEvent.h"
#include "client/utils/CommonUtils.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace festivalShop {

namespace {

constexpr int kLevelText = 87003;

}  // namespace

ShopGoodsItem::ShopGoodsItem(std::shared_ptr<platform::DisplayObjectContainer> clip) : ui_(std::move(clip)) {
    if (!ui_) return;
    btnMc_ = ui_->getChild<platform::DisplayObjectContainer>("btnMc");
    if (btnMc_) {
        if (auto frames = std::dynamic_pointer_cast<platform::MovieClip>(btnMc_)) frames->gotoAndStop(1);
        btn_ = std::make_shared<zek::TouchButton>(btnMc_, nullptr, false);
        buyId_ = btn_->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) {
            if (!data_ || !ui_) return;
            ShopGoodsItemEvent e(ShopGoodsItemEvent::GOODS_BUY, data_);
            ui_->dispatchEvent(e);
        });
    }
    icon_ = ui_->getChild<platform::DisplayObjectContainer>("iconMc");
    if (icon_) {
        iconId_ = icon_->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) {
            if (!ui_ || !data_) return;
            ShopGoodsItemEvent e(ShopGoodsItemEvent::GOODS_DETAIL, data_);
            ui_->dispatchEvent(e);
        });
    }
    for (auto name : {"priceTf", "moneyMc"})
        if (auto o = std::dynamic_pointer_cast<platform::InteractiveObject>(ui_->getChildByName(name)))
            o->setMouseEnabled(false);
}

ShopGoodsItem::~ShopGoodsItem() { destroy(); }

std::shared_ptr<platform::TextField> ShopGoodsItem::text(std::string_view name) const {
    return ui_ ? ui_->getChild<platform::TextField>(name) : nullptr;
}

std::shared_ptr<platform::MovieClip> ShopGoodsItem::clip(std::string_view name) const {
    return ui_ ? ui_->getChild<platform::MovieClip>(name) : nullptr;
}

void ShopGoodsItem::show(std::string_view name, bool on) const {
    if (!ui_) return;
    if (auto o = ui_->getChildByName(name)) o->setVisible(on);
}

bool ShopGoodsItem::shows(std::string_view name) const {
    auto o = ui_ ? ui_->getChildByName(name) : nullptr;
    return o && o->visible();
}

std::string ShopGoodsItem::textOf(std::string_view name) const {
    auto tf = text(name);
    return tf ? tf->text() : std::string();
}

bool ShopGoodsItem::moneyGrey() const {
    auto money = clip("moneyMc");
    return money && !money->filters().empty();
}

void ShopGoodsItem::setVisible(bool on) {
    if (ui_) ui_->setVisible(on);
}

bool ShopGoodsItem::visible() const { return ui_ && ui_->visible(); }

void ShopGoodsItem::updatePropData(const std::shared_ptr<GameLogic::GoodsVO>& goods, int level) {
    data_ = goods;
    if (!goods || !ui_) return;
    if (auto tf = text("titleTf")) tf->setText(goods->Name());
    auto money = clip("moneyMc");
    if (money) {
        money->gotoAndStop(goods->moneyType == -3 ? 1 : goods->moneyType == -2 ? 2 : 4);
        money->setFilters({});
    }
    if (auto tf = text("priceTf")) tf->setText(std::to_string(static_cast<std::int64_t>(goods->price)));
    const std::string limit = std::to_string(goods->num);
    if (level < goods->needLevel) {  // locked by level
        if (btnMc_) btnMc_->setVisible(false);
        show("levDiMc", true);
        show("levText", true);
        if (auto tf = text("levText")) tf->setText(utils::CommonUtils::GetUiTipsText(kLevelText, goods->needLevel));
        show("SoldOut", false);
        show("limMc", true);
        show("limCountTxt", true);
        if (auto tf = text("limCountTxt")) tf->setText(limit + "/" + limit);
        show("moneyMc", true);
    } else if (goods->canbuy < goods->num) {  // buyable
        if (btnMc_) btnMc_->setVisible(true);
        if (btn_) btn_->setEnabled(true);
        show("levDiMc", false);
        show("levText", false);
        show("SoldOut", false);
        const bool limited = goods->canbuy != -1;
        show("limMc", limited);
        show("limCountTxt", limited);
        if (auto tf = text("limCountTxt")) tf->setText(limited ? std::to_string(goods->canbuy) + "/" + limit : "");
        show("moneyMc", true);
    } else {  // sold out: the currency in grey in its place
        if (btnMc_) btnMc_->setVisible(true);
        if (btn_) btn_->setEnabled(false);
        show("SoldOut", true);
        for (auto name : {"levText", "limMc", "limCountTxt", "levDiMc"}) show(name, false);
        if (money) {
            money->setVisible(true);
            money->setFilters({GameLogic::mathext::makeGrayFilter()});
        }
    }
    if (icon_) {
        const int iconId = goods->item ? goods->item->icon : goods->icon();
        GameLogic::IconResManager::loadIcon(iconId, icon_);
    }
    if (auto di = clip("di_mc")) {
        if (goods->sellItem) {
            di->setVisible(true);
            di->gotoAndStop(utils::CommonUtils::setIconDi(nullptr, goods->sellItem.get()));
        } else {
            di->stop();
            di->setVisible(false);
        }
    }
}

void ShopGoodsItem::clear() {
    data_.reset();
    if (!ui_) return;
    if (btnMc_) btnMc_->setVisible(false);
    for (auto name : {"titleTf", "priceTf", "limCountTxt", "levText"})
        if (auto tf = text(name)) tf->setText("");
    for (auto name : {"SoldOut", "limMc", "limCountTxt", "levDiMc", "levText", "moneyMc", "di_mc"}) show(name, false);
    if (icon_) GameLogic::IconResManager::clearIcon(icon_);
}

void ShopGoodsItem::destroy() {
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
    buyId_ = iconId_ = 0;
    if (data_) data_.reset();
    if (ui_ && ui_->parent()) ui_->parent()->removeChild(*ui_);
    ui_.reset();
}

}  // namespace festivalShop
