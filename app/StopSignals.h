#pragma once
// Ends a run cleanly on SIGINT/SIGTERM: the signal handler only writes a byte
// to a pipe that the loop watches; the loop then stops after its turn.
#include "platform/loop/EventLoop.h"

namespace app {

class StopSignals {
public:
    // Installs the handlers for the lifetime of this object (one at a time).
    explicit StopSignals(platform::EventLoop& loop);
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    platform::EventLoop& loop_;
    platform::FdWatchId watch_ = 0;
};

}  // namespace app
