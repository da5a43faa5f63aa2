/*
 * Common parts of a shop cell: it wires the buy button and the icon of a piece of art, and fills
 * in name, price, stock state and quality frame from a GoodsVO. Clicks end in sendBuy() and
 * sendDetail(). The static helpers check whether goods can be ordered, ask for a quantity and work
 * out the discounted price, while payEvent() hands a real-money order to the platform extension.
 * When a cell is refilled, fillOffer() must run before fillStock(), because it removes the grey
 * filter that a sold-out state puts on the currency.
 */
#include "client/GameLogic/ui/shop/GoodsCell.h"

#include <any>
#include <vector>

#include "client/Const.h"
#include "client/ExtensionManager.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/utils/CommonUtils.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace GameLogic {

// Stores the order number globally, then notifies the extension. The "id" field joins server, item
// and order with bars: server "s1", item 42 and order "A7" give "s1|42|A7". Without a player the
// role name is sent empty.
void payEvent(const GoodsVO& goods, const std::string& orderNo) {
    client::Const::orderNum = orderNo;
    auto player = utils::CommonUtils::GetPlayer();
    const std::string server = client::Const::serverNameIdx;
    client::ExtensionManager::instance().notify(
        client::ExtensionManager::PAY,
        com::makeRecord({{"orderNumber", orderNo},
                         {"serverId", server},
                         {"name", goods.Name()},
                         {"productDesc", goods.productTips},
                         {"value", goods.price},
                         {"roleId", std::string(client::Const::platformUserId)},
                         {"id", server + "|" + std::to_string(goods.ItemID()) + "|" + orderNo},
                         {"productId", goods.productId},
                         {"roleName", player && player->baseInfo ? player->baseInfo->name : std::string()}}));
}

GoodsCell::GoodsCell(std::shared_ptr<platform::DisplayObjectContainer> clip, bool detailWithoutGoods)
    : ui_(std::move(clip)) {
    if (!ui_) return;
    btnMc_ = ui_->getChild<platform::DisplayObjectContainer>("btnMc");
    if (btnMc_) {
        if (auto frames = std::dynamic_pointer_cast<platform::MovieClip>(btnMc_)) frames->gotoAndStop(1);
        btn_ = std::make_shared<zek::TouchButton>(btnMc_, nullptr, false);
        buyId_ = btn_->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) {
            // A click before goods are set, or after destroy() has dropped them, buys nothing.
            if (data_ && ui_) sendBuy();
        });
    }
    icon_ = ui_->getChild<platform::DisplayObjectContainer>("iconMc");
    if (icon_) {
        iconId_ = icon_->addEventListener(platform::MouseEvent::CLICK, [this, detailWithoutGoods](platform::Event&) {
            // With detailWithoutGoods set, the icon also answers while the cell holds no goods.
            if (ui_ && (data_ || detailWithoutGoods)) sendDetail();
        });
    }
}

GoodsCell::~GoodsCell() { destroy(); }

// Only checks and warns: goods without a productId are logged, the player sees the NOT_FOR_SALE
// warning, and the caller must not go on with the order.
bool GoodsCell::orderable(const GoodsVO& goods, std::string_view screen) {
    if (!goods.productId.empty()) return true;
    platform::logWarning(std::string(screen) + ": the real-money goods \"" + goods.Name() +
                         "\" has no store product; it is not ordered");
    mathext::openWarning(NOT_FOR_SALE);
    return false;
}

// Opens two boxes in turn, one to choose the quantity and one to confirm it, and calls buy only
// after the second. The screen may close while either is open, so each callback tests the watch
// first.
void GoodsCell::orderQuantity(const std::shared_ptr<GoodsVO>& goods, std::int64_t unit,
                              platform::LifeGuard::Watch alive, std::function<void(int quantity)> buy) {
    if (!goods) return;
    mathext::openMessageShopBox(1, mathext::BoxParams{goods->Name(), static_cast<int>(unit), goods}, true,
                                [alive, buy = std::move(buy)](const std::vector<std::any>& chosen) {
                                    if (alive.expired() || chosen.size() < 4) return;
                                    // The quantity is the fourth value of the answer. The pointer
                                    // form of any_cast gives null for another type instead of
                                    // throwing, and the quantity is then 1.
                                    const int* n = std::any_cast<int>(&chosen[3]);
                                    const int quantity = n ? *n : 1;
                                    mathext::openMessageBox(800, mathext::BoxParams(chosen.begin(), chosen.end()), true,
                                                            [alive, buy, quantity](int) {
                                                                if (!alive.expired() && buy) buy(quantity);
                                                            });
                                });
}

// Price times discount percent, rounded down. Price 99 at 85 gives 8415 and so 84; -8415 gives
// -((8415 + 99) / 100) = -85, where plain integer division would stop at -84. Any fraction in
// price or discount is dropped before multiplying.
std::int64_t GoodsCell::chargedPrice(const GoodsVO& goods) {
    const std::int64_t product = static_cast<std::int64_t>(goods.price) * static_cast<std::int64_t>(goods.discount);
    return product >= 0 ? product / 100 : -((-product + 99) / 100);
}

std::shared_ptr<platform::TextField> GoodsCell::text(std::string_view name) const {
    return ui_ ? ui_->getChild<platform::TextField>(name) : nullptr;
}

std::shared_ptr<platform::MovieClip> GoodsCell::clip(std::string_view name) const {
    return ui_ ? ui_->getChild<platform::MovieClip>(name) : nullptr;
}

void GoodsCell::show(std::string_view name, bool on) const {
    if (!ui_) return;
    if (auto o = ui_->getChildByName(name)) o->setVisible(on);
}

// Names that are missing, or whose object is not interactive, are passed over.
void GoodsCell::ignoreTouches(std::initializer_list<std::string_view> names) const {
    if (!ui_) return;
    for (auto name : names)
        if (auto o = std::dynamic_pointer_cast<platform::InteractiveObject>(ui_->getChildByName(name)))
            o->setMouseEnabled(false);
}

void GoodsCell::setVisible(bool on) {
    if (ui_) ui_->setVisible(on);
}

bool GoodsCell::visible() const { return ui_ && ui_->visible(); }

void GoodsCell::fillOffer(const GoodsVO& goods) const {
    if (auto tf = text("titleTf")) tf->setText(goods.Name());
    if (auto money = clip("moneyMc")) {
        // Type -3 selects frame 1, type -2 frame 2 and any other type frame 4.
        money->gotoAndStop(goods.moneyType == -3 ? 1 : goods.moneyType == -2 ? 2 : 4);
        // Takes off the grey left by an earlier sold-out fill; the other branches of fillStock()
        // do not remove it.
        money->setFilters({});
    }
    if (auto tf = text("priceTf")) tf->setText(std::to_string(static_cast<std::int64_t>(goods.price)));
}

// Picks one of three states and sets the parts the others may have changed, since a cell is
// refilled in place. The lock is tested first, so goods that are both locked and sold out show as
// locked.
void GoodsCell::fillStock(const GoodsVO& goods, int have, const Lock& lock, bool unlimitedHidesLimit) const {
    const std::string limit = std::to_string(goods.num);
    auto lim = text("limCountTxt");
    if (have < goods.needLevel) {  // locked by the need
        if (btnMc_) btnMc_->setVisible(false);
        show(lock.backdrop, true);
        show(lock.text, true);
        if (auto tf = text(lock.text)) tf->setText(utils::CommonUtils::GetUiTipsText(lock.notice, goods.needLevel));
        show("SoldOut", false);
        show("limMc", true);
        show("limCountTxt", true);
        // A locked cell shows the full limit on both sides, such as "5/5" for num 5, whatever
        // canbuy holds.
        if (lim) lim->setText(limit + "/" + limit);
        show("moneyMc", true);
    } else if (goods.canbuy < goods.num) {  // buyable
        if (btnMc_) btnMc_->setVisible(true);
        // Needed after a sold-out fill, which leaves the button disabled.
        if (btn_) btn_->setEnabled(true);
        show(lock.backdrop, false);
        show(lock.text, false);
        show("SoldOut", false);
        // A canbuy of -1 hides the limit if the caller asked for that. Otherwise canbuy 2 with num
        // 5 reads "2/5", and at 5 the goods count as sold out.
        const bool limited = !unlimitedHidesLimit || goods.canbuy != -1;
        show("limMc", limited);
        show("limCountTxt", limited);
        if (lim) lim->setText(limited ? std::to_string(goods.canbuy) + "/" + limit : "");
        show("moneyMc", true);
    } else {  // sold out: the currency in grey in its place
        if (btnMc_) btnMc_->setVisible(true);
        if (btn_) btn_->setEnabled(false);
        show("SoldOut", true);
        for (auto name : {lock.text, std::string_view("limMc"), std::string_view("limCountTxt"), lock.backdrop})
            show(name, false);
        if (auto money = clip("moneyMc")) {
            money->setVisible(true);
            money->setFilters({mathext::makeGrayFilter()});
        }
    }
}

void GoodsCell::fillQuality(const GoodsVO& goods) const {
    auto di = clip("di_mc");
    if (!di) return;
    if (goods.sellItem) {
        di->setVisible(true);
        // The frame number comes from setIconDi(), called here without a clip of its own, and is
        // applied to this cell's clip.
        di->gotoAndStop(utils::CommonUtils::setIconDi(nullptr, goods.sellItem.get()));
    } else {
        di->stop();
        di->setVisible(false);
    }
}

// Removes the listeners by their ids, because they hold a raw this and the art can outlive the
// cell. ui_ is kept, so the art is neither hidden nor taken from its parent; a second call finds
// nothing left to remove.
void GoodsCell::destroy() {
    if (btn_) {
        btn_->removeEventListener(buyId_);
        btn_->destroy();
        btn_.reset();
    }
    if (icon_) {
        icon_->removeEventListener(iconId_);
        icon_.reset();
    }
    buyId_ = iconId_ = 0;
    data_.reset();
}

}  // namespace GameLogic
