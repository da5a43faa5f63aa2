// The hot update against an in-memory update server and a temporary storage
// folder, on the manual clock.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/com/file/LoadURL.h"
#include "client/com/version/CheckVersion.h"
#include "client/com/version/CheckVersionType.h"
#include "client/com/version/UpdateConfig.h"
#include "client/com/version/VersionFile.h"
#include "client/com/version/ZipUncompress.h"
#include "platform/codec/Crypto.h"
#include "platform/codec/ZipArchive.h"
#include "platform/codec/Zlib.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/settings/Settings.h"
#include "tests/client/com/version/FakeSources.h"
#include "tools/updatepack/UpdatePack.h"

namespace {

namespace fs = std::filesystem;
using updatepack::ArchiveEntry;
using updatepack::Bytes;

const std::string kBase = "http://127.0.0.1:9180/version/velmora/v272/";

Bytes bytesOf(const std::string& s) { return Bytes(s.begin(), s.end()); }

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct Report {
    int code;
    double ratio;
};

class HotUpdate : public ::testing::Test {
public:
    void SetUp() override {
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        root = fs::temp_directory_path() / ("velmora-update-" + std::to_string(::getpid()) + "-" + test);
        fs::remove_all(root);
        fs::create_directories(root / "storage");
        fs::create_directories(root / "package");
        com::LoadURL::setStorageDirectory(root / "storage");
        com::LoadURL::setPackageDirectory(root / "package");
        com::LoadURL::deviceType = 1;
        auto pair = platform::Crypto::ed25519Generate();
        seed = pair.privateKey;
        publicKey = pair.publicKey;
    }
    void TearDown() override {
        checker.reset();
        com::LoadURL::setStorageDirectory({});
        com::LoadURL::setPackageDirectory({});
        com::LoadURL::deviceType = 0;
        fs::remove_all(root);
    }

    fs::path mirror() const { return root / "storage" / com::LoadURL::SDCARD; }

    void packagedVersion(int v) {
        updatepack::writeFile(root / "package" / "update.dat",
                              com::VersionFile::encode(v, "2026-01-01").release());
    }
    void mirrorVersion(int v) {
        updatepack::writeFile(mirror() / "resource" / "update.dat",
                              com::VersionFile::encode(v, "2026-01-02").release());
    }
    int installedVersion() {
        auto p = mirror() / "resource" / "update.dat";
        if (!fs::exists(p)) p = root / "package" / "update.dat";
        std::string text = readFile(p);
        return com::VersionFile::decode(platform::ByteArray(bytesOf(text))).version;
    }
    void publish(int v) { server.put(kBase + "update.dat", com::VersionFile::encode(v, "2026-02-02").release()); }

    // Publishes a signed archive: the given entries followed by the version file.
    void publishArchive(int v, std::vector<ArchiveEntry> entries, bool withVersionFile = true) {
        if (withVersionFile)
            entries.push_back({"resource\\update.dat", com::VersionFile::encode(v, "2026-03-03").release(), false});
        Bytes zip = updatepack::writeZip(entries);
        server.put(com::CheckVersion::archiveUrl(kBase, v), zip);
        server.put(com::CheckVersion::archiveUrl(kBase, v) + ".sig", updatepack::sign(seed, zip));
    }

    void run() {
        auto record = [this](int code, double ratio) { reports.push_back({code, ratio}); };
        checker = std::make_unique<com::CheckVersion>("resource/", kBase, record, publicKey);
        loop.runUntil([this] { return checker->finished(); }, 120000);
    }

    // The codes of the reports with consecutive repeats folded.
    std::vector<int> phases() const {
        std::vector<int> out;
        for (auto& r : reports)
            if (out.empty() || out.back() != r.code) out.push_back(r.code);
        return out;
    }
    int completions() const {
        int n = 0;
        for (auto& r : reports) n += r.code == com::CheckVersionType::update_complete;
        return n;
    }

    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    testing_version::FakeSources server;
    fs::path root;
    Bytes seed, publicKey;
    std::vector<Report> reports;
    std::unique_ptr<com::CheckVersion> checker;
};

TEST_F(HotUpdate, InstallsEveryMissingVersionInOrderWithThePhaseReports) {
    packagedVersion(1);
    mirrorVersion(7);
    publish(10);
    publishArchive(8, {{"resource\\a\\b.png", bytesOf("eight"), true}, {"resource\\a\\", {}, false}});
    publishArchive(9, {{"resource\\a\\b.png", bytesOf("nine"), false}});
    publishArchive(10, {{"resource\\c.txt", bytesOf("ten"), true}});
    run();

    std::vector<std::string> archives;
    for (auto& url : server.requested)
        if (url.ends_with(".zip")) archives.push_back(url.substr(kBase.size()));
    EXPECT_EQ(archives, (std::vector<std::string>{"resource8.zip", "resource9.zip", "resource10.zip"}));
    EXPECT_EQ(phases(), (std::vector<int>{0, 1, 2, 3, 5, 2, 3, 5, 2, 3, 4}));
    EXPECT_EQ(completions(), 1);
    EXPECT_EQ(reports.back().code, 4);
    EXPECT_DOUBLE_EQ(reports.back().ratio, 1);
    EXPECT_EQ(installedVersion(), 10);
    EXPECT_EQ(readFile(mirror() / "resource/a/b.png"), "nine");
    EXPECT_EQ(readFile(mirror() / "resource/c.txt"), "ten");
    EXPECT_FALSE(fs::exists(root / "storage" / com::ZipUncompress::stagingFolder()));
    EXPECT_TRUE(checker->updateVerS().empty());
}

TEST_F(HotUpdate, UnpackRatiosAndPacingOfAFourEntryArchive) {
    packagedVersion(1);
    publish(2);
    publishArchive(2, {{"resource\\1", bytesOf("1")}, {"resource\\2", bytesOf("2")}, {"resource\\3", bytesOf("3")}});
    std::optional<double> start;
    checker = std::make_unique<com::CheckVersion>("resource/", kBase, [&](int code, double ratio) {
        if (code == 3 && !start) start = loop.getTimer();
        reports.push_back({code, ratio});
    }, publicKey);
    loop.runUntil([this] { return checker->finished(); }, 10000);
    std::vector<double> unpack;
    for (auto& r : reports)
        if (r.code == 3) unpack.push_back(r.ratio);
    EXPECT_EQ(unpack, (std::vector<double>{0, 0, 0.25, 0.5, 0.75, 1}));
    EXPECT_GE(loop.getTimer() - *start, 5 * com::ZipUncompress::ENTRY_DELAY_MS);
    EXPECT_EQ(installedVersion(), 2);
}

TEST_F(HotUpdate, NothingToInstallWhenThePublishedVersionIsNotNewer) {
    for (int published : {5, 3}) {
        SCOPED_TRACE(published);
        reports.clear();
        server.requested.clear();
        packagedVersion(5);
        publish(published);
        run();
        EXPECT_EQ(phases(), (std::vector<int>{0, 1, 4}));
        EXPECT_EQ(server.requested, std::vector<std::string>{kBase + "update.dat"});
        EXPECT_EQ(installedVersion(), 5);
    }
}

TEST_F(HotUpdate, UnreadableVersionFilesEndTheUpdateAtOnce) {
    // No published file: (4, 1) after the local read.
    packagedVersion(4);
    run();
    EXPECT_EQ(phases(), (std::vector<int>{0, 4}));
    EXPECT_EQ(completions(), 1);

    // A published file that is no zlib stream.
    reports.clear();
    server.put(kBase + "update.dat", "not a version file");
    run();
    EXPECT_EQ(phases(), (std::vector<int>{0, 1, 4}));

    // No installed version file at all: nothing is fetched.
    reports.clear();
    server.requested.clear();
    fs::remove(root / "package" / "update.dat");
    run();
    EXPECT_EQ(phases(), (std::vector<int>{4}));
    EXPECT_TRUE(server.requested.empty());
}

// An archive that fails its check is not unpacked and its version not recorded.
TEST_F(HotUpdate, ArchivesFailingTheSignatureCheckAreRejected) {
    struct Case {
        const char* name;
        std::function<void(HotUpdate&)> spoil;
    };
    std::vector<Case> cases = {
        {"tampered archive",
         [](HotUpdate& t) {
             auto& zip = t.server.files[com::CheckVersion::archiveUrl(kBase, 2)];
             zip[zip.size() / 2] ^= 0x01;
         }},
        {"missing signature",
         [](HotUpdate& t) { t.server.files.erase(com::CheckVersion::archiveUrl(kBase, 2) + ".sig"); }},
        {"truncated signature",
         [](HotUpdate& t) { t.server.files[com::CheckVersion::archiveUrl(kBase, 2) + ".sig"].resize(63); }},
        {"another key", [](HotUpdate& t) { t.publicKey = platform::Crypto::ed25519Generate().publicKey; }},
        {"no key", [](HotUpdate& t) { t.publicKey.clear(); }},
        {"archive missing", [](HotUpdate& t) { t.server.files.erase(com::CheckVersion::archiveUrl(kBase, 2)); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(mirror());
        reports.clear();
        publicKey = platform::Crypto::ed25519PublicKey(seed);
        packagedVersion(1);
        publish(3);
        publishArchive(2, {{"resource\\x.txt", bytesOf("x")}});
        publishArchive(3, {{"resource\\y.txt", bytesOf("y")}});
        c.spoil(*this);
        run();
        EXPECT_EQ(reports.back().code, 4);
        EXPECT_EQ(completions(), 1);
        EXPECT_EQ(installedVersion(), 1);
        EXPECT_FALSE(fs::exists(mirror() / "resource/x.txt"));
        EXPECT_FALSE(fs::exists(mirror() / "resource/update.dat"));
        // The update stops: the next archive is not fetched.
        for (auto& url : server.requested) EXPECT_FALSE(url.ends_with("resource3.zip"));
        server.requested.clear();
    }
}

TEST_F(HotUpdate, AnUnsafeEntryNameRejectsTheWholeArchiveBeforeAnythingIsWritten) {
    for (const char* bad : {"..\\x", "resource\\..\\..\\x", "\\etc\\x", "C:\\x", "resource\\.\\x", "resource\\\\x",
                            "resource\\a/..\\x", "resource\\a:b"}) {
        SCOPED_TRACE(bad);
        fs::remove_all(root / "storage");
        reports.clear();
        packagedVersion(1);
        publish(2);
        publishArchive(2, {{"resource\\good.txt", bytesOf("good")}, {bad, bytesOf("evil")}});
        run();
        EXPECT_EQ(reports.back().code, 4);
        EXPECT_EQ(installedVersion(), 1);
        EXPECT_FALSE(fs::exists(mirror() / "resource/good.txt"));
        EXPECT_FALSE(fs::exists(root / "storage" / com::ZipUncompress::stagingFolder() / "resource/good.txt"));
        EXPECT_FALSE(fs::exists(root / "x"));
        EXPECT_FALSE(fs::exists(root / "storage/x"));
        for (auto& r : reports) EXPECT_NE(r.code, 3);
    }
}

TEST_F(HotUpdate, AnInterruptedUnpackLeavesTheOldVersionRecorded) {
    packagedVersion(1);
    mirrorVersion(3);
    updatepack::writeFile(mirror() / "resource/keep.txt", bytesOf("old"));
    publish(4);
    publishArchive(4, {{"resource\\keep.txt", bytesOf("new")}, {"resource\\more.txt", bytesOf("more")},
                       {"resource\\last.txt", bytesOf("last")}});
    checker = std::make_unique<com::CheckVersion>("resource/", kBase,
                                                  [this](int code, double ratio) { reports.push_back({code, ratio}); },
                                                  publicKey);
    // Stop (the application closes) while the second entry is being unpacked.
    loop.runUntil([this] { return !reports.empty() && reports.back().code == 3 && reports.back().ratio > 0; }, 10000);
    checker.reset();
    loop.advance(1000);
    EXPECT_EQ(installedVersion(), 3);
    EXPECT_EQ(readFile(mirror() / "resource/keep.txt"), "old");
    EXPECT_FALSE(fs::exists(mirror() / "resource/more.txt"));

    // The next start installs the version in full.
    reports.clear();
    run();
    EXPECT_EQ(installedVersion(), 4);
    EXPECT_EQ(readFile(mirror() / "resource/keep.txt"), "new");
    EXPECT_EQ(readFile(mirror() / "resource/last.txt"), "last");
    EXPECT_FALSE(fs::exists(root / "storage" / com::ZipUncompress::stagingFolder()));
}

TEST_F(HotUpdate, ATransferThatStallsOutEndsTheUpdate) {
    // The published version file never answers: the item's restarts run out.
    packagedVersion(1);
    server.held.insert(kBase + "update.dat");
    run();
    EXPECT_TRUE(checker->finished());
    EXPECT_EQ(phases(), (std::vector<int>{0, 4}));
    EXPECT_EQ(server.requested.size(), 4u);  // the first try and three restarts
    EXPECT_GE(loop.getTimer(), 40000);

    // An archive that never answers: nothing is installed.
    reports.clear();
    server.held.clear();
    publish(2);
    publishArchive(2, {{"resource\\x.txt", bytesOf("x")}});
    server.held.insert(com::CheckVersion::archiveUrl(kBase, 2));
    run();
    EXPECT_EQ(reports.back().code, 4);
    EXPECT_EQ(installedVersion(), 1);
    EXPECT_FALSE(fs::exists(mirror() / "resource/x.txt"));
}

TEST_F(HotUpdate, AFailedSecondArchiveKeepsTheFirstInstalled) {
    packagedVersion(5);
    publish(7);
    publishArchive(6, {{"resource\\six.txt", bytesOf("6")}});
    server.put(com::CheckVersion::archiveUrl(kBase, 7), "not a zip at all");
    server.put(com::CheckVersion::archiveUrl(kBase, 7) + ".sig", updatepack::sign(seed, bytesOf("not a zip at all")));
    run();
    EXPECT_EQ(phases(), (std::vector<int>{0, 1, 2, 3, 5, 2, 4}));
    EXPECT_EQ(installedVersion(), 6);
    EXPECT_EQ(readFile(mirror() / "resource/six.txt"), "6");
}

TEST_F(HotUpdate, AnArchiveWithoutEntriesReportsZeroTwice) {
    packagedVersion(1);
    publish(2);
    publishArchive(2, {}, false);
    run();
    std::vector<double> unpack;
    for (auto& r : reports)
        if (r.code == 3) unpack.push_back(r.ratio);
    EXPECT_EQ(unpack, (std::vector<double>{0, 0}));
    EXPECT_EQ(reports.back().code, 4);
    EXPECT_EQ(installedVersion(), 1);  // the archive carried no version file
}

TEST_F(HotUpdate, OnlyHttpAndHttpsUpdateBasesAreUsed) {
    packagedVersion(1);
    checker = std::make_unique<com::CheckVersion>("resource/", "file:///etc/version/velmora/v272/",
                                                  [this](int code, double ratio) { reports.push_back({code, ratio}); },
                                                  publicKey);
    loop.runUntil([this] { return checker->finished(); }, 10000);
    EXPECT_EQ(phases(), (std::vector<int>{0, 4}));
    EXPECT_TRUE(server.requested.empty());
}

// The sample update that the build makes, signed with the build's key and
// checked with the key file the settings name, installs versions 2 and 3.
TEST_F(HotUpdate, TheBuildsSampleUpdateInstalls) {
    fs::path resources = VELMORA_SAMPLE_RESOURCES;
    fs::path published = resources.parent_path() / "update-server/version/velmora/v272";
    ASSERT_TRUE(fs::exists(published / "update.dat"));
    for (const auto& file : fs::directory_iterator(published))
        server.put(kBase + file.path().filename().string(), bytesOf(readFile(file.path())));
    com::LoadURL::setPackageDirectory(resources);
    platform::Settings settings;
    settings.mergeFile(resources / "settings.json", true);
    publicKey = com::UpdateConfig::fromSettings(settings, resources).publicKey;
    run();
    EXPECT_EQ(phases(), (std::vector<int>{0, 1, 2, 3, 5, 2, 3, 4}));
    auto version = com::VersionFile::decode(
        platform::ByteArray(bytesOf(readFile(mirror() / "resource" / "update.dat"))));
    EXPECT_EQ(version.version, 3);
    EXPECT_NE(readFile(mirror() / "resource/update/notes.txt").find("update 3"), std::string::npos);
    EXPECT_TRUE(fs::exists(mirror() / "resource/update/changes.txt"));
}

TEST(ZipUncompressNames, EntryNamesAreSplitOnBackslashAndChecked) {
    using V = std::vector<std::string>;
    EXPECT_EQ(com::ZipUncompress::splitEntryName("resource\\a\\b.png"), (V{"resource", "a", "b.png"}));
    EXPECT_EQ(com::ZipUncompress::splitEntryName("top.txt"), (V{"top.txt"}));
    EXPECT_EQ(com::ZipUncompress::splitEntryName("resource\\a\\"), (V{"resource", "a", ""}));
    EXPECT_EQ(com::ZipUncompress::splitEntryName("a..b\\c"), (V{"a..b", "c"}));
    for (const char* bad : {"", "\\", "..", ".\\a", "a\\..", "a\\\\b", "\\a", "C:\\a", "c:", "a\\b/c", "a/../b"})
        EXPECT_FALSE(com::ZipUncompress::splitEntryName(bad)) << bad;
    EXPECT_FALSE(com::ZipUncompress::splitEntryName(std::string_view("a\0b", 3)));
}

TEST(VersionFileFormat, RoundTripAndBadInput) {
    auto file = com::VersionFile::encode(12, "2026-12-26");
    auto decoded = com::VersionFile::decode(file);
    EXPECT_EQ(decoded.version, 12);
    EXPECT_EQ(decoded.date, "2026-12-26");
    // Big-endian fields inside one zlib stream.
    platform::ByteArray plain(platform::Zlib::inflate(file.span(), 1024));
    EXPECT_EQ(plain.span()[3], 12);
    EXPECT_THROW(com::VersionFile::decode(platform::ByteArray::fromString("garbage")), std::exception);
    platform::ByteArray shortPlain;
    shortPlain.writeByte(1);
    EXPECT_THROW(com::VersionFile::decode(platform::ByteArray(platform::Zlib::deflate(shortPlain.span()))),
                 std::exception);
}

}  // namespace
