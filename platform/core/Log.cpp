#include "platform/core/Log.h"

#include <cstdio>
#include <utility>

namespace platform {
namespace {

LogLevel g_minimum = LogLevel::Info;
LogSink g_sink;

void writeStderr(LogLevel level, std::string_view message) {
    std::fprintf(stderr, "[%s] %.*s\n", logLevelName(level), static_cast<int>(message.size()),
                 message.data());
}

}  // namespace

void setLogLevel(LogLevel minimum) { g_minimum = minimum; }
LogLevel logLevel() { return g_minimum; }
bool logEnabled(LogLevel level) { return level >= g_minimum; }
void setLogSink(LogSink sink) { g_sink = std::move(sink); }

void log(LogLevel level, std::string_view message) {
    if (!logEnabled(level)) return;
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
