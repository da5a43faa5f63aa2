#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

namespace platform {
namespace {

LogLevel g_minimum = LogLevel::Info;
LogSink g_sink;

void writeStderr(LogLevel level, std::string_view message) {
    std::fprintf(stderr, "[%s] %.*s\n", logLevelName(level), static_cast<int>(message.size()),
                 message.data());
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
