#pragma once
// The one-threaded event loop: timers, frames, posted calls and file-descriptor
// watching. Everything the platform and the game do runs in its turns; nothing
// is locked.
//
// A turn: (1) poll the watched descriptors (blocking until the next deadline in
// real time; never blocking on a manual clock), and run their callbacks;
// (2) run the calls posted before the turn began; (3) run every due timer in
// order of due time, then of creation (a late interval fires once for each
// period it missed, in due order, so timers can fire more often than frames);
// (4) run one frame when the frame is due (missed frames are skipped, not
// caught up).
//
// Time: with a SteadyClock the loop follows real time. With a ManualClock,
// advance(ms) moves the clock from deadline to deadline, so every timer and
// frame runs at exactly its due time and getTimer() inside a callback reads that
// time. No test needs to sleep.
//
// A callback that throws is logged and the loop goes on.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/loop/Clock.h"
#include "platform/loop/Services.h"

namespace platform {

using TimerId = std::uint64_t;        // 0 is never a valid id
using FrameListenerId = std::uint64_t;
using FdWatchId = std::uint64_t;

class EventLoop {
public:
    static constexpr double DEFAULT_FRAME_RATE = 30.0;

    explicit EventLoop(Clock& clock);
    ~EventLoop();
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;

    // The loop installed on this thread; throws std::logic_error when none is.
    static EventLoop& current();
    static EventLoop* currentOrNull();
    // Installs a loop as current for its lifetime (main, a test); restores the
    // previous one when it ends.
    class Scope {
    public:
        explicit Scope(EventLoop& loop);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        EventLoop* previous_;
    };

    Clock& clock() { return clock_; }
    // The named services of the run this loop drives (see Services.h); a new
    // loop has none.
    Services& services() { return services_; }
    // Current clock time, and milliseconds since the loop was created.
    double nowMs() const { return clock_.nowMs(); }
    double getTimer() const { return clock_.nowMs() - startMs_; }

    // --- timers ---
    // Runs fn once, `ms` from now (a delay of 0 or less runs on the next turn,
    // never inside the caller).
    TimerId setTimeout(double ms, std::function<void()> fn);
    // Runs fn every `ms` (at least MIN_INTERVAL_MS) until cleared; due times are
    // start + k * ms, so lateness does not accumulate.
    TimerId setInterval(double ms, std::function<void()> fn);
    static constexpr double MIN_INTERVAL_MS = 0.1;
    // Clears a timeout or interval; an unknown or finished id is ignored. A timer
    // cleared by another callback of the same turn does not run.
    void clearTimer(TimerId id);
    bool hasTimer(TimerId id) const;

    // Runs fn on a later turn, never inside the caller.
    void post(std::function<void()> fn);

    // --- frames ---
    void setFrameRate(double fps);  // > 0; takes effect from the next frame
    double frameRate() const { return frameRate_; }
    // Frames are on by default; tools without a display (the stand-in server)
    // turn them off so the loop sleeps until the next timer or descriptor.
    void setFramesEnabled(bool enabled);
    bool framesEnabled() const { return framesEnabled_; }
    // Called once per frame, in the order added. Safe to add/remove inside.
    FrameListenerId addFrameListener(std::function<void()> fn);
    void removeFrameListener(FrameListenerId id);
    std::uint64_t frameCount() const { return frameCount_; }

    // --- descriptors ---
    // Watches fd for reading and/or writing; fn gets poll()'s revents (POLLIN,
    // POLLOUT, POLLERR, POLLHUP ...). A watch whose descriptor is invalid
    // (POLLNVAL) is reported once and then dropped.
    FdWatchId watchFd(int fd, bool read, bool write, std::function<void(short revents)> fn);
    void updateFdWatch(FdWatchId id, bool read, bool write);
    void unwatchFd(FdWatchId id);

    // --- driving ---
    // Manual clock only (std::logic_error otherwise): moves time by ms, running
    // every timer, frame and posted call due up to the new time in exact order;
    // descriptors are polled with a zero timeout at every step. advance(0) runs
    // what is due now, posted calls included.
    void advance(double ms);
    // Runs for ms of clock time (on a manual clock: advance(ms)).
    void runFor(double ms);
    // Runs until pred() is true (checked after every turn) or timeoutMs of clock
    // time passed; returns pred()'s last value. On a manual clock time moves from
    // deadline to deadline as in advance().
    bool runUntil(const std::function<bool()>& pred, double timeoutMs);
    // Runs until stop(). On a manual clock returns also when nothing is left to
    // wait for (no timer, frame, posted call or watch).
    void run();
    // One turn, waiting at most maxWaitMs of real time for descriptors or the
    // next deadline; never moves a manual clock. For tests that wait for real
    // socket traffic while keeping a manual clock. Turns do not nest: calling
    // this (or advance/runFor/runUntil/run) from a callback throws
    // std::logic_error.
    void runOnce(double maxWaitMs = 0.0);
    // Makes the running run/runFor/runUntil/advance return after this turn.
    void stop();

private:
    struct Impl;
    void turn(double maxWaitMs);
    double nextDeadline();  // earliest timer/frame due time; now when posts wait
    void driveManual(double targetMs, const std::function<bool()>* pred);
    ManualClock* manualClock();

    Clock& clock_;
    double startMs_;
    double frameRate_ = DEFAULT_FRAME_RATE;
    bool framesEnabled_ = true;
    std::uint64_t frameCount_ = 0;
    bool stopRequested_ = false;
    bool driving_ = false;
    std::unique_ptr<Impl> impl_;
    // Last: the services go before anything else the loop holds.
    Services services_;
};

}  // namespace platform
