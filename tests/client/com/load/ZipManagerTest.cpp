/*
 * The tests write small archives into the fixture's folder, let ZipManager load them on the test
 * loop and check what it serves and what it announces afterwards. Loading is asynchronous:
 * loadZips() only starts it, and arrive() has to turn the loop before lookups succeed. Facade
 * notifications and hub events go into the one list sent, where the tests count them. The managers
 * and the command table are reached statically, so TearDown clears what a test left in them.
 */
#include "client/com/load/ConfigServices.h"
#include "client/com/load/ZipManager.h"

#include <filesystem>
#include <fstream>

#include "client/ExtensionManager.h"
#include "client/utils/ModuleDefined.h"
#include "platform/loop/Services.h"
#include "platform/xml/Xml.h"
#include "tests/client/basic/ModuleFixture.h"

namespace {

using com::ZipManager;
using module_test::ModuleFixture;
using utils::Module;

class ZipManagerTest : public ModuleFixture {
protected:
    void SetUp() override {
        ModuleFixture::SetUp();
        // With type 3 archivePath() gives "zipfile/..." without the "resource/" that type 1 adds.
        client::Const::DEVICE_TYPE = 3;
        // broken.xml has an unclosed root, so that a parse failure can be provoked.
        writeZip(dir / "zipfile" / "xmlfile.zip", {{"item.xml", "<root><row/></root>"},
                                                   {"Cardjinjie.xml", "<root/>"},
                                                   {"mystical.xml", "<root/>"},
                                                   {"qianghua.xml", "<root/>"},
                                                   {"broken.xml", "<root>"}});
        writeZip(dir / "zipfile" / "icon.zip", {{"101.png", "PNG101"}});
        writeZip(dir / "zipfile" / "creature99000.zip", {{"7.png", "HEAD7"}});
        facade->registerObserver("ModuleManagerProxy_initSocket", this,
                                 [this](platform::Notification& n) { sent.push_back(n.name()); });
        // The listener captures this, so its id is kept for TearDown to remove it before the
        // fixture goes away.
        hubId = client::ExtensionManager::instance().addEventListener(
            client::ExtensionManager::EXTENSION_NOTIFI, [this](platform::Event& e) {
                // The "hub:" mark keeps these entries apart from facade notifications in the same
                // list. The reference cast throws if another event type arrives.
                sent.push_back("hub:" + dynamic_cast<GameLogic::CommonEvent&>(e).param()->text("type"));
            });
    }
    void TearDown() override {
        client::ExtensionManager::instance().removeEventListener(hubId);
        ZipManager::Instance().destroy();
        // An empty factory replaces whatever a test installed, so later tests do not create
        // commands from it.
        runtime::ModuleCommandTable::setFactory("NoviceGuidCommand", {});
        runtime::ModuleCommandTable::setFactory("FunctionControlerCommand", {});
        ModuleFixture::TearDown();
    }
    // Archives are built with the movie packer's writer, which adds a
    // "movie.json" entry of its own; the tables ignore it.
    void writeZip(const std::filesystem::path& file, const std::vector<std::pair<std::string, std::string>>& entries) {
        std::vector<platform::MovieFile> files;
        for (auto& [name, text] : entries)
            files.emplace_back(name, std::vector<std::uint8_t>(text.begin(), text.end()));
        auto bytes = platform::buildMovieArchive("{}", files);
        // An ofstream does not create folders. The temporary stream below is closed at the end of
        // its statement, so the archive is complete on disk before a test loads it.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void arrive() {
        // Turns the loop three times without moving the clock; the tests count on the archives
        // having arrived by then.
        for (int i = 0; i < 3; ++i) loop.advance(0);
    }
    platform::ListenerId hubId = 0;
};

TEST_F(ZipManagerTest, TablesAreParsedOnceAndServedByExactName) {
    auto& zips = ZipManager::Instance();
    EXPECT_FALSE(zips.getXml("item.xml")) << "before loadZips";
    zips.loadZips();
    EXPECT_FALSE(zips.getXml("item.xml")) << "still arriving";
    arrive();
    auto doc = zips.getXml("item.xml");
    ASSERT_TRUE(doc);
    EXPECT_EQ(zips.getXml("item.xml"), doc) << "the same object";
    EXPECT_TRUE(zips.getXml("Cardjinjie.xml"));
    // Names are matched by case: only the spelling with the capital C is in the archive.
    EXPECT_FALSE(zips.getXml("cardjinjie.xml"));
    EXPECT_THROW(zips.getXml("broken.xml"), platform::FormatError);
    EXPECT_THROW(zips.getXml("broken.xml"), platform::FormatError) << "nothing cached";
    EXPECT_EQ(zips.getIconData("101.png")->toString(), "PNG101");
    EXPECT_EQ(zips.get99000Data("7.png")->toString(), "HEAD7");
    EXPECT_FALSE(zips.getIconData("102.png"));
    // destroy() drops the raw icon bytes but not the documents already parsed, as the two checks
    // after it show.
    zips.destroy();
    EXPECT_EQ(zips.getXml("item.xml"), doc) << "the document cache stays";
    EXPECT_FALSE(zips.getIconData("101.png"));
}

TEST_F(ZipManagerTest, LoadsOnceFromTheRightFolder) {
    EXPECT_EQ(ZipManager::archivePath("icon.zip"), "zipfile/icon.zip");
    client::Const::DEVICE_TYPE = 1;
    EXPECT_EQ(ZipManager::archivePath("icon.zip"), "resource/zipfile/icon.zip");
    client::Const::DEVICE_TYPE = 3;
    auto& zips = ZipManager::Instance();
    zips.loadZips();
    // The second call comes while the first load is still under way and must not start another; a
    // second load would show as a second hand-off.
    zips.loadZips();
    arrive();
    EXPECT_TRUE(zips.archiveLoaded("xmlfile.zip"));
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "ModuleManagerProxy_initSocket"), 1) << "one load, one hand-off";
}

TEST_F(ZipManagerTest, StorageCopyOfTheArchiveWins) {
    client::Const::DEVICE_TYPE = 1;
    com::LoadURL::setDeviceType(1);
    com::LoadURL::setStorageDirectory(dir / "storage");
    // Both archives hold item.xml, but with different root names, so the root tells which archive
    // was read.
    writeZip(dir / "storage" / com::LoadURL::SDCARD.get() / "resource" / "zipfile" / "xmlfile.zip",
             {{"item.xml", "<updated/>"}, {"mystical.xml", "<root/>"}});
    writeZip(dir / "zipfile" / "xmlfile.zip", {{"item.xml", "<installed/>"}});
    auto& zips = ZipManager::Instance();
    zips.loadZips();
    arrive();
    auto doc = zips.getXml("item.xml");
    ASSERT_TRUE(doc);
    EXPECT_STREQ(doc->root().name(), "updated");
}

TEST_F(ZipManagerTest, ArrivalCreatesTheGuidesPreloadsAndHandsOn) {
    std::vector<std::string> steps;
    // This command has only a factory and is not registered, while the next one is registered
    // beforehand. Arrival must therefore create the first and leave the second alone.
    runtime::ModuleCommandTable::setFactory("FunctionControlerCommand", module_test::testCommandFactory());
    Module::RegisterCommand("NoviceGuidCommand", module_test::testCommandFactory());  // already there
    platform::Services::current().ensure<com::ConfigServices>().preLoadItemXml = [&](std::function<void()> done) {
        steps.push_back("items");
        // Reporting back at once keeps the whole sequence inside the loop turns of arrive().
        done();
    };
    platform::Services::current().ensure<com::ConfigServices>().parserQianghuaConfig =
        [&](const com::ConfigServices::Doc& d) { steps.push_back(d ? "qianghua" : "no qianghua"); };
    platform::Services::current().ensure<com::ConfigServices>().preloadMystical = [&](const com::ConfigServices::Doc& d,
                                                                                      std::function<void()> done) {
        steps.push_back("mystical");
        // Goes on only when the document was really found in the archive.
        if (d) done();
    };
    // This platform hands on through the hub's login_sdkview event; the test above, which sets no
    // platform, sees ModuleManagerProxy_initSocket instead.
    client::Const::platform = "qv";
    ZipManager::Instance().loadZips();
    arrive();
    EXPECT_EQ(steps, (std::vector<std::string>{"items", "qianghua", "mystical"}));
    EXPECT_FALSE(journalHas("PROXY NoviceGuidCommand")) << "a registered tutorial command is not sent CREATE";
    EXPECT_TRUE(journalHas("PROXY FunctionControlerCommand"));
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "hub:login_sdkview"), 1);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "ModuleManagerProxy_initSocket"), 0);
}

}  // namespace
