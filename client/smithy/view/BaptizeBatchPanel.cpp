/*
 * Runs the batch-refine popup for one equipment: it asks for a batch of rolls, shows them as rows
 * of cells, lets the player tick one row and saves it. Control goes from setItem through onBatch
 * and startBatch to updateData with the rolls, then through pick and save to onSavedRecived and
 * onChangeProperty. The locks live in the proxy under the equipment's guid, and the lock boxes,
 * the gold price and the request all read them there. The flags hasBaptize_, hasSaved_,
 * curSelectUnSaved_ and onItemSelected_ decide when a confirmation box comes before an action.
 */
#include "client/smithy/view/BaptizeBatchPanel.h"

#include "client/GameLogic/Item/EquipItem.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/protocols/smithy/SmithyRequests.h"
#include "client/GameLogic/ui/compent/TabList.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/basic/Module.h"
#include "client/smithy/SmithyProxy.h"
#include "client/smithy/view/BaptizeBatchItem.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/ItemCfg.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace smithy {

using GameLogic::mathext;
using utils::Module;

// Without art an empty sprite stands in, so panel_ can be dereferenced and the child lookups below
// simply find nothing. The lock and pick boxes and the cells are made in either case, which is why
// later loops use them without a null test.
BaptizeBatchPanel::BaptizeBatchPanel(std::shared_ptr<platform::DisplayObjectContainer> art, SmithyProxy& proxy,
                                     std::function<void()> onClose)
    : GameLogic::PopupView(art ? std::move(art) : std::make_shared<platform::Sprite>()),
      proxy_(proxy),
      onClose_(std::move(onClose)) {
    auto& a = *panel_;
    for (int i = 0; i < PROPERTY_COUNT; ++i) {
        const auto k = static_cast<std::size_t>(i);
        auto row = a.getChild<platform::DisplayObjectContainer>("item" + std::to_string(i));
        current_[k] = std::make_unique<BaptizeBatchItem>(row);
        locks_[k] =
            std::make_unique<GameLogic::CheckBox>(row ? row->getChild<platform::MovieClip>("check_box") : nullptr);
        locks_[k]->setVisible(false);
        locks_[k]->setClickCallFunc([this, i](GameLogic::CheckBox&) { onLockClick(i); });
    }
    for (int r = 0; r < BATCH_MAX; ++r) {
        // The cells lie row after row in one flat array: roll 2, column 1 is at 2 * PROPERTY_COUNT
        // + 1.
        for (int c = 0; c < PROPERTY_COUNT; ++c)
            cells_[static_cast<std::size_t>(r * PROPERTY_COUNT + c)] = std::make_unique<BaptizeBatchItem>(
                a.getChild<platform::DisplayObjectContainer>("item_" + std::to_string(r) + "_" + std::to_string(c)));
        auto& box = picks_[static_cast<std::size_t>(r)];
        box = std::make_unique<GameLogic::CheckBox>(a.getChild<platform::MovieClip>("check" + std::to_string(r)));
        box->setVisible(false);
        box->setClickCallFunc([this, r](GameLogic::CheckBox&) { onPickClick(r); });
    }
    auto slot = a.getChild<platform::DisplayObjectContainer>("equip_slot");
    if (!slot) slot = std::make_shared<platform::Sprite>();
    slot_ = std::make_unique<GameLogic::ItemLabel>(slot, 1);
    stoneTf_ = a.getChild<platform::TextField>("stoneTf");
    goldTf_ = a.getChild<platform::TextField>("goldTf");
    if (auto b = a.getChild<platform::DisplayObjectContainer>("batchBtn")) {
        batchBtn_ = std::make_shared<zek::TouchButton>(b);
        batchId_ = batchBtn_->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) { onBatch(); });
    }
    if (auto b = a.getChild<platform::DisplayObjectContainer>("saveBtn")) {
        saveBtn_ = std::make_shared<zek::TouchButton>(b);
        saveId_ = saveBtn_->addEventListener(platform::MouseEvent::CLICK, [this](platform::Event&) { onSave(); });
        saveBtn_->setEnabled(false);
    }
}

BaptizeBatchPanel::~BaptizeBatchPanel() { BaptizeBatchPanel::release(); }

void BaptizeBatchPanel::showPanel(std::function<void()> aniFinish, bool) {
    GameLogic::PopupView::showPanel(std::move(aniFinish), false);  // never scales in
}

// `changed` matters only during showEquip, where true keeps the rolls and the save button as they
// are. It is cleared right after, so that it cannot affect a later call. The pick boxes are hidden
// and unticked in both cases.
void BaptizeBatchPanel::setItem(const std::shared_ptr<GameLogic::EquipItem>& equip, bool changed) {
    equip_ = equip;
    hasChanged_ = changed;
    showEquip();
    hasChanged_ = false;
    setPicksShown(false, true);
    refreshLocks(true);
}

// Draws the equipment, the prices and its current properties. It also clears hasBaptize_, so
// closing afterwards does not ask about unsaved rolls.
void BaptizeBatchPanel::showEquip() {
    hasBaptize_ = false;
    if (slot_) slot_->setItemVo(equip_);
    const std::size_t n = equip_ ? equip_->randCount() : 0;
    auto cfg = equip_ ? utils::ConfigResManager::instance().getItemCfgById(equip_->ItemID()) : nullptr;
    // The cost table is indexed by the number of properties less one: an item with 3 properties
    // costs costBaptizes[2] for one roll. The test n >= 1 also keeps the unsigned n - 1 from
    // wrapping around. If the cost is unknown, the batch button is disabled.
    bool costKnown = cfg && n >= 1 && n <= cfg->costBaptizes.size();
    if (costKnown) {
        stoneCost_ = cfg->costBaptizes[n - 1];
    } else if (equip_) {
        platform::logWarning("forge: no refine stone cost for item " + std::to_string(equip_->ItemID()) + " with " +
                             std::to_string(n) + " properties; the batch is off");
    }
    if (batchBtn_) batchBtn_->setEnabled(costKnown);
    if (stoneTf_) stoneTf_->setText(std::to_string(stoneCost_ * BATCH_MAX));
    if (goldTf_) goldTf_->setText(std::to_string(batchGold()));
    // Without equipment n is 0, so randprops is not dereferenced and every current cell is
    // emptied.
    for (std::size_t i = 0; i < current_.size(); ++i)
        current_[i]->updateData(i < n ? &(*equip_->randprops)[i] : nullptr, equip_.get());
    // hasSaved_ is set by onSavedRecived, which has already emptied the cells itself.
    if (!hasChanged_ && !hasSaved_) {
        emptyRolls();
        if (saveBtn_) saveBtn_->setEnabled(false);
    }
    onItemSelected_ = false;
    utils::LoadingBar::hide();
}

void BaptizeBatchPanel::emptyRolls() {
    for (auto& c : cells_) c->updateData(nullptr, nullptr);
}

// Hiding the boxes also unticks them, while showing them leaves the ticks to the caller.
void BaptizeBatchPanel::setPicksShown(bool shown, bool enabled) {
    for (auto& p : picks_) {
        if (!shown) p->setIsSelected(false);
        p->setVisible(shown);
        p->setEnable(enabled);
    }
}

// Sets the boxes from the proxy's record, not from their last ticks. With 2 properties, boxes 0
// and 1 are visible and the rest hidden; without a record all are unticked.
void BaptizeBatchPanel::refreshLocks(bool enabled) {
    const std::size_t n = equip_ ? equip_->randCount() : 0;
    const SmithyProxy::Locks* record = equip_ ? proxy_.findLocks(equip_->Guid()) : nullptr;
    for (std::size_t i = 0; i < locks_.size(); ++i) {
        locks_[i]->setVisible(n > i);
        locks_[i]->setIsSelected(record && (*record)[i]);
        locks_[i]->setEnable(enabled);
    }
}

// Each lock is paid once for every roll of the batch: 2 locks cost 2 * BATCH_MAX * GOLD_FOR_ALOCK.
// Without locks the price is 0, and onBatch then skips the payment box.
int BaptizeBatchPanel::batchGold() const {
    const SmithyProxy::Locks* record = equip_ ? proxy_.findLocks(equip_->Guid()) : nullptr;
    int locked = 0;
    for (int i = 0; record && i < PROPERTY_COUNT; ++i)
        if ((*record)[static_cast<std::size_t>(i)]) ++locked;
    return locked * BATCH_MAX * GOLD_FOR_ALOCK;
}

// The gold text is rewritten at once because the price depends on the record just changed.
void BaptizeBatchPanel::recordLock(int index, bool on) {
    if (!equip_) return;
    proxy_.locksOf(equip_->Guid())[static_cast<std::size_t>(index)] = on;
    if (goldTf_) goldTf_->setText(std::to_string(batchGold()));
}

void BaptizeBatchPanel::setLock(int index, bool on) {
    // Releasing a lock, or setting one while no pick waits to be saved, needs no question. A
    // pending pick matters because pick has put the roll's properties into the current cells, and
    // startBatch takes the locked types from those cells.
    if (hasSaved_ || !on || !curSelectUnSaved_) {
        recordLock(index, on);
        return;
    }
    // Recording the lock saves the pick: ask first.
    mathext::openMessageBox(3005, std::nullopt, true, [this, index](int) {
        recordLock(index, true);
        save();
    });
}

// The count includes the box just clicked, whose tick has already changed. With 3 properties a
// second tick gives 2 < 3 and is recorded; a third gives 3 and is taken back, leaving the record
// untouched.
void BaptizeBatchPanel::onLockClick(int index) {
    if (!equip_) return;
    const auto& box = locks_[static_cast<std::size_t>(index)];
    const int n = static_cast<int>(equip_->randCount());
    int ticked = 0;
    for (const auto& l : locks_)
        if (l->isSelected()) ++ticked;
    if (ticked < n) {
        setLock(index, box->isSelected());
    } else {
        // At least one property always stays unlocked.
        box->setIsSelected(false);
    }
}

void BaptizeBatchPanel::onBatch() {
    if (!equip_) return;
    const int gold = batchGold();
    auto player = utils::CommonUtils::GetPlayer();
    // A missing player or base record counts as no gold, which still allows a batch without locks.
    const int have = player && player->baseInfo ? player->baseInfo->gold : 0;
    if (have < gold) {
        mathext::openMessageBox(2702, mathext::BoxParams{std::to_string(gold)}, true, [](int) {
            Module::OpenModule(utils::ModuleDefined::MallModule, com::makeRecord({{"page", 0}}));
            Module::CloseModule(utils::ModuleDefined::SmithyModule);
        });
        return;
    }
    if (gold > 0) {
        mathext::openMessageBox(2712, mathext::BoxParams{gold}, true, [this](int) { startBatch(); });
        return;
    }
    startBatch();
}

// Sends the types of the locked properties, not their positions: locks on positions 0 and 2 with
// types 5, 7 and 9 give the codes 5 and 9. The equipment is tested again here because this may run
// from the answer to the payment box, after onBatch has returned.
void BaptizeBatchPanel::startBatch() {
    if (!equip_) return;
    std::vector<std::int32_t> codes;
    const SmithyProxy::Locks* record = proxy_.findLocks(equip_->Guid());
    const std::size_t n = equip_->randCount();
    for (std::size_t i = 0; record && i < n && i < current_.size(); ++i)
        if ((*record)[i] && current_[i]->data()) codes.push_back(current_[i]->data()->type);
    Module::SendNotification(SmithyProxy::PROTOCOL_BATCHBAPTIZE_REQ,
                             com::makeRecord({{"guid", equip_->Guid()}, {"items", codes}, {"isAutoBuy", false}}));
}

// Takes over a new batch. The controls are disabled while the rows are refilled and enabled again
// at the end; from here until a save, close asks before leaving.
void BaptizeBatchPanel::updateData(const std::vector<GameLogic::smithy::BaptizeItemProps>& rolls) {
    hasBaptize_ = true;
    setPicksShown(false, false);
    utils::LoadingBar::hide();
    refreshLocks(false);
    if (batchBtn_) batchBtn_->setEnabled(false);
    if (saveBtn_) saveBtn_->setEnabled(false);
    // Rolls beyond BATCH_MAX are dropped, as there are no cells or pick boxes for them.
    curDatas_.assign(rolls.begin(),
                     rolls.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(rolls.size(), BATCH_MAX)));
    // The row chosen in the previous batch stays chosen if it still exists: index 4 with only 3
    // rolls falls back to 0. This must come after curDatas_ is filled, since pick checks its index
    // against that list.
    if (curSelectIndex_ >= static_cast<int>(curDatas_.size())) curSelectIndex_ = 0;
    if (!curDatas_.empty()) {
        picks_[static_cast<std::size_t>(curSelectIndex_)]->setIsSelected(true);
        pick(curSelectIndex_);
    }
    // Emptying all rows first clears those that a shorter batch does not fill.
    emptyRolls();
    hasSaved_ = false;
    for (std::size_t r = 0; r < curDatas_.size(); ++r)
        for (std::size_t c = 0; c < PROPERTY_COUNT; ++c)
            cell(static_cast<int>(r), static_cast<int>(c))
                .updateData(c < curDatas_[r].props.size() ? &curDatas_[r].props[c] : nullptr, equip_.get());
    refreshLocks(true);
    setPicksShown(true, true);
    for (std::size_t r = 0; r < picks_.size(); ++r) picks_[r]->setIsSelected(static_cast<int>(r) == curSelectIndex_);
    if (batchBtn_) batchBtn_->setEnabled(true);
    if (saveBtn_) saveBtn_->setEnabled(!curDatas_.empty());
}

// Makes one roll the choice: it unticks the other rows, reports the row counted from 0, and
// previews the roll's properties in the current cells. The tick of the chosen row itself is left
// to the caller. Setting curSelectUnSaved_ makes setLock ask before it records a new lock.
void BaptizeBatchPanel::pick(int roll) {
    if (!equip_ || roll < 0 || roll >= static_cast<int>(curDatas_.size())) return;
    curSelectIndex_ = roll;
    for (std::size_t r = 0; r < picks_.size(); ++r)
        if (static_cast<int>(r) != roll) picks_[r]->setIsSelected(false);
    Module::SendNotification(SmithyProxy::PROTOCOL_BATCHBAPTIZE_SELECT_REQ,
                             com::makeRecord({{"guid", equip_->Guid()}, {"pos", roll}}));
    const auto& props = curDatas_[static_cast<std::size_t>(roll)].props;
    for (std::size_t i = 0; i < equip_->randCount() && i < current_.size(); ++i)
        current_[i]->updateData(i < props.size() ? &props[i] : nullptr, equip_.get());
    curSelectUnSaved_ = true;
}

void BaptizeBatchPanel::onPickClick(int roll) {
    const auto& box = picks_[static_cast<std::size_t>(roll)];
    bool any = false;
    // No tick left means the click has just cleared the chosen row.
    for (const auto& p : picks_) any = any || p->isSelected();
    if (!any) {
        box->setIsSelected(true);  // a pick cannot be cleared
        return;
    }
    pick(roll);
    // Set here and not in pick, because updateData also calls pick without a click by the player.
    // onSave uses the difference to decide whether to ask.
    onItemSelected_ = true;
}

void BaptizeBatchPanel::onSave() {
    if (onItemSelected_) {
        save();
        return;
    }
    mathext::openMessageBox(2714, std::nullopt, true, [this](int) { save(); });
}

// The request carries just the guid; the row was already named by the selection notice that pick
// sent. Within this class the loading bar is hidden again by showEquip, updateData or
// clearSelection.
void BaptizeBatchPanel::save() {
    if (!equip_) return;
    GameLogic::smithy::RequestBatchBaptizeSaveCntPtl request(equip_->Guid());
    GameLogic::SocketConnection::sendBin(request);
    utils::LoadingBar::show();
}

// With the save recorded, close no longer asks and setLock records new locks directly.
void BaptizeBatchPanel::onSavedRecived() {
    hasSaved_ = true;
    curSelectUnSaved_ = false;
    emptyRolls();
    setPicksShown(false, true);
}

// hasChanged_ makes showEquip leave the rolls and the save button alone, so the button is disabled
// here first.
void BaptizeBatchPanel::onChangeProperty(const std::shared_ptr<GameLogic::EquipItem>& equip) {
    if (saveBtn_) saveBtn_->setEnabled(false);
    hasBaptize_ = false;
    onItemSelected_ = false;
    equip_ = equip;
    hasChanged_ = true;
    showEquip();
    hasChanged_ = false;
    setPicksShown(false, true);
    refreshLocks(true);
}

// Only the ticks go; the rolls and curSelectIndex_ stay.
void BaptizeBatchPanel::clearSelection() {
    for (auto& p : picks_) p->setIsSelected(false);
    utils::LoadingBar::hide();
}

void BaptizeBatchPanel::onClickClose(platform::Event&) { close(); }

void BaptizeBatchPanel::close() {
    // The lambda is shared by the direct close and the confirmed one, and is copied into the box's
    // callback because it is local to this call. Resetting the index lets the next batch start
    // from the first row.
    auto finish = [this] {
        setVisible(false);
        curSelectIndex_ = 0;
        if (onClose_) {
            // Calling a copy keeps the function alive while it runs, even if it leads to release,
            // which clears onClose_.
            auto fn = onClose_;
            fn();
        }
        remove();
    };
    if (hasBaptize_ && !hasSaved_) {
        mathext::openMessageBox(3004, std::nullopt, true, [finish](int) { finish(); });
        return;
    }
    finish();
}

// The listeners capture this object, so they are removed before their buttons are destroyed. The
// cells give up their art but stay allocated, so currentText and cellText still return the last
// text.
void BaptizeBatchPanel::release() {
    if (!panel_) return;
    if (batchBtn_) {
        if (batchId_) batchBtn_->removeEventListener(batchId_);
        batchBtn_->destroy();
        batchBtn_.reset();
    }
    if (saveBtn_) {
        if (saveId_) saveBtn_->removeEventListener(saveId_);
        saveBtn_->destroy();
        saveBtn_.reset();
    }
    for (auto& c : current_)
        if (c) c->release();
    for (auto& c : cells_)
        if (c) c->release();
    for (auto& l : locks_)
        if (l) l->release();
    for (auto& p : picks_)
        if (p) p->release();
    if (slot_) slot_->relase();
    onClose_ = nullptr;
    GameLogic::PopupView::release();
}

// `roll` must lie in 0..BATCH_MAX - 1. A box without a clip counts as hidden, although its tick
// can still be read through pickTicked.
bool BaptizeBatchPanel::pickVisible(int roll) const {
    const auto& p = picks_[static_cast<std::size_t>(roll)];
    return p && p->clip() && p->clip()->visible();
}
bool BaptizeBatchPanel::pickTicked(int roll) const {
    const auto& p = picks_[static_cast<std::size_t>(roll)];
    return p && p->isSelected();
}
bool BaptizeBatchPanel::lockVisible(int i) const {
    const auto& l = locks_[static_cast<std::size_t>(i)];
    return l && l->clip() && l->clip()->visible();
}
bool BaptizeBatchPanel::lockTicked(int i) const {
    const auto& l = locks_[static_cast<std::size_t>(i)];
    return l && l->isSelected();
}
std::string BaptizeBatchPanel::currentText(int i) const { return current_[static_cast<std::size_t>(i)]->text(); }
std::string BaptizeBatchPanel::cellText(int roll, int column) const { return cell(roll, column).text(); }
std::string BaptizeBatchPanel::goldText() const { return goldTf_ ? goldTf_->text() : std::string(); }
std::string BaptizeBatchPanel::stoneText() const { return stoneTf_ ? stoneTf_->text() : std::string(); }

}  // namespace smithy
