#pragma once
// The wall clock of a run: what "now" is, as a date and time, for everything
// the run shows or sends (a server's clock, the client's device clock).
//
// On a loop over a steady clock it is the system's wall clock. On a loop over
// a manual clock (virtual time: tests, a headless run with a run length, the
// stand-in in lockstep) it is a start instant plus the loop's time, so every
// run reads the same date and time at the same step; the start instant is
// DEFAULT_START_MS unless the run sets another before it reads the clock.
//
// Kept by the run's services (made on first use), so it goes with its loop.
#include <string_view>

#include "platform/loop/EventLoop.h"

namespace platform {

class RunClock {
public:
    static constexpr std::string_view SERVICE_NAME = "run clock";
    // 2026-03-02 10:00:00 at UTC+8, in Unix milliseconds.
    static constexpr double DEFAULT_START_MS = 1772416800000.0;

    // The clock of the loop installed on this thread.
    static RunClock& current();
    RunClock();

    // Whether the clock follows the loop's virtual time.
    bool isVirtual() const { return virtual_; }
    // Unix milliseconds now.
    double wallMs() const;
    // Milliseconds of the loop's time since the clock was made.
    double steadyMs() const;
    // Virtual time only: the Unix instant (ms) the clock reads at loop time 0.
    void setStart(double unixMs);
    double start() const { return startMs_; }

private:
    EventLoop& loop_;
    bool virtual_;
    double startMs_ = DEFAULT_START_MS;
    double madeAtMs_;
};

}  // namespace platform
