/*
 * Checks the event loop's timers, posted calls, frames, descriptor watches, services and error
 * handling. Most tests drive a loop over a ManualClock, where advance() moves virtual time and
 * runs what falls due, so exact times and orders can be compared without sleeping. Callbacks
 * append to a list or counter that the test compares afterwards. Two tests involve real time: one
 * has a peer thread write to a pipe, the other runs a loop on the steady clock.
 */
#include "platform/loop/EventLoop.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/loop/Services.h"

namespace platform {
namespace {

using Calls = std::vector<std::string>;

// A loop over a manual clock, installed as current, with frames off unless a
// test turns them on (so only the timers under test are scheduled).
struct ManualLoop {
    // The order of these members matters: the loop refers to the clock and the scope to the loop,
    // and destruction in reverse uninstalls the loop before it goes away.
    ManualClock clock;
    EventLoop loop{clock};
    EventLoop::Scope scope{loop};
    ManualLoop() { loop.setFramesEnabled(false); }
};

TEST(EventLoop, TimersRunByDueTimeThenCreationOrder) {
    ManualLoop m;
    Calls calls;
    // The returned callback owns its copy of s, because the argument is gone by the time the timer
    // runs; calls is shared by reference and outlives the advance.
    auto rec = [&](std::string s) { return [&calls, s] { calls.push_back(s); }; };
    m.loop.setTimeout(30, rec("a30"));
    m.loop.setTimeout(10, rec("b10"));
    m.loop.setTimeout(20.5, rec("c20.5"));
    m.loop.setTimeout(10, rec("d10"));
    m.loop.setInterval(10, rec("i"));  // due 10, 20, 30: created last, so after equals
    m.loop.advance(30);
    // At 10 the three equal timers run in creation order, 20.5 falls after the interval's tick at
    // 20, and at 30 the older timeout runs before the interval's third tick.
    EXPECT_EQ(calls, (Calls{"b10", "d10", "i", "i", "c20.5", "a30", "i"}));
}

TEST(EventLoop, FractionalIntervalsFireAtExactlyTheirDueTimesWhateverTheStepSize) {
    for (double interval : {16.5, 266.7, 33.333333333333336}) {
        // The steps range from far shorter than an interval to many intervals in one advance;
        // neither the count nor the times may depend on them.
        for (double step : {1.0, 7.25, 16.5, 50.0, 1000.0}) {
            ManualLoop m;
            std::vector<double> fired;
            m.loop.setInterval(interval, [&] { fired.push_back(m.loop.getTimer()); });
            const double total = 10000.0;
            // The last step is trimmed so that the total is exactly 10000: with 7.25, 1379 steps
            // reach 9997.75 and a step of 2.25 remains.
            for (double t = 0; t < total; t += step) m.loop.advance(std::min(step, total - t));
            // The small addition keeps a quotient that should be whole, such as 10000 / 33.33… =
            // 300, from being rounded down to 299.
            const auto expectedCount = static_cast<std::size_t>(std::floor(total / interval + 1e-9));
            ASSERT_EQ(fired.size(), expectedCount) << "interval " << interval << " step " << step;
            for (std::size_t k = 0; k < fired.size(); ++k) {
                // Inside a callback getTimer() must read the timer's own due time, not the end of
                // the step: with interval 16.5 and step 1000 the first tick reads 16.5. The tight
                // tolerance would also show an error that grows over hundreds of ticks.
                ASSERT_NEAR(fired[k], static_cast<double>(k + 1) * interval, 1e-9)
                    << "interval " << interval << " step " << step << " tick " << k;
            }
        }
    }
}

TEST(EventLoop, ATimeoutNeverFiresEarlyOrLate) {
    ManualLoop m;
    bool fired = false;
    m.loop.setTimeout(266.7, [&] {
        fired = true;
        EXPECT_DOUBLE_EQ(m.loop.getTimer(), 266.7);
    });
    // Stops 0.01 ms short of the due time; the next step covers the rest.
    m.loop.advance(266.69);
    EXPECT_FALSE(fired);
    m.loop.advance(0.01);
    EXPECT_TRUE(fired);
}

TEST(EventLoop, ALateLoopFiresDueTimersSeveralTimesInDueOrderBeforeTheFrame) {
    Calls order;
    // The clock jumps 100 ms in one go, as when the real loop was stalled.
    ManualClock late;
    // Built without ManualLoop because this test needs frames, which ManualLoop turns off.
    EventLoop l(late);
    l.setInterval(16.5, [&] { order.push_back("16.5"); });
    l.setInterval(40, [&] { order.push_back("40"); });
    l.addFrameListener([&] { order.push_back("frame"); });
    late.advance(100);
    l.runOnce(0);
    // The due times behind this order are 16.5, 33, 40, 49.5, 66, 80, 82.5 and 99. Three frames
    // fell due by 100 ms at 30 per second, yet the listener runs once, after the timers.
    EXPECT_EQ(order, (Calls{"16.5", "16.5", "40", "16.5", "16.5", "40", "16.5", "16.5", "frame"}));
    // The missed frames are skipped: the next frame is the one due after 100 ms.
    order.clear();
    late.set(133.3);
    l.runOnce(0);
    EXPECT_EQ(order, (Calls{"16.5", "40", "16.5"}));  // 115.5, 120, 132: no frame yet
    // The fourth frame is due at 133.33…, so this small move brings just the frame and no further
    // timer.
    late.set(133.34);
    l.runOnce(0);
    EXPECT_EQ(order, (Calls{"16.5", "40", "16.5", "frame"}));
}

TEST(EventLoop, ZeroDelaysAndPostedCallsRunOnALaterTurnNeverInsideTheCaller) {
    ManualLoop m;
    Calls calls;
    m.loop.setTimeout(5, [&] {
        calls.push_back("t5");
        m.loop.setTimeout(0, [&] { calls.push_back("t0"); });
        m.loop.post([&] { calls.push_back("posted"); });
        calls.push_back("t5-end");
    });
    m.loop.post([&] {
        calls.push_back("p");
        m.loop.post([&] { calls.push_back("p2"); });
        calls.push_back("p-end");
    });
    EXPECT_TRUE(calls.empty());
    m.loop.advance(0);
    // Advancing by zero still runs posted calls, including one posted meanwhile, but p2 has to
    // wait until p has returned.
    EXPECT_EQ(calls, (Calls{"p", "p-end", "p2"}));
    m.loop.advance(5);
    // The posted call runs before the zero-delay timer although the timer was set first. Both wait
    // until the t5 callback has ended, and neither moves the time past 5.
    EXPECT_EQ(calls, (Calls{"p", "p-end", "p2", "t5", "t5-end", "posted", "t0"}));
    EXPECT_DOUBLE_EQ(m.loop.getTimer(), 5.0);
}

TEST(EventLoop, ClearedTimersDoNotRunEvenWhenDueInTheSameTurn) {
    ManualLoop m;
    Calls calls;
    TimerId second = 0;
    TimerId interval = 0;
    int ticks = 0;
    m.loop.setTimeout(10, [&] {
        calls.push_back("first");
        // second is captured by reference, as it gets its value only after this callback is made.
        // Both timers are due at 10, so the clear happens after the loop has reached the other
        // one's due time.
        m.loop.clearTimer(second);
    });
    second = m.loop.setTimeout(10, [&] { calls.push_back("second"); });
    interval = m.loop.setInterval(3, [&] {
        // The second tick, at 6 ms, clears the interval from inside its own callback; otherwise
        // the advance of 50 would give 16 ticks.
        if (++ticks == 2) m.loop.clearTimer(interval);  // an interval clearing itself
    });
    m.loop.clearTimer(12345);  // unknown: ignored
    EXPECT_TRUE(m.loop.hasTimer(second));
    m.loop.advance(50);
    EXPECT_EQ(calls, Calls{"first"});
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(m.loop.hasTimer(interval));
    EXPECT_FALSE(m.loop.hasTimer(second));
}

TEST(EventLoop, FramesTickAtTheFrameRateAndTheRateCanChange) {
    ManualClock clock;
    EventLoop loop(clock);
    std::vector<double> at;
    loop.addFrameListener([&] { at.push_back(loop.getTimer()); });
    loop.advance(1000);
    // At 30 frames per second the last frame is due at 1000 ms itself, so the end of the advance
    // is included.
    ASSERT_EQ(at.size(), 30u);
    for (std::size_t k = 0; k < at.size(); ++k) ASSERT_NEAR(at[k], (k + 1) * 1000.0 / 30.0, 1e-9);
    EXPECT_EQ(loop.frameCount(), 30u);

    loop.setFrameRate(60);
    EXPECT_EQ(loop.frameRate(), 60);
    at.clear();
    loop.advance(1000);
    ASSERT_EQ(at.size(), 60u);
    // After the change the new spacing counts from the current time, 1000, so the first frame
    // comes at about 1016.67 and the sixtieth at 2000.
    EXPECT_NEAR(at.front(), 1000 + 1000.0 / 60.0, 1e-9);
    EXPECT_NEAR(at.back(), 2000, 1e-9);

    loop.setFramesEnabled(false);
    at.clear();
    loop.advance(1000);
    EXPECT_TRUE(at.empty());
}

TEST(EventLoop, TimersBeatFramesAndFrameListenersMayChangeTheListDuringAFrame) {
    ManualClock clock;
    EventLoop loop(clock);
    Calls calls;
    FrameListenerId b = 0;
    // Within one frame this listener removes the one after it, removes itself and adds a new one.
    // The removed b must not run even though it was registered when the frame began, and c has to
    // wait for the next frame.
    FrameListenerId a = loop.addFrameListener([&] {
        calls.push_back("a");
        loop.removeFrameListener(b);
        loop.removeFrameListener(a);
        loop.addFrameListener([&] { calls.push_back("c"); });
    });
    b = loop.addFrameListener([&] { calls.push_back("b"); });
    // Due at the same moment as the first frame and registered after the listeners, yet it is
    // expected to run first.
    loop.setTimeout(1000.0 / 30.0, [&] { calls.push_back("timer"); });
    loop.advance(1000.0 / 30.0);
    EXPECT_EQ(calls, (Calls{"timer", "a"}));
    loop.advance(1000.0 / 30.0);
    EXPECT_EQ(calls, (Calls{"timer", "a", "c"}));
}

TEST(EventLoop, WatchedDescriptorsAreReportedAndMayBeUnwatchedFromTheirCallback) {
    ManualLoop m;
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    std::vector<short> seen;
    FdWatchId readWatch = 0;
    readWatch = m.loop.watchFd(fds[0], true, false, [&](short revents) {
        seen.push_back(revents);
        char c;
        // Takes the byte out of the pipe, so the one written later is the only thing left to
        // report.
        ASSERT_EQ(::read(fds[0], &c, 1), 1);
        m.loop.unwatchFd(readWatch);
    });
    int writable = 0;
    // With both flags false nothing is reported, though an empty pipe can be written to at once;
    // updateFdWatch() turns writing on below.
    const FdWatchId writeWatch = m.loop.watchFd(fds[1], false, false, [&](short revents) {
        if (revents & POLLOUT) ++writable;
    });
    m.loop.advance(0);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(writable, 0);
    m.loop.updateFdWatch(writeWatch, false, true);
    ASSERT_EQ(::write(fds[1], "x", 1), 1);
    m.loop.advance(0);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0] & POLLIN);
    EXPECT_EQ(writable, 1);
    // This byte stays unread, so the descriptor is readable again and only the removed watch keeps
    // the count at 1.
    ASSERT_EQ(::write(fds[1], "y", 1), 1);
    m.loop.advance(0);
    EXPECT_EQ(seen.size(), 1u);  // unwatched
    m.loop.unwatchFd(writeWatch);
    ::close(fds[0]);
    ::close(fds[1]);
}

// A peer in another thread answers 30 ms of real time after the request; a
// stall timer waits 5 s of loop time. On virtual time with the real-I/O wait,
// the answer is handled first, at the time it was asked for; without it, the
// loop races past the stall timer before the answer comes.
TEST(EventLoop, OnVirtualTimeAnAnswerOnItsWayLandsBeforeTheStallTimer) {
    for (const bool wait : {true, false}) {
        SCOPED_TRACE(wait ? "waiting for real I/O" : "not waiting");
        ManualLoop m;
        if (wait) m.loop.setRealIoWait(1000);
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        Calls calls;
        // The object marks an answer as outstanding for as long as it lives. The optional lets the
        // read callback end it early with reset(), so the loop no longer has anything to wait for.
        std::optional<EventLoop::PendingIo> request(std::in_place, m.loop);
        const FdWatchId watch = m.loop.watchFd(fds[0], true, false, [&](short) {
            char c;
            if (::read(fds[0], &c, 1) == 1) calls.push_back("answer at " + std::to_string(int(m.loop.getTimer())));
            request.reset();
        });
        m.loop.setTimeout(5000, [&] { calls.push_back("stalled"); });
        std::thread peer([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            (void)!::write(fds[1], "x", 1);
        });
        m.loop.advance(6000);
        // Joining first makes sure that the byte has been written, so in the run without waiting
        // the next turn finds it at loop time 6000.
        peer.join();
        m.loop.advance(0);
        if (wait) {
            // With the wait, virtual time stands at 0 until the byte arrives, and only then moves
            // on to the stall timer at 5000.
            EXPECT_EQ(calls, (Calls{"answer at 0", "stalled"}));
        } else {
            EXPECT_EQ(calls, (Calls{"stalled", "answer at 6000"}));
        }
        m.loop.unwatchFd(watch);
        ::close(fds[0]);
        ::close(fds[1]);
    }
}

TEST(EventLoop, RunUntilAndStopOnTheManualClock) {
    ManualLoop m;
    int ticks = 0;
    m.loop.setInterval(100, [&] { ++ticks; });
    EXPECT_TRUE(m.loop.runUntil([&] { return ticks == 3; }, 10000));
    EXPECT_DOUBLE_EQ(m.loop.getTimer(), 300);
    // The limit counts from the current time: 300 + 250 = 550. By then the interval has ticked
    // five times, far from 100, so the result is false.
    EXPECT_FALSE(m.loop.runUntil([&] { return ticks == 100; }, 250));
    EXPECT_DOUBLE_EQ(m.loop.getTimer(), 550);
    // stop() is called at 575, before the interval's next tick at 600, and run() returns with the
    // clock there. The runFor() that follows still advances, so an earlier stop does not carry
    // over.
    m.loop.setTimeout(25, [&] { m.loop.stop(); });
    m.loop.run();
    EXPECT_DOUBLE_EQ(m.loop.getTimer(), 575);
    m.loop.runFor(50);
    EXPECT_DOUBLE_EQ(m.loop.getTimer(), 625);
}

TEST(EventLoop, CurrentLoopIsInstalledByScopesAndAdvanceNeedsAManualClock) {
    // Holds only if earlier tests on this thread have removed their scopes.
    EXPECT_EQ(EventLoop::currentOrNull(), nullptr);
    EXPECT_THROW(EventLoop::current(), std::logic_error);
    SteadyClock real;
    EventLoop outer(real);
    {
        EventLoop::Scope a(outer);
        EXPECT_EQ(&EventLoop::current(), &outer);
        ManualClock clock;
        EventLoop inner(clock);
        {
            EventLoop::Scope b(inner);
            EXPECT_EQ(&EventLoop::current(), &inner);
        }
        EXPECT_EQ(&EventLoop::current(), &outer);
        // A steady clock cannot be moved by hand, so advance() refuses instead of waiting.
        EXPECT_THROW(outer.advance(1), std::logic_error);
    }
    EXPECT_EQ(EventLoop::currentOrNull(), nullptr);
}

// A service that names the loop it was provided to.
struct LoopTag {
    static constexpr std::string_view SERVICE_NAME = "loop tag";
    std::string name;
};

TEST(EventLoop, TwoLoopsOnOneThreadEachSeeTheirOwnRunWhileTheyRun) {
    // Loop A is installed (as main installs the client's loop); loop B is
    // driven from A's scope and from inside one of A's timers.
    ManualLoop a;
    ManualClock clockB;
    EventLoop b(clockB);
    b.setFramesEnabled(false);
    a.loop.services().provide(std::make_shared<LoopTag>(LoopTag{"a"}));
    b.services().provide(std::make_shared<LoopTag>(LoopTag{"b"}));
    Calls seen;
    // Looks up the service and the loop separately and writes both down, so "b post:b/b" shows
    // that each lookup followed the running loop.
    const auto note = [&](const std::string& where) {
        seen.push_back(where + ":" + Services::current().need<LoopTag>().name +
                       (&EventLoop::current() == &b ? "/b" : "/a"));
    };
    b.setTimeout(10, [&] { note("b timer"); });
    b.post([&] { note("b post"); });
    // Loop A is still installed here; B has to make itself current for its own callbacks and give
    // the place back afterwards.
    b.advance(20);
    EXPECT_TRUE(b.runUntil(
        [&] {
            note("b pred");
            return true;
        },
        5));
    a.loop.setTimeout(5, [&] {
        note("a timer");
        b.setTimeout(1, [&] { note("b timer in a's"); });
        // Runs B inside a turn of A, which is allowed because they are different loops. B's timer
        // is 1 ms away, so this turn runs nothing and the advance below fires it.
        b.runOnce(0);
        b.advance(1);
        // Shows that A is current again after B's nested turns, while A's own callback is still
        // running.
        note("a timer after b");
    });
    a.loop.advance(5);
    note("after");
    EXPECT_EQ(seen, (Calls{"b post:b/b", "b timer:b/b", "b pred:b/b", "a timer:a/a", "b timer in a's:b/b",
                           "a timer after b:a/a", "after:a/a"}));
}

TEST(EventLoop, TheRealClockLoopWaitsForItsTimer) {
    SteadyClock real;
    EventLoop loop(real);
    loop.setFramesEnabled(false);
    bool fired = false;
    loop.setTimeout(1, [&] { fired = true; });
    // The limit of 5000 ms keeps a timer that does not fire from hanging the test; runUntil()
    // would then return false.
    EXPECT_TRUE(loop.runUntil([&] { return fired; }, 5000));
}

TEST(EventLoop, TurnsDoNotNest) {
    ManualLoop m;
    int checked = 0;
    // Used both as a timer and as a posted call, since the loop must refuse a nested turn from
    // either. EXPECT_THROW catches the exception inside the callback, so it does not reach the
    // loop.
    auto check = [&] {
        EXPECT_THROW(m.loop.runOnce(0), std::logic_error);
        EXPECT_THROW(m.loop.advance(1), std::logic_error);
        ++checked;
    };
    m.loop.setTimeout(1, check);
    m.loop.post(check);
    m.loop.advance(5);
    EXPECT_EQ(checked, 2);
    // The refused advances moved nothing: the time is the outer 5, not more.
    EXPECT_DOUBLE_EQ(m.loop.getTimer(), 5);
}

TEST(EventLoop, AThrowingCallbackDoesNotStopTheLoop) {
    ManualLoop m;
    int after = 0;
    std::vector<std::string> logged;
    // The sink refers to a local vector, so it is replaced before the test ends; a later message
    // would otherwise write to a destroyed object.
    setLogSink([&](LogLevel, std::string_view msg) { logged.emplace_back(msg); });
    m.loop.setTimeout(1, [] { throw std::runtime_error("boom"); });
    m.loop.setTimeout(2, [&] { ++after; });
    m.loop.advance(5);
    setLogSink({});
    // The exception is logged once with its text, and the timer due 1 ms later still runs within
    // the same advance.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("boom"), std::string::npos);
    EXPECT_EQ(after, 1);
}

}  // namespace
}  // namespace platform
