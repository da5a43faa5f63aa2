/*
 * Runs the raid button and its glow on art handed in from outside. The constructor looks up the
 * pieces, wires the tap and starts a frame listener that turns the glow. A tap advances the
 * tutorial, if there is one, then goes out as a MAINUI_CLICK notification. release() undoes the
 * wiring and takes the art off its parent; it also runs from the destructor, and a second run
 * finds the pointers already empty.
 */
#include "client/mainUI/view/TopUI.h"

#include "client/basic/BasicView.h"
#include "client/basic/Module.h"
#include "client/mainUI/view/ArtKit.h"
#include "client/ports/TutorialPort.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/BlendMode.h"
#include "platform/tween/Tween.h"

namespace mainUI {

using shareDataModule::ShareDataProxy;

TopUI::TopUI(std::shared_ptr<platform::DisplayObjectContainer> ui, client::TutorialPort* tutorial)
    : ui_(std::move(ui)), tutorial_(tutorial) {
    raidBox_ = art::box(ui_, "qRaidBtn");
    // The name is looked up twice: the outer box also holds "guidMc", the box of the same name
    // inside it is the button's skin.
    if (auto skin = art::box(raidBox_, "qRaidBtn")) {
        quickRaidBtn_ = std::make_shared<zek::TouchButton>(skin, nullptr, false);
        quickRaidBtn_->addEventListener(platform::MouseEvent::CLICK, this, &TopUI::onClick);
    }
    effect_ = art::child(ui_, "fubenEff");
    if (effect_) {
        art::noTouch(effect_);
        effect_->setBlendMode(platform::BlendMode::Add);
    }
    regMoveEvent();
}

TopUI::~TopUI() { release(); }

std::shared_ptr<platform::DisplayObject> TopUI::guidMc() const { return art::child(raidBox_, "guidMc"); }

void TopUI::update() {
    if (firstUpdate_ && ui_) {
        firstUpdate_ = false;
        ui_->setPosition(basic::BasicView::visibleWidth(), 0);
    }
    updateRaidInfo();
}

void TopUI::setEnable(bool on) {
    enabled_ = on;
    if (quickRaidBtn_) quickRaidBtn_->setEnabled(on);
}

void TopUI::regMoveEvent() {
    // Without a glow moving_ stays false, so unregMoveEvent() has nothing to undo.
    if (moving_ || !effect_) return;
    moving_ = true;
    effect_->addEventListener(platform::Event::ENTER_FRAME, this, &TopUI::onFrame);
}

void TopUI::unregMoveEvent() {
    if (!moving_) return;
    moving_ = false;
    if (effect_) effect_->removeEventListener(platform::Event::ENTER_FRAME, this, &TopUI::onFrame);
}

void TopUI::onFrame(platform::Event&) {
    // Runs 0, -6 ... -360, then resets and steps to -6 in one frame, so a turn takes 60 frames.
    if (angle_ <= -360) angle_ = 0;
    angle_ -= 6;
    if (effect_) effect_->setRotation(angle_);
}

void TopUI::onClick(platform::Event&) {
    if (tutorial_) tutorial_->nextStep();
    utils::Module::SendNotification(ShareDataProxy::MAINUI_CLICK, {}, "NormalRaidLik");
}

void TopUI::startAlpha() {
    if (ui_) platform::Tween::to(ui_, 0.5, platform::TweenVars().alpha(0.3));
}

void TopUI::stopAlpha() {
    if (ui_) platform::Tween::to(ui_, 0.5, platform::TweenVars().alpha(1));
}

void TopUI::release() {
    if (quickRaidBtn_) {
        quickRaidBtn_->removeEventListener(platform::MouseEvent::CLICK, this, &TopUI::onClick);
        quickRaidBtn_->destroy();
        quickRaidBtn_.reset();
    }
    // Must precede effect_.reset(): the listener is removed through effect_.
    unregMoveEvent();
    effect_.reset();
    if (ui_) {
        basic::BasicView::removeFromParent(ui_.get());
        ui_->removeChildren();
        ui_.reset();
    }
    raidBox_.reset();
}

}  // namespace mainUI
