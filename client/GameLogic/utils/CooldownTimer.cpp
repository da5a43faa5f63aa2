/*
 * Runs named counters on one shared timer and reports each one added, stepped or removed as an
 * event. Name, count and step sit at the same index of three vectors, so they are always added and
 * erased together. A counter that reaches 0 is not removed: it goes on reporting until removeCD.
 * CDControler is a separate one-shot wait that OnEnter starts and OnExit ends with TIMER_FINISHED.
 */
#include "client/GameLogic/utils/CooldownTimer.h"

#include <algorithm>
#include <limits>

namespace GameLogic {

CooldownTimer::CooldownTimer(platform::EventLoop* loop) : timer_(std::make_unique<platform::Timer>(StepTime, 0, loop)) {
    timer_->addEventListener(platform::TimerEvent::TIMER, [this](platform::Event&) { tick(); });
}

CooldownTimer::~CooldownTimer() = default;

int CooldownTimer::indexOf(std::string_view name) const {
    auto it = std::find(names_.begin(), names_.end(), name);
    return it == names_.end() ? -1 : static_cast<int>(it - names_.begin());
}

void CooldownTimer::setCD(const std::string& name, std::int64_t time, std::int64_t step) {
    if (!timer_) return;
    const int i = indexOf(name);
    // A known name is overwritten in place and still reports ADDED. After destroy the call does
    // nothing.
    if (i >= 0) {
        counts_[static_cast<std::size_t>(i)] = time;
        steps_[static_cast<std::size_t>(i)] = step;
    } else {
        names_.push_back(name);
        counts_.push_back(time);
        steps_.push_back(step);
    }
    if (!names_.empty() && !timer_->running()) timer_->start();
    CooldownTimerEvent e(CooldownTimerEvent::ADDED, name, time);
    dispatchEvent(e);
}

void CooldownTimer::removeCD(const std::string& name) {
    const int i = indexOf(name);
    if (i < 0) return;
    const auto pos = static_cast<std::size_t>(i);
    const std::int64_t last = counts_[pos];
    names_.erase(names_.begin() + i);
    counts_.erase(counts_.begin() + i);
    steps_.erase(steps_.begin() + i);
    // Stopped before the event goes out, so a listener that sets a new counter can start the timer
    // again and keep it running.
    if (names_.empty() && timer_) timer_->stop();
    CooldownTimerEvent e(CooldownTimerEvent::REMOVED, name, last);
    dispatchEvent(e);
}

std::int64_t CooldownTimer::getCD(std::string_view name) const {
    const int i = indexOf(name);
    // Ticks never leave a count below 0, so -1 tells an unknown name apart as long as setCD gets
    // no negative time.
    return i < 0 ? -1 : counts_[static_cast<std::size_t>(i)];
}

void CooldownTimer::tick() {
    // Step the counters that exist now, each once, even when listeners add or
    // remove counters meanwhile.
    snapshot_ = names_;
    for (const std::string& name : snapshot_) {
        // Looked up afresh for each name, because a listener that removes a counter shifts the
        // indexes behind it.
        const int i = indexOf(name);
        if (i < 0) continue;
        const auto pos = static_cast<std::size_t>(i);
        std::int64_t v = 0;
        // A count of 5 with step -2 goes 3, 1, 0. A sum too large for 64 bits stays at the
        // maximum, one too small becomes 0.
        if (__builtin_add_overflow(counts_[pos], steps_[pos], &v))
            v = steps_[pos] > 0 ? std::numeric_limits<std::int64_t>::max() : 0;
        if (v < 0) v = 0;
        counts_[pos] = v;
        CooldownTimerEvent e(CooldownTimerEvent::STEP, name, v);
        dispatchEvent(e);
        if (!timer_) return;  // destroyed by a listener
    }
}

void CooldownTimer::destroy() {
    if (timer_) timer_->stop();
    timer_.reset();
    names_.clear();
    counts_.clear();
    steps_.clear();
}

CDControler::CDControler(int cd) : cd_(cd) {}

CDControler::~CDControler() {
    if (intervalID_ != 0)
        if (auto* loop = platform::EventLoop::currentOrNull()) loop->clearTimer(intervalID_);
}

void CDControler::OnEnter() {
    state_ = 1;
    auto& loop = platform::EventLoop::current();
    // Entering again restarts the full wait: with cd_ at 1000, a second call after 400 ms finishes
    // 1400 ms after the first.
    if (intervalID_ != 0) loop.clearTimer(intervalID_);
    intervalID_ = loop.setTimeout(cd_, [this] { OnExit(); });
}

void CDControler::OnExit() {
    if (intervalID_ != 0)
        if (auto* loop = platform::EventLoop::currentOrNull()) loop->clearTimer(intervalID_);
    // Cleared before the event, so a listener may call OnEnter at once without its new timeout id
    // being wiped.
    intervalID_ = 0;
    state_ = 0;
    platform::Event e(TIMER_FINISHED);
    dispatchEvent(e);
}

// Cancels the wait silently: TIMER_FINISHED is not sent.
void CDControler::destory() {
    if (intervalID_ != 0)
        if (auto* loop = platform::EventLoop::currentOrNull()) loop->clearTimer(intervalID_);
    state_ = 0;
    cd_ = 0;
    intervalID_ = 0;
}

}  // namespace GameLogic
