/*
 * Carries an item out of a panel's slot by press, move and release. A press on a filled slot
 * starts the drag, each move draws the icon and shows the drop area, and the release decides
 * whether the item stays or leaves. The drop area is an unseen rectangle whose visible flag
 * switches it on and off. destroy drops the label for good, so the handlers test for it before
 * each use.
 */
#include "client/GameLogic/ui/smithy/SmithyBasicWindow.h"

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "client/GameLogic/utils/rolebag/ItemLabel.h"
#include "client/basic/Module.h"
#include "platform/display/Graphics.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace GameLogic {

SmithyBasicWindow::SmithyBasicWindow(std::shared_ptr<platform::DisplayObjectContainer> art)
    : ui_(art ? std::move(art) : std::make_shared<platform::Sprite>()),
      dragArea_(std::make_shared<platform::Sprite>()) {
    // Art without an "equip_slot" child gets an empty sprite of that name, so the label has a
    // container to sit on either way.
    auto slot = ui_->getChild<platform::DisplayObjectContainer>("equip_slot");
    if (!slot) {
        slot = std::make_shared<platform::Sprite>();
        slot->setName("equip_slot");
        ui_->addChild(slot);
    }
    equipLabel_ = std::make_unique<ItemLabel>(slot, 1);
}

SmithyBasicWindow::~SmithyBasicWindow() { stopFollowing(); }

void SmithyBasicWindow::addMask() {
    auto slot = equipLabel_ ? equipLabel_->labelContainer() : nullptr;
    auto* parent = ui_->parent();
    if (!slot || !parent) return;
    // The slot must already hang in its final place: the rectangle is worked out once from its
    // position and size and does not follow later moves.
    const auto origin = slot->localToGlobal({0, 0});
    dragArea_->graphics().clear();
    dragArea_->graphics().beginFill(0x000000, 1);
    dragArea_->graphics().drawRect(origin.x - 130, origin.y - 30, slot->width() + 60, slot->height() + 60);
    dragArea_->graphics().endFill();
    dragArea_->setName("dragArea");
    parent->addChild(dragArea_);
    // Alpha 0 keeps the rectangle unseen even while it is switched on.
    dragArea_->setAlpha(0);
    dragArea_->setVisible(false);
}

void SmithyBasicWindow::reset() {
    if (equipLabel_) equipLabel_->reset();
    if (dragArea_) dragArea_->setVisible(false);
}

bool SmithyBasicWindow::visible() const { return ui_ && ui_->visible(); }
void SmithyBasicWindow::setVisible(bool v) {
    if (ui_) ui_->setVisible(v);
}
void SmithyBasicWindow::showDragArea(bool on) {
    if (dragArea_) dragArea_->setVisible(on);
}

void SmithyBasicWindow::registerListener() {
    // A non-zero downId_ means the slot is listened to already; a second listener would overwrite
    // the id of the first, which could then no longer be removed.
    if (!equipLabel_ || downId_) return;
    downId_ = equipLabel_->labelContainer()->addEventListener(platform::MouseEvent::MOUSE_DOWN,
                                                              [this](platform::Event&) { onDown(); });
}

void SmithyBasicWindow::removeListener() {
    if (equipLabel_ && downId_) equipLabel_->labelContainer()->removeEventListener(downId_);
    downId_ = 0;
    stopFollowing();
}

void SmithyBasicWindow::onDown() {
    if (!equipLabel_ || !equipLabel_->item()) return;
    auto* stage = ui_->stage();
    if (!stage) return;
    const auto origin = equipLabel_->labelContainer()->localToGlobal({0, 0});
    drag_.start(
        *stage, origin.x, origin.y, [this] { onMove(); }, [this] { onUp(); });
    // The square is on the stage from the press, its icon from the first move.
    drag_.move();
}

void SmithyBasicWindow::onMove() {
    if (!drag_.stage() || !equipLabel_ || !equipLabel_->item()) return;
    IconServices::icon(equipLabel_->item()->Icon(), drag_.follower());
    showDragArea(true);
    drag_.move();
}

void SmithyBasicWindow::stopFollowing() {
    drag_.stop();
    drag_.forget();
}

void SmithyBasicWindow::onUp() {
    // Stage and pointer are read before stopFollowing, which makes the drag forget its state.
    auto* stage = drag_.stage();
    const double x = stage ? stage->pointerX() : 0, y = stage ? stage->pointerY() : 0;
    stopFollowing();
    if (!stage || !equipLabel_) return;
    // The object under the pointer: the drop area (while shown) or the slot
    // keep the item where it is.
    if (!pointOn(dragArea_.get(), stage, x, y) && !pointOn(equipLabel_->labelContainer().get(), stage, x, y)) {
        // The slot is emptied before the notification, so receivers find the label without its
        // item. The reset comes last and is virtual, so it also runs a derived panel's own
        // clearing.
        equipLabel_->setItemVo(nullptr);
        utils::Module::SendNotification(EVENT_DRAG_REMOVE, equipLabel_.get());
        reset();
    }
    showDragArea(false);
}

void SmithyBasicWindow::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    // Must come before the label is dropped, because the listener is removed through the label's
    // container.
    removeListener();
    if (equipLabel_) equipLabel_->relase();
    equipLabel_.reset();
    if (dragArea_) {
        dragArea_->graphics().clear();
        if (dragArea_->parent()) dragArea_->parent()->removeChild(*dragArea_);
    }
}

}  // namespace GameLogic
