/*
 * Appends timestamped lines to a file through one descriptor and shifts the file aside when the
 * next line would pass the size limit. Opening also checks the file type and tightens permissions,
 * leaving a note of each change that the next write puts ahead of its own line. A descriptor of -1
 * means no file is open, and each write then tries to open it again, so logging resumes once the
 * cause is gone. After construction, I/O failures go to stderr once instead of reaching the
 * caller.
 */
#include "platform/core/LogFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <system_error>

#include "platform/core/Error.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

// The suffix is appended to the name itself: client.log with 2 gives client.log.2, where the /
// operator would have made a subfolder.
fs::path rotated(const fs::path& path, int n) {
    fs::path p = path;
    p += "." + std::to_string(n);
    return p;
}

std::string localTime() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &tm);
    return text;
}

// The mask drops the file type bits, leaving at most four octal digits, such as 0644.
std::string modeText(mode_t mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
    return text;
}

}  // namespace

LogFile::LogFile(fs::path path) : LogFile(std::move(path), Limits{}) {}

LogFile::LogFile(fs::path path, Limits limits, Folder folder)
    : path_(std::move(path)), folder_(folder), runMarker_(" [run " + std::to_string(::getpid()) + "] [") {
    // An IoError from open() leaves the constructor, and the destructor then does not run; open()
    // therefore closes its descriptor before it throws.
    setLimits(limits);
    open();
}

LogFile::~LogFile() {
    if (fd_ >= 0) ::close(fd_);
}

void LogFile::setLimits(Limits limits) {
    limits_.maxBytes = limits.maxBytes < 1 ? 1 : limits.maxBytes;
    limits_.kept = limits.kept < 0 ? 0 : limits.kept;
}

void LogFile::open() {
    // Empty for a bare file name, which lies in the current directory: nothing to create or narrow
    // then.
    const fs::path folder = path_.parent_path();
    if (!folder.empty()) {
        std::error_code ec;
        if (!fs::is_directory(folder, ec)) {
            fs::create_directories(folder, ec);
            if (ec) throw IoError("cannot create the log folder " + folder.string() + ": " + ec.message());
            fs::permissions(folder, fs::perms::owner_all, ec);
        }
        if (folder_ == Folder::Own) narrowFolder(folder);
    }
    // Never through a link, and never blocking on a FIFO put in its place.
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd_ < 0) throw IoError("cannot open the log file " + path_.string() + ": " + std::strerror(errno));
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd_);
        fd_ = -1;
        throw IoError("the log file " + path_.string() + " is not a plain file");
    }
    // An existing file keeps its mode on open: narrowed through the
    // descriptor written to, so nothing swapped in between is changed.
    if ((st.st_mode & 077) != 0 && st.st_uid == ::geteuid() && ::fchmod(fd_, 0600) == 0)
        narrowed_ += "log: the log file " + path_.string() + " was open to others (mode " + modeText(st.st_mode) +
                     "); narrowed to 0600. ";
    // Bytes left by earlier runs count towards the limit too.
    size_ = static_cast<std::uint64_t>(st.st_size);
}

void LogFile::narrowFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && (st.st_mode & 077) != 0 && st.st_uid == ::geteuid() && ::fchmod(fd, 0700) == 0)
        narrowed_ += "log: the log folder " + folder.string() + " was open to others (mode " + modeText(st.st_mode) +
                     "); narrowed to 0700. ";
    ::close(fd);
}

void LogFile::rotate() {
    ::close(fd_);
    // Cleared at once, so that if open() throws below, the destructor does not close a stale
    // descriptor and the next write tries again.
    fd_ = -1;
    std::error_code ec;
    if (limits_.kept == 0) {
        fs::remove(path_, ec);
    } else {
        fs::remove(rotated(path_, limits_.kept), ec);
        // Runs from the oldest down so that no rename lands on a file still needed. With three
        // kept: .3 is deleted, .2 becomes .3, .1 becomes .2, then the current file becomes .1.
        for (int n = limits_.kept - 1; n >= 1; --n)
            if (fs::exists(rotated(path_, n), ec)) fs::rename(rotated(path_, n), rotated(path_, n + 1), ec);
        fs::rename(path_, rotated(path_, 1), ec);
    }
    open();
}

void LogFile::write(LogLevel level, std::string_view message) {
    std::string line = localTime() + runMarker_ + logLevelName(level) + "] ";
    line.append(message);
    line += '\n';
    try {
        if (fd_ < 0) open();
        // With a limit of 1000, a file of 900 bytes rotates before a 200-byte line. An empty file
        // does not rotate, so a line longer than the whole limit still gets written.
        if (size_ > 0 && size_ + line.size() > limits_.maxBytes) rotate();
    } catch (const IoError& e) {
        if (!reported_) std::fprintf(stderr, "[warning] %s; the log goes on without it\n", e.what());
        reported_ = true;
        return;
    }
    if (!narrowed_.empty()) {
        std::string note = localTime() + runMarker_ + logLevelName(LogLevel::Warning) + "] " + narrowed_;
        // Each note ends in a blank to separate it from the next; the last blank becomes the line
        // end, so several notes share one line.
        note.back() = '\n';
        narrowed_.clear();
        if (const ssize_t m = ::write(fd_, note.data(), note.size()); m > 0) size_ += static_cast<std::uint64_t>(m);
    }
    const ssize_t n = ::write(fd_, line.data(), line.size());
    if (n > 0) size_ += static_cast<std::uint64_t>(n);
    // Covers both an error (-1) and a partial write; bytes that did get out are already counted in
    // size_.
    if (n != static_cast<ssize_t>(line.size()) && !reported_) {
        std::fprintf(stderr, "[warning] cannot write the log file %s\n", path_.c_str());
        reported_ = true;
    }
}

fs::path LogFile::defaultPath(std::string_view folder, std::string_view file) {
    const char* state = std::getenv("XDG_STATE_HOME");
    // Only an absolute path counts; a relative or empty value falls through to HOME.
    if (state && *state == '/') return fs::path(state) / folder / file;
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local" / "state" / folder / file;
    throw IoError("no folder for the log: neither XDG_STATE_HOME nor HOME is set");
}

}  // namespace platform
