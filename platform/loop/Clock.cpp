/*
 * Reads the monotonic clock in nanoseconds and reports milliseconds since construction, so changes
 * to the system's wall time do not affect it.
 */
#include "platform/loop/Clock.h"

#include <chrono>

namespace platform {
namespace {

double steadyNs() {
    return static_cast<double>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

}  // namespace

SteadyClock::SteadyClock() : originNs_(steadyNs()) {}

double SteadyClock::nowMs() const { return (steadyNs() - originNs_) / 1e6; }

}  // namespace platform
