#pragma once
// One log for the whole process. The default sink writes to stderr; the
// executable may point it at a file. Secrets are never passed to it.
// Control characters of a message (other than tab) reach the sink as \xNN.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

using LogSink = std::function<void(LogLevel, std::string_view)>;

// Messages below the minimum level are dropped before formatting reaches the sink.
void setLogLevel(LogLevel minimum);
LogLevel logLevel();
bool logEnabled(LogLevel level);

// Replaces the sink; an empty function restores the stderr sink.
void setLogSink(LogSink sink);

void log(LogLevel level, std::string_view message);
inline void logDebug(std::string_view m) { log(LogLevel::Debug, m); }
inline void logInfo(std::string_view m) { log(LogLevel::Info, m); }
inline void logWarning(std::string_view m) { log(LogLevel::Warning, m); }
inline void logError(std::string_view m) { log(LogLevel::Error, m); }

// For lines a faulty peer can repeat without end (a flood of bad frames, ...):
// the 1st, 10th, 100th, 1000th, ... occurrence of `key` is written, from the
// 10th on followed by " (N times)", so a flood leaves a handful of lines that
// still say how often it happened. `key` names the cause; `message` may vary.
void logRepeated(LogLevel level, std::string_view key, std::string_view message);

// One line per event for an owner whose events can repeat back to back (the
// same warning raised by each key of a held-down key, ...): a line equal to
// the one before is counted, not written again, but for its 10th, 100th,
// 1000th, ... repeat, which is written with " (N times)"; the next different
// line first closes the run with " (N times in all)" when the last count was
// not written. Owned by whoever logs the events (no state of the process).
class RepeatCollapsingLog {
public:
    void log(LogLevel level, std::string_view message);
    // Writes the closing count of the current run, if one is owed.
    void flush();
    ~RepeatCollapsingLog() { flush(); }

private:
    std::string last_;
    LogLevel level_ = LogLevel::Info;
    std::uint64_t count_ = 0;
    bool written_ = true;  // the current count has been written
};

const char* logLevelName(LogLevel level);

}  // namespace platform
