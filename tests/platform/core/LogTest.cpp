/*
 * Checks the filtering, escaping and repeat counting of the log functions by swapping the sink for
 * a lambda that collects each line, then comparing the collected lines with a literal list. The
 * sink and the minimum level are shared by the whole process. So a test puts the default sink back
 * before its local vector, which the lambda holds by reference, goes out of scope.
 */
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
    // The level outlives the test as well, so it goes back to Info for whatever runs next in this
    // process.
    setLogLevel(LogLevel::Info);
}

TEST(Log, ControlCharactersFromOutsideTextCannotForgeLinesOrReachTheTerminal) {
    std::vector<std::string> seen;
    setLogSink([&](LogLevel, std::string_view m) { seen.emplace_back(m); });
    // The third message is built with an explicit length of 16 because a plain C string would end
    // at the embedded NUL, after "nul ". Tab and bytes of 0x80 and above pass through unchanged,
    // so UTF-8 text stays readable.
    const struct {
        std::string message;
        std::string logged;
    } cases[] = {
        {"server time \"1\n[error] forged line\"", "server time \"1\\x0a[error] forged line\""},
        {"name \x1b[2J\x1b]0;title\x07", "name \\x1b[2J\\x1b]0;title\\x07"},
        {std::string("nul \0 cr \r del \x7f", 16), "nul \\x00 cr \\x0d del \\x7f"},
        {"tab\tand \xe4\xb8\xad text stay", "tab\tand \xe4\xb8\xad text stay"},
    };
    for (const auto& c : cases) logWarning(c.message);
    setLogSink({});
    ASSERT_EQ(seen.size(), std::size(cases));
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], cases[i].logged) << i;
}

TEST(Log, ARepeatedCauseLeavesALineAtEachPowerOfTenWithItsCount) {
    std::vector<std::string> seen;
    setLogSink([&](LogLevel, std::string_view m) { seen.emplace_back(m); });
    // The second argument is the key that is counted, and the third is the text of this one call.
    // That is why the tenth call logs "frame 10" and not "frame 1". Calls 101 to 150 leave
    // nothing.
    for (int i = 1; i <= 150; ++i) logRepeated(LogLevel::Warning, "bad frame 4352", "frame " + std::to_string(i));
    logRepeated(LogLevel::Warning, "bad frame 4353", "other cause");
    setLogSink({});
    EXPECT_EQ(seen,
              (std::vector<std::string>{"frame 1", "frame 10 (10 times)", "frame 100 (100 times)", "other cause"}));
}

TEST(Log, AnEventRepeatedBackToBackLeavesItsLineOnceWithItsCount) {
    std::vector<std::string> seen;
    setLogSink([&](LogLevel, std::string_view m) { seen.emplace_back(m); });
    {
        // The inner scope matters: the destructor writes the total of the last run, so it has to
        // run while the collecting sink is still installed.
        RepeatCollapsingLog shown;
        for (int i = 0; i < 4975; ++i) shown.log(LogLevel::Info, "warning 50 on screen: 输入已满");
        shown.log(LogLevel::Info, "warning 36 on screen: 请输入内容");
        shown.log(LogLevel::Info, "warning 36 on screen: 请输入内容");
        shown.log(LogLevel::Info, "warning 50 on screen: 输入已满");
        shown.log(LogLevel::Info, "warning 50 on screen: 输入已满");
        shown.log(LogLevel::Info, "warning 50 on screen: 输入已满");
    }  // the owner goes: the last run's count is written
    setLogSink({});
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "warning 50 on screen: 输入已满", "warning 50 on screen: 输入已满 (10 times)",
                        "warning 50 on screen: 输入已满 (100 times)", "warning 50 on screen: 输入已满 (1000 times)",
                        "warning 50 on screen: 输入已满 (4975 times in all)", "warning 36 on screen: 请输入内容",
                        "warning 36 on screen: 请输入内容 (2 times in all)", "warning 50 on screen: 输入已满",
                        "warning 50 on screen: 输入已满 (3 times in all)"}));
}

}  // namespace
}  // namespace platform
