/*
 * Counts ticks of a loop interval and tells listeners about each one, with a non-zero interval id
 * as the only sign that the timer runs.
 */
#include "platform/loop/Timer.h"

#include <memory>

namespace platform {

Timer::Timer(double delayMs, int repeatCount, EventLoop* loop)
    : loop_(loop != nullptr ? *loop : EventLoop::current()),
      delay_(delayMs),
      repeatCount_(repeatCount < 0 ? 0 : repeatCount) {}

Timer::~Timer() { stop(); }

void Timer::setDelay(double delayMs) {
    delay_ = delayMs;
    if (running()) {
        stop();
        start();
    }
}

void Timer::setRepeatCount(int count) {
    // Negative counts become 0, which means forever.
    repeatCount_ = count < 0 ? 0 : count;
    if (repeatCount_ > 0 && currentCount_ >= repeatCount_) stop();
}

void Timer::start() {
    if (running()) return;
    interval_ = loop_.setInterval(delay_, [this] { tick(); });
}

void Timer::stop() {
    if (interval_ == 0) return;
    loop_.clearTimer(interval_);
    interval_ = 0;
}

void Timer::reset() {
    stop();
    currentCount_ = 0;
}

void Timer::tick() {
    ++currentCount_;
    // Decided before listeners run, so a reset inside a tick listener doesn't cancel the
    // completion event. With a repeat count of 3, the third tick makes this true.
    const bool complete = repeatCount_ > 0 && currentCount_ >= repeatCount_;
    // Stop before telling anyone, so a listener that restarts or resets the timer
    // sees a consistent state.
    if (complete) stop();
    TimerEvent tickEvent(TimerEvent::TIMER);
    // The timer's members are gone here, so nothing may touch them.
    if (!invokeOwn(tickEvent)) return;  // destroyed by a listener
    if (complete) {
        TimerEvent done(TimerEvent::TIMER_COMPLETE);
        invokeOwn(done);
    }
}

}  // namespace platform
