#include "client/sarvekRoad/view/SupplyDepotPanel.h"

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

namespace sarvekRoad {

namespace art = GameLogic::art;
using shareDataModule::ShareDataProxy;

int depotRefreshPrice(int n) {
    if (n <= 2) return 10;
    if (n <= 5) return 20;
    return 50;
}

SupplyDepotTile::SupplyDepotTile(std::shared_ptr<platform::DisplayObjectContainer> a, std::function<void(int)> buy)
    : ui_(std::move(a)), buy_(std::move(buy)) {
    if (!ui_) return;
    if (auto skin = ui_->getChild<platform::DisplayObjectContainer>("buyBtn")) {
        buyBtn_ = std::make_shared<zek::TouchButton>(skin, nullptr, false);
        buyBtn_->addEventListener(platform::MouseEvent::CLICK, [this, alive = alive_.watch()](platform::Event&) {
            if (alive.expired() || !hasVo_ || vo_.buyed || !buy_) return;
            buy_(vo_.pos);
        });
    }
    if (auto icon = ui_->getChild<platform::DisplayObjectContainer>("shopIcon_mc")) {
        slot_ = std::make_unique<GameLogic::CardSlot>(icon);
        icon->addEventListener(GameLogic::CardSlot::CLICK, platform::ListenerKey(this),
                               [this, alive = alive_.watch()](platform::Event&) {
                                   if (alive.expired() || !hasVo_ || !vo_.item) return;
                                   utils::Module::SendNotification(
                                       ShareDataProxy::CONST_CLICK_BAGGRID,
                                       com::makeRecord({{"item", vo_.item},
                                                        {"fromType", GameLogic::ItemConst::FROM_TYPE_RANDOMSHOP},
                                                        {"fromPos", 0}}));
                               });
    }
    art::show(ui_->getChildByName("soldOut_mc"), false);
}

SupplyDepotTile::~SupplyDepotTile() { dispose(); }

void SupplyDepotTile::setVo(const shareDataModule::RandomShopItem& good) {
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

void SupplyDepotTile::clear() {
    vo_ = {};
    hasVo_ = false;
    if (!ui_) return;
    art::setText(art::field(ui_.get(), "nameTf"), "");
    art::setText(art::field(ui_.get(), "priceTf"), "");
    if (slot_) slot_->reset();
    art::show(ui_->getChildByName("soldOut_mc"), false);
    ui_->setVisible(false);
}

void SupplyDepotTile::updateState(bool bought) {
    vo_.buyed = bought;
    if (!ui_) return;
    if (buyBtn_) {
        buyBtn_->setEnabled(!bought);
        buyBtn_->changeDisplayToDark(bought);
    }
    art::show(ui_->getChildByName("soldOut_mc"), bought);
}

void SupplyDepotTile::dispose() {
    alive_.revoke();
    if (buyBtn_) buyBtn_->destroy();
    buyBtn_.reset();
    if (slot_) {
        if (slot_->ui) slot_->ui->removeEventListenersOf(this);
        slot_->destroy();
    }
    slot_.reset();
    buy_ = nullptr;
}

SupplyDepotPanel::SupplyDepotPanel(std::shared_ptr<platform::DisplayObjectContainer> a, SupplyDepotActions actions)
    : GameLogic::PopupView(std::move(a), true), actions_(std::move(actions)) {
    for (int i = 0; i < COUNT_NUM; ++i) {
        auto tile =
            panel_ ? panel_->getChild<platform::DisplayObjectContainer>("shoptile_" + std::to_string(i)) : nullptr;
        if (tile) tiles_[static_cast<std::size_t>(i)] = std::make_unique<SupplyDepotTile>(tile, actions_.buy);
    }
    if (auto skin = panel_ ? panel_->getChild<platform::DisplayObjectContainer>("refreshShopBtn") : nullptr) {
        refreshBtn_ = std::make_shared<zek::TouchButton>(skin, nullptr, false);
        refreshBtn_->addEventListener(platform::MouseEvent::CLICK, [this, alive = alive_.watch()](platform::Event&) {
            if (!alive.expired()) onRefresh();
        });
    }
}

SupplyDepotPanel::~SupplyDepotPanel() { dispose(); }

bool SupplyDepotPanel::showing() const { return panel_ && panel_->parent() && panel_->visible(); }

void SupplyDepotPanel::writeMedal() {
    art::setText(art::field(panel_.get(), "soulTf"), std::to_string(actions_.medal ? actions_.medal() : 0));
}

void SupplyDepotPanel::updateData(const shareDataModule::ReturnRandomShopResPtl& msg) {
    writeMedal();
    refreshCount_ = msg.refreshTimes + 1;
    refreshCounttTime(msg.leftTime);
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        if (!tiles_[i]) continue;
        // A shorter list than the last one leaves no stale good to buy.
        if (i < msg.items.size())
            tiles_[i]->setVo(msg.items[i]);
        else
            tiles_[i]->clear();
    }
}

void SupplyDepotPanel::soldOutItem(int pos) {
    writeMedal();
    if (pos < 0 || pos >= COUNT_NUM || !tiles_[static_cast<std::size_t>(pos)]) return;
    tiles_[static_cast<std::size_t>(pos)]->updateState(true);
}

void SupplyDepotPanel::refreshCounttTime(std::int64_t seconds) {
    art::setText(art::field(panel_.get(), "timeTf"), GameLogic::TimeUtils::SecToHSC(seconds < 0 ? 0 : seconds));
}

void SupplyDepotPanel::onRefresh() {
    if (!actions_.confirm) return;
    actions_.confirm(depotRefreshPrice(refreshCount_), [this, alive = alive_.watch()] {
        if (!alive.expired() && actions_.refresh) actions_.refresh();
    });
}

void SupplyDepotPanel::dispose() {
    if (disposed_) return;
    disposed_ = true;
    alive_.revoke();
    for (auto& t : tiles_)
        if (t) t->dispose();
    if (refreshBtn_) refreshBtn_->destroy();
    refreshBtn_.reset();
    release();
}

}  // namespace sarvekRoad
