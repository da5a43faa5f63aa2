/*
 * Checks the steps from a command line to a running client. `parseClientOptions` yields either
 * options or an error. `loadClientSettings` layers the settings files and overrides those options
 * select, and the resulting settings decide the log level. `runForLength` then drives an event
 * loop for the requested length. The tests that need files build them in a temporary folder of
 * their own, and the loop runs on a manual clock, so expected times are computed rather than
 * measured.
 */
#include "app/ClientOptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/Error.h"
#include "tests/support/TempDir.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;

TEST(ClientOptions, ParsesEveryOption) {
    // Mixes the "--name value" and "--name=value" spellings on purpose; for `--set=app.debug=true`
    // only the first "=" ends the option name, and the rest stays whole as the override.
    const ParsedOptions p = parseClientOptions({"--resources", "res", "--storage=store", "--settings", "s.json",
                                                "--headless", "--frames", "12", "--log", "out.log", "--screenshot",
                                                "shot.png", "--set", "server.gamePort=9200", "--set=app.debug=true"});
    ASSERT_TRUE(p.ok()) << p.error;
    const ClientOptions& o = p.options;
    EXPECT_EQ(o.resources, "res");
    EXPECT_EQ(o.storage, "store");
    EXPECT_EQ(o.settingsFile, "s.json");
    EXPECT_EQ(o.logFile, "out.log");
    EXPECT_EQ(o.screenshot, "shot.png");
    EXPECT_TRUE(o.headless);
    EXPECT_FALSE(o.help);
    EXPECT_EQ(o.frames, 12u);
    EXPECT_FALSE(o.seconds);
    // A repeated `--set` accumulates in command-line order instead of replacing the earlier one.
    EXPECT_EQ(o.overrides, (Args{"server.gamePort=9200", "app.debug=true"}));

    // Parsed separately because `--frames` and `--seconds` exclude each other.
    const ParsedOptions s = parseClientOptions({"--seconds", "2.5"});
    ASSERT_TRUE(s.ok());
    EXPECT_DOUBLE_EQ(*s.options.seconds, 2.5);
    EXPECT_TRUE(parseClientOptions({"--help"}).options.help);
    EXPECT_TRUE(parseClientOptions({}).ok());
}

TEST(ClientOptions, RejectsBadCommandLines) {
    // Each inner list is one whole command line, covering missing values, negative or non-finite
    // numbers, trailing characters, an override without "=" or without a key, and a value given to
    // a plain flag.
    const std::vector<Args> bad = {
        {"--frames"},         {"--frames", "-1"},
        {"--frames", "3x"},   {"--seconds", "abc"},
        {"--seconds", "-2"},  {"--seconds", "inf"},
        {"--set", "novalue"}, {"--set", "=1"},
        {"--unknown"},        {"stray"},
        {"--headless=yes"},   {"--resources"},
        {"--screenshot"},     {"--frames", "1", "--seconds", "1"},
    };
    for (const auto& args : bad) {
        const ParsedOptions p = parseClientOptions(args);
        EXPECT_FALSE(p.ok()) << args[0] << (args.size() > 1 ? " " + args[1] : "");
    }
}

TEST(ClientOptions, RelativeFoldersBecomeAbsoluteAndTheFilesInUseAreNamed) {
    const testing_support::TempDir dir("velmora-app");
    fs::create_directories(dir.path() / "res");
    fs::create_directories(dir.path() / "store");
    // The temporary stream is destroyed at the end of the statement, which closes the file before
    // the settings are loaded.
    std::ofstream(dir.path() / "res" / "settings.json") << R"({"server": {"gamePort": 9101}})";
    const fs::path cwd = fs::current_path();
    // The working directory belongs to the whole process, so it is switched only around the loads
    // and put back before the checks.
    fs::current_path(dir.path());
    ClientOptions o;
    o.resources = "res";
    o.storage = "./store";
    platform::Settings s;
    const auto onlyBase = loadClientSettings(o, "unused", s);
    // Written between the two loads, so that `onlyBase` lists one file and `both` lists two. The
    // relative path lands in the temporary folder only while that is the working directory.
    std::ofstream("store/settings.json") << R"({"window": {}})";
    platform::Settings s2;
    const auto both = loadClientSettings(o, "unused", s2);
    fs::current_path(cwd);

    EXPECT_EQ(s.getString("app.resources"), (dir.path() / "res").string());
    EXPECT_EQ(s.getString("storage.root"), (dir.path() / "store").string());
    EXPECT_EQ(settingsInUseLine(onlyBase, 0), "settings: " + (dir.path() / "res" / "settings.json").string());
    // The override count comes from the second argument, not from `o`, whose list is empty; a
    // count of 0 leaves the suffix out, as the line above shows.
    EXPECT_EQ(settingsInUseLine(both, 2), "settings: " + (dir.path() / "res" / "settings.json").string() + ", " +
                                              (dir.path() / "store" / "settings.json").string() +
                                              " and 2 --set overrides");
}

TEST(ClientOptions, TheDefaultResourcesAreTheBuildTreesElseTheInstalledOnes) {
    // The layouts: which folders hold a settings file, and the folder chosen
    // for the client at bin/client (installed resources at ../share/res).
    struct Case {
        bool built, installed;
        // Relative to the client's own folder (bin), while `expect` is relative to the temporary
        // folder.
        const char* installedPath;
        const char* expect;
    } cases[] = {
        {true, true, "../share/res", "sample-resources"},    // a build tree wins
        {false, true, "../share/res", "share/res"},          // an installed client
        {false, false, "../share/res", "sample-resources"},  // neither: the build tree's, refused later
        {false, true, "", "sample-resources"},               // no installed place known
    };
    for (const auto& c : cases) {
        const testing_support::TempDir dir("velmora-app");
        fs::create_directories(dir.path() / "bin");
        // Both string literals decay to `const char*`, which gives the two pairs the same type, as
        // a braced list in a range-for needs.
        for (auto [has, folder] : {std::pair{c.built, "sample-resources"}, std::pair{c.installed, "share/res"}}) {
            if (!has) continue;
            fs::create_directories(dir.path() / folder);
            std::ofstream(dir.path() / folder / "settings.json") << "{}";
        }
        // Paths compare by their elements, not by what they reach on disk: bin/../share/res must
        // come back as share/res to be equal.
        EXPECT_EQ(resourcesBeside(dir.path() / "bin" / "client", c.installedPath), dir.path() / c.expect)
            << "built " << c.built << " installed " << c.installed << " at \"" << c.installedPath << "\"";
    }
}

TEST(ClientOptions, SettingsComeFromTheResourceFolderThenStoredPreferencesThenTheCommandLine) {
    const testing_support::TempDir dir("velmora-app");
    fs::create_directories(dir.path() / "res");
    fs::create_directories(dir.path() / "store");
    std::ofstream(dir.path() / "res" / "settings.json")
        << R"({"server": {"gamePort": 9101, "gameHost": "127.0.0.1"}, "storage": {"root": ""},
              "window": {"width": 960}})";
    // Storage holds player preferences; a server address there is ignored.
    std::ofstream(dir.path() / "store" / "settings.json")
        << R"({"server": {"gamePort": 9300}, "window": {"width": 1280}})";

    ClientOptions o;
    o.resources = dir.path() / "res";
    o.storage = dir.path() / "store";
    o.overrides = {"server.gameHost=127.0.0.2"};
    platform::Settings s;
    loadClientSettings(o, "unused", s);
    // The stored 9300 loses to the resource folder's 9101, yet the stored width 1280 beats 960.
    EXPECT_EQ(s.getInt("server.gamePort"), 9101);
    EXPECT_EQ(s.getInt("window.width"), 1280);
    EXPECT_EQ(s.getString("server.gameHost"), "127.0.0.2");
    EXPECT_EQ(s.getString("storage.root"), (dir.path() / "store").string());
    EXPECT_EQ(s.getString("app.resources"), (dir.path() / "res").string());

    // The storage folder named by a setting (here from --set) is used as well.
    ClientOptions bySetting;
    // `storage` stays unset, so the overrides have to be consulted before the stored preferences
    // can be found; a width of 960 would mean they were read too late.
    bySetting.resources = dir.path() / "res";
    bySetting.overrides = {"storage.root=" + (dir.path() / "store").string()};
    platform::Settings s2;
    loadClientSettings(bySetting, "unused", s2);
    EXPECT_EQ(s2.getInt("window.width"), 1280);

    // A settings file given on the command line replaces the resource folder's.
    std::ofstream(dir.path() / "other.json") << R"({"server": {"gamePort": 1}})";
    // The copy keeps `resources`, so the absent `server.gameHost` below proves that the resource
    // folder's file is replaced, not merged underneath. The overrides are cleared to drop
    // `storage.root`, and the storage folder named instead does not exist, which is no error.
    ClientOptions byFile = bySetting;
    byFile.settingsFile = dir.path() / "other.json";
    byFile.overrides.clear();
    byFile.storage = dir.path() / "empty-store";
    platform::Settings s3;
    loadClientSettings(byFile, "unused", s3);
    EXPECT_EQ(s3.getInt("server.gamePort"), 1);
    EXPECT_FALSE(s3.has("server.gameHost"));

    ClientOptions missing;
    // Unlike a missing storage folder, a missing base settings file is fatal, even with valid
    // stored preferences.
    missing.resources = dir.path() / "nothing-here";
    missing.storage = dir.path() / "store";
    platform::Settings s4;
    EXPECT_THROW(loadClientSettings(missing, "unused", s4), platform::IoError);
}

TEST(ClientOptions, TheLogLevelFollowsTheSettings) {
    using platform::LogLevel;
    EXPECT_EQ(logLevelFromSettings(platform::Settings()), LogLevel::Info);
    EXPECT_EQ(logLevelFromSettings(platform::Settings(platform::Json::parse(R"({"app": {"logLevel": "warning"}})"))),
              LogLevel::Warning);
    // `app.debug` outranks an explicit `logLevel`: "error" still gives Debug.
    EXPECT_EQ(logLevelFromSettings(
                  platform::Settings(platform::Json::parse(R"({"app": {"logLevel": "error", "debug": true}})"))),
              LogLevel::Debug);
    // An unknown level name throws instead of falling back to Info.
    EXPECT_THROW(logLevelFromSettings(platform::Settings(platform::Json::parse(R"({"app": {"logLevel": "loud"}})"))),
                 platform::FormatError);
}

TEST(ClientOptions, TheRunLengthIsFramesOrLoopSeconds) {
    platform::ManualClock clock;
    platform::EventLoop loop(clock);
    ClientOptions frames;
    frames.frames = 3;
    runForLength(frames, loop);
    EXPECT_EQ(loop.frameCount(), 3u);
    // Three frames at 30 per second take 3 * 33.33 = 100 ms; the tolerance absorbs the inexact
    // frame interval.
    EXPECT_NEAR(loop.getTimer(), 100.0, 1e-9);

    ClientOptions seconds;
    seconds.seconds = 1.5;
    runForLength(seconds, loop);
    // The loop is reused, so time adds up: 100 + 1500 = 1600 ms, which is 48 frames in total. The
    // seconds count from the start of this run, not from the loop's zero.
    EXPECT_NEAR(loop.getTimer(), 1600.0, 1e-9);
    EXPECT_EQ(loop.frameCount(), 48u);

    ClientOptions untilStopped;
    // With neither length set, the run lasts until `stop`, so the timeout must be in place
    // beforehand. It ends at 1600 + 250 = 1850 ms, between two frames, without waiting for the
    // next one at about 1866.7.
    loop.setTimeout(250, [&] { loop.stop(); });
    runForLength(untilStopped, loop);
    EXPECT_NEAR(loop.getTimer(), 1850.0, 1e-9);
}

}  // namespace
}  // namespace app
