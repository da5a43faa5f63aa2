/*
 * Builds the dialogue clip once, on first use, and reuses it for each dialogue. setTalkTxt stores
 * the callback and raises the clip, doAnimate pops the speech box in, and a tap spends the
 * callback, hides the clip and advances the guide. Hiding only detaches the clip, so the next
 * setTalkTxt can put it back.
 */
#include "client/GameLogic/guide/GuideDramaPanel.h"

#include "client/Const.h"
#include "client/GameLogic/guide/GuideArtKit.h"
#include "client/GameLogic/guide/GuideManager.h"
#include "client/basic/Module.h"
#include "client/com/file/LoadURL.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

namespace guide {

GuideDramaPanel::~GuideDramaPanel() {
    hide();
    // mc() shares the clip, so it may outlive the panel, while its click listener captures this.
    if (mc_) mc_->removeEventListenersOf(this);
}

void GuideDramaPanel::build() {
    if (built_) return;
    built_ = true;
    mc_ = makeArt(manager_.art(), SYMBOL);
    if (!mc_) mc_ = std::make_shared<platform::Sprite>();  // the taps still reach the guide
    mc_->setName(SYMBOL);
    if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(mc_)) clip->gotoAndStop(1);
    if (auto t = text()) {
        t->setMouseEnabled(false);
        t->setVisible(false);
    }
    box_ = childNamed(mc_, "dailogMc");
    if (box_) {
        box_->setVisible(false);
        // Kept before any tween moves the box, as doAnimate needs the resting x to return to.
        boxHomeX_ = box_->x();
    }
    if (com::LoadURL::deviceType() == 4 && client::Const::SCALExy > 0)
        mc_->setY((client::Const::StageHeight / client::Const::SCALExy - 640) * 0.5);
    mc_->addEventListener(platform::MouseEvent::CLICK, platform::ListenerKey(this),
                          [this](platform::Event& e) { onClick(e); });
}

std::shared_ptr<platform::DisplayObject> GuideDramaPanel::mc() {
    build();
    return mc_;
}

std::shared_ptr<platform::TextField> GuideDramaPanel::text() const {
    return std::dynamic_pointer_cast<platform::TextField>(childNamed(mc_, "textTf"));
}

bool GuideDramaPanel::showing() const { return mc_ && mc_->parent(); }

void GuideDramaPanel::setTalkTxt(const std::string& html, std::function<void()> onClick,
                                 platform::DisplayObjectContainer* layer) {
    build();
    if (auto t = text()) t->setHtmlText(html);
    callback_ = std::move(onClick);
    if (layer) putOnTop(*layer, mc_);
}

void GuideDramaPanel::doAnimate() {
    build();
    auto t = text();
    if (t) t->setVisible(false);
    mc_->setX(0);
    // A repeated call restarts from the small box, so the earlier tween and reveal must not keep
    // running.
    if (boxTween_) boxTween_->kill();
    if (reveal_) reveal_->kill();
    if (box_) {
        box_->setVisible(true);
        box_->setScale(0.3);
        box_->setX(box_->width());
        boxTween_ = platform::Tween::to(box_, 0.4, platform::TweenVars().scale(1).x(boxHomeX_));
    }
    // The text appears at 0.5 s, after the 0.4 s pop-in; the weak pointer keeps the waiting call
    // from owning the field.
    std::weak_ptr<platform::TextField> weak = t;
    reveal_ = platform::Tween::delayedCall(0.5, [weak] {
        if (auto tf = weak.lock()) tf->setVisible(true);
    });
}

// Also works before build(), as the cast and detach accept a null mc_.
void GuideDramaPanel::hide() {
    callback_ = nullptr;
    if (boxTween_) boxTween_->kill();
    if (reveal_) reveal_->kill();
    boxTween_.reset();
    reveal_.reset();
    if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(mc_)) clip->stop();
    detach(mc_);
}

void GuideDramaPanel::onClick(platform::Event& e) {
    e.stopPropagation();
    // Runs from a local, so a callback that calls hide() does not destroy itself while running.
    auto callback = std::move(callback_);
    callback_ = nullptr;
    if (callback) callback();
    // Must come before nextStep(): a dialogue opened by the next step would otherwise lose its
    // callback and be detached.
    hide();
    manager_.nextStep();
    utils::Module::SendNotification(SYSTEM_GUIDE_NEXT);
}

}  // namespace guide
