#pragma once
// A log file the process appends to, rotated by size: when a line would take
// the file past its size limit, FILE becomes FILE.1 (FILE.1 becomes FILE.2,
// and so on), the oldest beyond the number kept is deleted, and a new FILE
// begins. Lines are "<local time> [run <process id>] [<level>] <message>",
// each written whole and at once: two runs that share the file tell their
// lines apart by the marker. The folder is created (0700) when missing and the files are
// the user's alone (0600): a log never holds a secret, but it names what the
// player did. A file found open to others is narrowed to 0600 through its
// descriptor, and so is the log's own folder (0700); the file is opened
// without following a link and must be a plain file. What was narrowed is
// the first line written.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/Log.h"

namespace platform {

class LogFile {
public:
    struct Limits {
        std::uint64_t maxBytes = 1u << 20;
        int kept = 3;  // rotated files kept besides the current one
    };

    // Whose the file's folder is: one the user chose (left as it is), or the
    // log's own (the user's state folder, narrowed to 0700 when open to others).
    enum class Folder { Chosen, Own };

    // Opens (or creates) the file for appending; IoError when it cannot.
    explicit LogFile(std::filesystem::path path);
    LogFile(std::filesystem::path path, Limits limits, Folder folder = Folder::Chosen);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Limits below one byte or below zero files kept are raised to them.
    void setLimits(Limits limits);
    // Appends one line; a failure to write or rotate is reported once on the
    // standard error and the line is dropped.
    void write(LogLevel level, std::string_view message);

    // The user's state folder for logs: $XDG_STATE_HOME/<folder>/<file>, else
    // ~/.local/state/<folder>/<file>. IoError when neither variable is set.
    static std::filesystem::path defaultPath(std::string_view folder, std::string_view file);

private:
    void open();
    void narrowFolder(const std::filesystem::path& folder);
    void rotate();

    std::filesystem::path path_;
    Limits limits_;
    Folder folder_ = Folder::Chosen;
    std::string narrowed_;  // what open() narrowed, written as the next line
    int fd_ = -1;
    std::uint64_t size_ = 0;
    bool reported_ = false;
    std::string runMarker_;
};

}  // namespace platform
