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
      dragArea_(std::make_shared<platform::Sprite>()),
      followSp_(std::make_shared<platform::Sprite>()) {
    auto slot = ui_->getChild<platform::DisplayObjectContainer>("equip_slot");
    if (!slot) {
        slot = std::make_shared<platform::Sprite>();
        slot->setName("equip_slot");
        ui_->addChild(slot);
    }
    equipLabel_ = std::make_unique<ItemLabel>(slot, 1);
    followSp_->setMouseEnabled(false);
    followSp_->setMouseChildren(false);
}

SmithyBasicWindow::~SmithyBasicWindow() { stopFollowing(); }

void SmithyBasicWindow::addMask() {
    auto slot = equipLabel_ ? equipLabel_->labelContainer() : nullptr;
    auto* parent = ui_->parent();
    if (!slot || !parent) return;
    const auto origin = slot->localToGlobal({0, 0});
    dragArea_->graphics().clear();
    dragArea_->graphics().beginFill(0x000000, 1);
    dragArea_->graphics().drawRect(origin.x - 130, origin.y - 30, slot->width() + 60, slot->height() + 60);
    dragArea_->graphics().endFill();
    dragArea_->setName("dragArea");
    parent->addChild(dragArea_);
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
    stopFollowing();
    dragStage_ = stage;
    moveId_ = stage->addEventListener(platform::MouseEvent::MOUSE_MOVE, [this](platform::Event&) { onMove(); });
    upId_ = stage->addEventListener(platform::MouseEvent::MOUSE_UP, [this](platform::Event&) { onUp(); });
    const auto origin = equipLabel_->labelContainer()->localToGlobal({0, 0});
    offsetX_ = stage->pointerX() - origin.x;
    offsetY_ = stage->pointerY() - origin.y;
    stage->addChild(followSp_);
    followSp_->setPosition(stage->pointerX() - offsetX_, stage->pointerY() - offsetY_);
}

void SmithyBasicWindow::onMove() {
    if (!dragStage_ || !followSp_->parent() || !equipLabel_ || !equipLabel_->item()) return;
    IconServices::icon(equipLabel_->item()->Icon(), *followSp_);
    showDragArea(true);
    followSp_->setPosition(dragStage_->pointerX() - offsetX_, dragStage_->pointerY() - offsetY_);
}

void SmithyBasicWindow::stopFollowing() {
    if (dragStage_) {
        if (moveId_) dragStage_->removeEventListener(moveId_);
        if (upId_) dragStage_->removeEventListener(upId_);
    }
    moveId_ = upId_ = 0;
    dragStage_ = nullptr;
    if (followSp_ && followSp_->parent()) {
        IconServices::clear(*followSp_);
        followSp_->parent()->removeChild(*followSp_);
    }
}

void SmithyBasicWindow::onUp() {
    auto* stage = dragStage_;
    const double x = stage ? stage->pointerX() : 0, y = stage ? stage->pointerY() : 0;
    stopFollowing();
    if (!stage || !equipLabel_) return;
    // The object under the pointer: the drop area (while shown) or the slot
    // keep the item where it is.
    auto inside = [stage, x, y](const std::shared_ptr<platform::DisplayObject>& o) {
        if (!o || !o->visible() || !o->stage()) return false;
        const auto r = o->getBounds(stage);
        return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
    };
    if (!inside(dragArea_) && !inside(equipLabel_->labelContainer())) {
        equipLabel_->setItemVo(nullptr);
        utils::Module::SendNotification(EVENT_DRAG_REMOVE, equipLabel_.get());
        reset();
    }
    showDragArea(false);
}

void SmithyBasicWindow::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    removeListener();
    if (equipLabel_) equipLabel_->relase();
    equipLabel_.reset();
    if (dragArea_) {
        dragArea_->graphics().clear();
        if (dragArea_->parent()) dragArea_->parent()->removeChild(*dragArea_);
    }
}

}  // namespace GameLogic
