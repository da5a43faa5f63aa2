/*
 * Draws the pool's state and keeps it moving between two states from the server. updateTrainInfo
 * stores a whole state and redraws from it; after that the shared countdown drives onTick, which
 * updates the time, adds the gain to exp_ and refreshes the parts that depend on it. initialize
 * binds the art by name and starts listening, and parts the art lacks stay null and are skipped.
 * release stops the listener, tween and wave, and has to run before the view goes away because the
 * listener holds a bare pointer to it.
 */
#include "client/training/TrainingRoomView.h"

#include <algorithm>
#include <cmath>

#include "client/GameLogic/ui/scene/SceneManager.h"
#include "client/GameLogic/ui/type/SceneType.h"
#include "client/GameLogic/utils/CooldownTimer.h"
#include "client/GameLogic/utils/animate/Effects.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/time/TimeUtils.h"
#include "client/basic/Module.h"
#include "client/ports/TutorialPort.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/ModuleDefined.h"
#include "client/zek/components/TouchButton.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

namespace training {

namespace art = GameLogic::art;
using shareDataModule::ShareDataProxy;

TrainingRoomView::TrainingRoomView(std::shared_ptr<basic::BasicMediator> mediator,
                                   std::shared_ptr<platform::DisplayObjectContainer> ui, PoolActions actions,
                                   client::TutorialPort* tutorial)
    : basic::BasicView(std::move(mediator), std::move(ui)), actions_(std::move(actions)), tutorial_(tutorial) {}

// Revoking first makes a late completion of the gain tween see that the view is gone; release then
// does nothing if the mediator has already called it.
TrainingRoomView::~TrainingRoomView() {
    alive_.revoke();
    release();
}

void TrainingRoomView::initialize() {
    basic::BasicView::initialize();
    auto* panel = ui().get();
    if (!panel) return;
    startSkin_ = panel->getChild<platform::DisplayObject>("startTrainBtn");
    receiveSkin_ = panel->getChild<platform::DisplayObject>("receiveBtn");
    startBtn_ = buttons_.add(panel, "startTrainBtn", [this] {
        if (actions_.start) actions_.start();
    });
    receiveBtn_ = buttons_.add(panel, "receiveBtn", [this] {
        if (actions_.collect) actions_.collect();
    });
    timeTf_ = art::field(panel, "timeleftTf");
    expTf_ = art::field(panel, "expTf");
    bar_ = panel->getChild<platform::DisplayObject>("expBar");
    complete_ = panel->getChild<platform::DisplayObject>("iscomplete_mc");
    training_ = art::box(panel, "training_mc");
    float_ = art::box(panel, "float_mc");
    if (float_) {
        // The resting height is kept because playGain moves the box and needs a fixed place to
        // start from.
        floatY_ = float_->y();
        for (int i = 0; i < DIGITS; ++i) {
            nums_[static_cast<std::size_t>(i)] = art::clip(float_.get(), "num_" + std::to_string(i));
            art::show(nums_[static_cast<std::size_t>(i)], false);
        }
    }
    if (training_) waveAni_ = std::make_unique<GameLogic::McWaveAni>(training_);
    // Nothing that depends on the state shows until updateTrainInfo has one.
    if (startBtn_) startBtn_->setVisible(false);
    if (receiveBtn_) receiveBtn_->setVisible(false);
    art::show(float_, false);
    art::show(complete_, false);
    // The grey copy of the collect button's skin, over its place, hidden.
    if (receiveSkin_) {
        greyReceive_ = std::make_shared<platform::Bitmap>();
        greyReceive_->setName("receiveBtn_grey");
        GameLogic::mathext::copyBitmapChangeGray(greyReceive_.get(), receiveSkin_.get());
        // Measured in the panel's space because the copy becomes a child of the panel.
        const auto bounds = receiveSkin_->getBounds(panel);
        greyReceive_->setX(bounds.x);
        greyReceive_->setY(bounds.y);
        greyReceive_->setVisible(false);
        panel->addChild(greyReceive_);
    }
    if (!startSkin_ || !receiveSkin_ || !timeTf_ || !expTf_)
        platform::logWarning("hot-spring pool: its art lacks a button or a text; those parts are not shown");
    // The timer is shared and outlives this view, so release has to remove the listener with this
    // same key.
    ShareDataProxy::cdTimer().addEventListener(GameLogic::CooldownTimerEvent::STEP, platform::ListenerKey(this, 1),
                                               [this](platform::Event& e) { onTick(e); });
    listening_ = true;
}

void TrainingRoomView::release() {
    // Both the mediator's onRemove and the destructor come here; the flag makes the second call a
    // no-op.
    if (released_) return;
    released_ = true;
    if (listening_)
        ShareDataProxy::cdTimer().removeEventListener(GameLogic::CooldownTimerEvent::STEP,
                                                      platform::ListenerKey(this, 1));
    listening_ = false;
    if (float_) platform::Tween::killTweensOf(platform::TweenTarget::object(float_));
    if (waveAni_) waveAni_->destroy();
    waveAni_.reset();
    buttons_.clear();
    startBtn_ = receiveBtn_ = nullptr;
}

void TrainingRoomView::onCloseViewHandler() {
    basic::BasicView::onCloseViewHandler();
    if (GameLogic::SceneManager::curScene() == GameLogic::SceneType::DEFAULT_SCENE)
        utils::Module::OpenModule(utils::ModuleDefined::MainUIModule);
}

void TrainingRoomView::updateTrainInfo(const PoolState& s) {
    leftTime_ = s.leftTime;
    exp_ = s.exp;
    minuteExp_ = s.minuteExp;
    maxExp_ = s.maxExp;
    showFill();
    // A started bath leaves the wave to the next onTick, while a pool at rest stops it at once.
    if (s.started) {
        if (startBtn_) startBtn_->setVisible(false);
        showCollect();
        const bool full = exp_ == maxExp_;
        art::show(complete_, full);
        art::show(training_, !full);
    } else {
        if (startBtn_) startBtn_->setVisible(true);
        if (receiveBtn_) receiveBtn_->setVisible(false);
        art::show(greyReceive_, false);
        art::show(complete_, false);
        art::show(training_, false);
        wave(false);
    }
    art::setText(expTf_, std::to_string(exp_));
    showDigits(minuteExp_);
    // One second is taken off to match onTick, which does the same: 90 left shows as 89. A value
    // of 0 stays 0 and does not become -1.
    showTime(leftTime_ > 0 ? leftTime_ - 1 : leftTime_);
}

void TrainingRoomView::showTime(double seconds) { art::setText(timeTf_, GameLogic::TimeUtils::countDown2(seconds)); }

// Fills the clips from num_0 rightwards and hides the rest: 120 sets frames 1, 2 and 10 and hides
// num_3 and num_4. A negative value shows as a single 0.
void TrainingRoomView::showDigits(std::int32_t value) {
    const std::string digits = std::to_string(std::max<std::int32_t>(0, value));
    for (int i = 0; i < DIGITS; ++i) {
        const auto& clip = nums_[static_cast<std::size_t>(i)];
        if (!clip) continue;
        const bool shown = i < static_cast<int>(digits.size());
        clip->setVisible(shown);
        if (!shown) continue;
        const int d = digits[static_cast<std::size_t>(i)] - '0';
        clip->gotoAndStop(d == 0 ? ZERO_FRAME : d);
    }
}

void TrainingRoomView::showFill() {
    if (!bar_) return;
    // The share is held between 0 and 1: 150 of 600 scales the bar to 0.25. A ceiling of 0 gives
    // an empty bar and avoids dividing by zero.
    const double fill = maxExp_ > 0 ? std::min(static_cast<double>(exp_) / maxExp_, 1.0) : 0.0;
    bar_->setScaleX(std::max(0.0, fill));
}

// The button and its grey copy share one place, so exactly one of them is switched on: the button
// above 0, the copy otherwise.
void TrainingRoomView::showCollect() {
    const bool any = exp_ > 0;
    if (receiveBtn_) receiveBtn_->setVisible(any);
    art::show(greyReceive_, !any);
}

void TrainingRoomView::showFull() {
    // The test on maxExp_ keeps 0 of 0, as before the first state, from counting as full.
    if (exp_ == maxExp_ && maxExp_ > 0) {
        art::show(complete_, true);
        art::show(training_, false);
    }
}

void TrainingRoomView::wave(bool on) {
    // onTick asks for the wave on nearly each step; without this check a running animation would
    // be told to play again and again.
    if (!waveAni_ || on == waving_) return;
    waving_ = on;
    if (on)
        waveAni_->play();
    else
        waveAni_->stop();
}

void TrainingRoomView::onTick(platform::Event& e) {
    const auto* step = dynamic_cast<const GameLogic::CooldownTimerEvent*>(&e);
    // The shared timer also reports other countdowns, so steps are picked by name.
    if (!step || step->name != ShareDataProxy::SPA_CD_TIMER) return;
    // The value comes in milliseconds and one second is taken off: 61000 gives 60, shown as one
    // minute left.
    const double t = static_cast<double>(step->value) / 1000.0 - 1.0;
    // The end of the countdown adds no gain; exp_ stays as it is until the next state arrives.
    if (t <= 0) {
        showTime(0);
        showFill();
        wave(false);
        showFull();
        return;
    }
    showTime(t);
    // A full pool gathers no more: the bath shows its marker and rests.
    if (!(exp_ == maxExp_ && maxExp_ > 0)) wave(true);
    const auto hours = static_cast<std::int64_t>(t / 3600);
    const auto minutes = static_cast<std::int64_t>(t / 60) % 60;
    const auto seconds = static_cast<std::int64_t>(std::fmod(t, 60.0));
    // Gains fall on whole minutes: t = 60 gives 0 h 1 min 0 s and adds one, t = 59 does not. The
    // hours count too because t = 3600 has 0 minutes, and a remainder under one second, such as
    // 0.5, has neither and adds nothing.
    if (seconds == 0 && (hours > 0 || minutes > 0) && !(exp_ == maxExp_ && maxExp_ > 0)) {
        exp_ += minuteExp_;
        // Capping also lets the pool reach full, which is tested by equality: 590 + 20 with a
        // ceiling of 600 becomes 600, where 610 would never match.
        if (maxExp_ > 0) exp_ = std::min(exp_, maxExp_);
        art::setText(expTf_, std::to_string(exp_));
        showFill();
        playGain();
        showCollect();
        showFull();
        if (exp_ == maxExp_ && maxExp_ > 0) wave(false);
        // Returning here skips the hiding below, so the gain just started stays visible; a later
        // step without a gain hides it.
        return;
    }
    art::show(float_, false);
}

void TrainingRoomView::playGain() {
    if (!float_) return;
    // A gain still rising is stopped and put back first, so each one starts from the resting
    // height: from y 300 it climbs to 280 in 0.6 s while fading in.
    platform::Tween::killTweensOf(platform::TweenTarget::object(float_));
    float_->setY(floatY_);
    float_->setAlpha(0);
    float_->setVisible(true);
    platform::Tween::to(
        platform::TweenTarget::object(float_), FLOAT_SECONDS,
        platform::TweenVars().y(floatY_ - FLOAT_RISE).alpha(1).onComplete([this, alive = alive_.watch()] {
            if (!alive.expired() && float_) float_->setVisible(false);
        }));
}

// Steps are matched by their exact text: the first marks the start button, the second is a story
// step with a mask that has no target area, plus a dialogue. Other steps are ignored. The button's
// bounds are taken in the parent's space because the mask is laid on the parent.
void TrainingRoomView::guideProcess(const guide::GuideStep& data) {
    auto* layer = parent();
    if (!tutorial_ || !layer) return;
    if (data.subSeq == "开始泡澡按钮") {
        if (!startSkin_) return;
        tutorial_->showMask(layer, {startSkin_->getBounds(layer), 0.5, 0, 0, data.tips});
    } else if (data.subSeq == "剧情") {
        tutorial_->showMask(layer, {std::nullopt, 0.5, 0, -1, data.tips});
        tutorial_->showDialogue(data.tips);
    }
}

void TrainingRoomView::guideClear() {}

}  // namespace training
