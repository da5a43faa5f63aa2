/*
 * Turns presses, moves and wheel notches into one scroll offset and places the content by it. A
 * press stops whatever motion is running and adds move and release listeners to the stage, so a
 * drag goes on outside the viewport; the release then bounces to an end, starts a frame-driven
 * glide or leaves the content at rest. Drag, glide, bounce and wheel all go through setPosition(),
 * which moves the content and sends MOVE. The stage is held as a raw pointer, so listener changes
 * on it first check the weak stageRef_.
 */
#include "client/zek/components/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "client/Const.h"
#include "client/zek/components/WheelSteps.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Tween.h"

namespace zek {

ScrollView::ScrollView(std::shared_ptr<platform::DisplayObjectContainer> parent,
                       std::shared_ptr<platform::InteractiveObject> content, platform::Stage* stage,
                       std::string_view direction, double friction, bool, int offset,
                       std::shared_ptr<platform::DisplayObject> mask, ScrollRectSource scrollRect, bool)
    : direction_(direction),
      content_(std::move(content)),
      parentTarget_(std::move(parent)),
      stage_(stage),
      offsetPos_(offset),
      friction_(friction) {
    if (!content_ || !parentTarget_) throw std::invalid_argument("ScrollView:: need scroll-rectangle.");
    if (stage_) stageRef_ = stage_->self();
    if (!parentTarget_->contains(content_.get())) parentTarget_->addChild(content_);
    if (auto bar = parentTarget_->getChildByName("scrollbar")) bar->setVisible(false);

    // The clip is drawn in the parent's coordinates and added to the parent, so it stays put while
    // the content moves.
    auto clipContentTo = [this](const platform::Rectangle& r) {
        // The content shows only the viewport (the holder's other art stays).
        clip_ = std::make_shared<platform::Shape>();
        clip_->graphics().beginFill(0, 1);
        clip_->graphics().drawRect(r.x, r.y, r.width, r.height);
        clip_->graphics().endFill();
        clip_->setName("scrollViewClip");
        parentTarget_->addChild(clip_);
        content_->setMask(clip_);
    };
    // The first source found wins: an explicit mask, a child named "maskArea", a display object,
    // then a rectangle. With a plain rectangle the parent, not the content, listens for presses.
    auto maskArea = parentTarget_->getChildByName("maskArea");
    if (mask) {
        scrollRect_ = mask->getBounds(parentTarget_.get());
        eventTarget_ = content_;
        content_->setMask(mask);
    } else if (maskArea) {
        scrollRect_ = maskArea->getBounds(parentTarget_.get());
        eventTarget_ = content_;
        maskArea->setVisible(false);
        clipContentTo(scrollRect_);
    } else if (auto* obj = std::get_if<std::shared_ptr<platform::DisplayObject>>(&scrollRect); obj && *obj) {
        scrollRect_ = (*obj)->getBounds(content_->parent());
        eventTarget_ = content_;
        content_->setMask(*obj);
    } else if (auto* rect = std::get_if<platform::Rectangle>(&scrollRect)) {
        scrollRect_ = *rect;
        eventTarget_ = parentTarget_;
        clipContentTo(scrollRect_);
    } else {
        throw std::invalid_argument("ScrollView:: need scroll-rectangle.");
    }
    eventTarget_->addEventListener(platform::MouseEvent::MOUSE_DOWN, this, &ScrollView::onPress);
    eventTarget_->addEventListener(platform::MouseEvent::MOUSE_WHEEL, this, &ScrollView::onWheel);
    // The viewport's corner is position 0; updateViewArea() then measures the content to set the
    // ends.
    content_->setPosition(scrollRect_.x, scrollRect_.y);
    updateViewArea();
    client::Const::TRACE("ScrollView", scrollRect_.x, scrollRect_.y, scrollRect_.width, scrollRect_.height);
}

ScrollView::~ScrollView() { destroy(); }

// Gives 0 without a running loop. Each move then seems to share one time, so onMove() leaves
// speed_ at 0 and no flick follows.
double ScrollView::nowMs() const {
    auto* loop = platform::EventLoop::currentOrNull();
    return loop ? std::floor(loop->getTimer()) : 0;
}

void ScrollView::sendPlain(std::string_view type) {
    platform::Event e(type);
    dispatchEvent(e);
}

// Whole pixels only: with the viewport at 10 and position -3.5 the content goes to 6, while
// position_ keeps its fraction for the next step.
void ScrollView::placeContent() {
    if (!content_) return;
    if (vertical())
        content_->setY(std::trunc(scrollRect_.y + position_));
    else
        content_->setX(std::trunc(scrollRect_.x + position_));
}

// There is no clamp here, because a drag and the bounce's overshoot have to pass the ends.
// onWheel() clamps before it calls.
void ScrollView::setPosition(double v) {
    position_ = v;
    placeContent();
    sendPlain(MOVE);
}

void ScrollView::setOffsetPos(double v) {
    offsetPos_ = v;
    updateViewArea();
}

void ScrollView::setContentLength(double length) {
    knownLength_ = length;
    updateViewArea();
}

// A length given by setContentLength() turns this check off, and with it the measuring of the
// content.
bool ScrollView::contentResized() const {
    return knownLength_ < 0 && (content_->width() != contentRect_.width || content_->height() != contentRect_.height);
}

// A 1000-pixel content in a 400-pixel viewport gives max_ = 400 - 1000 = -600. A 300-pixel content
// would give 100; the cap turns that into 0, so with offset 0 both ends meet.
void ScrollView::updateViewArea() {
    if (!content_) return;
    if (knownLength_ >= 0) {
        (vertical() ? contentRect_.height : contentRect_.width) = knownLength_;
    } else {
        contentRect_ = {0, 0, content_->width(), content_->height()};
    }
    // Relative to the viewport's origin: the start is the offset itself.
    if (vertical()) {
        max_ = scrollRect_.height - contentRect_.height;
    } else {
        max_ = scrollRect_.width - contentRect_.width;
    }
    min_ = offsetPos_;
    if (max_ > 0) {
        max_ = 0;
        min_ = offsetPos_;
    }
}

// Tells a scroll from a tap by the positions at press and release: -120 to -175 counts, -120 to
// -160 does not.
bool ScrollView::isChange() const { return std::labs(mouseDownPos_ - mouseUpPos_) >= 50; }

// Stores nothing; it only announces TOUCH or STOP to listeners.
void ScrollView::setIsChange(bool v) { sendPlain(v ? TOUCH : STOP); }

// Switching off also ends a drag or glide under way. The wheel listener stays, since onWheel()
// checks enable_ itself.
void ScrollView::setEnable(bool on) {
    enable_ = on;
    if (!eventTarget_) return;
    if (on) {
        eventTarget_->addEventListener(platform::MouseEvent::MOUSE_DOWN, this, &ScrollView::onPress);
        return;
    }
    // A running bounce freezes where it is; the next press discards it.
    if (bounce_) bounce_->kill();
    eventTarget_->removeEventListener(platform::MouseEvent::MOUSE_DOWN, this, &ScrollView::onPress);
    stopDragListening();
    stopGlide();
}

void ScrollView::discardBounce() {
    if (bounce_) bounce_->kill();
    bounce_.reset();
}

void ScrollView::stopDragListening() {
    if (stage_ && !stageRef_.expired()) {
        stage_->removeEventListener(platform::MouseEvent::MOUSE_MOVE, this, &ScrollView::onMove);
        stage_->removeEventListener(platform::MouseEvent::MOUSE_UP, this, &ScrollView::onRelease);
    }
}

void ScrollView::startGlide() {
    if (!stage_ || stageRef_.expired()) return;
    gliding_ = true;
    stage_->addEventListener(platform::Event::ENTER_FRAME, this, &ScrollView::onFrame);
}

void ScrollView::stopGlide() {
    gliding_ = false;
    if (stage_ && !stageRef_.expired())
        stage_->removeEventListener(platform::Event::ENTER_FRAME, this, &ScrollView::onFrame);
}

// Leaves the content where it is, even past an end, since no bounce follows.
void ScrollView::suddenStop() {
    stopDragListening();
    stopGlide();
    discardBounce();
    speed_ = 0;
}

void ScrollView::onPress(platform::MouseEvent& e) {
    if (destroyed_ || !content_) return;
    // Motion has to stop before the start position and grab point are taken, or they would be out
    // of date at the next step.
    discardBounce();
    stopGlide();
    if (contentResized()) updateViewArea();
    sendPlain(STOP);
    mouseDownPos_ = static_cast<long>(std::trunc(position_));
    speed_ = 0;
    contentPos_ = eventTarget_->globalToLocal({e.stageX, e.stageY});
    // The grab point in the content's coordinates along the axis.
    if (eventTarget_ != content_) contentPos_ = content_->globalToLocal({e.stageX, e.stageY});
    lastPos_ = {e.stageX, e.stageY};
    lastTime_ = nowMs();
    client::Const::TRACE("ScrollView press", position_);
    if (stage_ && !stageRef_.expired()) {
        stage_->addEventListener(platform::MouseEvent::MOUSE_MOVE, this, &ScrollView::onMove);
        stage_->addEventListener(platform::MouseEvent::MOUSE_UP, this, &ScrollView::onRelease);
    }
}

void ScrollView::onMove(platform::MouseEvent& e) {
    const platform::Point inParent = parentTarget_->globalToLocal({e.stageX, e.stageY});
    const double p = vertical() ? inParent.y : inParent.x;
    const double g = vertical() ? contentPos_.y : contentPos_.x;
    // The grab point is under the pointer again when the position is p - viewOrigin() - g. With
    // the viewport at 100, a grab at 30 and the pointer at 150 that is 20, so from 0 the position
    // goes half way, to 10.
    setPosition(position_ + (p - viewOrigin() - position_ - g) / 2);
    const double now = nowMs();
    // Two moves in one millisecond would divide by zero. Returning before lastPos_ changes leaves
    // this distance to the next sample.
    if (now == lastTime_) return;
    const double dv = vertical() ? e.stageY - lastPos_.y : e.stageX - lastPos_.x;
    // Pixels per millisecond plus half the previous value: 20 pixels in 10 ms after a speed of 2
    // gives 2 + 1 = 3.
    speed_ = dv / (now - lastTime_) + speed_ / 2;
    lastPos_ = {e.stageX, e.stageY};
    lastTime_ = now;
}

// The tween's callbacks hold `this`, so it has to be killed before the view goes; destroy() does
// that.
void ScrollView::bounceTo(double target, double seconds) {
    bound_ = target;
    if (std::fabs(target) > std::fabs(max_) && max_ != min_) client::Const::TRACE("error slider");
    platform::TweenProperty prop{"position", [this] { return position_; }, [this](double v) { setPosition(v); }};
    bounce_ = platform::Tween::to(platform::TweenTarget::object(tweenKey_), seconds,
                                  platform::TweenVars().property(prop, target).ease(platform::ease::backOut));
}

void ScrollView::onRelease(platform::MouseEvent&) {
    const double v = speed_, f = friction_;
    // Squaring with the sign kept gives the glide's first speed: 1.5 becomes 2.25, -1.5 becomes
    // -2.25.
    const double g = v * std::fabs(v);
    const double d = v < 0 ? -f : f;
    if (v != 0) {
        double projected = 0;
        // Adds up the glide in advance. With g = 2.25 and friction 0.8 the terms are 2.25 and
        // 1.45, 3.70 in all. onFrame() takes friction off before it moves, so the real glide
        // covers 1.45 + 0.65 = 2.10; being shorter, a glide begun between the ends does not leave
        // them. Friction has to be above 0 for the terms to shrink.
        for (double term = g; std::fabs(term) > f; term -= d) projected += term;
        const double rest = position_ + projected;
        client::Const::TRACE("ScrollView release", rest);
        const bool fast = v * v > f;
        auto duration = [&] {
            if (v > 0) return fast ? v / (client::Const::NormalFps * f) : f;
            return fast ? 1.0 : 0.0;
        };
        if (max_ == min_) {
            bounceTo(min_, duration());
        } else if (rest < max_) {
            bounceTo(max_, duration());
        } else if (rest > min_) {
            bounceTo(min_, duration());
        } else if (std::fabs(g) > f) {
            speed_ = g;
            dFriction_ = d;
            startGlide();
        }
    }
    stopDragListening();
    sendPlain(STOP);
    mouseUpPos_ = static_cast<long>(std::trunc(position_));
}

// std::clamp needs a low bound no higher than its high one. Short content with offset -20 has max_
// = 0 and min_ = -20; std::min() then makes both bounds -20.
void ScrollView::onWheel(platform::MouseEvent& e) {
    if (destroyed_ || !content_ || !enable_ || e.delta == 0) return;
    discardBounce();
    stopGlide();
    if (contentResized()) updateViewArea();
    // A notch up brings the start nearer; never past either end.
    setPosition(std::clamp(position_ + e.delta * currentWheelSteps.get().list, std::min(max_, min_), min_));
    sendPlain(STOP);
}

void ScrollView::onFrame(platform::Event&) {
    if (!gliding_) return;
    // dFriction_ has the sign of the speed, so subtracting it slows either direction. The step
    // that brings the speed down to the friction or below is still taken, then ends the glide.
    speed_ -= dFriction_;
    setPosition(position_ + speed_);
    if (std::fabs(speed_) <= friction_) {
        stopGlide();
        sendPlain(STOP);
    }
}

// Takes effect once, whether the owner or the destructor calls first. The stage listeners have to
// go before stage_ is cleared, because the helpers do nothing with a null stage.
void ScrollView::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    stopDragListening();
    stopGlide();
    discardBounce();
    if (eventTarget_) {
        eventTarget_->removeEventListener(platform::MouseEvent::MOUSE_DOWN, this, &ScrollView::onPress);
        eventTarget_->removeEventListener(platform::MouseEvent::MOUSE_WHEEL, this, &ScrollView::onWheel);
    }
    stage_ = nullptr;
    stageRef_.reset();
    scrollRect_ = {};
    eventTarget_.reset();
}

}  // namespace zek
