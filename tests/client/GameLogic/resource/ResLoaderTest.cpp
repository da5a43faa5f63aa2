// The loader's kinds and state texts, the byte caches and the request records.
#include <gtest/gtest.h>

#include "client/GameLogic/resource/DownloadManager.h"
#include "client/GameLogic/resource/ResBuffer.h"
#include "client/GameLogic/resource/ResLoader.h"
#include "client/GameLogic/resource/SwfLibPicker.h"
#include "client/com/load/SwfLoader.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/xml/Xml.h"
#include "tests/client/GameLogic/resource/DownloadFixture.h"
#include "tests/client/com/load/TestArt.h"

namespace {

using GameLogic::DownloadEvent;
using GameLogic::DownloadManager;
using GameLogic::DownloadResType;
using GameLogic::ResBuffer;
using GameLogic::ResStateInfo;

// The type follows from the text after a dot, in either letter case. A known extension counts even
// when more text follows it, as in "b.xmlz" and "dir.png/file", while "jpeg" is not among the
// picture types and falls back to plain data, as does a path without a dot.
TEST(DownloadResTypeTest, AutoTypeFromThePath) {
    struct Case {
        const char* path;
        std::string_view type;
    };
    // The path is streamed into the failure message because all rows share this one expectation.
    for (auto c : std::vector<Case>{{"icon/1.PNG", DownloadResType::DISPLAY_OBJECT},
                                    {"a.jpeg", DownloadResType::DATA},
                                    {"b.xmlz", DownloadResType::XML},
                                    {"ui/x.vmv", DownloadResType::DISPLAY_OBJECT},
                                    {"lib.dll", DownloadResType::DLL},
                                    {"dir.png/file", DownloadResType::DISPLAY_OBJECT},
                                    {"noextension", DownloadResType::DATA},
                                    {"", DownloadResType::DATA}})
        EXPECT_EQ(DownloadResType::getAutoType(c.path), c.type) << c.path;
}

// Keeps a copy of the latest completed and the latest failed event, so a test can look at the
// decoded data and state after the manager has finished dispatching. The listener key number 3
// differs from the recorder's 1, so a test can use record as well without either replacing the
// other.
class ResLoaderTest : public testing_resource::DownloadFixture {
protected:
    // Null until such an event arrives. A test that loads several files resets completed in
    // between; otherwise ASSERT_TRUE would pass on the event of the previous load.
    std::shared_ptr<DownloadEvent> completed, failed;
    void SetUp() override {
        DownloadFixture::SetUp();
        DownloadManager::addEventListener(DownloadEvent::LOAD_COMPLETE, platform::ListenerKey(this, 3),
                                          [this](platform::Event& e) { completed = keep(e); });
        DownloadManager::addEventListener(DownloadEvent::LOAD_FAIL, platform::ListenerKey(this, 3),
                                          [this](platform::Event& e) { failed = keep(e); });
    }
    // The reference is only good during the dispatch, hence the clone, whose ownership passes to
    // the shared pointer. The static cast relies on this being used for the manager's own events
    // alone.
    static std::shared_ptr<DownloadEvent> keep(platform::Event& e) {
        return std::shared_ptr<DownloadEvent>(static_cast<DownloadEvent*>(e.clone().release()));
    }
    // Built from the iterator range, so zero bytes inside a picture or archive do not cut the body
    // short.
    void answer(const std::string& url, const std::vector<std::uint8_t>& body) {
        transport.complete(url, std::string(body.begin(), body.end()));
    }
    // Fails the request for good (the failure allowance is one retry).
    void failTwice(const std::string& url, const std::vector<std::uint8_t>& body) {
        // The first bad answer uses up the silent retry, which puts a new transfer for the same
        // url in place at once; the second answer goes to that transfer and raises load_fail.
        answer(url, body);
        answer(url, body);
    }
};

TEST_F(ResLoaderTest, APictureBecomesABitmapOfItsOwnPixels) {
    DownloadManager::load("icon/7.png");
    answer("icon/7.png", test_art::png(3, 2, 0xFF0000FF));
    ASSERT_TRUE(completed);
    // The event's data is a variant, so get_if yields null for another kind and the assertion
    // fails instead of throwing.
    auto* bitmap = std::get_if<std::shared_ptr<platform::Bitmap>>(&completed->data());
    ASSERT_TRUE(bitmap && *bitmap);
    EXPECT_EQ((*bitmap)->bitmapData()->width(), 3);
    EXPECT_EQ(completed->stateInfo()->sta, ResStateInfo::STA_DATA_OK);
    EXPECT_TRUE(completed->stateInfo()->resCompleted);
    // The event also keeps the encoded file as received, next to the decoded bitmap.
    EXPECT_EQ(completed->bytes()->length(), test_art::png(3, 2, 0xFF0000FF).size());
}

TEST_F(ResLoaderTest, APictureWithAPlacementIsAddedToItsParent) {
    auto parent = std::make_shared<platform::Sprite>();
    // The placement gives x 5, y 6 and a scale of 2 both ways. The empty texts before it stand for
    // the defaults; the request still runs, unlike one with an unknown priority.
    DownloadManager::load("p.png", "", "", "", "", std::make_shared<GameLogic::ResParentInfo>(parent, 5, 6, 2, 2));
    answer("p.png", test_art::png(2, 2, 0xFFFFFFFF));
    ASSERT_EQ(parent->numChildren(), 1);
    EXPECT_EQ(parent->getChildAt(0)->x(), 5);
    EXPECT_EQ(parent->getChildAt(0)->scaleX(), 2);
}

TEST_F(ResLoaderTest, MoviesDecodeFromTheResourceFolderButNotFromTheNetwork) {
    auto movie = test_art::movie(R"([{"name":"icon","kind":"bitmap","file":"i.png"}])",
                                 {{"i.png", test_art::png(4, 4, 0x00FF00FF)}});
    std::vector<std::uint8_t> bytes(movie.span().begin(), movie.span().end());
    DownloadManager::load("ui/icons.vmv");
    answer("ui/icons.vmv", bytes);
    ASSERT_TRUE(completed);
    auto picker = completed->swfLib();
    ASSERT_TRUE(picker);
    auto bmp = picker->getBitmapData("icon");
    ASSERT_TRUE(bmp);
    EXPECT_EQ(bmp->width(), 4);
    // The decoded movie is held by the picker's loader and is unloaded here, before the second
    // half of the test.
    picker->loader()->unload();

    DownloadManager::load("http://127.0.0.1:1/remote.vmv");
    // The very same bytes decoded above, so the url alone makes the difference. The refusal counts
    // as a data error and goes through the retry like any other failure, hence two answers.
    failTwice("http://127.0.0.1:1/remote.vmv", bytes);
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->stateInfo()->sta, ResStateInfo::STA_DATA_ERROR);
}

TEST_F(ResLoaderTest, XmlAndDataKinds) {
    DownloadManager::load("t.xml");
    transport.complete("t.xml", "<a><b/></a>");
    ASSERT_TRUE(completed);
    auto* doc = std::get_if<std::shared_ptr<platform::XmlDocument>>(&completed->data());
    ASSERT_TRUE(doc && *doc);
    EXPECT_FALSE((*doc)->empty());

    completed.reset();
    DownloadManager::load("empty.xml");
    transport.complete("empty.xml", "");
    ASSERT_TRUE(completed);
    // An empty body is not an error: the request completes with a document that exists but is
    // empty. Malformed text, below, fails instead.
    EXPECT_TRUE(std::get<std::shared_ptr<platform::XmlDocument>>(completed->data())->empty());

    DownloadManager::load("broken.xml");
    transport.complete("broken.xml", "<a>");
    // Answers the silent retry; after one broken body no load_fail would have been raised yet.
    transport.complete("broken.xml", "<a>");
    ASSERT_TRUE(failed);
    EXPECT_EQ(failed->stateInfo()->sta, ResStateInfo::STA_DATA_ERROR);

    completed.reset();
    DownloadManager::load("raw.bin");
    transport.complete("raw.bin", "xyz");
    ASSERT_TRUE(completed);
    // Raw data needs no decoding, so its state stays at STA_LOAD_COMPLETED where a picture reaches
    // STA_DATA_OK; resCompleted is set for both.
    EXPECT_EQ(completed->stateInfo()->sta, ResStateInfo::STA_LOAD_COMPLETED);
    EXPECT_TRUE(completed->stateInfo()->resCompleted);
    EXPECT_EQ(std::get<std::shared_ptr<platform::ByteArray>>(completed->data())->toString(), "xyz");
}

TEST_F(ResLoaderTest, AByteCacheServesAUrlAgainWithoutATransfer) {
    auto cache = std::make_shared<ResBuffer>(1000);
    DownloadManager::load("cached.bin", "", "", "", "", nullptr, cache);
    transport.complete("cached.bin", "abc");
    EXPECT_TRUE(cache->hasRes("cached.bin"));
    EXPECT_EQ(cache->bytesUsed(), 3u);

    record({DownloadEvent::LOAD_REQUEST, DownloadEvent::LOAD_OPEN, DownloadEvent::LOAD_PROGRESS,
            DownloadEvent::LOAD_COMPLETE});
    // Cleared so that the assertion below can only be met by an event raised inside the next load.
    completed.reset();
    // No cache is passed this time: the lookup covers the existing buffers, not just one named by
    // the request.
    DownloadManager::load("cached.bin");
    // Completed inside load, with no transfer, from the stored buffer itself.
    EXPECT_EQ(transport.of("cached.bin").size(), 1u);
    ASSERT_TRUE(completed);
    EXPECT_EQ(completed->stateInfo()->sta, ResStateInfo::STA_LOAD_FROM_BUFFER);
    // Compares pointers: the receiver shares the cached buffer, so changing those bytes would
    // change the cache entry too.
    EXPECT_EQ(std::get<std::shared_ptr<platform::ByteArray>>(completed->data()), cache->getData("cached.bin"));
    EXPECT_EQ(names(), (std::vector<std::string>{"load_request", "load_open", "load_progress", "load_complete"}));
    // Destroying the cache also takes it out of the lookup across all buffers, so its entries are
    // no longer served.
    cache->destroy();
    EXPECT_FALSE(ResBuffer::getDataFromALLBuffers("cached.bin"));
}

TEST_F(ResLoaderTest, CacheCapacityEvictsWholeEntriesOldestFirst) {
    // Fills a cache through a real download, so the url must not be cached already: a cached one
    // completes inside load and leaves no transfer to answer.
    auto put = [&](const std::shared_ptr<ResBuffer>& cache, const std::string& url, std::size_t size) {
        DownloadManager::load(url, "", "", "", "", nullptr, cache);
        transport.complete(url, std::string(size, 'x'));
    };
    auto small = std::make_shared<ResBuffer>(100);
    put(small, "big", 150);
    // 150 bytes can never fit into 100, so the entry is not kept at all.
    EXPECT_EQ(small->bytesUsed(), 0u);
    EXPECT_FALSE(small->hasRes("big"));
    put(small, "one", 60);
    put(small, "two", 60);
    // 60 + 60 = 120 exceeds 100, so "one" is dropped whole and just the 60 bytes of "two" remain.
    EXPECT_EQ(small->bytesUsed(), 60u);
    EXPECT_EQ(small->resMap().length(), 1u);
    EXPECT_TRUE(small->hasRes("two"));

    auto firstKept = std::make_shared<ResBuffer>(100);
    put(firstKept, "same", 10);
    DownloadManager::load("same", "", "", "", "", nullptr, firstKept);  // served from the cache
    // Still 10, not 20: being served from the cache does not store the entry a second time.
    EXPECT_EQ(firstKept->bytesUsed(), 10u);
    small->destroy();
    firstKept->destroy();

    // The shared cache holds at most 10 MiB.
    auto& comm = ResBuffer::commBuffer();
    EXPECT_EQ(comm->bytesCapacity(), 10u * 1024 * 1024);
    // Six entries of 2 MiB make 12 MiB. Dropping mib0 brings the total to exactly 10 MiB, which is
    // allowed, so five entries stay.
    for (int i = 0; i < 6; ++i) put(comm, "mib" + std::to_string(i), 2 * 1024 * 1024);
    EXPECT_LE(comm->bytesUsed(), comm->bytesCapacity());
    EXPECT_EQ(comm->resMap().length(), 5u);
    EXPECT_FALSE(comm->hasRes("mib0"));
    EXPECT_TRUE(comm->hasRes("mib5"));
    // The shared cache is not owned by this test, so it is emptied here to keep its entries from
    // serving later requests.
    comm->clear();
}

// Absolute ids are expected, so the numbering must stand at its start when the test begins.
TEST(ResRecords, IdsCountFromOneAndSpeedIsUnknownBeforeAnyByte) {
    platform::ManualClock clock;
    platform::EventLoop loop(clock);
    platform::EventLoop::Scope scope(loop);
    GameLogic::ResInfo a("a");
    GameLogic::ResInfo b("b");
    EXPECT_EQ(a.RID(), 1u);
    EXPECT_EQ(b.RID(), 2u);
    EXPECT_EQ(a.type(), "Auto");
    EXPECT_EQ(a.priority(), "high_end");
    ResStateInfo st;
    // -1 marks the speed as unknown, as distinct from a measured speed of 0.
    EXPECT_EQ(st.curDownloadSpeed(), -1);
    st.dataLoaded = 976;
    st.loadStartTime = 0;
    st.loadEndTime = 1000;
    // 976 bytes in 1000 ms, times 0.000976, gives 0.952576. A division by 1024 would give
    // 0.953125, which this comparison rejects.
    EXPECT_DOUBLE_EQ(st.curDownloadSpeed(), 0.952576);
}

}  // namespace
