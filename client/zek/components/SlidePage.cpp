/*
 * Lays pages end to end in one container, clips them to the window's size and moves the container
 * by drag, swipe or setIndex(). A press records the start point, time and page and adds the
 * gesture's listeners; onMove() drags the container, and onEnd() removes the listeners and picks
 * snap() or turn() by the time held. Both finish through animateTo(), which sends CHANGE when its
 * tween completes. The current page is read back from the container's offset.
 */
#include "client/zek/components/SlidePage.h"

#include <cmath>

#include "client/ports/TutorialPort.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Tween.h"

namespace zek {

bool SlidePage::maskUp() const { return tutorial_ && tutorial_->hasMask(); }
bool SlidePage::guideBlocks() const { return (tutorial_ && tutorial_->isSetUp()) || maskUp(); }

// Looks one level up only: the target's direct parent has to carry the name. A target that is no
// display object, or has no parent, gives false.
bool SlidePage::fromUnderstood(const platform::Event& e) {
    auto* target = dynamic_cast<platform::DisplayObject*>(e.target());
    auto* p = target ? target->parent() : nullptr;
    return p && p->name() == "understood";
}

std::shared_ptr<SlidePage> SlidePage::create(const std::shared_ptr<platform::DisplayObject>& windowClip,
                                             std::string_view direction, const client::TutorialPort* tutorial) {
    // init() hands self() to the clip's parent, which needs a shared owner, so this cannot happen
    // in the constructor.
    auto page = std::make_shared<SlidePage>();
    page->tutorial_ = tutorial;
    page->init(windowClip, direction);
    return page;
}

SlidePage::~SlidePage() {
    if (tw1_) tw1_->kill();
}

void SlidePage::init(const std::shared_ptr<platform::DisplayObject>& windowClip, std::string_view direction) {
    direction_ = std::string(direction);
    container_ = std::make_shared<platform::Sprite>();
    addChild(container_);
    // Without a window clip the page size stays 0 by 0; index() and snap() test for that before
    // they divide.
    if (windowClip) {
        setPosition(windowClip->x(), windowClip->y());
        if (auto* holder = windowClip->parent()) holder->addChild(self());
        windowClip->setVisible(false);
        pageW_ = windowClip->width();
        pageH_ = windowClip->height();
    }
    window_ = std::make_shared<platform::Sprite>();
    window_->graphics().beginFill(0, 0);
    window_->graphics().drawRect(0, 0, pageW_, pageH_);
    window_->graphics().endFill();
    window_->setVisible(false);
    addChild(window_);
    totalPage = 0;
    setScrollRect(platform::Rectangle(0, 0, pageW_, pageH_));
    addEventListener(platform::MouseEvent::MOUSE_DOWN, this, &SlidePage::onPress);
}

// Without a loop both ends of a gesture read 0, so it counts as a quick swipe.
double SlidePage::nowMs() const {
    auto* loop = platform::EventLoop::currentOrNull();
    return loop ? std::floor(loop->getTimer()) : 0;
}

void SlidePage::addPage(const std::shared_ptr<platform::DisplayObject>& page) {
    container_->addChild(page);
    if (horizontal())
        page->setX(totalPage * pageW_);
    else
        page->setY(totalPage * pageH_);
    // Counted up only after placing, since the old count is the new page's index: with 640-pixel
    // pages the third goes to 2 * 640 = 1280.
    ++totalPage;
}

// Rounds to the nearest page: an offset of -900 with 640-pixel pages is 1.41, plus 0.5 is 1.91, so
// page 1. The result is not clamped; a long pull before the first page gives -1.
int SlidePage::index() const {
    const double size = horizontal() ? pageW_ : pageH_;
    if (size <= 0) return 0;
    const double at = horizontal() ? container_->x() : container_->y();
    return static_cast<int>(std::floor(-at / size + 0.5));
}

// Jumps without a tween, and so without CHANGE. The value is not clamped.
void SlidePage::setIndex(int value) {
    if (horizontal())
        container_->setX(-value * pageW_);
    else
        container_->setY(-value * pageH_);
}

void SlidePage::onPress(platform::MouseEvent& e) {
    if (guideBlocks() || fromUnderstood(e)) return;
    // A tween left running would pull against the finger. startPage_ is then the page nearest to
    // where it stopped.
    if (tw1_) tw1_->kill();
    tw1_.reset();
    startPos_ = lastStage_ = {e.stageX, e.stageY};
    startTime_ = nowMs();
    startPage_ = index();
    startMove_ = false;
    following_ = false;
    container_->addEventListener(platform::MouseEvent::MOUSE_MOVE, this, &SlidePage::onMove);
    container_->addEventListener(platform::MouseEvent::MOUSE_UP, this, &SlidePage::onEnd);
    addEventListener(platform::MouseEvent::MOUSE_OUT, this, &SlidePage::onEnd);
}

void SlidePage::onMove(platform::MouseEvent& e) {
    lastStage_ = {e.stageX, e.stageY};
    const platform::Point local = globalToLocal(lastStage_);
    if (!following_ && std::fabs(e.stageX - startPos_.x) > 20) {
        following_ = true;
        // Taken when the follow starts, so the row does not jump to the pointer. With the
        // container at -640 and the pointer at 300 it is -940; a pointer at 280 then gives -660.
        followOffset_ = horizontal() ? container_->x() - local.x : container_->y() - local.y;
    }
    if (following_) {
        if (horizontal())
            container_->setX(local.x + followOffset_);
        else
            container_->setY(local.y + followOffset_);
    }
    if (maskUp() || fromUnderstood(e)) return;
    if (horizontal()) container_->setY(0);
    // startMove_ stays set until the next press, so SLIDE goes out once per gesture.
    if (platform::Point::distance(lastStage_, startPos_) > 20 && !startMove_) {
        startMove_ = true;
        platform::Event slide(SlidePageEvent::SLIDE);
        dispatchEvent(slide);
    }
}

void SlidePage::onEnd(platform::MouseEvent& e) {
    if (maskUp() || fromUnderstood(e)) return;
    // On MOUSE_OUT the point of the last move stands.
    if (e.type() == platform::MouseEvent::MOUSE_UP) lastStage_ = {e.stageX, e.stageY};
    endGesture();
    if (nowMs() - startTime_ > dst_)
        snap();
    else
        turn();
}

void SlidePage::endGesture() {
    following_ = false;
    if (horizontal()) container_->setY(0);
    container_->removeEventListener(platform::MouseEvent::MOUSE_MOVE, this, &SlidePage::onMove);
    container_->removeEventListener(platform::MouseEvent::MOUSE_UP, this, &SlidePage::onEnd);
    removeEventListener(platform::MouseEvent::MOUSE_OUT, this, &SlidePage::onEnd);
}

void SlidePage::animateTo(double offset, double seconds) {
    // With a weak pointer the tween's completion neither keeps the page alive nor calls into a
    // dead one.
    std::weak_ptr<platform::DisplayObject> weak = weak_from_this();
    auto vars = horizontal() ? platform::TweenVars().x(offset) : platform::TweenVars().y(offset);
    vars.onComplete([weak] {
        auto alive = weak.lock();
        if (!alive) return;
        platform::Event change(platform::Event::CHANGE);
        alive->dispatchEvent(change);
    });
    tw1_ = platform::Tween::to(container_, seconds, std::move(vars));
}

void SlidePage::turn() {
    const double now = horizontal() ? lastStage_.x : lastStage_.y;
    const double start = horizontal() ? startPos_.x : startPos_.y;
    if (now == start) return;
    int target = startPage_ + (now < start ? 1 : -1);
    // A forward swipe on the last of three pages gives 3, cut back to 2. The second test for below
    // 0 serves an empty row, where totalPage - 1 is -1.
    if (target < 0) target = 0;
    if (target >= totalPage - 1) target = totalPage - 1;
    if (target < 0) target = 0;
    animateTo(-target * (horizontal() ? pageW_ : pageH_), resumeTime);
}

void SlidePage::snap() {
    const double size = horizontal() ? pageW_ : pageH_;
    if (size <= 0) return;
    const int target = index();
    double offset = -target * size;
    if (horizontal()) {
        const double lowest = -(totalPage - 1) * size;
        if (offset < lowest) offset = lowest;
        if (offset > 0) offset = 0;
    }
    const double at = horizontal() ? container_->x() : container_->y();
    // A shorter way takes less time: at -900 the fraction is 0.41, so 0.2 of the default 0.5
    // seconds; at -1100 it is 0.72, turned into 0.28. fmod keeps the sign, so a pull before the
    // first page needs the fabs.
    double r = std::fmod(-at / size, 1.0);
    if (r > 0.5) r = 1 - r;
    animateTo(offset, resumeTime * std::fabs(r));
}

// Empties the container, but this sprite stays in its parent.
void SlidePage::destory() {
    if (tw1_) tw1_->kill();
    tw1_.reset();
    removeEventListener(platform::MouseEvent::MOUSE_DOWN, this, &SlidePage::onPress);
    endGesture();
    container_->removeChildren();
}

}  // namespace zek
