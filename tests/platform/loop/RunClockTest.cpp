// The run's wall clock: the loop's virtual time from a start instant on a
// manual clock, the system's wall clock on a steady one; one per run.
#include <gtest/gtest.h>

#include <chrono>

#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/RunClock.h"

namespace {

using platform::RunClock;

TEST(RunClock, OnVirtualTimeItReadsTheStartInstantPlusTheLoopsTime) {
    platform::ManualClock clock;
    platform::EventLoop loop(clock);
    platform::EventLoop::Scope scope(loop);
    auto& run = RunClock::current();
    EXPECT_TRUE(run.isVirtual());
    EXPECT_EQ(&run, &RunClock::current()) << "one clock per run";
    EXPECT_DOUBLE_EQ(run.wallMs(), RunClock::DEFAULT_START_MS);
    loop.advance(1500);
    EXPECT_DOUBLE_EQ(run.wallMs(), RunClock::DEFAULT_START_MS + 1500);
    EXPECT_DOUBLE_EQ(run.steadyMs(), 1500);
    run.setStart(1'000'000);
    EXPECT_DOUBLE_EQ(run.wallMs(), 1'001'500) << "the start is the instant at loop time 0";
}

TEST(RunClock, InAWindowItIsTheWallClockAndANewRunStartsAfresh) {
    {
        platform::ManualClock clock;
        platform::EventLoop loop(clock);
        platform::EventLoop::Scope scope(loop);
        RunClock::current().setStart(5);
    }
    platform::SteadyClock clock;
    platform::EventLoop loop(clock);
    platform::EventLoop::Scope scope(loop);
    auto& run = RunClock::current();
    EXPECT_FALSE(run.isVirtual());
    run.setStart(5);  // no effect on real time
    const double system = static_cast<double>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
    EXPECT_NEAR(run.wallMs(), system, 60'000);
}

}  // namespace
