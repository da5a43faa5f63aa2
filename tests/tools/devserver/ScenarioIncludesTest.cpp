// Scenario includes: frames of an included file are appended to the lists of
// the same request; names that are not plain file names are refused; the
// features' own sections (features/*.json) join in the order of their names.
#include "tools/devserver/ScenarioIncludes.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Error.h"
#include "tests/support/TempDir.h"

namespace {

// Writes small JSON files into a temporary folder, merges them into a parsed scenario through
// applyIncludes or applyFeatureSections, and checks the scenario, which both calls change in
// place. Lists under a key that is already there grow at their end, so the order of the frames
// shows the order in which the files were merged. A refusal surfaces as platform::FormatError.
TEST(ScenarioIncludes, FramesAreAppendedAndNewKeysAdded) {
    testing_support::TempDir dir("velmora_includes");
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before applyIncludes reads it.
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
    // Each name fails for a reason of its own: a step to the parent folder, a subfolder, an empty
    // name, and a plain name with no file behind it.
    for (const char* name : {"../secret.json", "sub/extra.json", "", "missing.json"}) {
        auto scenario = platform::Json::parse(std::string(R"({"include": [")") + name + R"("]})");
        EXPECT_THROW(devserver::applyIncludes(scenario, dir.path()), platform::FormatError) << name;
    }
}

TEST(ScenarioIncludes, TheFeaturesSectionsJoinInTheOrderOfTheirNames) {
    testing_support::TempDir dir("velmora_includes");
    auto scenario = platform::Json::parse(R"({"game": {"4111": [{"cmd": 1}]}})");
    devserver::applyFeatureSections(scenario, dir.path());  // no folder: nothing changes
    EXPECT_EQ(scenario, platform::Json::parse(R"({"game": {"4111": [{"cmd": 1}]}})"));

    std::filesystem::create_directory(dir.path() / "features");
    std::ofstream(dir.path() / "features" / "bag.json") << R"({"bag": {"slots": 40}, "game": {"4111": [{"cmd": 2}]}})";
    // Written after bag.json, so the order of creation would give 1, 2, 3; the order of the names
    // gives 1, 3, 2.
    std::ofstream(dir.path() / "features" / "arena.json") << R"({"game": {"4111": [{"cmd": 3}]}})";
    std::ofstream(dir.path() / "features" / "notes.txt") << "not a section";
    devserver::applyFeatureSections(scenario, dir.path());
    EXPECT_EQ(scenario["bag"]["slots"], 40);
    ASSERT_EQ(scenario["game"]["4111"].size(), 3u);
    EXPECT_EQ(scenario["game"]["4111"][1]["cmd"], 3) << "arena.json before bag.json";
    EXPECT_EQ(scenario["game"]["4111"][2]["cmd"], 2);

    // Valid JSON, but an array and not an object with keys to merge.
    std::ofstream(dir.path() / "features" / "broken.json") << "[1, 2]";
    EXPECT_THROW(devserver::applyFeatureSections(scenario, dir.path()), platform::FormatError);
}

}  // namespace
