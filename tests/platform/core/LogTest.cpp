#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

TEST(Log, DropsMessagesBelowTheMinimumAndRestoresTheDefaultSink) {
    std::vector<std::string> seen;
    setLogSink([&](LogLevel level, std::string_view m) {
        seen.push_back(std::string(logLevelName(level)) + ":" + std::string(m));
    });
    setLogLevel(LogLevel::Warning);
    logDebug("d");
    logInfo("i");
    logWarning("w");
    logError("e");
    EXPECT_EQ(seen, (std::vector<std::string>{"warning:w", "error:e"}));
    setLogSink({});
    setLogLevel(LogLevel::Info);
}

}  // namespace
}  // namespace platform
