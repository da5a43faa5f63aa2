/*
 * Exercises how a relative resource path becomes a root prefix or a concrete file, taken from a
 * storage copy or from the package folder. The fixture builds a real folder tree, because the
 * lookup depends on which files exist. The folders and the device type belong to the current run,
 * so an event loop has to be in scope before they are set. The last test shows them disappearing
 * with that run.
 */
#include "client/com/file/LoadURL.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"

namespace {

namespace fs = std::filesystem;

class LoadURLTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folder.
        dir_ = fs::temp_directory_path() / ("velmora_loadurl_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "com.phone.velmora272" / "resource" / "ui");
        std::ofstream(dir_ / "com.phone.velmora272" / "resource" / "a.png") << "x";
        std::ofstream(dir_ / "com.phone.velmora272" / "resource" / "ui" / "x.png") << "x";
        com::LoadURL::setStorageDirectory(dir_);
        com::LoadURL::setDeviceType(0);
        // The root ends in a slash because callers put the relative path straight after it.
        root_ = (dir_ / "com.phone.velmora272").string() + "/";
    }
    void TearDown() override { fs::remove_all(dir_); }
    // The folders and the device are the run's.
    platform::ManualClock clock_;
    // The loop needs the clock and the scope needs the loop, so this order matters. SetUp runs
    // after all three exist, which is why its setters find a current run.
    platform::EventLoop loop_{clock_};
    platform::EventLoop::Scope scope_{loop_};
    fs::path dir_;
    std::string root_;
};

TEST_F(LoadURLTest, StorageCopyWinsOnPhonesAndBeforeStartUp) {
    for (int device : {0, 1, 2}) {
        com::LoadURL::setDeviceType(device);
        EXPECT_EQ(com::LoadURL::getRoot("resource/a.png"), root_) << device;
        EXPECT_EQ(com::LoadURL::getRoot("resource/missing.png"), "") << device;
        EXPECT_EQ(com::LoadURL::getRoot("resource/ui"), root_) << "a folder counts as present";
    }
    com::LoadURL::setDeviceType(3);
    EXPECT_EQ(com::LoadURL::getRoot("resource/a.png"), "") << "Windows never reads storage";
}

TEST_F(LoadURLTest, QueryBackslashesAndAssets) {
    // The query plays no part in finding the file but is kept in the resulting address.
    com::LoadURL url("resource/a.png?v=3");
    EXPECT_EQ(url.versionUrl(), root_ + "resource/a.png?v=3");
    EXPECT_EQ(com::LoadURL::getRoot("resource\\ui\\x.png"), root_);
    // With true as second argument the path is taken relative to resource/. A miss then gives the
    // bare "resource/" instead of an empty string.
    EXPECT_EQ(com::LoadURL::getRoot("a.png", true), root_ + "resource/");
    EXPECT_EQ(com::LoadURL::getRoot("missing.png", true), "resource/");
    com::LoadURL remote("http://127.0.0.1:9/version/velmora/v272/update.dat");
    EXPECT_EQ(remote.versionUrl(), remote.url());
}

TEST_F(LoadURLTest, PathsThatLeaveTheirFolderNeverResolve) {
    // A copy one level above the mirror must not be reachable.
    std::ofstream(dir_ / "secret.txt") << "x";
    // The list covers parent steps, absolute and drive paths, empty and dot segments, and the
    // empty path. "resource//a.png" and "resource/./a.png" would lead to a file that exists, so
    // they are refused for their form, not for being absent.
    for (const char* bad : {"../secret.txt", "resource/../../secret.txt", "/etc/passwd", "C:/x.png", "resource//a.png",
                            "resource/./a.png", ""}) {
        EXPECT_FALSE(com::LoadURL::isSafeRelativePath(bad)) << bad;
        EXPECT_EQ(com::LoadURL::getRoot(bad), "") << bad;
        EXPECT_FALSE(com::LoadURL::packagedFile(bad).has_value()) << bad;
    }
    // One trailing slash is allowed, unlike an empty segment inside the path.
    EXPECT_TRUE(com::LoadURL::isSafeRelativePath("resource/ui/"));
    EXPECT_TRUE(com::LoadURL::isSafeRelativePath("resource/ui/x.png"));
}

TEST_F(LoadURLTest, PackagedFilesLieInThePackageFolder) {
    com::LoadURL::setPackageDirectory("/pkg");
    // A leading "resource/" is dropped inside the package, while "zipfile/" stays part of the
    // path.
    EXPECT_EQ(*com::LoadURL::packagedFile("resource/ui/dialog/a.vmv"), fs::path("/pkg/ui/dialog/a.vmv"));
    EXPECT_EQ(*com::LoadURL::packagedFile("zipfile/icon.zip"), fs::path("/pkg/zipfile/icon.zip"));
}

TEST_F(LoadURLTest, AResourceIsReadFromItsStorageCopyElseFromThePackage) {
    com::LoadURL::setPackageDirectory("/pkg");
    const struct {
        const char* path;
        // An empty optional means the path was refused. That differs from a file without a storage
        // copy, which still gets a package path.
        std::optional<fs::path> file;
    } cases[] = {
        {"resource/a.png", fs::path(root_ + "resource/a.png")},
        {"a.png", fs::path(root_ + "resource/a.png")},  // the resource base may be left out
        {"ui\\x.png?v=3", fs::path(root_ + "resource/ui/x.png")},
        {"zipfile/firstFight.dat", fs::path("/pkg/zipfile/firstFight.dat")},
        {"resource/missing.png", fs::path("/pkg/missing.png")},
        {"../secret", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(com::LoadURL::resolvedFile(c.path), c.file) << c.path;
    com::LoadURL::setDeviceType(3);  // Windows never reads storage
    EXPECT_EQ(com::LoadURL::resolvedFile("a.png"), fs::path("/pkg/a.png"));
}

TEST(LoadURLRunTest, TheFoldersAndTheDeviceGoWithTheirRun) {
    {
        platform::ManualClock clock;
        platform::EventLoop loop(clock);
        platform::EventLoop::Scope scope(loop);
        com::LoadURL::setPackageDirectory("/pkg");
        com::LoadURL::setStorageDirectory("/storage");
        com::LoadURL::setDeviceType(3);
        EXPECT_EQ(com::LoadURL::packageDirectory(), fs::path("/pkg"));
    }
    // Outside a run there are no folders, and none can be set.
    EXPECT_TRUE(com::LoadURL::packageDirectory().empty());
    EXPECT_THROW(com::LoadURL::setPackageDirectory("/pkg"), std::logic_error);

    platform::ManualClock clock;
    platform::EventLoop loop(clock);
    platform::EventLoop::Scope scope(loop);
    // The new run starts with empty folders and device 0, although the earlier run had set 3.
    EXPECT_TRUE(com::LoadURL::packageDirectory().empty());
    EXPECT_TRUE(com::LoadURL::storageDirectory().empty());
    EXPECT_TRUE(com::LoadURL::mirrorDirectory().empty());
    EXPECT_EQ(com::LoadURL::deviceType(), 0);
}

}  // namespace
