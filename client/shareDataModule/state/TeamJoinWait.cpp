/*
 * Shows and times a pending wait: set passes the state to show_ and, when on, starts a fresh timer
 * in place of a running one.
 */
#include "client/shareDataModule/state/TeamJoinWait.h"

#include <utility>

#include "platform/core/Log.h"

namespace shareDataModule {

TeamJoinWait::TeamJoinWait(platform::EventLoop& loop, double timeoutMs, std::string noAnswerLine,
                           std::function<void(bool pending)> show)
    : loop_(loop), timeoutMs_(timeoutMs), noAnswerLine_(std::move(noAnswerLine)), show_(std::move(show)) {}

TeamJoinWait::~TeamJoinWait() {
    // Revoked before the timer is cleared, so a callback that still ran would find the guard
    // expired and return.
    alive_.revoke();
    stop();
}

void TeamJoinWait::stop() {
    if (timer_ != 0) loop_.clearTimer(timer_);
    timer_ = 0;
}

void TeamJoinWait::set(bool on) {
    if (show_) show_(on);
    stop();
    if (!on) return;
    timer_ = loop_.setTimeout(timeoutMs_, [this, alive = alive_.watch()] {
        if (alive.expired()) return;
        timer_ = 0;
        platform::logInfo(noAnswerLine_);
        if (show_) show_(false);
    });
}

}  // namespace shareDataModule
