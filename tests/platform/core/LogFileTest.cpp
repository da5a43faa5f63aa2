#include "platform/core/LogFile.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/core/Error.h"
#include "tests/support/TempDir.h"

extern char** environ;

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(LogFile, LinesAreAppendedAndTheFileRotatesBySizeKeepingAFew) {
    const testing_support::TempDir dir("velmora-log-file");
    const fs::path path = dir.path() / "state" / "velmora" / "client.log";
    {
        LogFile log(path, {200, 2});
        EXPECT_EQ(fs::status(path.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
        EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
        log.write(LogLevel::Info, "first");
        log.write(LogLevel::Warning, "second");
    }
    const std::string start = read(path);
    // Each line carries the run's marker, so two runs sharing the file tell their lines apart.
    const std::string run = "[run " + std::to_string(::getpid()) + "] ";
    EXPECT_NE(start.find(run + "[info] first\n"), std::string::npos) << start;
    EXPECT_NE(start.find(run + "[warning] second\n"), std::string::npos) << start;
    EXPECT_LT(start.find("first"), start.find("second"));

    LogFile again(path, {200, 2});  // a later run appends
    for (int i = 0; i < 40; ++i) again.write(LogLevel::Info, "line " + std::to_string(i) + " of the session");
    EXPECT_TRUE(fs::exists(path));
    EXPECT_TRUE(fs::exists(dir.path() / "state/velmora/client.log.1"));
    EXPECT_TRUE(fs::exists(dir.path() / "state/velmora/client.log.2"));
    EXPECT_FALSE(fs::exists(dir.path() / "state/velmora/client.log.3")) << "only two are kept";
    for (const char* name : {"client.log", "client.log.1", "client.log.2"})
        EXPECT_LE(fs::file_size(path.parent_path() / name), 200u) << name;
    EXPECT_NE(read(path).find("line 39 of the session\n"), std::string::npos) << "the newest line is in the file";
    EXPECT_EQ(read(path.parent_path() / "client.log.2").find("first"), std::string::npos) << "the oldest went";
}

// A log file or the log's own folder left open to others by an earlier run
// (or by hand) is narrowed when the log opens, and the first line says so; a
// folder the user chose is left alone, a link or a FIFO in the file's place is
// refused without blocking.
TEST(LogFile, AnExistingFileAndTheLogsOwnFolderAreNarrowedALinkOrFifoRefused) {
    const testing_support::TempDir dir("velmora-log-file");
    const auto mode = [](const fs::path& p) { return fs::status(p).permissions() & fs::perms::all; };
    const fs::path own = dir.path() / "state" / "velmora";
    fs::create_directories(own);
    fs::permissions(own, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec | fs::perms::others_read |
                             fs::perms::others_exec);
    const fs::path path = own / "client.log";
    std::ofstream(path) << "an earlier run\n";
    fs::permissions(path,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    {
        LogFile log(path, {}, LogFile::Folder::Own);
        EXPECT_EQ(mode(own), fs::perms::owner_all);
        EXPECT_EQ(mode(path), fs::perms::owner_read | fs::perms::owner_write);
        log.write(LogLevel::Info, "after");
    }
    const std::string text = read(path);
    EXPECT_NE(text.find("[warning] log: the log folder " + own.string() + " was open to others (mode 0755)"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("the log file " + path.string() + " was open to others (mode 0644); narrowed to 0600"),
              std::string::npos);
    EXPECT_LT(text.find("narrowed"), text.find("[info] after"));

    // A chosen folder keeps its mode; the file in it is still narrowed.
    const fs::path chosen = dir.path() / "chosen";
    fs::create_directories(chosen);
    fs::permissions(chosen, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    std::ofstream(chosen / "x.log") << "x\n";
    fs::permissions(chosen / "x.log", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    { LogFile log(chosen / "x.log"); }
    EXPECT_EQ(mode(chosen), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    EXPECT_EQ(mode(chosen / "x.log"), fs::perms::owner_read | fs::perms::owner_write);

    const fs::path link = dir.path() / "link.log";
    fs::create_symlink(chosen / "x.log", link);
    EXPECT_THROW(LogFile{link}, IoError);
    const fs::path fifo = dir.path() / "fifo.log";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_THROW(LogFile{fifo}, IoError) << "refused at once, not blocked";
}

// The descriptor of this process that has `file` open, or -1.
int descriptorOf(const fs::path& file) {
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        std::error_code ec;
        if (fs::read_symlink(entry.path(), ec) == file) return std::stoi(entry.path().filename().string());
    }
    return -1;
}

// Whether a program started plainly (posix_spawn, no file actions, so it
// keeps every descriptor that is not close-on-exec) holds descriptor `fd`.
bool aChildHolds(int fd) {
    std::string sh = "/bin/sh", c = "-c", script = "test -e /proc/$$/fd/" + std::to_string(fd);
    char* argv[] = {sh.data(), c.data(), script.data(), nullptr};
    pid_t pid = 0;
    if (::posix_spawn(&pid, "/bin/sh", nullptr, nullptr, argv, environ) != 0) throw std::runtime_error("spawn");
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) throw std::runtime_error("wait");
    return WEXITSTATUS(status) == 0;
}

// The browser or the desktop's opener that the client starts never holds the
// log file, the first one or one opened again after a rotation.
TEST(LogFile, AStartedProgramDoesNotInheritTheFile) {
    const testing_support::TempDir dir("velmora-log-file");
    const fs::path path = dir.path() / "client.log";
    LogFile log(path, {120, 1});
    log.write(LogLevel::Info, "opened");
    const int fd = descriptorOf(path);
    ASSERT_GE(fd, 0);
    EXPECT_FALSE(aChildHolds(fd));
    for (int i = 0; i < 10; ++i) log.write(LogLevel::Info, "a line that fills the file " + std::to_string(i));
    ASSERT_TRUE(fs::exists(dir.path() / "client.log.1")) << "rotated";
    const int again = descriptorOf(path);
    ASSERT_GE(again, 0);
    EXPECT_FALSE(aChildHolds(again));
    EXPECT_TRUE(aChildHolds(STDERR_FILENO)) << "the check sees what a child does inherit";
}

TEST(LogFile, TheDefaultPathIsTheUsersStateFolder) {
    const char* state = std::getenv("XDG_STATE_HOME");
    const std::string saved = state ? state : "";
    ::setenv("XDG_STATE_HOME", "/var/tmp/some-state", 1);
    EXPECT_EQ(LogFile::defaultPath("velmora", "client.log"), fs::path("/var/tmp/some-state/velmora/client.log"));
    ::setenv("XDG_STATE_HOME", "relative/state", 1);  // a relative one is ignored, as the XDG base directories ask
    EXPECT_EQ(LogFile::defaultPath("velmora", "client.log"),
              fs::path(std::getenv("HOME")) / ".local/state/velmora/client.log");
    if (state)
        ::setenv("XDG_STATE_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_STATE_HOME");
}

}  // namespace
}  // namespace platform
