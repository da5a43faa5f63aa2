/*
 * Turns presses, drags, wheel notches and frame ticks into one number, nearRect_.x, the left edge
 * of the window onto the near layer; updateUI() derives the far window and the proxy's lastX from
 * it. init() has to run once a shared_ptr owns the map. Stage moves just record the pointer in
 * reachX_, and onFrame() then closes the gap between initX_ and reachX_. After the release easeX_
 * drives the fling, and springTo() takes over near the ends. regEvents() and unregEvents() switch
 * the input through flags, and release() takes everything apart once.
 */
#include "client/mainUI/view/MapUI.h"

#include <algorithm>
#include <cmath>

#include "client/GameLogic/utils/CooldownTimer.h"
#include "client/basic/BasicView.h"
#include "client/basic/Module.h"
#include "client/mainUI/MainUIProxy.h"
#include "client/mainUI/view/ArtKit.h"
#include "client/ports/TutorialPort.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/ModuleDefined.h"
#include "client/zek/components/TouchButton.h"
#include "client/zek/components/WheelSteps.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Tween.h"

namespace mainUI {

using shareDataModule::ShareDataProxy;
using utils::Module;
using utils::ModuleDefined;

namespace {

// Null when the object found under that name is not a ShareDataProxy, so the caller tests it
// before reading the red-dot state.
std::shared_ptr<ShareDataProxy> store() {
    return std::dynamic_pointer_cast<ShareDataProxy>(Module::RetrieveProxy(ShareDataProxy::NAME));
}

// Cuts toward zero, so 3.7 gives 3 and -3.7 gives -3, not -4 as a floor would.
int trunc(double v) { return static_cast<int>(v); }

}  // namespace

// Keeps the tutorial as a plain pointer that may be null and the loop as a reference, so both have
// to outlive the map. Listeners wait for init().
MapUI::MapUI(std::shared_ptr<platform::DisplayObjectContainer> far,
             std::shared_ptr<platform::DisplayObjectContainer> near, std::vector<Building> buildings,
             client::TutorialPort* tutorial, platform::EventLoop& loop)
    : far_(std::move(far)),
      near_(std::move(near)),
      buildings_(std::move(buildings)),
      tutorial_(tutorial),
      loop_(loop) {}

// Without a tutorial nothing holds the map.
bool MapUI::heldByTutorial() const { return tutorial_ && (tutorial_->isSetUp() || tutorial_->hasMask()); }

MapUI::~MapUI() = default;

void MapUI::init() {
    proxy_ = std::dynamic_pointer_cast<MainUIProxy>(Module::RetrieveProxy(MainUIProxy::NAME));
    // 1-2. The layers, their full widths, the windows of the visible stage.
    if (far_) addChild(far_);
    if (near_) addChild(near_);
    w_ = near_ ? trunc(near_->width()) : 0;
    farW_ = far_ ? trunc(far_->width()) : 0;
    const double W = basic::BasicView::visibleWidth(), H = basic::BasicView::visibleHeight();
    // The window size is taken from the stage here and kept; later code changes just the x of the
    // two windows.
    nearRect_ = {0, 0, W, H};
    farRect_ = {0, 0, W, H};

    // 3. Start with the arena 140 left of the middle; deliberately not clamped.
    if (auto arena = art::child(near_, "jingjichangMc")) nearRect_.x = trunc(arena->x() + 140 - W / 2);
    // updateUI() returns early when there is no near layer, so the proxy gets its start value here
    // in that case too.
    if (proxy_) proxy_->lastX = trunc(nearRect_.x);
    updateUI();

    // 4. Decorations that stay hidden.
    if (auto ramen = art::box(near_, "lamianguanMc")) {
        lamianMc_ = art::child(ramen, "lamianMc");
        art::show(lamianMc_, false);
    }
    if (auto yile = art::child(near_, "yileEffMc")) {
        yile->setVisible(false);
        if (auto c = std::dynamic_pointer_cast<platform::MovieClip>(yile)) c->stop();
    }

    // 5-6. The buildings, their buttons and red dots.
    auto s = store();
    // Empty until a shared_ptr owns the map; taken in the constructor, it would make each button
    // callback below do nothing. The callbacks capture a raw this and lock this pointer first, so
    // one that fires after the map has gone does not touch it.
    std::weak_ptr<platform::DisplayObject> weakSelf = weak_from_this();
    for (const Building& declared : buildings_) {
        const std::string_view name = declared.name;
        auto clip = art::box(near_, name);
        if (!clip) {
            platform::logError("town map: the art has no building " + std::string(name) + ", which " +
                               std::string(declared.feature) + " declares; a tap cannot reach it");
            continue;
        }
        // Stored before the DragSp test and before buildingDot() below, which searches this list.
        // A building without a press area is therefore still found by name and is left alone by
        // the scenery pass.
        btnmcs_.push_back(clip);
        if (art::child(clip, "DragSp")) {
            auto button = std::make_shared<zek::TouchButton>(clip, nullptr, false);
            button->_begin = 1.2;
            button->_tran = 1;
            button->_end = 1;
            button->_durationBegin = 0.1;
            button->_durationTran = 0.1;
            button->_durationEnd = 0.4;
            button->data = std::string(name);
            std::weak_ptr<platform::DisplayObjectContainer> weakClip = clip;
            // An owned copy, because declared.name is a view and the release listener lives longer
            // than this loop.
            std::string buildingName(name);
            button->addEventListener("mouseDown", [this, weakSelf, weakClip](platform::Event&) {
                auto guard = weakSelf.lock();
                if (auto c = weakClip.lock(); guard && c) onBuildingPress(c);
            });
            button->addEventListener(zek::TouchButton::RELEASE, [this, weakSelf, buildingName](platform::Event&) {
                if (auto guard = weakSelf.lock()) onBuildingRelease(buildingName);
            });
            tbs_.push_back(button);
        } else {
            platform::logError("town map: the building " + std::string(name) + ", which " +
                               std::string(declared.feature) + " declares, has no press area (DragSp); a tap " +
                               "cannot reach it");
        }
        // The mark is worked out once, at init, and stays off without the store. The arena needs
        // all three conditions: 3 tries left with a resetTime of 20 shows no dot.
        if (auto dot = buildingDot(name)) {
            bool mark = false;
            if (s && name == "lamianguanMc") mark = s->lamianState == 1;
            if (s && name == "IzakayaMc") mark = s->hasMarkToClawCard;
            if (s && name == "jingjichangMc")
                mark = ShareDataProxy::run().leftTimes > 0 && ShareDataProxy::run().resetTime == 0 &&
                       s->hasFunction(ModuleDefined::ArenaModuleID);
            dot->setVisible(mark);
        }
    }

    // 7. Scenery never catches a tap.
    if (near_) {
        // Buildings are told from scenery by pointer, so btnmcs_ must be complete by now. Children
        // that are not Sprites are passed over.
        for (int i = 0; i < near_->numChildren(); ++i) {
            auto c = near_->getChildAt(i);
            if (!c || !dynamic_cast<platform::Sprite*>(c.get())) continue;
            if (std::find(btnmcs_.begin(), btnmcs_.end(), c) != btnmcs_.end()) continue;
            art::noTouch(c);
        }
    }

    // 8. The gate effect turns on its own from now to the release.
    gateEff_ = art::child(near_, "gate_eff");
    if (gateEff_) {
        art::noTouch(gateEff_);
        // Listens on the gate clip itself and not through regMoveEvent(), so setEnable(false)
        // leaves the gate turning.
        gateEff_->addEventListener(platform::Event::ENTER_FRAME, this, &MapUI::onGateFrame);
    } else {
        platform::logWarning("town map: the art has no gate effect");
    }
    walker_ = art::child(near_, "walker1Mc");

    // 9.
    regEvents();
}

// Searches the declared buildings found by init(), not the whole near layer: a clip that is in the
// art but was not declared gives nullptr, and so does any name after release().
std::shared_ptr<platform::DisplayObjectContainer> MapUI::building(std::string_view name) const {
    for (const auto& c : btnmcs_)
        if (c->name() == name) return c;
    return nullptr;
}

std::shared_ptr<platform::DisplayObject> MapUI::buildingDot(std::string_view name) const {
    return art::child(art::box(building(name), "lockMc"), "hongdian");
}

void MapUI::setEnable(bool on) {
    enabled_ = on;
    isMoved_ = false;
    for (auto& b : tbs_) b->setEnabled(on);
    if (on)
        regEvents();
    else
        unregEvents();
}

// The moving_ flag makes a repeated call harmless. It is set only when near_ exists, which is why
// unregMoveEvent() can use near_ without a test.
void MapUI::regMoveEvent() {
    if (released_ || moving_ || !near_) return;
    moving_ = true;
    near_->addEventListener(platform::Event::ENTER_FRAME, this, &MapUI::onFrame);
    near_->addEventListener(platform::MouseEvent::CLICK, this, &MapUI::onNearClick);
}

void MapUI::unregMoveEvent() {
    if (released_ || !moving_) return;
    moving_ = false;
    near_->removeEventListener(platform::Event::ENTER_FRAME, this, &MapUI::onFrame);
    near_->removeEventListener(platform::MouseEvent::CLICK, this, &MapUI::onNearClick);
}

// The frame and click listeners have their own flag and are handled before the events_ test, so a
// call also restores them after a lone unregMoveEvent().
void MapUI::regEvents() {
    regMoveEvent();
    if (released_ || events_) return;
    events_ = true;
    addEventListener(platform::MouseEvent::MOUSE_DOWN, this, &MapUI::onPress);
    addEventListener(platform::MouseEvent::MOUSE_WHEEL, this, &MapUI::onWheel);
}

// Also ends what a press or a release may have left running: the spring and the stage listeners.
void MapUI::unregEvents() {
    unregMoveEvent();
    if (events_) {
        removeEventListener(platform::MouseEvent::MOUSE_DOWN, this, &MapUI::onPress);
        removeEventListener(platform::MouseEvent::MOUSE_WHEEL, this, &MapUI::onWheel);
    }
    events_ = false;
    stopSpring();
    stageListening(false);
}

// Drops the old pair before adding a new one, so a second press without an up does not listen
// twice. stageRef_ remembers where the listeners went, as stage() may give something else by the
// time they are removed.
void MapUI::stageListening(bool on) {
    if (stageRef_) {
        stageRef_->removeEventListener(platform::MouseEvent::MOUSE_UP, this, &MapUI::onStageUp);
        stageRef_->removeEventListener(platform::MouseEvent::MOUSE_MOVE, this, &MapUI::onStageMove);
        stageRef_ = nullptr;
    }
    if (on && stage()) {
        stageRef_ = stage();
        stageRef_->addEventListener(platform::MouseEvent::MOUSE_UP, this, &MapUI::onStageUp);
        stageRef_->addEventListener(platform::MouseEvent::MOUSE_MOVE, this, &MapUI::onStageMove);
    }
}

// Sets reachX_ equal to initX_, which onFrame() reads as no movement, and starts the long-press
// clock. Move and up are heard on the stage, so a drag goes on when the pointer leaves the map.
void MapUI::onPress(platform::MouseEvent& e) {
    isMoved_ = false;
    stageListening(true);
    initX_ = reachX_ = trunc(e.stageX);
    downT_ = loop_.getTimer();
    easeX_ = 0;
    isEase_ = false;
    startDrag_ = true;
    isPress_ = true;
    isSlid_ = false;
}

void MapUI::onStageMove(platform::MouseEvent& e) {
    // No dragging while a tutorial or a guide mask is up.
    if (heldByTutorial()) return;
    reachX_ = trunc(e.stageX);
    // A gap of 20 still counts as a tap, 21 as a drag. initX_ follows the pointer in onFrame(), so
    // this measures the lag left to catch up, not the distance from the press point. Once set,
    // isMoved_ stays until the next press or setEnable().
    if (std::abs(reachX_ - initX_) > MOVE_THRESHOLD) {
        isMoved_ = true;
        isSlid_ = true;
    }
}

void MapUI::onStageUp(platform::MouseEvent&) {
    stageListening(false);
    isPress_ = false;
    // A third of the remaining lag becomes the fling speed: a lag of 60 gives 20. A lag of 2 gives
    // 0, so there is no fling and onFrame() closes the rest.
    easeX_ = (reachX_ - initX_) / 3;
    if (!isMoved_) Module::SendNotification(MainUIProxy::MAINUI_STOPDRAG);
    if (nearRect_.x < HALF_GAP) {
        springTo(HALF_GAP);
        return;
    }
    // With a layer of 2000 and a window of 960, a release at x 950 passes the limit of 940 and
    // glides on to 990.
    if (nearRect_.x + nearRect_.width > w_ - GAP) {
        springTo(w_ - nearRect_.width - HALF_GAP);
        return;
    }
    startDrag_ = false;
    isSlid_ = false;
}

// The wheel moves the map as a drag would (a notch up as a drag to the right),
// within the edges where a drag springs back to.
void MapUI::onWheel(platform::MouseEvent& e) {
    if (!enabled_ || isPress_ || e.delta == 0 || heldByTutorial()) return;
    // A spring still running would overwrite the new x on its next update.
    stopSpring();
    // std::clamp needs low <= high. For a layer of 1000 and a window of 960 the right limit would
    // be -10, so it is raised to 50.
    const double lowest = HALF_GAP, highest = std::max<double>(lowest, w_ - nearRect_.width - HALF_GAP);
    nearRect_.x = std::clamp(nearRect_.x - e.delta * zek::currentWheelSteps.get().map, lowest, highest);
    // Cancels the rest of a fling or a catch-up, which would otherwise push the map on in the next
    // frame.
    reachX_ = initX_;
    easeX_ = 0;
    updateUI();
}

// Moves the window half of the remaining gap per frame. Pressed at 300 with the pointer at 340, it
// moves 20, 10, 5, 2, 1 and 1; the last pixel halves to 0 and is dropped.
void MapUI::onFrame(platform::Event&) {
    walkerStep();
    if (!enabled_) return;
    // Sent once per press, because the flag is cleared first. Moving the pointer does not stop
    // this clock.
    if (startDrag_ && loop_.getTimer() - downT_ >= LONG_PRESS_MS) {
        startDrag_ = false;
        Module::SendNotification(MainUIProxy::MAINUI_STARTDRAG);
    }
    if (reachX_ == initX_) return;
    if (easeX_ != 0) {
        isEase_ = true;
        fling();
        return;
    }
    // Reached after a fling has run down to 0: closing the gap makes moveX_ 0 below, and the map
    // rests.
    if (isEase_) reachX_ = initX_;
    moveX_ = (reachX_ - initX_) / 2;
    if (moveX_ == 0) {
        reachX_ = initX_;
        return;
    }
    // A held pointer may pull the window to the very end of the layer; after the release it stops
    // 50 short. For a layer of 2000 and a window of 960 the right limits are 1040 and 990.
    edgeX_ = isPress_ ? 0 : HALF_GAP;
    if (nearRect_.x - moveX_ < edgeX_) {
        nearRect_.x = edgeX_;
        reachX_ = initX_;
        updateUI();
        return;
    }
    if (nearRect_.x + nearRect_.width - moveX_ > w_ - edgeX_) {
        nearRect_.x = w_ - nearRect_.width - edgeX_;
        reachX_ = initX_;
        updateUI();
        return;
    }
    // The window moves against the pointer, so the picture moves with it. initX_ takes the same
    // step, leaving just the uncovered gap for the next frame.
    nearRect_.x -= moveX_;
    initX_ += moveX_;
    updateUI();
}

// Loses 1 of speed per frame: from 20 it moves 19, 18 and so on down to 0, 190 in all. A step that
// would come within 100 of an end goes to springTo(), and reachX_ is levelled with initX_ so that
// onFrame() does not fling against the spring.
void MapUI::fling() {
    easeX_ += easeX_ > 0 ? -1 : 1;
    if (nearRect_.x - easeX_ < GAP) {
        reachX_ = initX_;
        springTo(HALF_GAP);
        return;
    }
    if (nearRect_.x + nearRect_.width - easeX_ > w_ - GAP) {
        reachX_ = initX_;
        springTo(w_ - nearRect_.width - HALF_GAP);
        return;
    }
    nearRect_.x -= easeX_;
    updateUI();
}

// Animates a separate number, starting at the current x, and copies it into the window on each
// update. The backOut ease runs a little past x before it settles there.
void MapUI::springTo(double x) {
    stopSpring();
    *springX_ = nearRect_.x;
    std::weak_ptr<double> value = springX_;
    std::weak_ptr<platform::DisplayObject> weakSelf = weak_from_this();
    platform::TweenProperty accessor{"x",
                                     [value] {
                                         auto v = value.lock();
                                         return v ? *v : 0.0;
                                     },
                                     [value](double v) {
                                         if (auto p = value.lock()) *p = v;
                                     }};
    spring_ = platform::Tween::to(platform::TweenTarget::object(springX_), 0.5,
                                  platform::TweenVars()
                                      .property(accessor, x)
                                      .ease(platform::ease::backOut)
                                      .onUpdate([this, weakSelf] {
                                          // The lock is tested first, so released_ is not read
                                          // from a map that has gone.
                                          if (!weakSelf.lock() || released_) return;
                                          nearRect_.x = *springX_;
                                          updateUI();
                                      })
                                      .onComplete([this, weakSelf] {
                                          if (!weakSelf.lock()) return;
                                          spring_.reset();
                                          // onStageUp() returns before clearing these two when it
                                          // starts a spring, so they are cleared here; isSlid_
                                          // also lets the walker move again.
                                          startDrag_ = false;
                                          isSlid_ = false;
                                      }));
}

void MapUI::stopSpring() {
    platform::Tween::killTweensOf(springX_.get());
    spring_.reset();
}

// Puts the last pressed building back to scale 1 and to the place it had at the press. onStageUp()
// has to clear startDrag_ first, or the click is ignored here.
void MapUI::onNearClick(platform::Event&) {
    if (startDrag_ || !curClickBtn_) return;
    if (auto clip = curClickBtn_->clip.lock()) {
        clip->setScaleX(1);
        clip->setScaleY(1);
        clip->setPosition(curClickBtn_->x, curClickBtn_->y);
    }
    curClickBtn_.reset();
}

void MapUI::onBuildingPress(const std::shared_ptr<platform::DisplayObjectContainer>& clip) {
    curClickBtn_ = Pressed{clip, clip->x(), clip->y()};
}

// The tutorial moves on even when the press became a drag; the click notification goes out just
// for a tap.
void MapUI::onBuildingRelease(const std::string& name) {
    if (tutorial_) tutorial_->nextStep();
    if (!isMoved_) Module::SendNotification(shareDataModule::ShareDataProxy::MAINUI_CLICK, {}, name);
}

// Turns 6 degrees a frame, 60 frames a round; after -360 the next value is -6.
void MapUI::onGateFrame(platform::Event&) {
    if (rot_ <= -360) rot_ = 0;
    rot_ -= 6;
    if (gateEff_) gateEff_->setRotation(rot_);
}

// Stands still during a drag. The walker climbs by a third of the scale squared, 0.33 at scale 1
// and about 0.08 at 0.5, and shrinks as it goes. Below 0.4 it also fades; at 0.01, after some 1240
// frames from full size, it starts again at the bottom.
void MapUI::walkerStep() {
    if (isSlid_) return;
    if (walker_) {
        double scale = walker_->scaleY();
        if (scale > 0.01) {
            walker_->setY(walker_->y() - scale * scale / 3);
            double next = scale - 0.0008;
            walker_->setScaleX(walker_->scaleX() - 0.0008);
            walker_->setScaleY(next);
            if (next < 0.4) walker_->setAlpha(walker_->alpha() - 0.001);
        } else {
            walker_->setScaleX(1);
            walker_->setScaleY(1);
            walker_->setY(570);
            walker_->setAlpha(1);
        }
    }
    if (lamianMc_) {
        int left = ShareDataProxy::cdTimer().getCD(ShareDataProxy::ENGNotifyResp);
        // This step can hide the clip but does not bring it back; a countdown of 0 leaves it as it
        // is.
        if ((left > 0 || left == -1) && lamianMc_->visible()) lamianMc_->setVisible(false);
    }
}

// Centres the target at once, without a tween. In a layer of 2000 with a window of 960, a target
// at 1800 wants 1320 and gets 990, one at 300 wants -180 and gets 50. The left limit is applied
// last, so it wins on a narrow layer.
void MapUI::scrollToBotton(std::string_view name) {
    auto target = art::child(near_, name);
    if (!target) return;
    edgeX_ = HALF_GAP;
    double x = target->x() - nearRect_.width / 2;
    x = std::min(x, w_ - nearRect_.width - edgeX_);
    x = std::max(x, static_cast<double>(edgeX_));
    nearRect_.x = x;
    updateUI();
}

// The layers take a changed window only through this call, so it follows each change of
// nearRect_.x. With x 500, a near width of 2000 and a far width of 1200 the share is 0.25 and the
// far window stands at 30.
void MapUI::updateUI() {
    if (released_ || !near_) return;
    near_->setScrollRect(nearRect_);
    double share = w_ > 0 ? std::trunc(nearRect_.x / w_ * 10000) / 10000 : 0;
    farRect_.x = farW_ * share * 0.1;
    if (far_) far_->setScrollRect(farRect_);
    if (proxy_) proxy_->lastX = trunc(nearRect_.x);
}

// The destructor does none of this, so the owner has to call it; a second call returns at once.
void MapUI::release() {
    if (released_) return;
    for (auto& b : tbs_) {
        b->removeAllEventListeners();
        b->destroy();
    }
    tbs_.clear();
    if (gateEff_) gateEff_->removeEventListener(platform::Event::ENTER_FRAME, this, &MapUI::onGateFrame);
    // Must come before released_ is set and near_ is reset: unregMoveEvent() does nothing once
    // released and needs the layer to remove its listeners.
    unregEvents();
    released_ = true;
    if (far_) basic::BasicView::removeFromParent(far_.get());
    if (near_) basic::BasicView::removeFromParent(near_.get());
    btnmcs_.clear();
    curClickBtn_.reset();
    far_.reset();
    near_.reset();
    proxy_.reset();
    walker_.reset();
    gateEff_.reset();
    lamianMc_.reset();
    // Comes last because the parent may hold the last reference to the map.
    basic::BasicView::removeFromParent(this);
}

}  // namespace mainUI
