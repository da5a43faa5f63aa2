/*
 * Shows one mine slot at a time and turns button presses into calls on the MineDialogActions.
 * updateData stores the slot, the plunder count and the avatar kind, and picks which of the three
 * panels is visible; the press handlers later work from that stored state. Occupy and plunder both
 * pass through confirmed, which may put a box in between, while harvest goes straight out.
 */
#include "client/mine/view/MineDialog.h"

#include "client/GameLogic/utils/time/TimeUtils.h"
#include "client/utils/CommonUtils.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"

namespace mine {

namespace art = GameLogic::art;

MineDialog::MineDialog(std::shared_ptr<platform::DisplayObjectContainer> panel, std::function<MineViewer()> viewer,
                       MineDialogActions actions)
    : GameLogic::PopupView(std::move(panel)), viewer_(std::move(viewer)), actions_(std::move(actions)) {
    auto* p = ui().get();
    occupy_ = art::box(p, "occupy_mc");
    harvest_ = art::box(p, "harvest_mc");
    plunder_ = art::box(p, "plunder_mc");
    occupyBtn_ = buttons_.add(occupy_.get(), "occupyBtn", [this] { onOccupy(); });
    harvestBtn_ = buttons_.add(harvest_.get(), "harvestBtn", [this] {
        if (actions_.harvest) actions_.harvest();
    });
    plunderBtn_ = buttons_.add(plunder_.get(), "plunderBtn", [this] { onPlunder(); });
    // Clears the harvest texts, since updateData fills the coin and mineral texts only for the
    // player's own slot and the time comes from updateTime.
    for (const char* t : {"mineralTf", "coinTf", "timeTf"}) art::setText(art::field(harvest_.get(), t), "");
    art::show(occupy_, false);
    art::show(harvest_, false);
    art::show(plunder_, false);
}

// Revoking first makes a confirmation box that is still open do nothing when it is answered, as
// its callback leads back to this object.
MineDialog::~MineDialog() {
    alive_.revoke();
    buttons_.clear();
}

void MineDialog::release() {
    buttons_.clear();
    // updateData tests harvestBtn_ before use, so a late update after release skips the button.
    occupyBtn_ = harvestBtn_ = plunderBtn_ = nullptr;
    GameLogic::PopupView::release();
}

// A null vo is stored too, which turns later occupy and plunder presses into no-ops, but the texts
// and panels stay as they were.
void MineDialog::updateData(const MineVoPtr& vo, std::int32_t plunderTimes, int avatarKind) {
    vo_ = vo;
    plunderTimes_ = plunderTimes;
    avatarKind_ = avatarKind;
    if (!vo_) return;
    auto* p = ui().get();
    art::setText(art::field(p, "levelTf"), "Lv. " + std::to_string(vo_->level));
    // Widened to 64 bits before multiplying, because a large outputCoin times 60 would overflow 32
    // bits. An outputCoin of 50 shows 3000.
    art::setText(art::field(p, "outputTf"), std::to_string(static_cast<std::int64_t>(vo_->outputCoin) * 60));
    if (vo_->empty) {
        art::show(occupy_, true);
        art::show(harvest_, false);
        art::show(plunder_, false);
        art::setText(art::field(p, "nameTf"), utils::CommonUtils::GetUiTipsText(TEXT_EMPTY));
        return;
    }
    art::setText(art::field(p, "nameTf"), vo_->name);
    if (harvestBtn_) harvestBtn_->setEnabled(vo_->silver() > 0);
    // Ownership is decided by comparing the slot's guid with the viewer's role id; without a
    // viewer the slot counts as another player's and gets the plunder panel.
    const bool own = viewer_ && vo_->guid == viewer_().roleId;
    art::show(occupy_, false);
    art::show(harvest_, own);
    art::show(plunder_, !own);
    if (own) {
        art::setText(art::field(harvest_.get(), "coinTf"), std::to_string(vo_->silver()));
        art::setText(art::field(harvest_.get(), "mineralTf"), std::to_string(vo_->minerals()));
    }
}

// Ticks for a hidden dialog or for another slot are dropped, so one timer may report every slot
// here.
void MineDialog::updateTime(const MineVoPtr& vo, std::int32_t slotId, double seconds) {
    if (!visible() || !vo_ || vo_->id != slotId) return;
    vo_ = vo;
    art::setText(art::field(harvest_.get(), "timeTf"), GameLogic::TimeUtils::countDown2(seconds));
    // Runs the full update again so that silver, minerals and the harvest button follow the new
    // record. Passing the stored vo_ is fine, as assigning a shared pointer to itself changes
    // nothing.
    updateData(vo_, plunderTimes_, avatarKind_);
}

void MineDialog::confirmed(std::function<void()> then) {
    if (avatarKind_ == 0 || !actions_.confirm) {
        then();
        return;
    }
    // The box may answer after a mine state dropped this dialog.
    actions_.confirm(avatarKind_ == 1 ? BOX_PRIVATE : BOX_PUBLIC, [alive = alive_.watch(), then = std::move(then)] {
        if (!alive.expired()) then();
    });
}

void MineDialog::onOccupy() {
    if (actions_.guideNext) actions_.guideNext();
    if (!vo_) return;
    // The slot id is fixed at the press, so the box's OK occupies this slot even if the dialog
    // shows another by then.
    const std::int32_t slot = vo_->id;
    confirmed([this, slot] {
        if (actions_.occupy) actions_.occupy(slot);
    });
}

void MineDialog::onPlunder() {
    if (!vo_) return;
    confirmed([this] { plunderStep(); });
}

// May run long after the press, once the box is answered, so the slot and the remaining plunder
// times are tested here and not in onPlunder.
void MineDialog::plunderStep() {
    if (!vo_) return;
    if (plunderTimes_ > 0) {
        if (actions_.plunder) actions_.plunder(vo_->id);
    } else if (actions_.warn) {
        actions_.warn(WARNING_NO_PLUNDER);
    }
}

}  // namespace mine
