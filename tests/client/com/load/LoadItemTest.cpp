/*
 * Drives single load items through errors, stalls, progress, decoding and local files. Most tests
 * answer the transfers by hand through a scripted transport and move a manual clock, so each retry
 * or stall restart happens at an exact point. Errors and stalls are counted separately, and the
 * number of active stall watches is shared by the items of the run. The file tests at the end
 * install no scripted transport and read real files from a package and a storage folder.
 */
#include "client/com/load/LoadItem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "client/com/load/LoadBlock.h"
#include "client/com/load/LoadPicker.h"
#include "client/com/load/LoadType.h"
#include "platform/loop/EventLoop.h"
#include "tests/client/com/load/ScriptedTransport.h"

namespace {

using com::LoadEvent;
using com::LoadItem;

class LoadItemTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the scope ends before the loop it refers to, and
    // the loop before its clock.
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};

    // Counts the events of an item by name.
    struct Recorder {
        std::vector<std::string> events;
        std::optional<std::string> lastError;
        // The listeners capture this recorder by pointer, so it has to stay alive for as long as
        // the item may still send events.
        void attach(LoadItem& item) {
            for (auto type : {LoadItem::OPEN, LoadItem::PROGRESS, LoadItem::COMPLETE, LoadItem::ERROR, LoadItem::BLOCK})
                item.addEventListener(type, [this](platform::Event& e) {
                    events.push_back(e.type());
                    // The text is optional: an error that carries none leaves lastError empty,
                    // which the refused path in the file test relies on.
                    if (auto* le = dynamic_cast<LoadEvent*>(&e); le && e.type() == LoadItem::ERROR) lastError = le->e();
                });
        }
        int count(std::string_view type) const {
            return static_cast<int>(std::count(events.begin(), events.end(), std::string(type)));
        }
    };
};

TEST_F(LoadItemTest, IoErrorsAreRetriedThreeTimesThenReported) {
    testing_load::ScriptedTransport transport;
    auto item = std::make_shared<LoadItem>("resource/a.bin");
    Recorder rec;
    rec.attach(*item);
    item->start();
    // Each of the first three failures opens a new transfer and raises the counter without telling
    // listeners. The fourth finds the tries used up, which gives 1 + 3 = 4 transfers and a single
    // error.
    for (int i = 0; i < 3; ++i) {
        transport.fail("resource/a.bin");
        EXPECT_EQ(item->numTries(), i + 1);
        EXPECT_EQ(rec.count(LoadItem::ERROR), 0);
    }
    transport.fail("resource/a.bin");
    EXPECT_EQ(transport.of("resource/a.bin").size(), 4u);
    EXPECT_EQ(rec.count(LoadItem::ERROR), 1);
    ASSERT_TRUE(rec.lastError.has_value());
    EXPECT_NE(rec.lastError->find("resource/a.bin"), std::string::npos);
    // Giving up puts the item back to STATUS_ADD with its counter at zero and ends its stall
    // watch.
    EXPECT_EQ(item->status(), LoadItem::STATUS_ADD);
    EXPECT_EQ(item->numTries(), 0);
    EXPECT_EQ(com::LoadBlock::activeCount(), 0u);

    com::LoadOptions noRetry;
    // Zero allows no retry at all, so the first failure is reported at once.
    noRetry.maxTries = 0;
    auto once = std::make_shared<LoadItem>("resource/b.bin", noRetry);
    Recorder rec2;
    rec2.attach(*once);
    once->start();
    transport.fail("resource/b.bin");
    EXPECT_EQ(rec2.count(LoadItem::ERROR), 1);
    EXPECT_EQ(transport.of("resource/b.bin").size(), 1u);
}

TEST_F(LoadItemTest, SilentTransferRestartsEveryTenSecondsAndBlocksAfterThree) {
    testing_load::ScriptedTransport transport;
    auto item = std::make_shared<LoadItem>("resource/slow.bin");
    Recorder rec;
    rec.attach(*item);
    item->start();
    // One millisecond short of the stall period nothing may happen yet; the next advance(1)
    // reaches exactly 10000.
    loop.advance(9999);
    EXPECT_EQ(transport.of("resource/slow.bin").size(), 1u);
    loop.advance(1);
    EXPECT_EQ(transport.of("resource/slow.bin").size(), 2u) << "first restart at 10 s";
    // Two more silent periods end at 20 s and 30 s, bringing the restarts to three and the
    // transfers to four.
    loop.advance(20000);
    EXPECT_EQ(item->numBlock(), 3);
    EXPECT_EQ(rec.count(LoadItem::BLOCK), 0);
    // The fourth silent period, at 40 s, reports the block instead of opening a fifth transfer,
    // and both counters return to zero.
    loop.advance(10000);
    EXPECT_EQ(rec.count(LoadItem::BLOCK), 1);
    EXPECT_EQ(transport.of("resource/slow.bin").size(), 4u);
    EXPECT_EQ(item->status(), LoadItem::STATUS_ADD);
    EXPECT_EQ(item->numBlock(), 0);
    EXPECT_EQ(item->numTries(), 0);
    loop.advance(60000);
    EXPECT_EQ(transport.of("resource/slow.bin").size(), 4u) << "a given-up item has no stall watch";
}

TEST_F(LoadItemTest, AtMostSevenAttemptsWhenErrorsAndStallsMix) {
    testing_load::ScriptedTransport transport;
    auto item = std::make_shared<LoadItem>("resource/x.bin");
    Recorder rec;
    rec.attach(*item);
    item->start();
    // These failures take no clock time and use up the three retries, leaving the fourth transfer
    // open. Stall restarts have their own counter, so three more follow: 1 + 3 + 3 = 7.
    for (int i = 0; i < 3; ++i) transport.fail("resource/x.bin");
    loop.advance(40000);  // three restarts, then the fourth silent period
    EXPECT_EQ(transport.of("resource/x.bin").size(), 7u);
    // The last thing to run out here is the stall allowance, so the item ends with a block and not
    // with an error.
    EXPECT_EQ(rec.count(LoadItem::BLOCK), 1);
    EXPECT_EQ(rec.count(LoadItem::ERROR), 0);
}

TEST_F(LoadItemTest, ProgressKeepsTheStallWatchQuietAndPercentNeedsATotal) {
    testing_load::ScriptedTransport transport;
    auto item = std::make_shared<LoadItem>("resource/p.bin");
    auto other = std::make_shared<LoadItem>("resource/q.bin");
    item->start();
    other->start();
    EXPECT_EQ(com::LoadBlock::activeCount(), 2u);
    for (int i = 1; i <= 3; ++i) {
        // Bytes arrive once before each 10000 ms step, which is enough to keep this item from
        // counting as stalled. The other item gets none and restarts at 10, 20 and 30 s.
        transport.live("resource/p.bin")->handlers.onProgress(100.0 * i, 0);
        loop.advance(10000);
    }
    EXPECT_EQ(transport.of("resource/p.bin").size(), 1u) << "bytes kept coming";
    EXPECT_EQ(transport.of("resource/q.bin").size(), 4u) << "the other item stalled three times";
    // The total reported so far is 0, meaning no share can be worked out, so the percentage stays
    // at 0.
    EXPECT_EQ(item->bytesPercent(), 0);
    transport.live("resource/p.bin")->handlers.onProgress(333, 1000);
    // 333 of 1000 is 0.333, and the result is kept to two decimals.
    EXPECT_DOUBLE_EQ(item->bytesPercent(), 0.33);
    transport.live("resource/p.bin")->handlers.onComplete(platform::ByteArray::fromString("abc"));
    EXPECT_EQ(item->status(), LoadItem::STATUS_END);
    EXPECT_EQ(com::LoadBlock::activeCount(), 1u) << "finishing one leaves the other's watch";
    // Releasing an unfinished item ends its stall watch just as completion does.
    other->release();
    EXPECT_EQ(com::LoadBlock::activeCount(), 0u);
}

TEST_F(LoadItemTest, KindsFollowTheThreeCharactersAfterTheLastDot) {
    // Letter case and the query are ignored. Only three characters count, so "jpeg" is seen as
    // "jpe" and stays raw. In "folder.old/file" the last dot lies in the folder name, and "old"
    // matches no kind either.
    struct Case {
        const char* url;
        const char* kind;
    } cases[] = {{"a/b.png", "img"},  {"a/b.JPG", "img"},        {"a/b.gif", "img"}, {"a/b.png?v=2", "img"},
                 {"a/b.jpeg", "raw"}, {"ui/x.vmv", "swf"},       {"lib.dll", "swf"}, {"t.xml", "xml"},
                 {"n.txt", "txt"},    {"firstFight.dat", "txt"}, {"z.zip", "zip"},   {"folder.old/file", "raw"},
                 {"noext", "raw"}};
    for (const auto& c : cases) {
        auto item = com::LoadType::createItem(c.url);
        // An item that is none of the derived types is a plain LoadItem, reported here as "raw".
        std::string kind = dynamic_cast<com::ImgLoadItem*>(item.get())   ? "img"
                           : dynamic_cast<com::SwfLoadItem*>(item.get()) ? "swf"
                           : dynamic_cast<com::XmlLoadItem*>(item.get()) ? "xml"
                           : dynamic_cast<com::TxtLoadItem*>(item.get()) ? "txt"
                           : dynamic_cast<com::ZipLoadItem*>(item.get()) ? "zip"
                                                                         : "raw";
        EXPECT_EQ(kind, c.kind) << c.url;
    }
}

TEST_F(LoadItemTest, DecodedItemsCompleteAtOnceRawItemsFetchAgain) {
    testing_load::ScriptedTransport transport;
    auto xml = com::LoadType::createItem("t.xml");
    Recorder rec;
    rec.attach(*xml);
    xml->start();
    transport.complete("t.xml", "<root><row/></root>");
    ASSERT_EQ(rec.count(LoadItem::COMPLETE), 1);
    auto picker = xml->picker();
    ASSERT_TRUE(picker && picker->xml());
    xml->stop();
    EXPECT_EQ(xml->status(), LoadItem::STATUS_END) << "stop on a finished item changes nothing";
    // A finished item that holds a decoded result sends "complete" again from inside start, with
    // the same picker and no new transfer. Listeners must therefore be attached before start is
    // called.
    xml->start();
    EXPECT_EQ(rec.count(LoadItem::COMPLETE), 2) << "completes synchronously";
    EXPECT_EQ(xml->picker(), picker);
    EXPECT_EQ(transport.of("t.xml").size(), 1u);

    auto raw = std::make_shared<LoadItem>("r.bin");
    raw->start();
    transport.complete("r.bin");
    ASSERT_TRUE(raw->picker() && raw->picker()->bytes());
    // Raw bytes are not reused in this way: a second start opens a second transfer.
    raw->start();
    EXPECT_EQ(transport.of("r.bin").size(), 2u);

    // Bytes that do not decode: reset and "error" without retrying.
    auto bad = com::LoadType::createItem("bad.xml");
    Recorder badRec;
    badRec.attach(*bad);
    bad->start();
    transport.complete("bad.xml", "<unclosed");
    EXPECT_EQ(badRec.count(LoadItem::ERROR), 1);
    EXPECT_EQ(transport.of("bad.xml").size(), 1u);
    EXPECT_EQ(bad->status(), LoadItem::STATUS_ADD);
}

// The package holds a.txt and b.txt, while storage holds only a newer b.txt. The contents differ,
// so the text that was loaded tells which copy was read.
class LoadItemFileTest : public LoadItemTest {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("velmora_loaditem_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "pkg" / "ui");
        std::filesystem::create_directories(dir / "storage" / com::LoadURL::SDCARD.get() / "resource" / "ui");
        std::ofstream(dir / "pkg" / "ui" / "a.txt") << "packaged";
        std::ofstream(dir / "pkg" / "ui" / "b.txt") << "packaged b";
        std::ofstream(dir / "storage" / com::LoadURL::SDCARD.get() / "resource" / "ui" / "b.txt") << "updated b";
        // The folders belong to the current run, which the base fixture has already put in scope
        // by the time SetUp is called.
        com::LoadURL::setPackageDirectory(dir / "pkg");
        com::LoadURL::setStorageDirectory(dir / "storage");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

TEST_F(LoadItemFileTest, PackagedAndStorageFilesLoadAsynchronously) {
    auto packaged = com::LoadType::createItem("resource/ui/a.txt");
    Recorder rec;
    rec.attach(*packaged);
    packaged->start();
    EXPECT_TRUE(rec.events.empty()) << "never inside start";
    // Advancing by zero runs the work that is due without moving the clock, so the stall watch
    // cannot interfere.
    loop.advance(0);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"open", "progress", "complete"}));
    EXPECT_EQ(*packaged->picker()->text(), "packaged");

    auto updated = com::LoadType::createItem("resource/ui/b.txt");
    Recorder rec2;
    rec2.attach(*updated);
    updated->start();
    loop.advance(0);
    EXPECT_EQ(rec2.events, (std::vector<std::string>{"progress", "complete"})) << "a local read sends no open";
    EXPECT_EQ(*updated->picker()->text(), "updated b");

    auto missing = com::LoadType::createItem("resource/ui/none.txt");
    Recorder rec3;
    rec3.attach(*missing);
    missing->start();
    // A missing file is retried like any other read error, and the retries need further rounds of
    // the loop. Five rounds leave room for the first try and three retries.
    for (int i = 0; i < 5; ++i) loop.advance(0);
    EXPECT_EQ(rec3.count(LoadItem::ERROR), 1);

    // The two parent steps climb out of the resource folder, so the path is refused before any
    // file is read. One round is enough to see the error, and it carries no text.
    auto escape = com::LoadType::createItem("resource/../../etc/passwd.txt");
    Recorder rec4;
    rec4.attach(*escape);
    escape->start();
    loop.advance(0);
    EXPECT_EQ(rec4.count(LoadItem::ERROR), 1) << "refused: no retries";
    EXPECT_FALSE(rec4.lastError.has_value());
}

}  // namespace
