/*
 * Checks how packages queue their items, report progress and are kept in named caches. A package
 * created with false runs its own queue, while one created with true shares the load manager of
 * its run with other packages. Finished items stay reachable through the cache until the package
 * or cache is released, which also unloads their content. Caches, manager queues and stall watches
 * are held per run, and the last two tests check this by running one loop after another and two
 * side by side.
 */
#include "client/com/load/LoadPackage.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

#include "client/com/load/LoadBlock.h"
#include "client/com/load/LoadPicker.h"
#include "platform/loop/EventLoop.h"
#include "tests/client/com/load/ScriptedTransport.h"

namespace {

using com::LoadCache;
using com::LoadEvent;
using com::LoadManager;
using com::LoadPackage;

class LoadPackageTest : public ::testing::Test {
protected:
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    // Declared last, the transport is created while the run is current and is destroyed before the
    // loop.
    testing_load::ScriptedTransport transport;

    struct Recorder {
        std::vector<std::string> events;  // "single:<url>", "complete", "error"
        void attach(LoadPackage& p) {
            p.addEventListener(LoadEvent::SINGLE_COMPLETE, [this](platform::Event& e) {
                auto* le = dynamic_cast<LoadEvent*>(&e);
                // A completed item without a picker is one that failed but was allowed to be
                // skipped, so the text marks it.
                events.push_back("single:" + le->item()->url() + (le->item()->picker() ? "" : "(skipped)"));
            });
            p.addEventListener(LoadEvent::COMPLETE, [this](platform::Event&) { events.push_back("complete"); });
            p.addEventListener(LoadEvent::ERROR, [this](platform::Event&) { events.push_back("error"); });
        }
    };
    // Lists the transfers in the order they were opened, which shows the order in which the queue
    // let items go.
    std::vector<std::string> startedPaths() const {
        std::vector<std::string> out;
        for (auto& t : transport.transfers) out.push_back(t->path);
        return out;
    }
};

TEST_F(LoadPackageTest, EmptyPackageCompletesInsideStart) {
    auto p = LoadPackage::create("empty", false);
    Recorder rec;
    rec.attach(*p);
    // With nothing to wait for, "complete" is sent from inside start, so a listener attached
    // afterwards would miss it.
    p->start();
    EXPECT_EQ(rec.events, (std::vector<std::string>{"complete"}));
}

TEST_F(LoadPackageTest, PriorityThenAddOrderAndOneItemPerUrl) {
    auto p = LoadPackage::create("order", false, nullptr, 1);
    Recorder rec;
    rec.attach(*p);
    p->add("a.bin");
    com::LoadOptions high;
    // The higher priority lets b.bin overtake a.bin, although it was added second. The other two
    // keep the order in which they were added, and running one transfer at a time makes that order
    // visible.
    high.priority = 5;
    p->add("b.bin", high);
    p->add("c.bin");
    com::LoadOptions captioned;
    captioned.key = "A-caption";
    p->add("a.bin", captioned);  // queued once, caption still registered
    p->start(1);
    EXPECT_EQ(startedPaths(), (std::vector<std::string>{"b.bin"}));
    transport.complete("b.bin");
    transport.complete("a.bin");
    transport.complete("c.bin");
    EXPECT_EQ(startedPaths(), (std::vector<std::string>{"b.bin", "a.bin", "c.bin"}));
    EXPECT_EQ(rec.events, (std::vector<std::string>{"single:b.bin", "single:a.bin", "single:c.bin", "complete"}));
    // Four calls to add leave three addresses, because a.bin was named twice.
    EXPECT_EQ(p->loadUrls().size(), 3u);
    // The caption is a second key for the same item, not a copy of it.
    EXPECT_EQ(LoadCache::getItemInAllCaches("A-caption"), p->loadItem("a.bin"));
}

TEST_F(LoadPackageTest, SkippableFailureCompletesWithoutContent) {
    auto p = LoadPackage::create("skip", false, nullptr, 2);
    Recorder rec;
    rec.attach(*p);
    com::LoadOptions skip;
    skip.canSkip = true;
    // Without retries the first failure is final, so the skip takes effect at once.
    skip.maxTries = 0;
    p->add("gone.bin", skip);
    p->add("ok.bin");
    p->start(2);
    transport.fail("gone.bin");
    transport.complete("ok.bin");
    EXPECT_EQ(rec.events, (std::vector<std::string>{"single:gone.bin(skipped)", "single:ok.bin", "complete"}));
    // The item can still be looked up after a skip, but it has no picker, so code that uses the
    // content has to allow for null.
    ASSERT_TRUE(p->loadItem("gone.bin"));
    EXPECT_EQ(p->loadPicker("gone.bin"), nullptr);
}

TEST_F(LoadPackageTest, StallOutFailsThePackageAndItsLastCacheGoes) {
    auto cache = LoadCache::createCache("m1");
    // Counted after the cache was made, so the drop by one at the end is this cache.
    int before = LoadCache::cacheCount();
    auto p = LoadPackage::create("m1", false, cache, 1);
    Recorder rec;
    rec.attach(*p);
    p->add("ok.bin");
    p->add("stuck.bin");
    p->start(1);
    // This frees the single slot at time 0, so stuck.bin starts then and its four silent periods
    // of 10 s end at exactly 40 s.
    transport.complete("ok.bin");
    loop.advance(40000);  // three restarts, then "block"
    // The block of one item that may not be skipped becomes an error of the whole package, even
    // though ok.bin had loaded.
    EXPECT_EQ(rec.events, (std::vector<std::string>{"single:ok.bin", "error"}));
    EXPECT_TRUE(p->released());
    // The failed package releases itself. It was the only package in its cache, so the cache goes
    // too, and the finished ok.bin can no longer be found.
    EXPECT_EQ(LoadCache::getCache("m1"), nullptr);
    EXPECT_EQ(LoadCache::cacheCount(), before - 1);
    EXPECT_EQ(LoadCache::getItemInAllCaches("ok.bin"), nullptr);
}

TEST_F(LoadPackageTest, ManagerInterleavesPackagesByAddPosition) {
    auto first = LoadPackage::create("first", true, nullptr, 1);
    auto second = LoadPackage::create("second", true, nullptr, 1);
    first->add("f1.bin");
    first->add("f2.bin");
    second->add("s1.bin");
    first->start(1);
    // Both packages share one manager, so this start opens no transfer while f1.bin is still
    // running.
    second->start(1);
    EXPECT_EQ(startedPaths(), (std::vector<std::string>{"f1.bin"}));
    // s1.bin is first in its package and f2.bin second in its own. The free slot therefore goes to
    // s1.bin, although f2.bin was queued earlier.
    transport.complete("f1.bin");
    EXPECT_EQ(startedPaths(), (std::vector<std::string>{"f1.bin", "s1.bin"})) << "add position 1 before 2";
    transport.complete("s1.bin");
    EXPECT_EQ(startedPaths().back(), "f2.bin");
}

TEST_F(LoadPackageTest, ReleasedPackageItemsNeverStartInTheManager) {
    auto busy = LoadPackage::create("busy", true, nullptr, 1);
    auto dropped = LoadPackage::create("dropped", true, nullptr, 1);
    busy->add("b1.bin");
    busy->add("b2.bin");
    dropped->add("d1.bin");
    busy->start(1);
    dropped->start(1);
    // d1.bin is waiting at this point and, as first in its package, would come before b2.bin.
    // Release takes it out of the queue, so b2.bin follows b1.bin directly.
    dropped->release();
    transport.complete("b1.bin");
    transport.complete("b2.bin");
    EXPECT_EQ(startedPaths(), (std::vector<std::string>{"b1.bin", "b2.bin"}));
    EXPECT_TRUE(LoadManager::waitQueue().empty());
}

TEST_F(LoadPackageTest, InertPackageUnderATakenKeyAndCacheRelease) {
    auto cache = LoadCache::createCache("SmithyModule");
    auto p = LoadPackage::create("SmithyModule", false, cache, 1);
    // The key is already taken in this cache, so the twin is created inert: its add and start do
    // nothing, it sends no events, and lookups still find the first package.
    auto twin = LoadPackage::create("SmithyModule", false, cache, 1);
    EXPECT_TRUE(twin->inert());
    Recorder rec;
    rec.attach(*twin);
    twin->add("x.bin");
    twin->start();
    EXPECT_TRUE(rec.events.empty());
    EXPECT_EQ(cache->getPackage("SmithyModule"), p);

    p->add("art.txt");
    p->start(1);
    transport.complete("art.txt", "art");
    auto item = cache->getItem("art.txt");
    ASSERT_TRUE(item && item->picker());
    // The item and picker are held here so that their state can be checked afterwards. Release
    // empties them, but the objects live on while someone holds them.
    auto picker = item->picker();
    LoadCache::releaseCache("SmithyModule");
    EXPECT_EQ(LoadCache::getCache("SmithyModule"), nullptr);
    EXPECT_TRUE(item->released());
    EXPECT_TRUE(picker->empty()) << "release unloads what the items produced";
    // The old cache is still held by this test, so a different pointer proves that a new one was
    // made.
    EXPECT_NE(LoadCache::createCache("SmithyModule"), cache) << "the name is free again";
}

// The caches and the load manager belong to the run: a keyed package left
// loading when its run ends is not found by the next run, whose package of the
// same key loads (it is not left inert behind the old one).
TEST(LoadRuns, APackageLeftLoadingInOneRunDoesNotHoldTheNextBack) {
    platform::ManualClock clock;
    for (int run = 0; run < 2; ++run) {
        platform::EventLoop loop{clock};
        platform::EventLoop::Scope scope{loop};
        testing_load::ScriptedTransport transport;
        // Checked before any package exists, so a cache found here could only have come from the
        // run before.
        EXPECT_EQ(LoadCache::getCache(LoadCache::MAINCACHE), nullptr) << "run " << run;
        // No cache is passed, so the package is registered in the main cache, where it is looked
        // up below.
        auto inManager = LoadPackage::create("battle", true);
        inManager->add("battle.bin");
        inManager->start();
        ASSERT_EQ(transport.transfers.size(), 1u) << "run " << run << ": the package is not inert";
        EXPECT_EQ(LoadManager::loadQueue().size(), 1u) << "run " << run;
        EXPECT_EQ(LoadCache::mainCache()->getPackage("battle"), inManager);
        // The run ends with the transfer still open.
    }
    EXPECT_EQ(LoadCache::getCache(LoadCache::MAINCACHE), nullptr) << "no run, no caches";
    EXPECT_EQ(LoadCache::cacheCount(), 0);
}

// A cache or package released while another run's loop is the current one
// leaves the run it was made in: it goes from that run's registry (the name is
// free again there), its items leave that run's load manager and their stall
// watch, and the next item of that manager starts on that run's loop (its
// transport); the current run's cache of the same name, its queue and its
// watch are untouched.
TEST(LoadRuns, ReleasedWhileAnotherRunIsCurrentItLeavesItsOwnRun) {
    // Separate clocks let one run move forward without the other.
    platform::ManualClock clockA, clockB;
    platform::EventLoop loopA{clockA}, loopB{clockB};
    // Runs a function with the given loop as the current one: it is posted there and carried out
    // by an advance of zero, so no time passes. The static calls on caches and managers need this,
    // because they act on the run that is current.
    const auto inRun = [](platform::EventLoop& loop, const std::function<void()>& fn) {
        loop.post(fn);
        loop.advance(0);
    };
    struct Run {
        std::unique_ptr<testing_load::ScriptedTransport> transport;
        std::shared_ptr<LoadCache> smithy;
        std::shared_ptr<LoadPackage> busy, art, later;
    };
    Run a, b;
    // Both runs get the same names and queues, so a release that reached the wrong run would show
    // up in B.
    for (Run* run : {&a, &b})
        inRun(run == &a ? loopA : loopB, [run] {
            run->transport = std::make_unique<testing_load::ScriptedTransport>();
            run->smithy = LoadCache::createCache("SmithyModule");
            run->busy = LoadPackage::create("busy", true, nullptr, 1);
            run->busy->add("busy.bin");
            run->busy->start(1);
            run->art = LoadPackage::create("SmithyModule", true, run->smithy, 1);
            run->art->add("smithy.bin");
            run->art->add("forge.bin");
            run->art->start(1);  // waits behind busy.bin in the run's manager
            run->later = LoadPackage::create("later", true, nullptr, 1);
            run->later->add("later.bin");
            run->later->start(1);
        });
    // smithy.bin and later.bin are both first in their packages, and smithy.bin was queued
    // earlier, so it gets the slot. forge.bin is second in its package and comes last.
    inRun(loopA, [&] { a.transport->complete("busy.bin"); });  // A runs smithy.bin; later.bin, forge.bin wait

    struct Seen {
        std::shared_ptr<LoadCache> smithy;
        std::size_t waiting = 0, running = 0, watched = 0;
        int caches = 0;
    };
    // Reads the registry, both queues and the watch count from inside the given run, so that the
    // two runs can be compared before and after the release.
    const auto look = [&](platform::EventLoop& loop) {
        Seen seen;
        inRun(loop, [&] {
            seen = {LoadCache::getCache("SmithyModule"), LoadManager::waitQueue().size(),
                    LoadManager::loadQueue().size(), com::LoadBlock::activeCount(), LoadCache::cacheCount()};
        });
        return seen;
    };
    const Seen beforeA = look(loopA), beforeB = look(loopB);
    ASSERT_EQ(beforeA.running, 1u);
    ASSERT_EQ(beforeA.waiting, 2u);
    ASSERT_EQ(beforeA.watched, 1u);

    {
        platform::EventLoop::Scope scope(loopB);  // B is current; A's cache is released from here
        // This is called directly and not through inRun, so B is the current run throughout. The
        // cache has to reach its own run by itself.
        a.smithy->release();
    }
    EXPECT_TRUE(a.art->released());
    const Seen afterA = look(loopA), afterB = look(loopB);
    EXPECT_EQ(afterA.smithy.get(), nullptr) << "the released cache left its own run's registry";
    EXPECT_EQ(afterA.caches, beforeA.caches - 1);
    // Two items were waiting: one was removed with its package and the other moved into the freed
    // slot. This is why waiting falls from 2 to 0 while running stays at 1.
    EXPECT_EQ(afterA.waiting, 0u) << "forge.bin left A's manager, later.bin started";
    EXPECT_EQ(afterA.running, 1u) << "later.bin in place of smithy.bin";
    EXPECT_EQ(afterA.watched, 1u) << "later.bin's transfer is watched, the released smithy.bin's no more";
    EXPECT_NE(a.transport->live("later.bin"), nullptr) << "on A's own transport";
    EXPECT_TRUE(b.transport->of("later.bin").empty()) << "B's later.bin still waits behind its busy.bin";
    EXPECT_EQ(afterB.smithy.get(), b.smithy.get()) << "B's cache of the same name stays";
    EXPECT_EQ(afterB.caches, beforeB.caches);
    EXPECT_EQ(afterB.waiting, beforeB.waiting);
    EXPECT_EQ(afterB.running, beforeB.running);
    EXPECT_EQ(afterB.watched, beforeB.watched);

    // A reuses the name: a new cache whose package loads.
    inRun(loopA, [&] {
        // Finishing later.bin empties A's single slot, so the new smithy.bin can start as soon as
        // its package does.
        a.transport->complete("later.bin");
        auto again = LoadPackage::create("SmithyModule", true, LoadCache::createCache("SmithyModule"), 1);
        EXPECT_FALSE(again->inert());
        // a.smithy still holds the old cache, so the new one cannot have been given the same
        // address.
        EXPECT_NE(again->cache().get(), a.smithy.get());
        again->add("smithy.bin");
        again->start(1);
        a.transport->complete("smithy.bin", "art");
        EXPECT_TRUE(again->loadComplete());
    });
    // Long past a stall period, A's loop runs no watch of the released item.
    loopA.advance(3 * com::LoadBlock::PERIOD_MS);

    // Each run's objects are dropped while their own loop is current. At the end of the test no
    // loop would be current any more.
    for (Run* run : {&a, &b}) inRun(run == &a ? loopA : loopB, [run] { *run = Run{}; });
}

}  // namespace
