/*
 * Fills and runs a popup of goods for sale: the panel builds its tiles and refresh button from the
 * art, writes the currency held and the countdown, and gives the listed goods to the tiles in
 * order. A tap on a buy button hands the good's `pos` to the callback given at construction, and
 * the sale shows once soldOutItem marks the tile. Both classes guard their button handlers with a
 * LifeGuard watch, which dispose revokes before it takes anything down.
 */
#include "client/GameLogic/ui/shop/RotatingShopPanel.h"

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/ui/compent/ArtParts.h"
#include "client/GameLogic/utils/rolebag/CardSlot.h"
#include "client/GameLogic/utils/time/TimeUtils.h"
#include "client/basic/Module.h"
#include "client/com/utils/Record.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/MouseEvent.h"
#include "platform/movie/MovieClip.h"

namespace GameLogic {

using shareDataModule::ShareDataProxy;

RotatingShopTile::RotatingShopTile(std::shared_ptr<platform::DisplayObjectContainer> a, std::function<void(int)> buy)
    : ui_(std::move(a)), buy_(std::move(buy)) {
    // A tile without art still keeps its good and its bought flag, so the panel can call it like
    // the others.
    if (!ui_) return;
    if (auto skin = ui_->getChild<platform::DisplayObjectContainer>("buyBtn")) {
        buyBtn_ = std::make_shared<zek::TouchButton>(skin, nullptr, false);
        buyBtn_->addEventListener(platform::MouseEvent::CLICK, [this, alive = alive_.watch()](platform::Event&) {
            // The watch is tested first because the other tests read members of a tile that may
            // already be gone.
            if (alive.expired() || !hasVo_ || vo_.buyed || !buy_) return;
            buy_(vo_.pos);
        });
    }
    if (auto icon = ui_->getChild<platform::DisplayObjectContainer>("shopIcon_mc")) {
        slot_ = std::make_unique<CardSlot>(icon);
        icon->addEventListener(
            CardSlot::CLICK, platform::ListenerKey(this), [this, alive = alive_.watch()](platform::Event&) {
                if (alive.expired() || !hasVo_ || !vo_.item) return;
                utils::Module::SendNotification(
                    ShareDataProxy::CONST_CLICK_BAGGRID,
                    com::makeRecord(
                        {{"item", vo_.item}, {"fromType", ItemConst::FROM_TYPE_RANDOMSHOP}, {"fromPos", 0}}));
            });
    }
    art::show(ui_->getChildByName("soldOut_mc"), false);
}

RotatingShopTile::~RotatingShopTile() { dispose(); }

void RotatingShopTile::setVo(const shareDataModule::RandomShopItem& good) {
    vo_ = good;
    hasVo_ = true;
    if (!ui_) return;
    ui_->setVisible(true);
    std::string name = good.item ? good.item->Name() : std::string();
    if (good.item && good.item->Stack() > 1) name += " x" + std::to_string(good.item->Stack());
    art::setText(art::field(ui_.get(), "nameTf"), name);
    art::setText(art::field(ui_.get(), "priceTf"), std::to_string(good.sellMoney));
    if (slot_) slot_->setItemVo(good.item);
    updateState(good.buyed);
}

void RotatingShopTile::clear() {
    vo_ = {};
    hasVo_ = false;
    if (!ui_) return;
    art::setText(art::field(ui_.get(), "nameTf"), "");
    art::setText(art::field(ui_.get(), "priceTf"), "");
    if (slot_) slot_->reset();
    art::show(ui_->getChildByName("soldOut_mc"), false);
    ui_->setVisible(false);
}

// The stored good is changed too, since the buy handler reads `vo_.buyed` and not the button's
// state.
void RotatingShopTile::updateState(bool bought) {
    vo_.buyed = bought;
    if (!ui_) return;
    if (buyBtn_) {
        buyBtn_->setEnabled(!bought);
        buyBtn_->changeDisplayToDark(bought);
    }
    art::show(ui_->getChildByName("soldOut_mc"), bought);
}

void RotatingShopTile::dispose() {
    alive_.revoke();
    if (buyBtn_) buyBtn_->destroy();
    buyBtn_.reset();
    if (slot_) {
        // The icon's listener was added with `this` as its key, so it is taken off by that key
        // while the slot still gives access to the clip.
        if (slot_->ui) slot_->ui->removeEventListenersOf(this);
        slot_->destroy();
    }
    slot_.reset();
    buy_ = nullptr;
}

RotatingShopPanel::RotatingShopPanel(std::shared_ptr<platform::DisplayObjectContainer> a, std::function<void(int)> buy,
                                     std::function<int()> held)
    : PopupView(std::move(a), true), held_(std::move(held)) {
    for (int i = 0; i < COUNT_NUM; ++i) {
        auto tile =
            panel_ ? panel_->getChild<platform::DisplayObjectContainer>("shoptile_" + std::to_string(i)) : nullptr;
        // A tile is made even where the art has none, so showGoods and soldOutItem can use
        // `tiles_` without a null test.
        tiles_[static_cast<std::size_t>(i)] = std::make_unique<RotatingShopTile>(tile, buy);
    }
    if (auto skin = panel_ ? panel_->getChild<platform::DisplayObjectContainer>("refreshShopBtn") : nullptr) {
        refreshBtn_ = std::make_shared<zek::TouchButton>(skin, nullptr, false);
        refreshBtn_->addEventListener(platform::MouseEvent::CLICK, [this, alive = alive_.watch()](platform::Event&) {
            if (!alive.expired()) onRefresh();
        });
    }
}

RotatingShopPanel::~RotatingShopPanel() { dispose(); }

bool RotatingShopPanel::showing() const { return panel_ && panel_->parent() && panel_->visible(); }

void RotatingShopPanel::writeHeld() {
    art::setText(art::field(panel_.get(), "soulTf"), std::to_string(held_ ? held_() : 0));
}

void RotatingShopPanel::showGoods(const shareDataModule::ReturnRandomShopResPtl& msg) {
    writeHeld();
    refreshCounttTime(msg.leftTime);
    // Ends with the shorter of the two lists: with 4 goods, tiles 4 and 5 keep what they showed,
    // and a seventh good is not shown.
    for (std::size_t i = 0; i < tiles_.size() && i < msg.items.size(); ++i) tiles_[i]->setVo(msg.items[i]);
}

// `pos` serves as the tile's index here; one outside 0 to 5 only rewrites the currency held.
void RotatingShopPanel::soldOutItem(int pos) {
    writeHeld();
    if (pos < 0 || pos >= COUNT_NUM) return;
    tiles_[static_cast<std::size_t>(pos)]->updateState(true);
}

void RotatingShopPanel::refreshCounttTime(std::int64_t seconds) {
    // A negative rest counts as none: -3 is shown as 0 seconds.
    art::setText(art::field(panel_.get(), "timeTf"), TimeUtils::SecToHSC(seconds < 0 ? 0 : seconds));
}

void RotatingShopPanel::dispose() {
    // The destructor calls this again after an explicit dispose; the flag keeps release from
    // running a second time.
    if (disposed_) return;
    disposed_ = true;
    alive_.revoke();
    // The tiles are disposed but not freed, so a pointer got from `tile` stays valid until the
    // panel itself is destroyed.
    for (auto& t : tiles_)
        if (t) t->dispose();
    if (refreshBtn_) refreshBtn_->destroy();
    refreshBtn_.reset();
    release();
}

}  // namespace GameLogic
