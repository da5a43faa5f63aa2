#include "client/battle/view/ClipRunner.h"

#include "platform/movie/MovieClip.h"

namespace battle {

ClipRunner::ClipRunner(platform::EventLoop& loop, std::shared_ptr<platform::MovieClip> clip)
    : loop_(loop), clip_(std::move(clip)) {
    if (clip_) clip_->stop();
}

void ClipRunner::play(double intervalMs) {
    stop();
    if (!clip_) return;
    interval_ = intervalMs > 0 ? intervalMs : 33;
    frame_ = 1;
    timer_ = loop_.setInterval(interval_, [this] { tick(); });
    show();
}

void ClipRunner::setInterval(double intervalMs) {
    if (!timer_ || intervalMs <= 0) return;
    loop_.clearTimer(timer_);
    interval_ = intervalMs;
    timer_ = loop_.setInterval(interval_, [this] { tick(); });
}

void ClipRunner::stop() {
    if (timer_) loop_.clearTimer(timer_);
    timer_ = 0;
}

// Reports the frame now shown; any callback may stop or replay the runner, or
// destroy it.
void ClipRunner::show() {
    const int f = frame_;
    clip_->gotoAndStop(f);
    std::weak_ptr<int> alive = alive_;
    if (onFrame) onFrame(f);
    if (alive.expired() || frame_ != f || !timer_) return;
    const std::string label = clip_->frameLabel(f);
    if (!label.empty() && onLabel) onLabel(label);
    if (alive.expired() || frame_ != f || !timer_) return;
    if (f >= clip_->totalFrames()) {
        stop();
        if (onEnd) onEnd();
    }
}

void ClipRunner::tick() {
    ++frame_;
    show();
}

}  // namespace battle
