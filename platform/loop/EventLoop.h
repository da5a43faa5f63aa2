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
// Real I/O on a manual clock: a run on virtual time that also talks to real
// peers (a headless client against a server) turns on setRealIoWait(). Then,
// before the clock moves on while I/O is under way (a descriptor watched for
// writing, or a PendingIo alive, as an HTTP transfer or a connection waiting
// for the answer to a request keeps one), the loop waits
// in real time, at most the wait bound and never longer than the step, for a
// descriptor to become ready and handles it at the current time. Answers that
// are on their way land before any later timer, and virtual time never runs
// ahead of a peer that is still answering. Off by default: manual-clock tests
// without real peers never wait.
//
// A callback that throws is logged and the loop goes on.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/loop/Clock.h"
#include "platform/loop/Services.h"

namespace platform {

using TimerId = std::uint64_t;  // 0 is never a valid id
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

    // --- real I/O on a manual clock ---
    // maxWaitMs > 0 turns the wait described above on; 0 turns it off.
    void setRealIoWait(double maxWaitMs);
    double realIoWait() const { return realIoWaitMs_; }
    // Marks real I/O as under way for as long as it lives, or, given a bound,
    // for at most `maxRealMs` of real time from its making (an answer that
    // may never come: a request some servers leave unanswered). The loop
    // must outlive it.
    class PendingIo {
    public:
        explicit PendingIo(EventLoop& loop);
        PendingIo(EventLoop& loop, double maxRealMs);
        ~PendingIo();
        PendingIo(const PendingIo&) = delete;
        PendingIo& operator=(const PendingIo&) = delete;
        // Whether it still counts as I/O under way.
        bool active() const;

    private:
        EventLoop& loop_;
        bool bounded_ = false;
        std::chrono::steady_clock::time_point until_{};
    };
    // Whether I/O counts as under way now (see above).
    bool realIoPending() const;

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
    // Returns how many descriptors were ready.
    int turn(double maxWaitMs);
    // Before a manual clock moves to `stepMs`: waits for I/O under way (see
    // setRealIoWait); true when descriptors were ready and handled.
    bool awaitRealIo(double stepMs);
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
    double realIoWaitMs_ = 0;
    int pendingIo_ = 0;                        // unbounded markers
    std::vector<const PendingIo*> boundedIo_;  // markers with a real-time bound
    std::unique_ptr<Impl> impl_;
    // Last: the services go before anything else the loop holds.
    Services services_{*this};
};

}  // namespace platform
