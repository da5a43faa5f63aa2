/*
 * Drives one tile's clip from outside calls: setIsLock picks between the touchable and the grey
 * look, setType shows or hides the pulsing badge, and showYijisha shows the killed mark. Parts are
 * looked up by name once, and each is tested for null before use, so a clip lacking some of them
 * still works. The click listener and the pulse both hold a watch on alive_, which destroy revokes
 * before it undoes the rest.
 */
#include "client/activity/view/ActivityTile.h"

#include <algorithm>

#include "client/GameLogic/utils/mathext.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MouseEvent.h"
#include "platform/movie/MovieClip.h"
#include "platform/tween/Tween.h"

namespace activity {

ActivityTile::ActivityTile(std::shared_ptr<platform::DisplayObjectContainer> ui, std::function<void()> onClick)
    : ui_(std::move(ui)), onClick_(std::move(onClick)) {
    if (!ui_) return;
    badge_ = ui_->getChild<platform::MovieClip>("type_mc");
    lock_ = ui_->getChildByName("unlock_mc");
    limit_ = ui_->getChildByName("limit_mc");
    killed_ = ui_->getChildByName("yijishaMc");
    bg_ = ui_->getChildByName("bg");
    guid_ = ui_->getChildByName("guidMc");
    if (badge_) {
        badge_->stop();
        badge_->setVisible(false);
    }
    if (killed_) killed_->setVisible(false);
    // The watch is tested first, so a click that arrives after destroy reads no member.
    clickId_ = ui_->addEventListener(platform::MouseEvent::CLICK, [this, alive = alive_.watch()](platform::Event&) {
        if (alive.expired() || isLock_ || !onClick_) return;
        // The press may close the hub and this tile with it: the call runs on a copy.
        const auto click = onClick_;
        click();
    });
}

ActivityTile::~ActivityTile() { destroy(); }

void ActivityTile::setIsLock(bool lock) {
    isLock_ = lock;
    if (!ui_) return;
    if (lock_) lock_->setVisible(lock);
    ui_->setMouseEnabled(!lock);
    ui_->setMouseChildren(!lock);
    if (lock) {
        // A second lock in a row keeps the copy already laid, so copies never pile up.
        if (grey_ || !bg_) return;
        const auto r = bg_->getBounds(bg_.get());
        // The bitmap reaches from the background's origin to its right and bottom edges: bounds at
        // x 5 with width 100 give 105. The clamp keeps at least one pixel when the background is
        // empty.
        const int w = std::clamp(static_cast<int>(r.x + r.width), 1, 4096);
        const int h = std::clamp(static_cast<int>(r.y + r.height), 1, 4096);
        auto colour = platform::BitmapData::create(w, h, true, 0);
        colour->draw(*bg_);
        grey_ = std::make_shared<platform::Bitmap>(colour);
        grey_->setFilters({GameLogic::mathext::makeGrayFilter()});
        grey_->setName("greyBg");
        grey_->setPosition(bg_->x(), bg_->y());
        const int at = ui_->getChildIndex(*bg_);
        ui_->addChildAt(grey_, at + 1);
    } else {
        if (grey_ && grey_->parent()) grey_->parent()->removeChild(*grey_);
        grey_.reset();
        if (limit_) limit_->setVisible(false);
    }
}

// Type 0 also hides the killed mark, so showYijisha(true) has to come after it.
void ActivityTile::setType(int type) {
    type_ = type;
    if (!badge_) return;
    if (type == 0) {
        stopPulse();
        badge_->setVisible(false);
        if (killed_) killed_->setVisible(false);
        return;
    }
    badge_->gotoAndStop(type);
    badge_->setVisible(true);
    // Going from badge 1 to 2 changes the frame only; the running pulse goes on undisturbed.
    if (!pulsing_) {
        pulsing_ = true;
        badge_->setScaleX(PULSE_LOW);
        badge_->setScaleY(PULSE_LOW);
        pulse(true);
    }
}

// Each half starts the opposite one when it ends: 0.5 seconds up, 0.5 down, until pulsing_ is
// cleared.
void ActivityTile::pulse(bool up) {
    if (!pulsing_ || !badge_) return;
    platform::Tween::to(
        badge_, PULSE_SECONDS,
        platform::TweenVars().scale(up ? PULSE_HIGH : PULSE_LOW).onComplete([this, up, alive = alive_.watch()] {
            if (!alive.expired()) pulse(!up);
        }));
}

void ActivityTile::stopPulse() {
    pulsing_ = false;
    if (badge_) platform::Tween::killTweensOf(badge_.get());
}

void ActivityTile::showYijisha(bool on) {
    if (killed_) killed_->setVisible(on);
}

void ActivityTile::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    alive_.revoke();
    stopPulse();
    if (ui_ && clickId_) ui_->removeEventListener(clickId_);
    clickId_ = 0;
    if (grey_ && grey_->parent()) grey_->parent()->removeChild(*grey_);
    grey_.reset();
}

}  // namespace activity
