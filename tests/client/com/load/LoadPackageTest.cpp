#include "client/com/load/LoadPackage.h"

#include <gtest/gtest.h>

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
    testing_load::ScriptedTransport transport;

    struct Recorder {
        std::vector<std::string> events;  // "single:<url>", "complete", "error"
        void attach(LoadPackage& p) {
            p.addEventListener(LoadEvent::SINGLE_COMPLETE, [this](platform::Event& e) {
                auto* le = dynamic_cast<LoadEvent*>(&e);
                events.push_back("single:" + le->item()->url() + (le->item()->picker() ? "" : "(skipped)"));
            });
            p.addEventListener(LoadEvent::COMPLETE, [this](platform::Event&) { events.push_back("complete"); });
            p.addEventListener(LoadEvent::ERROR, [this](platform::Event&) { events.push_back("error"); });
        }
    };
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
    p->start();
    EXPECT_EQ(rec.events, (std::vector<std::string>{"complete"}));
}

TEST_F(LoadPackageTest, PriorityThenAddOrderAndOneItemPerUrl) {
    auto p = LoadPackage::create("order", false, nullptr, 1);
    Recorder rec;
    rec.attach(*p);
    p->add("a.bin");
    com::LoadOptions high;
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
    EXPECT_EQ(p->loadUrls().size(), 3u);
    EXPECT_EQ(LoadCache::getItemInAllCaches("A-caption"), p->loadItem("a.bin"));
}

TEST_F(LoadPackageTest, SkippableFailureCompletesWithoutContent) {
    auto p = LoadPackage::create("skip", false, nullptr, 2);
    Recorder rec;
    rec.attach(*p);
    com::LoadOptions skip;
    skip.canSkip = true;
    skip.maxTries = 0;
    p->add("gone.bin", skip);
    p->add("ok.bin");
    p->start(2);
    transport.fail("gone.bin");
    transport.complete("ok.bin");
    EXPECT_EQ(rec.events, (std::vector<std::string>{"single:gone.bin(skipped)", "single:ok.bin", "complete"}));
    ASSERT_TRUE(p->loadItem("gone.bin"));
    EXPECT_EQ(p->loadPicker("gone.bin"), nullptr);
}

TEST_F(LoadPackageTest, StallOutFailsThePackageAndItsLastCacheGoes) {
    auto cache = LoadCache::createCache("m1");
    int before = LoadCache::cacheCount();
    auto p = LoadPackage::create("m1", false, cache, 1);
    Recorder rec;
    rec.attach(*p);
    p->add("ok.bin");
    p->add("stuck.bin");
    p->start(1);
    transport.complete("ok.bin");
    loop.advance(40000);  // three restarts, then "block"
    EXPECT_EQ(rec.events, (std::vector<std::string>{"single:ok.bin", "error"}));
    EXPECT_TRUE(p->released());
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
    second->start(1);
    EXPECT_EQ(startedPaths(), (std::vector<std::string>{"f1.bin"}));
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
    dropped->release();
    transport.complete("b1.bin");
    transport.complete("b2.bin");
    EXPECT_EQ(startedPaths(), (std::vector<std::string>{"b1.bin", "b2.bin"}));
    EXPECT_TRUE(LoadManager::waitQueue().empty());
}

TEST_F(LoadPackageTest, InertPackageUnderATakenKeyAndCacheRelease) {
    auto cache = LoadCache::createCache("SmithyModule");
    auto p = LoadPackage::create("SmithyModule", false, cache, 1);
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
    auto picker = item->picker();
    LoadCache::releaseCache("SmithyModule");
    EXPECT_EQ(LoadCache::getCache("SmithyModule"), nullptr);
    EXPECT_TRUE(item->released());
    EXPECT_TRUE(picker->empty()) << "release unloads what the items produced";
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
        EXPECT_EQ(LoadCache::getCache(LoadCache::MAINCACHE), nullptr) << "run " << run;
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

}  // namespace
