// The hot update against an in-memory update server and a temporary storage
// folder, on the manual clock.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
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
#include "client/com/version/UpdateStatement.h"
#include "client/com/version/VersionFile.h"
#include "client/com/version/ZipUncompress.h"
#include "platform/codec/Crypto.h"
#include "platform/codec/ZipArchive.h"
#include "platform/codec/Zlib.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/settings/Settings.h"
#include "tests/client/com/version/FakeSources.h"
#include "tests/support/LogCapture.h"
#include "tools/updatepack/UpdatePack.h"

namespace {

namespace fs = std::filesystem;
using updatepack::ArchiveEntry;
using updatepack::Bytes;

// File names are appended directly, so the closing slash is needed; archivesRequested() cuts the
// same length off again.
const std::string kBase = "http://127.0.0.1:9180/version/velmora/v272/";

Bytes bytesOf(const std::string& s) { return Bytes(s.begin(), s.end()); }

// A statement issued an hour before the tests' time now (1800000000) and
// valid for thirty days; the fields of what is published are filled in later.
com::UpdateStatement freshStatement() {
    com::UpdateStatement s;
    s.issued = 1800000000 - 3600;
    s.notAfter = 1800000000 + 30 * 24 * 3600;
    return s;
}

// A file that cannot be opened gives an empty string, so a missing file shows as a failed
// comparison and not as an exception.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// One progress call of the update. As the phase checks below show, 0 comes with the installed
// version, 1 with the published one, 2 with a download, 3 with unpacking, 5 after an archive when
// another follows, and 4 at the end, whether the update succeeded or not. The ratio runs from 0 to
// 1.
struct Report {
    int code;
    double ratio;
};

// Runs one update against a server held in memory. A test sets the installed version, publishes
// files and archives, changes what it wants to go wrong, then calls run() and reads the reports,
// the requests and the folders. The members are public because the case tables change them through
// a HotUpdate reference from lambdas.
class HotUpdate : public ::testing::Test {
public:
    void SetUp() override {
        std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // The process id and the test name keep runs that go on at the same time out of each
        // other's folders.
        root = fs::temp_directory_path() / ("velmora-update-" + std::to_string(::getpid()) + "-" + test);
        fs::remove_all(root);
        fs::create_directories(root / "storage");
        fs::create_directories(root / "package");
        com::LoadURL::setStorageDirectory(root / "storage");
        com::LoadURL::setPackageDirectory(root / "package");
        com::LoadURL::setDeviceType(1);
        // Each test gets a new key pair: seed signs what is published and publicKey is what the
        // checker verifies with. Changing either one alone makes the signatures fail.
        auto pair = platform::Crypto::ed25519Generate();
        seed = pair.privateKey;
        publicKey = pair.publicKey;
    }
    void TearDown() override {
        // The update ends before its folders are removed, so it cannot work on them meanwhile.
        checker.reset();
        fs::remove_all(root);
    }

    fs::path mirror() const { return root / "storage" / com::LoadURL::SDCARD.get(); }

    // The version that came with the application; it counts only while the mirror has no version
    // file.
    void packagedVersion(int v) {
        updatepack::writeFile(root / "package" / "update.dat", com::VersionFile::encode(v, "2026-01-01").release());
    }
    void mirrorVersion(int v) {
        updatepack::writeFile(mirror() / "resource" / "update.dat",
                              com::VersionFile::encode(v, "2026-01-02").release());
    }
    int installedVersion() {
        // The mirror's file takes precedence over the packaged one, the same order the update
        // follows.
        auto p = mirror() / "resource" / "update.dat";
        if (!fs::exists(p)) p = root / "package" / "update.dat";
        std::string text = readFile(p);
        return com::VersionFile::decode(platform::ByteArray(bytesOf(text))).version;
    }
    // Publishes the version file; its signed statement is written when the
    // update runs (see signStatement).
    void publish(int v) { publishFile(com::VersionFile::encode(v, "2026-02-02").release(), v); }
    // Takes raw bytes, so a test can publish something that is no version file and still have it
    // correctly named by the statement. The digest and version are only noted here; signing comes
    // later.
    void publishFile(Bytes file, int v) {
        server.put(kBase + "update.dat", file);
        statement.versionFileSha256 = platform::Crypto::sha256Hex(file);
        statement.version = v;
        versionPublished = true;
    }

    // Publishes a signed archive: the given entries followed by the version
    // file; the statement names it with its size and digest.
    void publishArchive(int v, std::vector<ArchiveEntry> entries, bool withVersionFile = true) {
        if (withVersionFile)
            entries.push_back({"resource\\update.dat", com::VersionFile::encode(v, "2026-03-03").release(), false});
        Bytes zip = updatepack::writeZip(entries);
        server.put(com::CheckVersion::archiveUrl(kBase, v), zip);
        server.put(com::CheckVersion::archiveUrl(kBase, v) + ".sig", updatepack::sign(seed, zip));
        // Publishing a version again replaces its entry, so the statement names it once. Tests
        // that loop over cases rely on this.
        std::erase_if(statement.archives, [v](const auto& a) { return a.version == v; });
        statement.archives.push_back({v, zip.size(), platform::Crypto::sha256Hex(zip)});
    }

    // The statement of what is published, signed with `statementSeed` (the
    // archive key unless a test says otherwise), issued an hour before `now`
    // and valid for thirty days.
    std::string signedStatement() const {
        const Bytes& key = statementSeed.empty() ? seed : statementSeed;
        return statement.encode(
            [&](std::span<const std::uint8_t> body) { return updatepack::sign(key, Bytes(body.begin(), body.end())); });
    }
    void signStatement() {
        // Signing waits until the update is about to start, because tests still edit the statement
        // after publishing. Nothing is written when no version file was published or when a test
        // turned autoStatement off to serve its own answer.
        if (versionPublished && autoStatement) server.put(kBase + "update.dat.sig", signedStatement());
    }

    com::StatementPolicy policy() {
        com::StatementPolicy p;
        // Reads the member at each call, so a test can move the wall-clock time without touching
        // the loop's clock.
        p.now = [this] { return now; };
        return p;
    }

    void run(std::int64_t maxVersionDistance = com::CheckVersion::DEFAULT_MAX_VERSION_DISTANCE) {
        signStatement();
        auto record = [this](int code, double ratio) { reports.push_back({code, ratio}); };
        checker =
            std::make_unique<com::CheckVersion>("resource/", kBase, record, publicKey, maxVersionDistance, policy());
        // The limit is in the loop's own milliseconds, not real waiting. It has to exceed the
        // stalled transfers below, which take at least 40000.
        loop.runUntil([this] { return checker->finished(); }, 120000);
    }
    std::vector<std::string> archivesRequested() const {
        std::vector<std::string> out;
        for (auto& url : server.requested)
            if (url.ends_with(".zip")) out.push_back(url.substr(kBase.size()));
        return out;
    }

    // The codes of the reports with consecutive repeats folded.
    std::vector<int> phases() const {
        std::vector<int> out;
        // Only neighbours are folded, so a return to an earlier phase stays visible: 2, 2, 3, 5, 2
        // becomes 2, 3, 5, 2.
        for (auto& r : reports)
            if (out.empty() || out.back() != r.code) out.push_back(r.code);
        return out;
    }
    int completions() const {
        int n = 0;
        // The comparison adds 1 or 0, which counts the end reports; each update must give exactly
        // one.
        for (auto& r : reports) n += r.code == com::CheckVersionType::update_complete;
        return n;
    }

    // Order matters here: the loop uses the clock, the scope makes the loop current, and the
    // server is built after that. The checker is declared later still, so it is destroyed before
    // all of them.
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    testing_version::FakeSources server;
    fs::path root;
    Bytes seed, publicKey;
    std::vector<Report> reports;
    std::unique_ptr<com::CheckVersion> checker;
    // The wall-clock time the update sees, and the statement it is served.
    std::int64_t now = 1800000000;
    com::UpdateStatement statement = freshStatement();
    // Empty means that seed, the archive key, signs the statement too.
    Bytes statementSeed;
    bool versionPublished = false;
    bool autoStatement = true;
};

TEST_F(HotUpdate, InstallsEveryMissingVersionInOrderWithThePhaseReports) {
    packagedVersion(1);
    // The mirror's 7 overrides the packaged 1, which leaves 8, 9 and 10 to install.
    mirrorVersion(7);
    publish(10);
    publishArchive(8, {{"resource\\a\\b.png", bytesOf("eight"), true}, {"resource\\a\\", {}, false}});
    // Writes the same file as version 8, so "nine" at the end shows that the archives were applied
    // in ascending order.
    publishArchive(9, {{"resource\\a\\b.png", bytesOf("nine"), false}});
    publishArchive(10, {{"resource\\c.txt", bytesOf("ten"), true}});
    run();

    EXPECT_EQ(archivesRequested(), (std::vector<std::string>{"resource8.zip", "resource9.zip", "resource10.zip"}));
    // Each archive gives 2 and 3. A 5 follows the first two, and the last ends with 4 in its
    // place.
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

TEST_F(HotUpdate, ASecondStartFromRelativeFoldersReadsTheInstalledVersionAndInstallsOnlyWhatIsNewer) {
    // Folders given relative to the working directory, as a command line does.
    const fs::path cwd = fs::current_path();
    fs::current_path(root);
    com::LoadURL::setStorageDirectory("storage");
    com::LoadURL::setPackageDirectory("package");
    // The setters resolve a relative folder at once, so a later change of the working directory
    // does not move it.
    EXPECT_TRUE(com::LoadURL::storageDirectory().is_absolute());
    EXPECT_TRUE(com::LoadURL::packageDirectory().is_absolute());
    packagedVersion(1);
    publish(2);
    publishArchive(2, {{"resource\\two.txt", bytesOf("2")}});
    run();
    ASSERT_EQ(installedVersion(), 2);

    // The next start reads the installed version from storage and fetches
    // only the newer archive; the one after that fetches nothing.
    reports.clear();
    server.requested.clear();
    // Archive 2 is still published and named in the statement, so asking only for resource3.zip
    // shows that the installed version was read back from storage.
    publish(3);
    publishArchive(3, {{"resource\\three.txt", bytesOf("3")}});
    run();
    EXPECT_EQ(archivesRequested(), std::vector<std::string>{"resource3.zip"});
    EXPECT_EQ(installedVersion(), 3);
    server.requested.clear();
    run();
    EXPECT_TRUE(archivesRequested().empty());
    // The version check itself still goes to the server; only the archives are left out.
    EXPECT_NE(std::find(server.requested.begin(), server.requested.end(), kBase + "update.dat"),
              server.requested.end());
    // Leaves the test folder, which TearDown is about to delete.
    fs::current_path(cwd);
}

TEST_F(HotUpdate, UnpackRatiosAndPacingOfAFourEntryArchive) {
    packagedVersion(1);
    publish(2);
    // Three entries plus the added version file make the four that the ratios below are based on.
    publishArchive(2, {{"resource\\1", bytesOf("1")}, {"resource\\2", bytesOf("2")}, {"resource\\3", bytesOf("3")}});
    std::optional<double> start;
    signStatement();
    checker = std::make_unique<com::CheckVersion>(
        "resource/", kBase,
        [&](int code, double ratio) {
            // Notes the loop time of the first unpack report, from which the pacing is measured.
            if (code == 3 && !start) start = loop.getTimer();
            reports.push_back({code, ratio});
        },
        publicKey, com::CheckVersion::DEFAULT_MAX_VERSION_DISTANCE, policy());
    loop.runUntil([this] { return checker->finished(); }, 10000);
    std::vector<double> unpack;
    for (auto& r : reports)
        if (r.code == 3) unpack.push_back(r.ratio);
    // 0 is reported twice before the first entry is done; then each of the four entries adds a
    // quarter.
    EXPECT_EQ(unpack, (std::vector<double>{0, 0, 0.25, 0.5, 0.75, 1}));
    // Six reports have five gaps, each at least one entry delay long.
    EXPECT_GE(loop.getTimer() - *start, 5 * com::ZipUncompress::ENTRY_DELAY_MS);
    EXPECT_EQ(installedVersion(), 2);
}

TEST_F(HotUpdate, NothingToInstallWhenThePublishedVersionIsNotNewer) {
    // 5 equals the installed version and 3 is older; both must leave it alone.
    for (int published : {5, 3}) {
        SCOPED_TRACE(published);
        reports.clear();
        server.requested.clear();
        packagedVersion(5);
        publish(published);
        run();
        EXPECT_EQ(phases(), (std::vector<int>{0, 1, 4}));
        // The statement is fetched before the version file, because it holds the digest the file
        // is checked against.
        EXPECT_EQ(server.requested, (std::vector<std::string>{kBase + "update.dat.sig", kBase + "update.dat"}));
        EXPECT_EQ(installedVersion(), 5);
    }
}

TEST_F(HotUpdate, UnreadableVersionFilesEndTheUpdateAtOnce) {
    // No published file: (4, 1) after the local read.
    packagedVersion(4);
    // Nothing was published, so run() writes no statement either and the first fetch fails.
    run();
    EXPECT_EQ(phases(), (std::vector<int>{0, 4}));
    EXPECT_EQ(completions(), 1);

    // A published file that is no zlib stream (signed, so it gets to decoding).
    reports.clear();
    // The digest matches these bytes, so the file passes the statement check and fails only when
    // it is decoded.
    publishFile(bytesOf("not a version file"), 5);
    run();
    EXPECT_EQ(phases(), (std::vector<int>{0, 1, 4}));

    // No installed version file at all: nothing is fetched.
    reports.clear();
    server.requested.clear();
    fs::remove(root / "package" / "update.dat");
    run();
    // Not even phase 0 is reported, since that one needs a readable installed version.
    EXPECT_EQ(phases(), (std::vector<int>{4}));
    EXPECT_TRUE(server.requested.empty());
}

// An archive that fails its check is not unpacked and its version not recorded.
TEST_F(HotUpdate, ArchivesFailingTheSignatureCheckAreRejected) {
    // spoil runs after everything was published correctly, so each case carries a single defect.
    struct Case {
        const char* name;
        std::function<void(HotUpdate&)> spoil;
    };
    std::vector<Case> cases = {
        {"tampered archive",
         [](HotUpdate& t) {
             auto& zip = t.server.files[com::CheckVersion::archiveUrl(kBase, 2)];
             // Flips one bit in the middle. The size stays the same, so only the digest or the
             // signature can reveal it.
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
        // Two of the cases replace the key, so it is derived from the seed again for each round.
        publicKey = platform::Crypto::ed25519PublicKey(seed);
        packagedVersion(1);
        publish(3);
        publishArchive(2, {{"resource\\x.txt", bytesOf("x")}});
        // A correct archive 3 is on offer as well, to show that a failed archive 2 is not skipped
        // over.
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
    // The names cover parent and current folder parts, a leading separator, a drive letter, an
    // empty part, a slash inside a part and a colon.
    for (const char* bad : {"..\\x", "resource\\..\\..\\x", "\\etc\\x", "C:\\x", "resource\\.\\x", "resource\\\\x",
                            "resource\\a/..\\x", "resource\\a:b"}) {
        SCOPED_TRACE(bad);
        fs::remove_all(root / "storage");
        reports.clear();
        packagedVersion(1);
        publish(2);
        // The good entry comes first: if names were checked one by one while unpacking, good.txt
        // would already be written when the bad name turned up.
        publishArchive(2, {{"resource\\good.txt", bytesOf("good")}, {bad, bytesOf("evil")}});
        run();
        EXPECT_EQ(reports.back().code, 4);
        EXPECT_EQ(installedVersion(), 1);
        EXPECT_FALSE(fs::exists(mirror() / "resource/good.txt"));
        EXPECT_FALSE(fs::exists(root / "storage" / com::ZipUncompress::stagingFolder() / "resource/good.txt"));
        // Places where a name that climbs out of the staging folder or the mirror could end up.
        EXPECT_FALSE(fs::exists(root / "x"));
        EXPECT_FALSE(fs::exists(root / "storage/x"));
        // No unpack report at all: the names are checked before that phase starts.
        for (auto& r : reports) EXPECT_NE(r.code, 3);
    }
}

TEST_F(HotUpdate, AnInterruptedUnpackLeavesTheOldVersionRecorded) {
    packagedVersion(1);
    mirrorVersion(3);
    updatepack::writeFile(mirror() / "resource/keep.txt", bytesOf("old"));
    publish(4);
    publishArchive(4, {{"resource\\keep.txt", bytesOf("new")},
                       {"resource\\more.txt", bytesOf("more")},
                       {"resource\\last.txt", bytesOf("last")}});
    // run() is not used here, because the loop has to stop in the middle, so the statement is
    // signed by hand.
    signStatement();
    checker = std::make_unique<com::CheckVersion>(
        "resource/", kBase,
        [this](int code, double ratio) {
            reports.push_back({code, ratio});
        },
        publicKey, com::CheckVersion::DEFAULT_MAX_VERSION_DISTANCE, policy());
    // Stop (the application closes) while the second entry is being unpacked.
    loop.runUntil([this] { return !reports.empty() && reports.back().code == 3 && reports.back().ratio > 0; }, 10000);
    checker.reset();
    // Gives any timer left over from the destroyed checker the chance to fire; the checks below
    // would show its writes.
    loop.advance(1000);
    EXPECT_EQ(installedVersion(), 3);
    // The first entry had been unpacked by now, but into the staging folder; the mirror changes
    // only once the whole archive is ready.
    EXPECT_EQ(readFile(mirror() / "resource/keep.txt"), "old");
    EXPECT_FALSE(fs::exists(mirror() / "resource/more.txt"));

    // The next start installs the version in full.
    reports.clear();
    run();
    EXPECT_EQ(installedVersion(), 4);
    EXPECT_EQ(readFile(mirror() / "resource/keep.txt"), "new");
    EXPECT_EQ(readFile(mirror() / "resource/last.txt"), "last");
    // The half-filled staging folder of the interrupted start is gone too.
    EXPECT_FALSE(fs::exists(root / "storage" / com::ZipUncompress::stagingFolder()));
}

TEST_F(HotUpdate, ATransferThatStallsOutEndsTheUpdate) {
    // The published statement never answers: the item's restarts run out.
    packagedVersion(1);
    // A held address is recorded as requested but gets no answer, so only the stall timeout can
    // end each try.
    server.held.insert(kBase + "update.dat.sig");
    run();
    EXPECT_TRUE(checker->finished());
    EXPECT_EQ(phases(), (std::vector<int>{0, 4}));
    EXPECT_EQ(server.requested.size(), 4u);  // the first try and three restarts
    // Four tries in at least 40000 ms come to 10 seconds or more for each.
    EXPECT_GE(loop.getTimer(), 40000);

    // An archive that never answers: nothing is installed.
    reports.clear();
    // The statement is answered again, so this time the update gets as far as the archive.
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
    // Signature, size (16 characters) and digest are all right for these bytes, so the failure
    // comes only when they are read as a zip.
    server.put(com::CheckVersion::archiveUrl(kBase, 7), "not a zip at all");
    server.put(com::CheckVersion::archiveUrl(kBase, 7) + ".sig", updatepack::sign(seed, bytesOf("not a zip at all")));
    statement.archives.push_back({7, 16, platform::Crypto::sha256Hex(std::string("not a zip at all"))});
    run();
    // Version 6 runs through to its 5. Version 7 then goes from download straight to the end,
    // without an unpack phase.
    EXPECT_EQ(phases(), (std::vector<int>{0, 1, 2, 3, 5, 2, 4}));
    EXPECT_EQ(installedVersion(), 6);
    EXPECT_EQ(readFile(mirror() / "resource/six.txt"), "6");
}

// Whoever controls the update base's answers can replay genuine signed files:
// an older archive under a newer name, or a version file that was never
// signed. Neither is installed, and the installed files stay as they were.
TEST_F(HotUpdate, RollbackAndForgedVersionsAreRefusedWithTheInstalledFilesUntouched) {
    // The warning is part of the expected text of the log, so a case passes only when it was
    // refused for its own reason and not for another.
    struct Case {
        const char* name;
        std::function<void(HotUpdate&)> serve;
        const char* warning;
    };
    // Copies a correctly signed archive and its signature to the address of another version.
    // Signature and bytes still match there; only the version is wrong.
    auto genuineArchiveOf = [](HotUpdate& t, int carried, int servedAs) {
        t.publishArchive(carried, {{"resource\\keep.txt", bytesOf("old")}});
        auto url = com::CheckVersion::archiveUrl(kBase, carried);
        t.server.put(com::CheckVersion::archiveUrl(kBase, servedAs), t.server.files[url]);
        t.server.put(com::CheckVersion::archiveUrl(kBase, servedAs) + ".sig", t.server.files[url + ".sig"]);
    };
    std::vector<Case> cases = {
        {"the genuine archive of version 2 served as version 6",
         [&](HotUpdate& t) {
             t.publish(6);
             t.publishArchive(6, {{"resource\\keep.txt", bytesOf("new")}});
             // Called after archive 6 was published, so it replaces the served bytes while the
             // statement keeps the size and digest of the real version 6.
             genuineArchiveOf(t, 2, 6);
         },
         "is not the one its statement signs"},
        {"the genuine archive of version 2 signed as version 6",
         [&](HotUpdate& t) {
             t.publish(6);
             genuineArchiveOf(t, 2, 6);
             // The entry for 6 gets the size and digest of archive 2, so the statement check
             // passes and only the version file inside gives the mismatch away. The entry is
             // copied first, because push_back may move the list.
             const auto two = *t.statement.archive(2);
             t.statement.archives.push_back({6, two.size, two.sha256});
         },
         "carries version 2, not the requested 6"},
        {"an archive without its version file",
         [](HotUpdate& t) {
             t.publish(6);
             t.publishArchive(6, {{"resource\\keep.txt", bytesOf("new")}}, false);
         },
         "carries no version file"},
        {"an archive without any entry",
         [](HotUpdate& t) {
             t.publish(6);
             t.publishArchive(6, {}, false);
         },
         "carries no version file"},
        {"a newer version file without a statement",
         [](HotUpdate& t) {
             t.publish(6);
             t.publishArchive(6, {{"resource\\keep.txt", bytesOf("new")}});
             // The archive is in order, but run() now writes no statement, so the version file has
             // nothing to vouch for it.
             t.autoStatement = false;
         },
         "update.dat.sig"},
        {"a newer version file with only its old detached signature",
         [](HotUpdate& t) {
             t.publish(6);
             t.publishArchive(6, {{"resource\\keep.txt", bytesOf("new")}});
             t.autoStatement = false;
             // Signs the version file itself and serves that bare signature where a statement is
             // expected.
             t.server.put(kBase + "update.dat.sig", updatepack::sign(t.seed, t.server.files[kBase + "update.dat"]));
         },
         "old detached signature without a statement"},
        {"the installed version published under another key (a freeze)",
         [](HotUpdate& t) {
             // Version 5 is what is installed, so there would be nothing to fetch. The statement
             // must be verified all the same, or a forged "nothing new" would go unnoticed.
             t.publish(5);
             t.statementSeed = platform::Crypto::ed25519Generate().privateKey;
         },
         "its signature does not verify"},
        {"a version file changed after signing",
         [](HotUpdate& t) {
             t.publish(6);
             t.publishArchive(6, {{"resource\\keep.txt", bytesOf("new")}});
             // Goes straight to the server and past publishFile(), so the statement still holds
             // the digest of the version 6 file.
             t.server.put(kBase + "update.dat", com::VersionFile::encode(7, "2026-02-02").release());
         },
         "is not the file its statement signs"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the storage, the server, the statement's archives and
        // the signing switches are all set back before each.
        fs::remove_all(root / "storage");
        server.files.clear();
        server.requested.clear();
        reports.clear();
        statement.archives.clear();
        statementSeed.clear();
        autoStatement = true;
        packagedVersion(1);
        mirrorVersion(5);
        updatepack::writeFile(mirror() / "resource/keep.txt", bytesOf("five"));
        c.serve(*this);
        // Started after the case was set up, so only messages of the update itself are matched.
        testing_support::LogCapture log;
        run();
        EXPECT_EQ(reports.back().code, 4);
        EXPECT_EQ(completions(), 1);
        EXPECT_EQ(installedVersion(), 5);
        EXPECT_EQ(readFile(mirror() / "resource/keep.txt"), "five");
        EXPECT_FALSE(fs::exists(root / "storage" / com::ZipUncompress::stagingFolder() / "resource/keep.txt"));
        for (auto& r : reports) EXPECT_NE(r.code, 3);  // nothing was unpacked
        EXPECT_TRUE(log.has(c.warning, platform::LogLevel::Warning)) << c.warning;
    }
}

// Nothing signed used to carry a time: replaying an older genuine version
// file froze an installation for good. The statement must be fresh, no older
// than the newest accepted, name the archives exactly, and bound the version
// an installation may claim.
TEST_F(HotUpdate, TheStatementMustBeFreshAndBoundsWhatIsInstalled) {
    constexpr std::int64_t kDay = 24 * 3600;
    struct Case {
        const char* name;
        std::function<void(HotUpdate&)> serve;  // after version 3 was installed from a statement issued at now-1h
        int installed;                          // the version installed afterwards
        const char* warning;                    // "" for none
    };
    const std::vector<Case> cases = {
        {"the current statement replayed", [](HotUpdate&) {}, 3, ""},
        {"an older genuine statement replayed",
         [](HotUpdate& t) {
             t.publish(2);
             // One day earlier than the statement accepted in the first run, so it is older than
             // the kept one though its signature is genuine.
             t.statement.issued -= kDay;
         },
         3, "before the newest accepted one"},
        {"a newer statement",
         [](HotUpdate& t) {
             t.publish(4);
             t.publishArchive(4, {{"resource\\four.txt", bytesOf("4")}});
             // A minute newer than the kept statement is enough to be accepted.
             t.statement.issued += 60;
         },
         4, ""},
        {"an expired statement",
         [](HotUpdate& t) {
             t.publish(4);
             t.publishArchive(4, {{"resource\\four.txt", bytesOf("4")}});
             // One second beyond the allowed skew of 600 seconds; the next case, at 599, is still
             // accepted with a warning.
             t.now = t.statement.notAfter + 601;
         },
         3, "expired at"},
        {"a statement just past its end, within the clock skew",
         [](HotUpdate& t) {
             t.publish(4);
             t.publishArchive(4, {{"resource\\four.txt", bytesOf("4")}});
             t.now = t.statement.notAfter + 599;
         },
         4, "ends at"},
        {"a statement near its end",
         [](HotUpdate& t) {
             t.publish(4);
             t.publishArchive(4, {{"resource\\four.txt", bytesOf("4")}});
             // Still valid for a day, so the update installs and only warns that the end is near.
             t.now = t.statement.notAfter - kDay;
         },
         4, "ends at"},
        {"an archive larger than its signed entry",
         [](HotUpdate& t) {
             t.publish(4);
             t.publishArchive(4, {{"resource\\four.txt", bytesOf("4")}});
             // The download is limited to the signed size, so an archive one byte longer fails
             // while it is transferred, before any digest is compared.
             t.statement.archives.back().size -= 1;
         },
         3, "archive download failed"},
        {"an archive other than its signed entry",
         [](HotUpdate& t) {
             t.publish(4);
             t.publishArchive(4, {{"resource\\four.txt", bytesOf("4")}});
             // As long as a real SHA-256 in hex, so it fails by comparison and not by its form.
             t.statement.archives.back().sha256 = std::string(64, 'a');
         },
         3, "digest differs"},
        {"an archive the statement does not name",
         [](HotUpdate& t) {
             t.publish(4);
             t.publishArchive(4, {{"resource\\four.txt", bytesOf("4")}});
             // Takes out the entry for 4 that was just added, while the version file still
             // announces 4.
             t.statement.archives.pop_back();
         },
         3, "names no archive 4"},
        {"an installed version file above the kept statement",
         [](HotUpdate& t) {
             // The mirror claims the largest int, but the kept statement accepted only 3. The
             // claim is cut to 3, so version 4 is still installed.
             t.mirrorVersion(2147483647);
             t.publish(4);
             t.publishArchive(4, {{"resource\\four.txt", bytesOf("4")}});
             t.statement.issued += 60;
         },
         4, "above the version 3 of the last accepted statement"},
        {"an installed version file above the statement, none kept",
         [](HotUpdate& t) {
             t.mirrorVersion(2147483647);
             // Without a kept statement nothing bounds the mirror's claim. The update warns that
             // it is above the signed version 3 and leaves the version as it is.
             std::filesystem::remove(t.root / "storage" / com::CheckVersion::keptStatementPath());
         },
         2147483647, "above the signed version 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(root / "storage");
        server.files.clear();
        statement = freshStatement();
        now = 1800000000;
        packagedVersion(1);
        publish(3);
        publishArchive(2, {{"resource\\two.txt", bytesOf("2")}});
        publishArchive(3, {{"resource\\three.txt", bytesOf("3")}});
        // Each case starts from a complete, accepted installation of version 3, which also leaves
        // the kept statement that the second run is compared with.
        run();
        ASSERT_EQ(installedVersion(), 3);
        ASSERT_TRUE(fs::exists(root / "storage" / com::CheckVersion::keptStatementPath()));

        reports.clear();
        server.requested.clear();
        // Changes the statement in memory; the second run() signs it anew, so its signature is
        // right in each of these cases.
        c.serve(*this);
        testing_support::LogCapture log;
        run();
        EXPECT_EQ(completions(), 1);
        EXPECT_EQ(installedVersion(), c.installed);
        if (*c.warning) {
            EXPECT_TRUE(log.has(c.warning, platform::LogLevel::Warning)) << c.warning;
        } else {
            EXPECT_FALSE(log.has("update:", platform::LogLevel::Warning));
        }
        // An archive is asked for no more than its signed size.
        for (const auto& [url, cap] : server.caps)
            if (url.ends_with(".zip")) {
                EXPECT_NE(cap, 0u) << url;
            }
    }
}

TEST_F(HotUpdate, APublishedVersionTooFarAheadIsRefusedAtOnce) {
    struct Case {
        int installed;
        int published;
        std::int64_t maxDistance;
        int expected;
    };
    // The distance is published minus installed: 4 - 1 = 3 exceeds 2 and is refused, 3 - 1 = 2 is
    // allowed. From the smallest to the largest int it is 4294967295, which needs 64 bits; in an
    // int it would overflow and could look small.
    for (const auto& [installed, published, maxDistance, expected] : std::vector<Case>{
             {1, 2147483647, com::CheckVersion::DEFAULT_MAX_VERSION_DISTANCE, 1},
             {-2147483647 - 1, 2147483647, com::CheckVersion::DEFAULT_MAX_VERSION_DISTANCE, -2147483647 - 1},
             {1, 4, 2, 1},
             {1, 3, 2, 3},  // exactly the distance allowed
         }) {
        SCOPED_TRACE(std::to_string(installed) + " -> " + std::to_string(published));
        fs::remove_all(root / "storage");
        statement.archives.clear();
        server.files.clear();
        server.requested.clear();
        reports.clear();
        packagedVersion(installed);
        publish(published);
        // Archives 2 and 3 are on offer in each case, so a refusal is due to the distance and not
        // to a missing file.
        for (int v : {2, 3}) publishArchive(v, {{"resource\\v.txt", bytesOf(std::to_string(v))}});
        testing_support::LogCapture log;
        run(maxDistance);
        EXPECT_EQ(reports.back().code, 4);
        EXPECT_EQ(installedVersion(), expected);
        if (expected == installed) {
            EXPECT_TRUE(archivesRequested().empty());
            // The list of versions to fetch was not even built, which matters when it would have
            // billions of entries.
            EXPECT_TRUE(checker->updateVerS().empty());
            EXPECT_TRUE(log.has("versions ahead", platform::LogLevel::Warning));
        } else {
            EXPECT_EQ(archivesRequested(), (std::vector<std::string>{"resource2.zip", "resource3.zip"}));
        }
    }
}

// A symbolic link planted in the mirror does not lead the update's writes
// out of storage; the version is not recorded.
TEST_F(HotUpdate, ALinkPlantedInTheMirrorIsNotWrittenThrough) {
    // The link is tried both as the mirror's top folder and as a folder further down.
    for (const char* linked : {"resource", "resource/art"}) {
        SCOPED_TRACE(linked);
        fs::remove_all(root / "storage");
        // Removing the storage folder deletes a link in it but not the folder it points to, so
        // that one is cleared separately.
        fs::remove_all(root / "outside");
        fs::create_directories(root / "outside");
        updatepack::writeFile(root / "outside/pic.txt", bytesOf("mine"));
        reports.clear();
        packagedVersion(1);
        // Creates the folders above the link only, since the link itself must take the last place
        // in the path.
        fs::create_directories((mirror() / linked).parent_path());
        fs::create_directory_symlink(root / "outside", mirror() / linked);
        publish(2);
        // One of the two entries reaches outside/pic.txt in either case: resource\pic.txt through
        // the link at "resource", resource\art\pic.txt through the one at "resource/art".
        publishArchive(2, {{"resource\\art\\pic.txt", bytesOf("evil")}, {"resource\\pic.txt", bytesOf("evil")}});
        testing_support::LogCapture log;
        run();
        EXPECT_EQ(reports.back().code, 4);
        EXPECT_EQ(readFile(root / "outside/pic.txt"), "mine");
        EXPECT_FALSE(fs::exists(root / "outside/update.dat"));
        EXPECT_FALSE(fs::exists(root / "outside/art"));
        EXPECT_FALSE(fs::exists(mirror() / "resource/update.dat"));  // version 2 not recorded
        EXPECT_TRUE(log.has("refused to follow the link", platform::LogLevel::Warning));
    }
}

TEST_F(HotUpdate, OnlyHttpAndHttpsUpdateBasesAreUsed) {
    packagedVersion(1);
    checker = std::make_unique<com::CheckVersion>(
        "resource/", "file:///etc/version/velmora/v272/",
        [this](int code, double ratio) {
            reports.push_back({code, ratio});
        },
        publicKey);
    loop.runUntil([this] { return checker->finished(); }, 10000);
    // The installed version is read first; the address is then refused before any request is made.
    EXPECT_EQ(phases(), (std::vector<int>{0, 4}));
    EXPECT_TRUE(server.requested.empty());
}

// The sample update that the build makes, signed with the build's key and
// checked with the key file the settings name, installs versions 2 and 3.
TEST_F(HotUpdate, TheBuildsSampleUpdateInstalls) {
    fs::path resources = VELMORA_SAMPLE_RESOURCES;
    fs::path published = resources.parent_path() / "update-server/version/velmora/v272";
    ASSERT_TRUE(fs::exists(published / "update.dat"));
    // The build's own files, signatures included, are served under their names. publish() is not
    // called, so run() does not put a statement of its own over the build's.
    for (const auto& file : fs::directory_iterator(published))
        server.put(kBase + file.path().filename().string(), bytesOf(readFile(file.path())));
    com::LoadURL::setPackageDirectory(resources);
    platform::Settings settings;
    settings.mergeFile(resources / "settings.json", true);
    // Replaces the key from SetUp, which did not sign these files.
    publicKey = com::UpdateConfig::fromSettings(settings, resources).publicKey;
    // Its statement was issued when the build made it: checked on the real clock.
    now = com::StatementPolicy{}.time();
    run();
    // From packaged version 1 to 3 makes two archives, hence one 5 between them.
    EXPECT_EQ(phases(), (std::vector<int>{0, 1, 2, 3, 5, 2, 3, 4}));
    auto version =
        com::VersionFile::decode(platform::ByteArray(bytesOf(readFile(mirror() / "resource" / "update.dat"))));
    EXPECT_EQ(version.version, 3);
    EXPECT_NE(readFile(mirror() / "resource/update/notes.txt").find("update 3"), std::string::npos);
    EXPECT_TRUE(fs::exists(mirror() / "resource/update/changes.txt"));
}

TEST(ZipUncompressNames, EntryNamesAreSplitOnBackslashAndChecked) {
    using V = std::vector<std::string>;
    EXPECT_EQ(com::ZipUncompress::splitEntryName("resource\\a\\b.png"), (V{"resource", "a", "b.png"}));
    EXPECT_EQ(com::ZipUncompress::splitEntryName("top.txt"), (V{"top.txt"}));
    // A closing backslash leaves an empty last part, which is how a folder entry shows. An empty
    // part anywhere else is refused, as the list below has it.
    EXPECT_EQ(com::ZipUncompress::splitEntryName("resource\\a\\"), (V{"resource", "a", ""}));
    // Two dots inside a longer part are allowed; only a part that is exactly ".." is refused.
    EXPECT_EQ(com::ZipUncompress::splitEntryName("a..b\\c"), (V{"a..b", "c"}));
    for (const char* bad : {"", "\\", "..", ".\\a", "a\\..", "a\\\\b", "\\a", "C:\\a", "c:", "a\\b/c", "a/../b"})
        EXPECT_FALSE(com::ZipUncompress::splitEntryName(bad)) << bad;
    // The length is given because a plain literal would end at the zero byte and be read as just
    // "a".
    EXPECT_FALSE(com::ZipUncompress::splitEntryName(std::string_view("a\0b", 3)));
}

TEST(VersionFileFormat, RoundTripAndBadInput) {
    auto file = com::VersionFile::encode(12, "2026-12-26");
    auto decoded = com::VersionFile::decode(file);
    EXPECT_EQ(decoded.version, 12);
    EXPECT_EQ(decoded.date, "2026-12-26");
    // Big-endian fields inside one zlib stream.
    platform::ByteArray plain(platform::Zlib::inflate(file.span(), 1024));
    // The version is the first 32-bit field, so its lowest byte, the 12, is at index 3.
    EXPECT_EQ(plain.span()[3], 12);
    EXPECT_THROW(com::VersionFile::decode(platform::ByteArray::fromString("garbage")), std::exception);
    platform::ByteArray shortPlain;
    // A proper zlib stream whose content is one byte, too short for the version field, so decoding
    // has to check the length after inflating.
    shortPlain.writeByte(1);
    EXPECT_THROW(com::VersionFile::decode(platform::ByteArray(platform::Zlib::deflate(shortPlain.span()))),
                 std::exception);
}

}  // namespace
