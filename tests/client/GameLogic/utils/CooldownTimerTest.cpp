// Named countdowns and the click lock on the manual clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "client/GameLogic/utils/CooldownTimer.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"

namespace GameLogic {
namespace {

// Members are built in this order and destroyed in reverse: the loop needs the clock, and the
// scope makes the loop current for timers constructed without one. Timers are locals of the tests,
// so they are gone before the loop and the log that their listeners write to.
class CooldownTest : public ::testing::Test {
protected:
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    std::vector<std::string> log;

    void listen(CooldownTimer& t) {
        for (auto type : {CooldownTimerEvent::STEP, CooldownTimerEvent::ADDED, CooldownTimerEvent::REMOVED}) {
            t.addEventListener(type, [this](platform::Event& e) {
                auto& c = static_cast<CooldownTimerEvent&>(e);
                // Cuts the first 19 characters off the event type so that its short name remains,
                // giving entries such as "Added:a=2500".
                log.push_back(c.type().substr(19) + ":" + c.name + "=" + std::to_string(c.value));
            });
        }
    }
};

TEST_F(CooldownTest, CountsDownToZeroAndKeepsAnnouncing) {
    CooldownTimer t;
    listen(t);
    // -1 means that there is no such counter, which keeps it apart from 0, a counter that has run
    // out.
    EXPECT_EQ(t.getCD("a"), -1);
    t.setCD("a", 2500);
    loop.advance(999);
    EXPECT_EQ(t.getCD("a"), 2500);
    loop.advance(1);
    EXPECT_EQ(t.getCD("a"), 1500);
    loop.advance(1000);
    EXPECT_EQ(t.getCD("a"), 500);
    // Two ticks pass here. The first takes 500 down to 0 instead of -500, and the second announces
    // 0 again, because a finished counter stays until it is removed.
    loop.advance(2000);
    EXPECT_EQ(t.getCD("a"), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"Added:a=2500", "Step:a=1500", "Step:a=500", "Step:a=0", "Step:a=0"}));
    t.removeCD("a");
    EXPECT_EQ(t.getCD("a"), -1);
    // Removing the last counter also stops the timer.
    EXPECT_FALSE(t.running());
    log.clear();
    t.removeCD("a");
    loop.advance(3000);
    EXPECT_TRUE(log.empty());
}

TEST_F(CooldownTest, CountUpReplaceAndPhase) {
    CooldownTimer t;
    listen(t);
    // The third argument is the amount added at each tick; without it a counter loses 1000. Three
    // ticks take this one from 0 to 3000.
    t.setCD("up", 0, 1000);
    t.setCD("b", 9000);
    loop.advance(3000);
    EXPECT_EQ(t.getCD("up"), 3000);
    loop.advance(400);
    // Set while running: first step at the timer's next tick, 600 ms later.
    t.setCD("late", 5000);
    loop.advance(600);
    // A whole step of 1000 is taken although 600 ms have passed since the counter was set.
    EXPECT_EQ(t.getCD("late"), 4000);
    // Replacing keeps the position and sends ADDED again.
    log.clear();
    t.setCD("up", 100, -1000);
    EXPECT_EQ(t.names(), (std::vector<std::string>{"up", "b", "late"}));
    EXPECT_EQ(log, (std::vector<std::string>{"Added:up=100"}));
    loop.advance(1000);
    // 100 - 1000 would be -900; the value stops at 0.
    EXPECT_EQ(t.getCD("up"), 0);
}

TEST_F(CooldownTest, ListenersChangingCountersStepEachOnce) {
    CooldownTimer t;
    std::vector<std::string> stepped;
    t.addEventListener(CooldownTimerEvent::STEP, [&](platform::Event& e) {
        auto& c = static_cast<CooldownTimerEvent&>(e);
        stepped.push_back(c.name);
        if (c.name == "a") {
            // Changes the set of counters while the timer is walking through it. The counters b
            // and c must still get their step, neither skipped nor repeated.
            t.removeCD("a");
            t.setCD("new", 5000);
        }
    });
    t.setCD("a", 5000);
    t.setCD("b", 5000);
    t.setCD("c", 5000);
    loop.advance(1000);
    EXPECT_EQ(stepped, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(t.getCD("new"), 5000);  // not stepped in the tick that added it
    EXPECT_EQ(t.getCD("b"), 4000);
}

TEST_F(CooldownTest, CountersAreSixtyFourBitAndSaturate) {
    CooldownTimer t(&loop);
    std::vector<std::int64_t> seen;
    t.addEventListener(CooldownTimerEvent::STEP,
                       [&](platform::Event& e) { seen.push_back(static_cast<CooldownTimerEvent&>(e).value); });
    t.setCD("up", std::int64_t{2147483647}, CooldownTimer::StepTime);
    t.setCD("max", std::numeric_limits<std::int64_t>::max() - 500, CooldownTimer::StepTime);
    t.setCD("down", std::int64_t{5000000000}, std::numeric_limits<std::int64_t>::min());
    loop.advance(1000);
    // The values follow the order of the setCD calls. The first passes the 32-bit limit,
    // 2147483647 + 1000; the second would overflow by 500 and stays at the maximum; the third,
    // with the lowest possible step, ends at 0 without wrapping.
    EXPECT_EQ(seen, (std::vector<std::int64_t>{2147484647, std::numeric_limits<std::int64_t>::max(), 0}));
}

TEST_F(CooldownTest, ClickLock) {
    CDControler cd;
    int finished = 0;
    cd.addEventListener(CDControler::TIMER_FINISHED, [&](platform::Event&) { ++finished; });
    cd.OnEnter();
    loop.advance(100);
    // The lock still holds after 100 ms and is released by 300 ms, with one finished event.
    EXPECT_EQ(cd.State(), 1);
    loop.advance(200);
    EXPECT_EQ(cd.State(), 0);
    EXPECT_EQ(finished, 1);
    // Entering again restarts the wait.
    cd.OnEnter();
    loop.advance(200);
    cd.OnEnter();
    loop.advance(200);
    // 400 ms have passed since the first of these two entries but 200 since the second, so the
    // lock holds until another 100 ms go by.
    EXPECT_EQ(cd.State(), 1);
    loop.advance(100);
    EXPECT_EQ(finished, 2);
    cd.OnEnter();
    // Ending the lock during a wait sets the state to 0 and cancels the finished event, so the
    // count stays at 2.
    cd.destory();
    loop.advance(1000);
    EXPECT_EQ(cd.State(), 0);
    EXPECT_EQ(finished, 2);
}

}  // namespace
}  // namespace GameLogic
