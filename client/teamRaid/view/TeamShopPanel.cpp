/*
 * Shows goods records in shop slots and passes buy and tip clicks to the owner's callbacks. The
 * panel makes a tile for each slot the art contains and hands the list out by index; the tile
 * keeps a copy of its record, which its click handlers read later. A purchase goes out with the
 * record's pos, and soldOutItem finds the tile again by that same pos. The score is asked for anew
 * on every update and not stored.
 */
#include "client/teamRaid/view/TeamShopPanel.h"

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/utils/rolebag/CardSlot.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"

namespace teamRaid {

namespace art = GameLogic::art;

TeamShopTile::TeamShopTile(std::shared_ptr<platform::DisplayObjectContainer> ui, Actions actions)
    : ui_(std::move(ui)), actions_(std::move(actions)) {
    const auto* a = ui_.get();
    art::setText(art::field(a, "nameTf"), "");
    art::setText(art::field(a, "priceTf"), "");
    for (const char* f : {"nameTf", "priceTf"})
        if (auto tf = art::field(a, f)) tf->setMouseEnabled(false);
    art::show(art::box(a, "soldOut_mc"), false);
    buy_ = buttons_.add(a, "buyBtn", [this] {
        // A slot that never received goods sells nothing; the server decides the rest.
        if (!vo_ || !buy_ || !buy_->enabled()) return;
        utils::LoadingBar::show();
        if (actions_.buy) actions_.buy(vo_->pos);
    });
    iconBox_ = art::box(a, "shopIcon_mc");
    if (iconBox_) {
        icon_ = std::make_unique<GameLogic::CardSlot>(iconBox_, 1);
        // The listener captures this while the box is shared with the art, so destroy has to
        // remove it by the id kept here.
        iconClick_ = iconBox_->addEventListener(GameLogic::CardSlot::CLICK, [this](platform::Event&) {
            if (vo_ && vo_->item && actions_.tip) actions_.tip(vo_->item);
        });
    }
}

TeamShopTile::~TeamShopTile() { destroy(); }

void TeamShopTile::setVo(const shareDataModule::RandomShopItem& goods) {
    vo_ = goods;
    updateState(goods.buyed);
    const auto* a = ui_.get();
    const std::string name = goods.item ? goods.item->Name() : std::string();
    const int stack = goods.item ? goods.item->Stack() : 0;
    // The stack size is shown only above 1: a stack of 5 adds " x5" to the name, while 1 leaves
    // the bare name.
    art::setText(art::field(a, "nameTf"), stack > 1 ? name + " x" + std::to_string(stack) : name);
    art::setText(art::field(a, "priceTf"), std::to_string(goods.sellMoney));
    if (icon_) {
        if (goods.item)
            icon_->setItemVo(goods.item, goods.item->Name());
        else
            icon_->reset();
    }
}

void TeamShopTile::updateState(bool bought) {
    if (buy_) buy_->setEnabled(!bought);
    art::show(art::box(ui_.get(), "soldOut_mc"), bought);
}

// The stored copy is changed as well as the art, so vo() agrees with what the slot shows.
void TeamShopTile::markBought() {
    if (vo_) vo_->buyed = true;
    updateState(true);
}

void TeamShopTile::destroy() {
    buttons_.clear();
    buy_.reset();
    if (iconBox_ && iconClick_) iconBox_->removeEventListener(iconClick_);
    iconClick_ = 0;
    iconBox_.reset();
    if (icon_) {
        icon_->destroy();
        icon_.reset();
    }
}

TeamShopPanel::TeamShopPanel(std::shared_ptr<platform::DisplayObjectContainer> ui, Actions actions)
    : GameLogic::PopupView(std::move(ui)), actions_(std::move(actions)) {
    const auto* a = panel_.get();
    if (!a) return;
    art::show(art::box(a, "refreshShopBtn"), false);
    art::show(art::field(a, "timeTf"), false);
    for (int i = 0; i < COUNT_NUM; ++i)
        if (auto s = art::box(a, "shoptile_" + std::to_string(i)))
            tiles_[static_cast<std::size_t>(i)] = std::make_unique<TeamShopTile>(s, actions_.tile);
    updateTDScore();
}

TeamShopPanel::~TeamShopPanel() { release(); }

void TeamShopPanel::updateData(const std::vector<shareDataModule::RandomShopItem>& goods) {
    updateTDScore();
    for (std::size_t i = 0; i < tiles_.size() && i < goods.size(); ++i)
        if (tiles_[i]) tiles_[i]->setVo(goods[i]);
}

void TeamShopPanel::updateTDScore() {
    art::setText(art::field(panel_.get(), "soulTf"), std::to_string(actions_.score ? actions_.score() : 0));
}

void TeamShopPanel::soldOutItem(std::int32_t pos) {
    updateTDScore();
    // Matched on the record's pos, not on the tile's index, since the two need not be equal; a
    // tile that never got goods is skipped.
    for (auto& t : tiles_)
        if (t && t->vo() && t->vo()->pos == pos) t->markBought();
}

void TeamShopPanel::release() {
    // After an explicit release the destructor comes here again and finds the tiles already null.
    for (auto& t : tiles_) t.reset();
    GameLogic::PopupView::release();
}

}  // namespace teamRaid
