/*
 * Switches a button between its state objects as pointer events arrive. The listeners set in the
 * constructor update pressed_ and inside_ and call show, which picks an object through stateObject
 * and keeps it in shown_, the one child that displayChildren offers. The setters go through
 * replace, which keeps adoption and the shown object in step with the four slots.
 */
#include "platform/display/SimpleButton.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"

namespace platform {

SimpleButton::SimpleButton(std::shared_ptr<DisplayObject> upState, std::shared_ptr<DisplayObject> overState,
                           std::shared_ptr<DisplayObject> downState, std::shared_ptr<DisplayObject> hitTestState) {
    replace(up_, std::move(upState));
    replace(over_, std::move(overState));
    replace(down_, std::move(downState));
    replace(hit_, std::move(hitTestState));
    show(State::Up);
    // The button follows the pointer through its own events.
    addEventListener(MouseEvent::ROLL_OVER, [this](Event&) {
        inside_ = true;
        // pressed_ outlasts a roll out, so coming back with the pointer still down shows the down
        // state again.
        show(pressed_ ? State::Down : State::Over);
    });
    addEventListener(MouseEvent::ROLL_OUT, [this](Event&) {
        inside_ = false;
        show(State::Up);
    });
    addEventListener(MouseEvent::MOUSE_DOWN, [this](Event&) {
        pressed_ = true;
        show(State::Down);
    });
    addEventListener(MouseEvent::MOUSE_UP, [this](Event&) {
        pressed_ = false;
        show(inside_ ? State::Over : State::Up);
    });
    addEventListener(MouseEvent::RELEASE_OUTSIDE, [this](Event&) {
        pressed_ = false;
        show(State::Up);
    });
}

SimpleButton::~SimpleButton() {
    // An object held in several slots is released once, as long as releaseChild clears its parent.
    for (auto* slot : {&up_, &over_, &down_, &hit_})
        if (*slot && (*slot)->parentObject() == this) releaseChild(**slot);
}

void SimpleButton::replace(std::shared_ptr<DisplayObject>& slot, std::shared_ptr<DisplayObject> s) {
    if (slot == s) return;
    std::shared_ptr<DisplayObject> old = std::move(slot);
    slot = std::move(s);
    // An object may serve as several states; it stays adopted while it does.
    auto used = [this](const DisplayObject* o) {
        return o && (up_.get() == o || over_.get() == o || down_.get() == o || hit_.get() == o);
    };
    // The check runs after the slot has its new value, so only the other uses of the old object
    // count. The local pointer keeps it alive through the release.
    if (old && !used(old.get()) && old->parentObject() == this) releaseChild(*old);
    // An object that already serves another state is not adopted twice, and one held by a
    // container is taken out of it first.
    if (slot && slot->parentObject() != this) {
        if (auto* p = slot->parent()) p->removeChild(*slot);
        adoptChild(*slot);
    }
    shown_[0] = stateObject(state_);
    invalidate();
}

void SimpleButton::setUpState(std::shared_ptr<DisplayObject> s) { replace(up_, std::move(s)); }
void SimpleButton::setOverState(std::shared_ptr<DisplayObject> s) { replace(over_, std::move(s)); }
void SimpleButton::setDownState(std::shared_ptr<DisplayObject> s) { replace(down_, std::move(s)); }
void SimpleButton::setHitTestState(std::shared_ptr<DisplayObject> s) { replace(hit_, std::move(s)); }

void SimpleButton::setEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    if (!on) {
        pressed_ = false;
        show(State::Up);
    }
}

// Missing states fall back towards up: with only up and over set, Down gives the over object. The
// result may be null.
const std::shared_ptr<DisplayObject>& SimpleButton::stateObject(State s) const {
    switch (s) {
    case State::Over: return over_ ? over_ : up_;
    case State::Down: return down_ ? down_ : (over_ ? over_ : up_);
    case State::Up: break;
    }
    return up_;
}

void SimpleButton::show(State s) {
    if (!enabled_) s = State::Up;
    state_ = s;
    const auto& obj = stateObject(s);
    // Two states can share an object, and then state_ changes without a redraw.
    if (obj == shown_[0]) return;
    shown_[0] = obj;
    tickOrderMayChange();
    invalidate();
}

std::span<const std::shared_ptr<DisplayObject>> SimpleButton::displayChildren() const {
    if (!shown_[0]) return {};
    return {shown_.data(), 1};
}

bool SimpleButton::hitTestContent(const Point& local, bool) const {
    // The hit state's shapes take the pointer (the shown state's without one).
    const auto& area = hit_ ? hit_ : shown_[0];
    if (!area) return false;
    // The point is in the button's coordinates, so the area's inverse matrix takes it into the
    // area's own: an area moved by 10 sees x = 15 as 5.
    return area->hitsShape(area->matrix().inverted().transformPoint(local));
}

}  // namespace platform
