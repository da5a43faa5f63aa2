/*
 * Runs a TeamJoinWait on a manual-clock loop and checks the on/off values it reports, the moment
 * it stops waiting and whether its time-out line is logged. set(true) starts the wait or starts
 * its time again; set(false) ends it, and without that 1000 ms on its own loop do. The second test
 * destroys a running wait and then moves the clock past its deadline.
 */
#include "client/shareDataModule/state/TeamJoinWait.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/loop/Clock.h"
#include "tests/support/LogCapture.h"

namespace shareDataModule {
namespace {

// The wait runs on the loop it was given, even while another loop is the
// current one, and ends once: by the answer or by its time-out.
TEST(TeamJoinWait, EndsByTheAnswerOrOnceByItsTimeOutOnItsOwnLoop) {
    struct Case {
        const char* what;
        double answerAtMs;   // < 0: no answer comes
        double restartAtMs;  // < 0: no second join
        std::vector<bool> shown;
        bool timedOut;
        double endsAtMs;
    };
    const Case cases[] = {
        {"no answer", -1, -1, {true, false}, true, 1000},
        {"an answer in time", 400, -1, {true, false}, false, 400},
        {"a second join starts the time again", -1, 600, {true, true, false}, true, 1600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::ManualClock runClock, otherClock;
        platform::EventLoop run(runClock), other(otherClock);
        // The scope makes the other loop current while run alone is advanced. A timer put on the
        // current loop would not fire here, and the cases that time out would fail.
        platform::EventLoop::Scope scope(other);
        testing_support::LogCapture log;
        std::vector<bool> shown;
        TeamJoinWait wait(run, 1000, "test: no answer to the join", [&](bool on) { shown.push_back(on); });
        wait.set(true);
        double endedAt = -1;
        for (double t = 100; t <= 2000; t += 100) {
            run.advance(100);
            if (t == c.answerAtMs) wait.set(false);
            // A join repeated at 600 ms moves the deadline to 600 + 1000 = 1600 ms.
            if (t == c.restartAtMs) wait.set(true);
            if (endedAt < 0 && !wait.waiting()) endedAt = t;
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(endedAt, c.endsAtMs);
        EXPECT_EQ(log.has("test: no answer to the join"), c.timedOut);
    }
}

TEST(TeamJoinWait, GoingAwayWhileWaitingLeavesNoTimerBehind) {
    platform::ManualClock clock;
    platform::EventLoop loop(clock);
    platform::EventLoop::Scope scope(loop);
    int shown = 0;
    {
        TeamJoinWait wait(loop, 1000, "test: no answer", [&](bool) { ++shown; });
        wait.set(true);
    }
    loop.advance(2000);
    EXPECT_EQ(shown, 1) << "only the start was shown";
}

}  // namespace
}  // namespace shareDataModule
