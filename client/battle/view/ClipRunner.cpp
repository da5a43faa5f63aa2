/*
 * Gives timeline clips and bitmap clips one way of being stepped and reported. The constructor
 * finds out which kind it holds, play() starts the timer and shows frame 1, and each tick moves
 * one frame on through show(), which calls onFrame, onLabel and onEnd in that order.
 */
#include "client/battle/view/ClipRunner.h"

#include "client/com/bmd/BmdClip.h"
#include "platform/movie/MovieClip.h"

namespace battle {

ClipRunner::ClipRunner(platform::EventLoop& loop, std::shared_ptr<platform::DisplayObject> clip)
    : loop_(loop), clip_(std::move(clip)) {
    // At most one of the two pointers is set, and both borrow from clip_. With neither set the
    // clip counts as one frame, so show() ends it at once.
    movie_ = dynamic_cast<platform::MovieClip*>(clip_.get());
    bmd_ = movie_ ? nullptr : dynamic_cast<com::BmdClip*>(clip_.get());
    if (movie_) movie_->stop();
    if (bmd_) bmd_->stop();
}

int ClipRunner::totalFrames() const {
    if (movie_) return movie_->totalFrames();
    if (bmd_) return bmd_->totalFrames();
    return clip_ ? 1 : 0;
}

double ClipRunner::ownInterval() const {
    // A bitmap clip at 20 frames a second gives 50 ms; the fallback is about 33.3 ms.
    return bmd_ && bmd_->frameRate() > 0 ? 1000.0 / bmd_->frameRate() : 1000.0 / 30;
}

void ClipRunner::gotoFrame(int f) const {
    if (movie_) movie_->gotoAndStop(f);
    if (bmd_) bmd_->gotoAndStop(f);
}

std::string ClipRunner::labelOf(int f) const {
    if (movie_) return movie_->frameLabel(f);
    if (bmd_) {
        const auto& units = bmd_->bmdUntis();
        if (f >= 1 && f <= static_cast<int>(units.size()))
            if (const auto& label = units[static_cast<std::size_t>(f - 1)]->label) return *label;
    }
    return {};
}

void ClipRunner::play(double intervalMs) {
    stop();
    if (!clip_) return;
    interval_ = intervalMs > 0 ? intervalMs : 33;
    frame_ = 1;
    // The timer is set before the first show(), which treats a zero timer as stopped.
    timer_ = loop_.setInterval(interval_, [this] { tick(); });
    show();
}

void ClipRunner::setInterval(double intervalMs) {
    if (!timer_ || intervalMs <= 0) return;
    // The current frame gets a full new interval from now. A runner that is not playing stays
    // stopped, since play() brings its own interval.
    loop_.clearTimer(timer_);
    interval_ = intervalMs;
    timer_ = loop_.setInterval(interval_, [this] { tick(); });
}

void ClipRunner::showFrame(int frame) {
    if (clip_) gotoFrame(frame);
}

void ClipRunner::stop() {
    if (timer_) loop_.clearTimer(timer_);
    timer_ = 0;
}

// Reports the frame now shown; any callback may stop or replay the runner, or
// destroy it.
void ClipRunner::show() {
    const int f = frame_;
    gotoFrame(f);
    platform::LifeGuard::Watch alive = alive_.watch();
    if (onFrame) onFrame(f);
    // The watch is tested first, because the members may be read only if the callback left the
    // runner alive.
    if (alive.expired() || frame_ != f || !timer_) return;
    const std::string label = labelOf(f);
    if (!label.empty() && onLabel) onLabel(label);
    if (alive.expired() || frame_ != f || !timer_) return;
    if (f >= totalFrames()) {
        // Stopped first, so onEnd may start a new play without losing its timer.
        stop();
        if (onEnd) onEnd();
    }
}

void ClipRunner::tick() {
    ++frame_;
    show();
}

}  // namespace battle
