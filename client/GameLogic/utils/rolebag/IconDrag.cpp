/*
 * Moves a square with an item's icon along with the pointer during a drag. start() registers the
 * two stage listeners and notes where in the cell the press fell, move() follows the pointer, and
 * stop() ends the drag. The square joins the stage only at the first move, so a plain click shows
 * nothing.
 */
#include "client/GameLogic/utils/rolebag/IconDrag.h"

#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "platform/display/Graphics.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"

namespace GameLogic {

bool pointOn(const platform::DisplayObject* o, const platform::Stage* stage, double x, double y) {
    if (!o || !o->visible() || !o->stage()) return false;
    const auto r = o->getBounds(stage);
    // The right and bottom edges are excluded, so a point on the border of two adjoining cells
    // hits only one: from x 0 with width 62, 61 is inside and 62 is not.
    return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
}

IconDrag::IconDrag() : follow_(std::make_shared<platform::Sprite>()) {
    follow_->setName("followSquare");
    follow_->graphics().beginFill(0x000000, 0);
    follow_->graphics().drawRect(0, 0, SIZE, SIZE);
    follow_->graphics().endFill();
    // The square lies under the pointer during the drag and would otherwise take the mouse events
    // meant for what is below it.
    follow_->setMouseEnabled(false);
    follow_->setMouseChildren(false);
}

void IconDrag::start(platform::Stage& stage, double originX, double originY, std::function<void()> onMove,
                     std::function<void()> onRelease) {
    stop();
    stage_ = &stage;
    shown_ = false;
    // Keeps the icon from jumping: a press at 130 on a cell at 100 gives 30, and a pointer later
    // at 200 puts the square at 170.
    offsetX_ = stage.pointerX() - originX;
    offsetY_ = stage.pointerY() - originY;
    moveId_ =
        stage.addEventListener(platform::MouseEvent::MOUSE_MOVE, [f = std::move(onMove)](platform::Event&) { f(); });
    upId_ =
        stage.addEventListener(platform::MouseEvent::MOUSE_UP, [f = std::move(onRelease)](platform::Event&) { f(); });
    follow_->setPosition(stage.pointerX() - offsetX_, stage.pointerY() - offsetY_);
}

bool IconDrag::move() {
    if (!stage_) return false;
    const bool first = !shown_;
    if (first) {
        shown_ = true;
        stage_->addChild(follow_);
    }
    follow_->setPosition(stage_->pointerX() - offsetX_, stage_->pointerY() - offsetY_);
    return first;
}

void IconDrag::unlisten() {
    if (stage_) {
        if (moveId_) stage_->removeEventListener(moveId_);
        if (upId_) stage_->removeEventListener(upId_);
    }
    // Zero stands for no listener, so a repeated call removes nothing.
    moveId_ = upId_ = 0;
}

void IconDrag::stop() {
    unlisten();
    IconServices::clear(*follow_);
    if (follow_->parent()) follow_->parent()->removeChild(*follow_);
}

}  // namespace GameLogic
