// Download packages over the download manager, and the base resource manager
// with its packed XML.
#include <gtest/gtest.h>

#include "client/Const.h"
#include "client/GameLogic/resource/BaseResManager.h"
#include "client/GameLogic/resource/DownLoadPackage.h"
#include "client/GameLogic/resource/DownloadManager.h"
#include "client/GameLogic/resource/ResBuffer.h"
#include "client/GameLogic/resource/ResLoader.h"
#include "client/GameLogic/resource/SwfLibPicker.h"
#include "client/com/load/SwfLoader.h"
#include "platform/codec/Zlib.h"
#include "platform/xml/Xml.h"
#include "tests/client/GameLogic/resource/DownloadFixture.h"
#include "tests/client/com/load/TestArt.h"

namespace {

using GameLogic::DownloadEvent;
using GameLogic::DownloadManager;
using GameLogic::DownLoadPackage;
using GameLogic::PackageDownLoadEvent;
using GameLogic::PackageDownLoadSingleResEvent;
using Strings = std::vector<std::string>;

// Packages and the base resource manager run on the fixture's transport, where a test completes or
// fails each URL by hand, so every step happens in a known order. watch() collects the event names
// in one list and the percentages in another. It has to be called before startLoad(), because a
// package can finish inside that call. The base resource tests reuse the class under another name
// and put their lists and listeners into static managers.
class PackageTest : public testing_resource::DownloadFixture {
protected:
    void watch(DownLoadPackage& pkg) {
        for (auto name : {PackageDownLoadEvent::LOAD_COMPLETE, PackageDownLoadEvent::LOAD_FAIL,
                          PackageDownLoadEvent::PACKAGE_DESTROY, PackageDownLoadSingleResEvent::LOAD_COMPLETE,
                          PackageDownLoadSingleResEvent::LOAD_FAIL})
            pkg.addEventListener(name, [this](platform::Event& e) { events.push_back(e.type()); });
        // Progress is kept out of the event list, so that its last item stays the latest load,
        // fail or destroy event.
        pkg.addEventListener(PackageDownLoadEvent::LOAD_PROGRESS, [this](platform::Event& e) {
            percents.push_back(static_cast<PackageDownLoadEvent&>(e).percent());
        });
    }
    void progress(const std::string& url, double loaded, double total) {
        // The URL must have a transfer under way, since the handlers are called on it directly.
        transport.live(url)->handlers.onProgress(loaded, total);
    }
    Strings events;
    std::vector<std::uint32_t> percents;
};

TEST_F(PackageTest, AnEmptyPackageCompletesAtOnce) {
    DownLoadPackage pkg;
    watch(pkg);
    pkg.startLoad();
    // With nothing to wait for, completion is sent from within startLoad() and no transfer is
    // opened.
    EXPECT_EQ(events, Strings{"package_load_complete"});
    EXPECT_TRUE(transport.transfers.empty());
}

TEST_F(PackageTest, ProgressCountsMembersUnderWayAndCompletionComesAfterTheLast) {
    DownLoadPackage pkg;
    watch(pkg);
    pkg.addRes("a.bin", "A", "loading a");
    pkg.addRes("b.bin");
    pkg.addRes("a.bin");  // already waiting: loaded once
    pkg.addRes("c.bin");
    pkg.startLoad();
    EXPECT_EQ(pkg.resCount(), 3u);
    // Starting reports one progress of 0 before any member has moved.
    EXPECT_EQ(percents, std::vector<std::uint32_t>{0});
    EXPECT_EQ(transport.of("a.bin").size(), 1u);
    transport.complete("a.bin", "AAA");
    progress("b.bin", 50, 100);
    progress("c.bin", 0, 100);
    EXPECT_EQ(percents.back(), 50u);  // floor((100 + 50 + 0) / 3)
    transport.complete("b.bin");
    // Two of three members are done, so only the member's own event is sent. The package's event
    // has to wait for the last one.
    EXPECT_TRUE(events.back() == "single_load_complete");
    transport.complete("c.bin");
    EXPECT_EQ(events.back(), "package_load_complete");
    EXPECT_TRUE(pkg.ready());
    auto a = pkg.getResByCaption("A");
    // A plain file comes back as the byte array alternative of the variant, so std::get also
    // checks the kind of the result.
    EXPECT_EQ(std::get<std::shared_ptr<platform::ByteArray>>(a)->toString(), "AAA");
    EXPECT_EQ(pkg.availableResCount(), 3u);
    // Added again after the start, a URL loads again.
    pkg.addRes("a.bin");
    pkg.startLoad();
    EXPECT_EQ(transport.of("a.bin").size(), 2u);
}

TEST_F(PackageTest, FirstItemModeRequestsTheOthersAfterTheMarkedMember) {
    // The second argument turns on the mode in which one marked member is requested alone and the
    // others wait for it.
    DownLoadPackage pkg(nullptr, true);
    watch(pkg);
    pkg.addRes("1.bin", "", "", "", false, "", nullptr, true, true);
    pkg.addRes("2.bin");
    pkg.addRes("3.bin");
    pkg.startLoad();
    EXPECT_EQ(pkg.resCount(), 3u);
    // Three members are counted but only the marked one is requested. Its completion releases the
    // other two, which raises the transfers from 1 to 3.
    EXPECT_EQ(transport.transfers.size(), 1u);
    transport.complete("1.bin");
    EXPECT_EQ(transport.transfers.size(), 3u);
}

TEST_F(PackageTest, FirstItemModeGoesOnWhenASkippableMarkedMemberFails) {
    DownLoadPackage pkg(nullptr, true);
    watch(pkg);
    pkg.addRes("first.bin", "", "", "", true, "", nullptr, true, true);
    pkg.addRes("second.bin");
    pkg.startLoad();
    transport.fail("first.bin");
    // The first failure only starts the manager's single retry. The second is final, and as the
    // member may be skipped, the waiting one is requested instead of being held back for good.
    transport.fail("first.bin");
    ASSERT_EQ(transport.of("second.bin").size(), 1u);
    transport.complete("second.bin");
    EXPECT_EQ(events.back(), "package_load_complete");
}

TEST_F(PackageTest, SkippableAndRequiredMemberFailures) {
    {
        DownLoadPackage pkg;
        watch(pkg);
        pkg.addRes("skip.bin", "", "", "", true);
        pkg.addRes("ok.bin");
        pkg.startLoad();
        transport.fail("skip.bin");
        transport.fail("skip.bin");  // the manager's one retry, then for good
        EXPECT_EQ(events.back(), "single_load_fail");
        transport.complete("ok.bin");
        EXPECT_EQ(events.back(), "package_load_complete");
        // A skipped member leaves no content behind even though the package completed, so users of
        // a package with skippable members must expect the empty alternative.
        EXPECT_TRUE(std::holds_alternative<std::monostate>(pkg.getResByUrl("skip.bin")));
    }
    // Both blocks share one event list, and the second compares it as a whole.
    events.clear();
    {
        // Cancel events come from the manager, not the package, so they are recorded separately
        // and before the load starts.
        record({DownloadEvent::LOAD_CANCEL});
        DownLoadPackage pkg;
        watch(pkg);
        pkg.addRes("must.bin");
        pkg.addRes("other.bin");
        pkg.startLoad();
        transport.fail("must.bin");
        transport.fail("must.bin");
        // The final failure of a required member ends the package at once: the member's event,
        // then the package's, and the member still running is cancelled.
        EXPECT_EQ(events, (Strings{"single_load_fail", "package_load_fail"}));
        EXPECT_EQ(ridsOf("load_cancel").size(), 1u);  // the other running member
        EXPECT_EQ(pkg.resCount(), pkg.loadedCount());
    }
}

TEST_F(PackageTest, PauseTakesRequestsBackAndContinueAsksAgain) {
    DownLoadPackage pkg;
    watch(pkg);
    pkg.addRes("p.bin");
    pkg.startLoad();
    pkg.pauseLoad();
    EXPECT_TRUE(pkg.paused());
    transport.complete("p.bin");  // still running in the manager, no longer the package's
    EXPECT_TRUE(events.empty());
    pkg.continueLoad();
    EXPECT_FALSE(pkg.paused());
    // One transfer from before the pause and one from after it: the first result was not kept for
    // the package, so the file is asked for again.
    EXPECT_EQ(transport.of("p.bin").size(), 2u);
    transport.complete("p.bin");
    EXPECT_EQ(events.back(), "package_load_complete");
}

TEST_F(PackageTest, DestroySendsFailThenDestroy) {
    DownLoadPackage pkg;
    watch(pkg);
    pkg.addRes("d.bin");
    pkg.startLoad();
    pkg.destroy();
    // Destroying a package in the middle of a load first reports the failure and then the
    // destruction, so a listener waiting for a load outcome gets one. The manager's queue is left
    // empty as well.
    EXPECT_EQ(events, (Strings{"package_load_fail", "package_destroy"}));
    EXPECT_TRUE(DownloadManager::loadingQueue().empty());
}

TEST_F(PackageTest, AMemberServedFromAByteCacheInsideLoadIsCounted) {
    auto cache = std::make_shared<GameLogic::ResBuffer>(1000);
    // Fills the cache through the manager first. The package then gets its member while
    // startLoad() is still on the stack, with no transfer to complete, so its counting must
    // already work at that point.
    DownloadManager::load("hit.bin", "", "", "", "", nullptr, cache);
    transport.complete("hit.bin", "cached");
    DownLoadPackage pkg(cache);
    watch(pkg);
    pkg.addRes("hit.bin");
    pkg.startLoad();
    EXPECT_EQ(events.back(), "package_load_complete");
    cache->destroy();
}

// The base resources are the run's: each test starts without any.
using BaseResTest = PackageTest;

TEST_F(BaseResTest, NothingLoadedAndAnEmptyBaseList) {
    using GameLogic::BaseResManager;
    EXPECT_FALSE(BaseResManager::getSwfLib(GameLogic::BaseResType::SWF_SHARE));
    bool ready = false;
    // Registered before load(), because with an empty list the ready event is sent during that
    // call and a later listener would miss it.
    BaseResManager::addEventListener(BaseResManager::Event_READY, [&](platform::Event&) { ready = true; });
    BaseResManager::load();
    EXPECT_TRUE(ready);
    EXPECT_TRUE(BaseResManager::isReady());
}

TEST_F(BaseResTest, TheCommonMovieMakesTheManagerReadyAndItsPickerIsKept) {
    using GameLogic::BaseResManager;
    using GameLogic::BaseResType;
    BaseResType::initBaseResList();
    BaseResManager::load();
    std::string url = client::Const::resAddress + BaseResType::SWF_COMMON;
    // The list set up by initBaseResList() leads to a single transfer, for the common movie under
    // the resource address.
    ASSERT_EQ(transport.transfers.size(), 1u);
    EXPECT_EQ(transport.transfers[0]->path, url);
    auto movie = test_art::movie(R"([{"name":"unknow.png","kind":"bitmap","file":"u.png"}])",
                                 {{"u.png", test_art::png(2, 2, 0xFFFFFFFF)}});
    transport.complete(url, movie.toString());
    EXPECT_TRUE(BaseResManager::isReady());
    auto picker = BaseResManager::getSwfLib(BaseResType::SWF_COMMON);
    ASSERT_TRUE(picker);
    // The second request returns the same picker and not a new one, so holders of it share one
    // loader.
    EXPECT_EQ(picker, BaseResManager::getSwfLib(BaseResType::SWF_COMMON));
    EXPECT_TRUE(picker->getBitmapData("unknow.png"));
    picker->loader()->unload();
}

TEST_F(BaseResTest, PackedXmlIsSplitByName) {
    using GameLogic::BaseResManager;
    using GameLogic::BaseResType;
    // Each entry is its XML, then its name, then an @. The doubled @ leaves an empty entry, which
    // is passed over, and x appears twice to test replacement.
    std::string packed = "<a><v>1</v></a>x@<b/>y@@<c k=\"1\"/>x@";
    BaseResType::allResList = std::vector<std::string>{std::string(BaseResType::ALL_COMPRESS)};
    BaseResManager::load();
    std::string url = client::Const::resAddress + BaseResType::ALL_COMPRESS;
    auto deflated =
        platform::Zlib::deflate(std::span(reinterpret_cast<const std::uint8_t*>(packed.data()), packed.size()));
    transport.complete(url, std::string(deflated.begin(), deflated.end()));
    ASSERT_TRUE(BaseResManager::isReady());
    // Being ready only means that the packed file has arrived. This step inflates and splits it,
    // and it has to run before entries can be asked for by name.
    BaseResManager::makeCompressXMLByType(BaseResType::ALL_COMPRESS);
    auto y = BaseResManager::getXmlFromCompress("y");
    ASSERT_TRUE(y);
    EXPECT_STREQ(y->root().name(), "b");
    // A later entry of a name replaces the earlier one.
    EXPECT_STREQ(BaseResManager::getXmlFromCompress("x")->root().name(), "c");
    EXPECT_FALSE(BaseResManager::getXmlFromCompress("z"));
    // Inflated in place: a second call fails.
    EXPECT_THROW(BaseResManager::makeCompressXMLByType(BaseResType::ALL_COMPRESS), std::exception);

    // Takes the packed text already inflated, with the same rule of XML, name and @.
    BaseResManager::storePackedXml("<p/>first@<q/>second@");
    EXPECT_STREQ(BaseResManager::getXmlFromCompress("first")->root().name(), "p");
    EXPECT_STREQ(BaseResManager::getXmlFromCompress("second")->root().name(), "q");
    // An entry whose XML does not parse raises an exception instead of being stored or skipped.
    EXPECT_THROW(BaseResManager::storePackedXml("<broken>name@"), std::exception);
}

}  // namespace
