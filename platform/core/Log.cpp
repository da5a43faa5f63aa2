/*
 * Drops messages below a process-wide minimum level, masks control characters in the rest and
 * hands them to the installed sink, or to stderr when none is set. Both ways of thinning repeated
 * lines end in that same path and share the power-of-ten test. One counts per key in a
 * process-wide table, the other counts the current run inside its owner.
 */
#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>

namespace platform {
namespace {

LogLevel g_minimum = LogLevel::Info;
LogSink g_sink;

// Occurrences per repeated-line key. Keys name causes, so there are few; the
// table is emptied should a peer manage to invent many.
std::map<std::string, std::uint64_t, std::less<>> g_repeats;
constexpr std::size_t kMaxRepeatKeys = 4096;

// Strips trailing zeros: 1000 comes down to 1 and passes, 20 stops at 2 and fails, and 0 skips the
// loop and fails too.
bool isPowerOfTen(std::uint64_t n) {
    while (n >= 10 && n % 10 == 0) n /= 10;
    return n == 1;
}

void writeStderr(LogLevel level, std::string_view message) {
    std::fprintf(stderr, "[%s] %.*s\n", logLevelName(level), static_cast<int>(message.size()), message.data());
}

bool isControl(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u < 0x20 && c != '\t') || u == 0x7F;
}

// Messages often carry text from the server or from files: control characters
// are written as \xNN, so that such text can neither forge further log lines
// nor send escape sequences to a terminal.
std::string neutralised(std::string_view message) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(message.size() + 8);
    for (char c : message) {
        if (isControl(c)) {
            const auto u = static_cast<unsigned char>(c);
            out += "\\x";
            // High half of the byte first, then the low: a newline (0x0A) comes out as \x0a.
            out.push_back(kHex[u >> 4]);
            out.push_back(kHex[u & 15]);
        } else {
            out.push_back(c);
        }
    }
    return out;
}

}  // namespace

void setLogLevel(LogLevel minimum) { g_minimum = minimum; }
LogLevel logLevel() { return g_minimum; }
bool logEnabled(LogLevel level) { return level >= g_minimum; }
void setLogSink(LogSink sink) { g_sink = std::move(sink); }

void log(LogLevel level, std::string_view message) {
    if (!logEnabled(level)) return;
    // Declared outside the branch because message becomes a view into it, which must stay valid
    // through the sink call.
    std::string safe;
    if (std::any_of(message.begin(), message.end(), isControl)) {
        safe = neutralised(message);
        message = safe;
    }
    if (g_sink) {
        g_sink(level, message);
    } else {
        writeStderr(level, message);
    }
}

void logRepeated(LogLevel level, std::string_view key, std::string_view message) {
    if (!logEnabled(level)) return;
    auto it = g_repeats.find(key);
    if (it == g_repeats.end()) {
        // After a clear each key counts from one again, so a known cause is written once more as
        // if new.
        if (g_repeats.size() >= kMaxRepeatKeys) g_repeats.clear();
        it = g_repeats.emplace(std::string(key), 0).first;
    }
    const std::uint64_t count = ++it->second;
    if (!isPowerOfTen(count)) return;
    if (count == 1) {
        log(level, message);
    } else {
        log(level, std::string(message) + " (" + std::to_string(count) + " times)");
    }
}

void RepeatCollapsingLog::log(LogLevel level, std::string_view message) {
    if (!logEnabled(level)) return;
    // A count of zero means no line has come yet, so a first message that is empty is not taken
    // for a repeat of the empty last_.
    if (count_ > 0 && message == last_ && level == level_) {
        ++count_;
        written_ = isPowerOfTen(count_);
        if (written_) platform::log(level, last_ + " (" + std::to_string(count_) + " times)");
        return;
    }
    flush();
    last_.assign(message);
    level_ = level;
    count_ = 1;
    written_ = true;
    platform::log(level, message);
}

void RepeatCollapsingLog::flush() {
    // After 12 equal lines the 1st and 10th are out and the 12th is owed, so this writes "(12
    // times in all)"; a run that ended on its 10th owes nothing.
    if (!written_ && count_ > 1) platform::log(level_, last_ + " (" + std::to_string(count_) + " times in all)");
    written_ = true;
}

const char* logLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    }
    return "?";
}

}  // namespace platform
