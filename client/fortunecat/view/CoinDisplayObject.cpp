/*
 * Moves a coin or a crit text by one frame per step and reports when it is finished. The caller
 * drops the object as soon as step returns false.
 */
#include "client/fortunecat/view/CoinDisplayObject.h"

#include <cmath>
#include <numbers>

#include "client/GameLogic/utils/animate/Effects.h"

namespace fortunecat {

// The sine maps r1 to a sideways speed from -20 to 20: 0 gives -20, 0.25 about 8.3 and 0.5 gives
// 20. An r2 of 0.5 gives an upward push of 10.
CoinDisplayObject::CoinDisplayObject(std::shared_ptr<platform::DisplayObjectContainer> art, platform::Point start,
                                     double r1, double r2, int firstFrame)
    : display_(std::make_shared<platform::Sprite>()),
      x_(start.x),
      y_(start.y),
      vx_(std::sin(r1 * std::numbers::pi) * 40 - 20),
      up_(r2 * 20) {
    display_->setName("coin");
    display_->setMouseEnabled(false);
    display_->setMouseChildren(false);
    if (art) {
        display_->addChild(art);
        sheet_ = std::make_unique<GameLogic::TextureAliterEffect>(art, SHEET_RATE);
        sheet_->setCurFrame(firstFrame);
    }
    place();
}

CoinDisplayObject::~CoinDisplayObject() {
    if (sheet_) sheet_->release();
    if (auto* p = display_->parent()) p->removeChild(*display_);
}

void CoinDisplayObject::place() { display_->setPosition(x_, y_); }

bool CoinDisplayObject::step(const platform::Rectangle& bounds) {
    const double bottom = bounds.y + bounds.height;
    // Before a bounce, a coin is never dropped.
    if (bounced_ && y_ > bottom + (down_ - up_)) return false;
    if (y_ + down_ > bottom) {
        // Hitting the bottom at down_ 12 gives a new push of 8.
        up_ = down_ / 1.5;
        down_ = 0;
        gravity_ = GRAVITY;
        bounced_ = true;
    }
    if (x_ < bounds.x || x_ > bounds.x + bounds.width) vx_ = -vx_;
    vx_ += vx_ > 0 ? -FRICTION : FRICTION;
    down_ += gravity_;
    // up_ runs on below zero, so the net fall, down_ - up_, grows by 1 a frame.
    up_ -= GRAVITY;
    if (sheet_) sheet_->update();
    x_ += vx_;
    y_ += down_ - up_;
    place();
    return true;
}

// From alpha 1 the fade takes about 1000 frames, a rise of about 400.
bool ForturnCatPopupText::step() {
    if (!clip_) return false;
    clip_->setY(clip_->y() - RISE);
    clip_->setAlpha(clip_->alpha() - FADE);
    if (clip_->alpha() > 0) return true;
    remove();
    return false;
}

void ForturnCatPopupText::remove() {
    if (!clip_) return;
    if (auto* p = clip_->parent()) p->removeChild(*clip_);
    clip_.reset();
}

}  // namespace fortunecat
