// The second downloader's queues, priorities, concurrency limit, retries and
// stall periods, on the manual clock with a scripted transport.
#include <gtest/gtest.h>

#include "client/GameLogic/resource/DownloadManager.h"
#include "client/GameLogic/resource/ResLoader.h"
#include "tests/client/GameLogic/resource/DownloadFixture.h"

namespace {

using GameLogic::DownloadEvent;
using GameLogic::DownloadManager;
using GameLogic::DownLoadPriorityType;
using testing_resource::DownloadFixture;
using Strings = std::vector<std::string>;

// Drives the static DownloadManager through the inherited scripted transport and manual clock, so
// a test decides when a transfer progresses, completes, fails or stalls. The effects are
// synchronous: once a load, complete or fail call returns, the queues, counters and recorded
// events can be checked at once. Request ids appear as literals counted from 1 in load order, so
// inserting a load into a test shifts the ids of the requests after it.
class DownloadManagerTest : public DownloadFixture {};

TEST_F(DownloadManagerTest, OneRequestOnAQuietManager) {
    // The recorder has to be in place before load, because the first two events are raised inside
    // load itself.
    record({DownloadEvent::ADD_TO_QUEUE, DownloadEvent::LOAD_REQUEST, DownloadEvent::LOAD_OPEN,
            DownloadEvent::LOAD_PROGRESS, DownloadEvent::LOAD_COMPLETE, DownloadEvent::QUEUE_EMPTY});
    std::uint32_t rid = DownloadManager::load("a.bin");
    EXPECT_EQ(rid, 1u);
    // Compared as literal texts rather than constants, which pins the spelling "add_to_queu" that
    // listeners are registered under.
    EXPECT_EQ(names(), (Strings{"add_to_queu", "load_request"}));
    transport.complete("a.bin", "bytes");
    EXPECT_EQ(names(),
              (Strings{"add_to_queu", "load_request", "load_open", "load_progress", "load_complete", "queue_empty"}));
    EXPECT_EQ(DownloadManager::completedCount(), 1u);
    EXPECT_EQ(DownloadManager::load("b.bin"), 2u);
}

TEST_F(DownloadManagerTest, FiveRunAtOnceAndEachCompletionStartsTheHeadOfTheQueue) {
    // Ids 1 to 7: f0 to f4 take the five slots, f5 and f6 wait in the high queue.
    for (int i = 0; i < 7; ++i) DownloadManager::load("f" + std::to_string(i) + ".bin");
    EXPECT_EQ(runningUrls(), (Strings{"f0.bin", "f1.bin", "f2.bin", "f3.bin", "f4.bin"}));
    EXPECT_EQ(DownloadManager::highQueue().size(), 2u);
    transport.complete("f2.bin");
    // The running list is in order of start: f2 leaves its place and f5 joins at the end. That is
    // why other tests look at back() to see what a pass has just started.
    EXPECT_EQ(runningUrls(), (Strings{"f0.bin", "f1.bin", "f3.bin", "f4.bin", "f5.bin"}));
    transport.complete("f0.bin");
    EXPECT_EQ(runningUrls().back(), "f6.bin");
    EXPECT_TRUE(DownloadManager::highQueue().empty());
}

// The period grows by 2000 ms with each attempt, and the sixth stall is final. The manual clock
// makes the stall times exact sums of the periods.
TEST_F(DownloadManagerTest, AStalledRequestIsRetriedWithGrowingPeriodsThenFails) {
    record({DownloadEvent::LOAD_BLOCK, DownloadEvent::LOAD_FAIL});
    DownloadManager::load("never.bin");
    std::vector<double> periods;
    for (int attempt = 0; attempt < 6; ++attempt) {
        // Stops the test here if the retry was not started again, since the next line indexes the
        // first running loader.
        ASSERT_EQ(DownloadManager::loadingQueue().size(), 1u);
        // The period has to be read before the clock moves: advancing by it ends this attempt and
        // puts the next one in its place.
        periods.push_back(GameLogic::CheckBlockTimer::periodOf(DownloadManager::loadingQueue()[0].get()));
        loop.advance(periods.back());
    }
    EXPECT_EQ(periods, (std::vector<double>{2000, 4000, 6000, 8000, 10000, 12000}));
    std::vector<double> stalls;
    for (auto& h : heard)
        if (h.name == "load_block") stalls.push_back(h.at);
    // Running sums of the periods: 2000, then 2000 + 4000 = 6000, then 12000, 20000, 30000 and
    // 42000. A retry therefore starts at the moment of the stall, with no pause in between.
    EXPECT_EQ(stalls, (std::vector<double>{2000, 6000, 12000, 20000, 30000, 42000}));
    EXPECT_EQ(names().back(), "load_fail");
    EXPECT_EQ(transport.of("never.bin").size(), 6u);
    // Six transfers were made but one request failed: the counter counts requests given up, not
    // attempts.
    EXPECT_EQ(DownloadManager::failedCount(), 1u);
    EXPECT_TRUE(DownloadManager::loadingQueue().empty());
    // The stall timers went back to the pool when their loaders ended; one left active would go on
    // checking a finished request.
    EXPECT_EQ(GameLogic::CheckBlockTimer::activeCount(), 0u);
    EXPECT_GE(GameLogic::CheckBlockTimer::pooledCount(), 1u);

    // From the fourth stall on at most two transfers run, for every request.
    EXPECT_EQ(DownloadManager::maxSync(), 2u);
    // The lowered limit outlives the request that caused it: of these four, two run and two wait.
    for (int i = 0; i < 4; ++i) DownloadManager::load("later" + std::to_string(i) + ".bin");
    EXPECT_EQ(DownloadManager::loadingQueue().size(), 2u);
}

TEST_F(DownloadManagerTest, ProgressKeepsTheStallCheckQuiet) {
    record({DownloadEvent::LOAD_BLOCK});
    DownloadManager::load("slow.bin");
    for (int i = 1; i <= 5; ++i) {
        // New bytes are reported at the start of each 2000 ms window (10, 20, up to 50 of 100), so
        // the check at its end finds progress. Ten seconds pass without a stall, although the
        // first period is only two.
        transport.live("slow.bin")->handlers.onProgress(i * 10.0, 100);
        loop.advance(2000);
    }
    EXPECT_TRUE(heard.empty());
    loop.advance(2000);  // a whole period without a new byte
    EXPECT_EQ(ridsOf("load_block").size(), 1u);
}

TEST_F(DownloadManagerTest, AnIoErrorIsRetriedOnceSilentlyThenFails) {
    record({DownloadEvent::LOAD_CANCEL, DownloadEvent::LOAD_FAIL, DownloadEvent::ADD_TO_QUEUE});
    DownloadManager::load("bad.bin");
    transport.fail("bad.bin");
    // Neither load_cancel nor load_fail is heard for the first error; the second add_to_queu is
    // its only trace among the recorded events.
    EXPECT_EQ(names(), (Strings{"add_to_queu", "add_to_queu"}));  // the silent retry queues again
    // The retry is already live when the first fail returns, so the same url can be failed again
    // without moving the clock.
    transport.fail("bad.bin");
    EXPECT_EQ(names().back(), "load_fail");
    EXPECT_EQ(transport.of("bad.bin").size(), 2u);
    EXPECT_EQ(DownloadManager::failedCount(), 1u);
}

TEST_F(DownloadManagerTest, ARetryGoesAfterWaitingHighUpAndImmediateRequestsButBeforeHighEnd) {
    for (int i = 0; i < 5; ++i) DownloadManager::load("run" + std::to_string(i) + ".bin");
    // Without a priority the request is "high_end", so up.bin, although loaded later, is placed
    // before it.
    DownloadManager::load("end.bin");
    DownloadManager::load("up.bin", "", "", "", std::string(DownLoadPriorityType::HIGH_UP));
    // The waiting order is now up, run0, end. The one slot freed by the failure goes to up.bin, so
    // a failing request does not take its own slot straight back while others of its rank wait.
    transport.fail("run0.bin");  // deferred "high_up", behind up.bin
    EXPECT_EQ(runningUrls().back(), "up.bin");
    transport.complete("run1.bin");
    EXPECT_EQ(runningUrls().back(), "run0.bin");
    transport.complete("run2.bin");
    EXPECT_EQ(runningUrls().back(), "end.bin");
}

TEST_F(DownloadManagerTest, LowRequestsMoveUpOnePerPass) {
    record({DownloadEvent::ADD_TO_QUEUE});
    for (int i = 0; i < 5; ++i) DownloadManager::load("h" + std::to_string(i) + ".bin");
    for (int i = 0; i < 10; ++i)
        DownloadManager::load("l" + std::to_string(i) + ".bin", "low", "", "",
                              std::string(DownLoadPriorityType::LOW_END));
    EXPECT_EQ(ridsOf("add_to_queu").size(), 5u);  // low requests are announced only when they move up
    EXPECT_EQ(DownloadManager::lowQueue().size(), 10u);
    // The freed slot lets one low request move into the high queue and start, leaving 9 of the 10
    // waiting.
    transport.complete("h0.bin");
    EXPECT_EQ(runningUrls().back(), "l0.bin");
    EXPECT_EQ(DownloadManager::lowQueue().size(), 9u);
    // Five slots freed in one cancel are filled one per pass.
    DownloadManager::cancelByCaption("low", false);  // cancels the running l0 and the waiting ones
    EXPECT_TRUE(DownloadManager::lowQueue().empty());
    for (int i = 0; i < 5; ++i)
        DownloadManager::load("m" + std::to_string(i) + ".bin", "", "", "", std::string(DownLoadPriorityType::LOW_UP));
    // h1 to h4 are still running after the cancel, so one slot is open. The first of the five new
    // requests takes it and the other four stay waiting.
    EXPECT_EQ(DownloadManager::loadingQueue().size(), 5u);
}

TEST_F(DownloadManagerTest, IdleRequestsWaitForAQuietManager) {
    DownloadManager::load("a.bin");
    DownloadManager::load("b.bin");
    DownloadManager::load("idle.bin", "", "", "", std::string(DownLoadPriorityType::IDLE_END));
    EXPECT_EQ(DownloadManager::idleQueue().size(), 1u);
    DownloadManager::load("low.bin", "", "", "", std::string(DownLoadPriorityType::LOW_END));
    // The low request starts first; the idle one waits while two transfers run.
    EXPECT_EQ(runningUrls(), (Strings{"a.bin", "b.bin", "low.bin"}));
    transport.complete("a.bin");
    // b and low are still running, and two transfers are enough to hold the idle request back.
    EXPECT_EQ(DownloadManager::idleQueue().size(), 1u);
    // With low alone running the idle request may start, although it was loaded before low.bin.
    transport.complete("b.bin");
    EXPECT_EQ(runningUrls(), (Strings{"low.bin", "idle.bin"}));
}

TEST_F(DownloadManagerTest, AnImmediateRequestDisplacesTheLeastAdvancedTransfer) {
    record({DownloadEvent::LOAD_CANCEL, DownloadEvent::ADD_TO_QUEUE});
    for (int i = 0; i < 5; ++i) DownloadManager::load("r" + std::to_string(i) + ".bin");
    // Every transfer gets 50 of 100 bytes except r3, which gets 10 and so is the one to be
    // displaced. Its id is 4, since ids start at 1.
    for (int i = 0; i < 5; ++i)
        transport.live("r" + std::to_string(i) + ".bin")->handlers.onProgress(i == 3 ? 10 : 50, 100);
    // Drops the five queue events of the setup so that the lists below hold just what the
    // immediate request causes.
    heard.clear();
    std::uint32_t now = DownloadManager::load("now.bin", "", "", "", std::string(DownLoadPriorityType::IMMEDIATELY));
    EXPECT_EQ(ridsOf("load_cancel"), (std::vector<std::uint32_t>{4}));
    // The displaced request is queued again before the new one is announced. It is therefore alone
    // in line when the freed slot is filled, and the immediate request has to wait for the next
    // completion.
    EXPECT_EQ(ridsOf("add_to_queu"), (std::vector<std::uint32_t>{4, now}));
    // r3 started again from its beginning; the new request waits at the head.
    EXPECT_EQ(transport.of("r3.bin").size(), 2u);
    EXPECT_EQ(DownloadManager::highQueue().front()->RID(), now);
    transport.complete("r0.bin");
    EXPECT_EQ(runningUrls().back(), "now.bin");
}

TEST_F(DownloadManagerTest, PerRequestListenersHearTheirRequestOnly) {
    std::vector<std::string> perRequest;
    std::vector<std::string> plain;
    for (int i = 0; i < 7; ++i) DownloadManager::load("p" + std::to_string(i) + ".bin");
    // The last argument is a request id: 7 is p6.bin, the seventh load. Such a listener hears an
    // event whose type has the id appended, "load_complete7", while one without an id hears the
    // plain name for all seven.
    DownloadManager::addEventListener(
        DownloadEvent::LOAD_COMPLETE, platform::ListenerKey(&perRequest),
        [&](platform::Event& e) { perRequest.push_back(e.type()); }, 7);
    DownloadManager::addEventListener(DownloadEvent::LOAD_COMPLETE, platform::ListenerKey(&plain),
                                      [&](platform::Event& e) { plain.push_back(e.type()); });
    for (int i = 0; i < 7; ++i) transport.complete("p" + std::to_string(i) + ".bin");
    EXPECT_EQ(perRequest, Strings{"load_complete7"});
    // Queue events of a request reach its per-request listeners too.
    std::vector<std::string> queued;
    DownloadManager::addEventListener(
        DownloadEvent::REMOVE_FROM_QUEUE, platform::ListenerKey(&queued),
        [&](platform::Event& e) { queued.push_back(e.type()); }, 15);
    // Ids 8 to 12 fill the five slots, so that id 15 below is still waiting and its cancel raises
    // a queue event rather than load_cancel.
    for (int i = 0; i < 5; ++i) DownloadManager::load("busy" + std::to_string(i) + ".bin");
    for (int i = 0; i < 5; ++i) DownloadManager::load("more" + std::to_string(i) + ".bin");  // waiting: 13 to 17
    DownloadManager::cancelRidList(std::vector<std::uint32_t>{15});
    EXPECT_EQ(queued, Strings{"remove_from_queue15"});
    // Removal takes the name and key without the id, also for a listener that was added for one
    // request. The keys are addresses of locals, so the listeners must be gone before the test
    // returns.
    DownloadManager::removeEventListener(DownloadEvent::REMOVE_FROM_QUEUE, platform::ListenerKey(&queued));
    EXPECT_EQ(plain.size(), 7u);
    DownloadManager::removeEventListener(DownloadEvent::LOAD_COMPLETE, platform::ListenerKey(&perRequest));
    DownloadManager::removeEventListener(DownloadEvent::LOAD_COMPLETE, platform::ListenerKey(&plain));
    DownloadManager::cancelByCaption("", true);  // a request without a caption never matches
    EXPECT_EQ(DownloadManager::loadingQueue().size(), 5u);
    // Frees the slots so that q.bin starts at once and can be completed; 15 is absent because it
    // was cancelled above. The plain count staying at 7 then shows that the removal worked.
    DownloadManager::cancelRidList(std::vector<std::uint32_t>{8, 9, 10, 11, 12, 13, 14, 16, 17});
    DownloadManager::load("q.bin");
    transport.complete("q.bin");
    EXPECT_EQ(plain.size(), 7u);
}

TEST_F(DownloadManagerTest, CancellingRunningWaitingAndUnknownIds) {
    for (int i = 0; i < 6; ++i) DownloadManager::load("c" + std::to_string(i) + ".bin");
    record({DownloadEvent::LOAD_CANCEL, DownloadEvent::REMOVE_FROM_QUEUE, DownloadEvent::QUEUE_EMPTY});
    // Id 2 is running, 6 is waiting and 99 was never given out. Request 6 leaves with
    // remove_from_queue, not load_cancel, so the slot freed by 2 was not handed to it while the
    // list was being worked through.
    DownloadManager::cancelRidList(std::vector<std::uint32_t>{2, 6, 99});
    EXPECT_EQ(names(), (Strings{"load_cancel", "remove_from_queue"}));
    EXPECT_TRUE(transport.of("c1.bin")[0]->cancelled);
    auto running = runningUrls();
    heard.clear();
    std::vector<std::uint32_t> rest{1, 3, 4, 5};
    DownloadManager::cancelRidList(rest);
    // One queue_empty follows four cancels: the pass comes after the whole list, not after each
    // id.
    EXPECT_EQ(names(), (Strings{"load_cancel", "load_cancel", "load_cancel", "load_cancel", "queue_empty"}));
    DownloadManager::cancelRidList(nullptr);  // cancels nothing; the pass still runs
    EXPECT_EQ(names().back(), "queue_empty");
}

TEST_F(DownloadManagerTest, CancellingByCaption) {
    DownloadManager::load("i1.png", "IconContainer_res");
    DownloadManager::load("i2.png", "IconContainer_res");
    DownloadManager::load("other.bin");
    // With false the caption must match whole, so "IconContainer" leaves the "IconContainer_res"
    // requests running; the default below accepts a partial match.
    DownloadManager::cancelByCaption("IconContainer", false);
    EXPECT_EQ(runningUrls().size(), 3u);
    DownloadManager::cancelByCaption("IconContainer");
    EXPECT_EQ(runningUrls(), Strings{"other.bin"});
    // Without cancelLoading only waiting requests go.
    for (int i = 0; i < 6; ++i) DownloadManager::load("w" + std::to_string(i) + ".bin", "wait");
    // other.bin and w0 to w3 hold the five slots, so just w4 and w5 are waiting and are removed.
    DownloadManager::cancelByCaption("wait", true, false);
    EXPECT_EQ(runningUrls().size(), 5u);
    EXPECT_TRUE(DownloadManager::highQueue().empty());
}

TEST_F(DownloadManagerTest, AnUnknownPriorityQueuesNothing) {
    record({DownloadEvent::ADD_TO_QUEUE, DownloadEvent::LOAD_REQUEST});
    std::uint32_t rid = DownloadManager::load("x.bin", "", "", "", "whenever");
    // An id is handed out even though the request is dropped, so a nonzero result does not prove
    // that anything was queued.
    EXPECT_GT(rid, 0u);
    EXPECT_TRUE(transport.transfers.empty());
    EXPECT_TRUE(names().empty());
}

}  // namespace
