#pragma once
// Clocks of the event loop. Time is monotonic milliseconds, fractional.
//
// SteadyClock follows the machine's monotonic clock; ManualClock moves only
// when told to, so tests drive time exactly (see EventLoop::advance).

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary fixed origin; never decreases.
    virtual double nowMs() const = 0;
};

// The real clock: milliseconds since the clock was created.
class SteadyClock final : public Clock {
public:
    SteadyClock();
    double nowMs() const override;

private:
    double originNs_;
};

// A clock for tests and deterministic runs: it starts at `startMs` and moves
// only by advance() or set(). Going backwards is refused (the time stays).
class ManualClock final : public Clock {
public:
    explicit ManualClock(double startMs = 0.0) : now_(startMs) {}
    double nowMs() const override { return now_; }
    void advance(double ms) {
        if (ms > 0) now_ += ms;
    }
    void set(double ms) {
        if (ms > now_) now_ = ms;
    }

private:
    double now_;
};

}  // namespace platform
