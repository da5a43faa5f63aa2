/*
 * Reads the run's date from the loop's virtual time or the system clock, a choice fixed at
 * construction, while elapsed time comes from the loop in both cases.
 */
#include "platform/loop/RunClock.h"

#include <chrono>
#include <cmath>

namespace platform {

RunClock& RunClock::current() { return Services::current().ensure<RunClock>(); }

RunClock::RunClock()
    : loop_(EventLoop::current()),
      virtual_(dynamic_cast<ManualClock*>(&loop_.clock()) != nullptr),
      madeAtMs_(loop_.nowMs()) {}

double RunClock::wallMs() const {
    if (virtual_) return startMs_ + loop_.nowMs();
    return static_cast<double>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
}

double RunClock::steadyMs() const { return loop_.nowMs() - madeAtMs_; }

void RunClock::setStart(double unixMs) {
    // NaN and infinities are ignored, so the previous start stays.
    if (std::isfinite(unixMs)) startMs_ = unixMs;
}

}  // namespace platform
