/*
 * Checks a repeating timer driven by a loop on a manual clock, so that tick times are exact. Most
 * tests attach the recorder, start the timer, advance the loop and compare the list of events with
 * their times and counts. The others cover a loop that falls behind, and listeners that destroy or
 * restart the timer from inside its own event.
 */
#include "platform/loop/Timer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace platform {
namespace {

// Frames are switched off so that advancing the loop runs timers only. The scope makes this loop
// the current one, which timers built without a loop argument rely on.
struct ManualLoop {
    ManualClock clock;
    EventLoop loop{clock};
    EventLoop::Scope scope{loop};
    ManualLoop() { loop.setFramesEnabled(false); }
};

// "timer@<ms>:<count>" and "complete@<ms>:<count>" for every event of the timer.
std::vector<std::string> recordTimer(Timer& timer, EventLoop& loop, std::vector<std::string>& out) {
    // The listeners keep references to the timer, the loop and the vector, so all three must live
    // as long as events can arrive.
    timer.addEventListener(TimerEvent::TIMER, [&timer, &loop, &out](Event& e) {
        EXPECT_EQ(e.target(), &timer);
        // Times are written in tenths of a millisecond, rounded to whole numbers: 266.7 ms becomes
        // 2667. This keeps floating-point noise out of the comparison.
        out.push_back("timer@" + std::to_string(std::lround(loop.getTimer() * 10)) + ":" +
                      std::to_string(timer.currentCount()));
    });
    timer.addEventListener(TimerEvent::TIMER_COMPLETE, [&timer, &loop, &out](Event&) {
        out.push_back("complete@" + std::to_string(std::lround(loop.getTimer() * 10)) + ":" +
                      std::to_string(timer.currentCount()));
    });
    return out;
}

TEST(Timer, TicksRepeatCountTimesThenCompletesAndStops) {
    ManualLoop m;
    Timer timer(266.7, 3);
    std::vector<std::string> seen;
    recordTimer(timer, m.loop, seen);
    EXPECT_FALSE(timer.running());
    timer.start();
    timer.start();  // already running: no second schedule
    EXPECT_TRUE(timer.running());
    m.loop.advance(2000);
    // The fraction of the delay adds up instead of being rounded per tick: 3 x 266.7 = 800.1 ms.
    // Completion follows the last tick at the same instant.
    EXPECT_EQ(seen, (std::vector<std::string>{"timer@2667:1", "timer@5334:2", "timer@8001:3", "complete@8001:3"}));
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(timer.currentCount(), 3);
}

TEST(Timer, ChangingTheDelayWhileRunningRestartsTheWait) {
    ManualLoop m;
    Timer timer(100);
    std::vector<std::string> seen;
    recordTimer(timer, m.loop, seen);
    timer.start();
    m.loop.advance(150);  // one tick at 100
    timer.setDelay(30);   // next tick 30 after now (180), not after the last tick
    m.loop.advance(60);
    // The delay changes at 150, so ticks come at 150 + 30 = 180 and 210, where the advance ends; a
    // tick due exactly at the end still runs.
    EXPECT_EQ(seen, (std::vector<std::string>{"timer@1000:1", "timer@1800:2", "timer@2100:3"}));
    EXPECT_DOUBLE_EQ(timer.delay(), 30);
    timer.stop();
    timer.setDelay(10);  // stopped: stays stopped
    m.loop.advance(100);
    EXPECT_EQ(seen.size(), 3u);
}

TEST(Timer, StopKeepsTheCountResetClearsItAndStartCountsFromNow) {
    ManualLoop m;
    Timer timer(10, 2);
    std::vector<std::string> seen;
    recordTimer(timer, m.loop, seen);
    timer.start();
    m.loop.advance(15);
    timer.stop();
    m.loop.advance(100);
    EXPECT_EQ(timer.currentCount(), 1);
    // The clock stands at 15 + 100 = 115, so the next tick comes a full delay later, at 125.
    timer.start();  // resumes the count: one more tick completes it
    m.loop.advance(10);
    EXPECT_EQ(seen, (std::vector<std::string>{"timer@100:1", "timer@1250:2", "complete@1250:2"}));
    timer.reset();
    EXPECT_EQ(timer.currentCount(), 0);
    EXPECT_FALSE(timer.running());
    timer.start();
    // After the reset the full two ticks are needed again, which takes exactly 20 ms.
    m.loop.advance(20);
    EXPECT_EQ(timer.currentCount(), 2);
}

TEST(Timer, LoweringTheRepeatCountBelowTheCountStopsAtOnce) {
    ManualLoop m;
    Timer timer(10);
    std::vector<std::string> seen;
    recordTimer(timer, m.loop, seen);
    timer.start();
    // Ticks at 10, 20 and 30 bring the count to 3, between the two limits set next.
    m.loop.advance(35);
    timer.setRepeatCount(5);  // not reached yet: goes on
    EXPECT_TRUE(timer.running());
    timer.setRepeatCount(2);  // already passed: stops without events
    EXPECT_FALSE(timer.running());
    m.loop.advance(100);
    EXPECT_EQ(seen, (std::vector<std::string>{"timer@100:1", "timer@200:2", "timer@300:3"}));
}

TEST(Timer, ALateLoopDeliversEveryTickInOrder) {
    ManualClock clock;
    EventLoop loop(clock);
    loop.setFramesEnabled(false);
    // No scope is opened in this test, so the timer is given its loop explicitly.
    Timer timer(16.5, 0, &loop);
    int ticks = 0;
    timer.addEventListener(TimerEvent::TIMER, [&](Event&) { ++ticks; });
    timer.start();
    // Moving the clock alone runs nothing. The single pass that follows must deliver all overdue
    // ticks: 6 x 16.5 = 99 fits in 100, a seventh would not.
    clock.advance(100);
    loop.runOnce(0);
    EXPECT_EQ(ticks, 6);
}

TEST(Timer, AListenerMayDestroyOrRestartItsTimer) {
    ManualLoop m;
    auto timer = std::make_unique<Timer>(10, 1);
    int completes = 0;
    // The only tick is also the last, so completion would come next; destroying the timer here
    // must suppress it, and the timer may not touch its own members after the listener returns.
    timer->addEventListener(TimerEvent::TIMER, [&](Event&) { timer.reset(); });
    timer->addEventListener(TimerEvent::TIMER_COMPLETE, [&](Event&) { ++completes; });
    timer->start();
    m.loop.advance(50);
    EXPECT_EQ(timer, nullptr);
    EXPECT_EQ(completes, 0);

    Timer again(10, 1);
    int restarts = 0;
    again.addEventListener(TimerEvent::TIMER_COMPLETE, [&](Event&) {
        if (++restarts < 3) {
            // The count is already at its limit, so it is cleared before starting again. Two
            // restarts give three completions, and the third call lets the timer rest.
            again.reset();
            again.start();
        }
    });
    again.start();
    m.loop.advance(100);
    EXPECT_EQ(restarts, 3);
}

TEST(Timer, DestroyingARunningTimerCancelsItsTicks) {
    ManualLoop m;
    int ticks = 0;
    {
        Timer timer(10);
        timer.addEventListener(TimerEvent::TIMER, [&](Event&) { ++ticks; });
        timer.start();
        m.loop.advance(25);
    }
    // Ticks ran at 10 and 20; the one due at 30 went with the timer.
    m.loop.advance(100);
    EXPECT_EQ(ticks, 2);
}

}  // namespace
}  // namespace platform
