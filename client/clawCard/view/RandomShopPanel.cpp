#include "client/clawCard/view/RandomShopPanel.h"

#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/rolebag/CardSlot.h"
#include "client/GameLogic/utils/time/TimeUtils.h"
#include "client/basic/Module.h"
#include "client/clawCard/view/DrawArt.h"
#include "client/com/utils/Record.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/MouseEvent.h"
#include "platform/movie/MovieClip.h"

namespace clawCard {

using shareDataModule::ShareDataProxy;

RandomShopTile::RandomShopTile(std::shared_ptr<platform::DisplayObjectContainer> a, std::function<void(int)> buy)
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
    ui_->setVisible(false);
}

RandomShopTile::~RandomShopTile() { dispose(); }

void RandomShopTile::setVo(const shareDataModule::RandomShopItem& slot) {
    vo_ = slot;
    hasVo_ = true;
    if (!ui_) return;
    ui_->setVisible(true);
    std::string name = slot.item ? slot.item->Name() : std::string();
    if (slot.item && slot.item->Stack() > 1) name += " x" + std::to_string(slot.item->Stack());
    art::text(ui_.get(), "nameTf", name);
    art::text(ui_.get(), "priceTf", std::to_string(slot.sellMoney));
    if (slot_) slot_->setItemVo(slot.item);
    updateState(slot.buyed);
}

void RandomShopTile::updateState(bool bought) {
    vo_.buyed = bought;
    if (!ui_) return;
    if (buyBtn_) {
        buyBtn_->setEnabled(!bought);
        buyBtn_->changeDisplayToDark(bought);
    }
    if (auto mark = ui_->getChildByName("soldOut_mc")) mark->setVisible(bought);
}

void RandomShopTile::dispose() {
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

RandomShopPanel::RandomShopPanel(std::shared_ptr<platform::DisplayObjectContainer> a, RandomShopActions actions)
    : GameLogic::PopupView(std::move(a), true), actions_(std::move(actions)) {
    for (int i = 0; i < COUNT_NUM; ++i) {
        auto art =
            panel_ ? panel_->getChild<platform::DisplayObjectContainer>("shoptile_" + std::to_string(i)) : nullptr;
        tiles_[static_cast<std::size_t>(i)] = std::make_unique<RandomShopTile>(art, actions_.buy);
    }
    if (auto skin = panel_ ? panel_->getChild<platform::DisplayObjectContainer>("refreshShopBtn") : nullptr) {
        refreshBtn_ = std::make_shared<zek::TouchButton>(skin, nullptr, false);
        refreshBtn_->addEventListener(platform::MouseEvent::CLICK, [this, alive = alive_.watch()](platform::Event&) {
            if (!alive.expired()) onRefresh();
        });
    }
}

RandomShopPanel::~RandomShopPanel() { dispose(); }

bool RandomShopPanel::showing() const { return panel_ && panel_->parent() && panel_->visible(); }

void RandomShopPanel::showOn(platform::DisplayObjectContainer& parent) {
    confirmDue_ = true;
    setParent(parent, {}, false);
}

void RandomShopPanel::writeSoul() {
    art::text(panel_.get(), "soulTf", std::to_string(actions_.soul ? actions_.soul() : 0));
}

void RandomShopPanel::updateData(const shareDataModule::ReturnRandomShopResPtl& msg) {
    writeSoul();
    refreshCounttTime(msg.leftTime);
    for (std::size_t i = 0; i < tiles_.size() && i < msg.items.size(); ++i) tiles_[i]->setVo(msg.items[i]);
}

void RandomShopPanel::soldOutItem(int pos) {
    writeSoul();
    if (pos < 0 || pos >= COUNT_NUM) return;
    tiles_[static_cast<std::size_t>(pos)]->updateState(true);
}

void RandomShopPanel::refreshCounttTime(std::int64_t seconds) {
    art::text(panel_.get(), "timeTf", GameLogic::TimeUtils::SecToHSC(seconds < 0 ? 0 : seconds));
}

void RandomShopPanel::onRefresh() {
    if (!confirmDue_) {
        if (actions_.refresh) actions_.refresh();
        return;
    }
    GameLogic::mathext::openMessageBox(REFRESH_CONFIRM, std::nullopt, true, [this, alive = alive_.watch()](int) {
        if (alive.expired()) return;
        confirmDue_ = false;
        if (actions_.refresh) actions_.refresh();
    });
}

void RandomShopPanel::dispose() {
    alive_.revoke();
    for (auto& t : tiles_)
        if (t) t->dispose();
    if (refreshBtn_) refreshBtn_->destroy();
    refreshBtn_.reset();
    release();
}

}  // namespace clawCard
