/*
 * Shows one frame of a clip as a rising float and lets at most one further request wait behind it.
 * play starts at once when idle; otherwise it sets a delayed call that ends the current run and
 * plays again. These callbacks capture `this`, which is why release, also run by the destructor,
 * kills the tweens still held.
 */
#include "client/GameLogic/ui/smithy/ResultFloat.h"

#include "platform/movie/MovieClip.h"
#include "platform/tween/Tween.h"

namespace GameLogic {

void ResultFloat::attach(std::shared_ptr<platform::MovieClip> clip) {
    clip_ = std::move(clip);
    if (!clip_) return;
    clip_->gotoAndStop(1);
    clip_->setVisible(false);
    clip_->setMouseEnabled(false);
    clip_->setMouseChildren(false);
    restY_ = clip_->y();
}

void ResultFloat::play(int frame) {
    if (!clip_) return;
    if (!playing_) {
        replay_.reset();
        start(frame);
    } else if (!replay_) {
        // For example, play(2) at 0 s and play(3) at 0.2 s start frame 3 at 0.9 s; a play(4) at
        // 0.3 s is dropped, as `replay_` is already set.
        replay_ = platform::Tween::delayedCall(MS / 1000, [this, frame] {
            replay_.reset();
            if (tween_) tween_->kill();
            tween_.reset();
            if (clip_) clip_->setVisible(false);
            // Cleared before the call, or play would queue the frame again instead of starting it.
            playing_ = false;
            play(frame);
        });
    }
}

void ResultFloat::start(int frame) {
    playing_ = true;
    clip_->setAlpha(0);
    clip_->setVisible(true);
    // Without this each run would begin 80 higher than the one before.
    clip_->setY(restY_);
    clip_->gotoAndStop(frame);
    auto target = std::static_pointer_cast<platform::DisplayObject>(clip_);
    tween_ = platform::Tween::to(target, MS / 1000, platform::TweenVars().y(restY_ - 80).alpha(1).onComplete([this] {
        if (clip_) clip_->setVisible(false);
        playing_ = false;
    }));
}

void ResultFloat::raise() {
    if (clip_ && clip_->parent()) clip_->parent()->setChildIndex(*clip_, clip_->parent()->numChildren() - 1);
}

void ResultFloat::release() {
    if (replay_) replay_->kill();
    if (tween_) tween_->kill();
    replay_.reset();
    tween_.reset();
}

}  // namespace GameLogic
