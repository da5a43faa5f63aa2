/*
 * Binds one ladder row to its art, fills it with a rung's threshold and rewards, and turns touches
 * into a claim request or an item tip. The constructor looks the parts up by name, and later code
 * tests them before use, so a row with a part missing still works with the rest. setVo() stores
 * the rung, after which setGetStats() picks the mark to show. Claiming only sends the request; the
 * marks stay as they are until setGetStats() runs again.
 */
#include "client/fullStars/view/ProgressBoxTile.h"

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/basic/Module.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/records/CommonAward.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/text/TextField.h"

namespace fullStars {

ProgressBoxTile::ProgressBoxTile(std::shared_ptr<platform::DisplayObjectContainer> row, int index)
    : row_(std::move(row)), index_(index) {
    if (!row_) return;
    starTf_ = row_->getChild<platform::TextField>("starTf");
    // The two marks do not change once drawn.
    uncomplete_ = row_->getChildByName("uncomplete_sp");
    got_ = row_->getChildByName("isGot_sp");
    for (const auto& mark : {uncomplete_, got_})
        if (mark) mark->setCacheAsBitmap(true);
    getBtnArt_ = row_->getChild<platform::DisplayObjectContainer>("getawardBtn");
    if (getBtnArt_) {
        getBtn_ = std::make_shared<zek::TouchButton>(getBtnArt_, nullptr, false);
        getBtn_->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) { claim(); });
    }
    // Label, listener id and count field share one index, so slot_2, its listener and nameTf_2 all
    // sit at 2. The id is kept because destroy() needs it to take the listener off, whose lambda
    // holds a bare this.
    for (int i = 0; i < SLOTS; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (auto slot = row_->getChild<platform::DisplayObjectContainer>("slot_" + std::to_string(i))) {
            slots_[k] = std::make_unique<GameLogic::ItemLabel>(slot, 1);
            slotListeners_[k] =
                slot->addEventListener(platform::MouseEvent::CLICK, [this, i](platform::Event&) { onSlot(i); });
        }
        nums_[k] = row_->getChild<platform::TextField>("nameTf_" + std::to_string(i));
    }
}

ProgressBoxTile::~ProgressBoxTile() { destroy(); }

void ProgressBoxTile::setVo(const GameLogic::StarPrize& prize) {
    vo_ = prize;
    if (starTf_) starTf_->setText(std::to_string(prize.star));
    // A rung without an award gives an empty list, which hides all the slots. Slots past the end
    // are cleared too, so a refill with fewer rewards leaves nothing of the old ones: with two
    // items, slots 0 and 1 show and 2 and 3 go blank.
    const auto items = prize.award ? prize.award->itemList() : std::vector<std::shared_ptr<GameLogic::Item>>{};
    for (int i = 0; i < SLOTS; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const bool has = k < items.size() && items[k];
        if (slots_[k]) {
            slots_[k]->setVisible(has);
            slots_[k]->setItemVo(has ? items[k] : nullptr, has ? items[k]->Name() : std::string(), false);
        }
        if (nums_[k]) {
            nums_[k]->setVisible(has);
            nums_[k]->setText(has ? "x" + std::to_string(items[k]->Stack()) : std::string());
        }
    }
}

// The three conditions exclude each other. For a threshold of 30, 25 stars show the unreached
// mark, 30 stars with state 1 show the button, and 30 stars with another state show the claimed
// mark.
void ProgressBoxTile::setGetStats(int myStar) {
    const bool reached = myStar >= vo_.star;
    const bool ready = reached && vo_.state == 1;
    if (getBtnArt_) getBtnArt_->setVisible(ready);
    if (got_) got_->setVisible(reached && !ready);
    if (uncomplete_) uncomplete_->setVisible(!reached);
}

// Reads the answer back from the button's visibility, so it counts only after setGetStats().
bool ProgressBoxTile::hasGetPrizeBtn() const { return getBtnArt_ && getBtnArt_->visible(); }

void ProgressBoxTile::claim() {
    GameLogic::ReqPickStarPrizeCntPtl request(vo_.star);
    GameLogic::SocketConnection::sendBin(request);
}

void ProgressBoxTile::onSlot(int i) {
    const auto& label = slots_[static_cast<std::size_t>(i)];
    if (!label || !label->item() || label->item()->ItemID() <= 0) return;  // currencies show no tip
    utils::Module::SendNotification(shareDataModule::ShareDataProxy::CONST_CLICK_BAGGRID,
                                    com::makeRecord({{"item", label->item()}, {"fromType", FROM_TYPE_EXCHANGERENKA}}));
}

// The listener is removed through the label's own container, so that has to happen before the
// label is released. Slots, button and row are emptied, which leaves a second call, such as the
// destructor's, nothing to do.
void ProgressBoxTile::destroy() {
    for (int i = 0; i < SLOTS; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (slots_[k]) {
            if (slotListeners_[k]) slots_[k]->labelContainer()->removeEventListener(slotListeners_[k]);
            slots_[k]->relase();
        }
        slots_[k].reset();
        slotListeners_[k] = 0;
        nums_[k].reset();
    }
    getBtn_.reset();
    getBtnArt_.reset();
    if (row_) {
        if (auto* parent = row_->parent()) parent->removeChild(*row_);
        row_.reset();
    }
}

}  // namespace fullStars
