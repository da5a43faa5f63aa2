#pragma once
// Collects every log line (at or above the current level) while it lives, and
// puts the default sink back afterwards.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"

namespace testing_support {

class LogCapture {
public:
    LogCapture() {
        platform::setLogSink([this](platform::LogLevel level, std::string_view message) {
            lines_.push_back({level, std::string(message)});
        });
    }
    ~LogCapture() { platform::setLogSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        platform::LogLevel level;
        std::string text;
    };
    const std::vector<Line>& lines() const { return lines_; }
    // Whether a line at `level` or above contains `part`.
    bool has(std::string_view part, platform::LogLevel level = platform::LogLevel::Info) const {
        return std::any_of(lines_.begin(), lines_.end(),
                           [&](const Line& l) { return l.level >= level && l.text.find(part) != std::string::npos; });
    }
    // Whether any line contains `part` (to show a secret never reached the log).
    bool mentions(std::string_view part) const { return has(part, platform::LogLevel::Debug); }
    void clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
};

}  // namespace testing_support
