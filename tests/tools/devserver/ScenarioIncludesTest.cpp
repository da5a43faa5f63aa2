// Scenario includes: frames of an included file are appended to the lists of
// the same request; names that are not plain file names are refused.
#include "tools/devserver/ScenarioIncludes.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Error.h"
#include "tests/support/TempDir.h"

namespace {

TEST(ScenarioIncludes, FramesAreAppendedAndNewKeysAdded) {
    testing_support::TempDir dir("velmora_includes");
    std::ofstream(dir.path() / "extra.json") << R"({"game": {"4111": [{"cmd": 2}], "5345": [{"cmd": 5347}]}})";
    auto scenario = platform::Json::parse(R"({"include": ["extra.json"], "game": {"4111": [{"cmd": 1}]}})");
    devserver::applyIncludes(scenario, dir.path());
    EXPECT_FALSE(scenario.contains("include"));
    ASSERT_EQ(scenario["game"]["4111"].size(), 2u);
    EXPECT_EQ(scenario["game"]["4111"][1]["cmd"], 2);
    EXPECT_EQ(scenario["game"]["5345"][0]["cmd"], 5347);
}

TEST(ScenarioIncludes, OnlyPlainReadableNamesBesideTheScenario) {
    testing_support::TempDir dir("velmora_includes");
    for (const char* name : {"../secret.json", "sub/extra.json", "", "missing.json"}) {
        auto scenario = platform::Json::parse(std::string(R"({"include": [")") + name + R"("]})");
        EXPECT_THROW(devserver::applyIncludes(scenario, dir.path()), platform::FormatError) << name;
    }
}

}  // namespace
