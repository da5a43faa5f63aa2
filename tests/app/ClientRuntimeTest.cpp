#include "app/ClientRuntime.h"

#include <SDL.h>
#include <sys/stat.h>

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/codec/Json.h"
#include "platform/core/Error.h"
#include "platform/image/Image.h"
#include "platform/native/NativeExtension.h"
#include "tests/support/TempDir.h"

namespace app {
namespace {

namespace fs = std::filesystem;

platform::Settings settingsFrom(std::string_view json) { return platform::Settings(platform::Json::parse(json)); }

ClientOptions headlessFor(std::uint64_t frames) {
    ClientOptions o;
    o.headless = true;
    o.frames = frames;
    return o;
}

TEST(ClientRuntimeSettings, DeviceAndWindowComeFromTheSettings) {
    // Defaults: the phone-sized screen, uname's system, the machine's interfaces.
    const platform::Device::Config plain = deviceConfigFromSettings(platform::Settings());
    EXPECT_EQ(plain.screenWidth, 1136);
    EXPECT_EQ(plain.screenHeight, 640);
    EXPECT_EQ(plain.osName, "");
    EXPECT_FALSE(plain.networkInterfaces);
    EXPECT_EQ(platform::Device(plain).osName(), platform::systemOsName());

    const platform::Settings full = settingsFrom(R"({
        "window": {"width": 960, "height": 540, "title": "T"},
        "device": {"osName": "Android 9", "appId": "com.x", "appVersion": "2.7.2",
                   "networkInterfaces": [{"name": "wifi", "active": true, "hardwareAddress": "AA:BB:CC:DD:EE:FF"},
                                         {"name": "mobile"}]}})");
    const platform::Device::Config c = deviceConfigFromSettings(full);
    EXPECT_EQ(c.screenWidth, 960);
    EXPECT_EQ(c.screenHeight, 540);
    EXPECT_EQ(c.osName, "Android 9");
    EXPECT_EQ(c.application.id, "com.x");
    EXPECT_EQ(c.application.version, "2.7.2");
    ASSERT_TRUE(c.networkInterfaces);
    EXPECT_EQ(*c.networkInterfaces, (std::vector<platform::NetworkInterfaceInfo>{{"wifi", true, "AA:BB:CC:DD:EE:FF"},
                                                                                 {"mobile", false, ""}}));
    // A window size that the stage host refuses leaves the screen at the default too.
    EXPECT_EQ(deviceConfigFromSettings(settingsFrom(R"({"window": {"width": 0}})")).screenWidth,
              platform::stageHostOptionsFromSettings(settingsFrom(R"({"window": {"width": 0}})"), true).width);
    EXPECT_TRUE(
        deviceConfigFromSettings(settingsFrom(R"({"device": {"networkInterfaces": []}})")).networkInterfaces->empty());

    const std::vector<const char*> bad = {
        R"({"window": {"width": "wide"}})",
        R"({"device": {"appId": 5}})",
        R"({"device": {"networkInterfaces": "eth0"}})",
        R"({"device": {"networkInterfaces": ["eth0"]}})",
        R"({"device": {"networkInterfaces": [{"active": true}]}})",
        R"({"device": {"networkInterfaces": [{"name": "eth0", "active": "yes"}]}})",
    };
    for (const char* json : bad) {
        EXPECT_THROW(deviceConfigFromSettings(settingsFrom(json)), platform::FormatError) << json;
    }
}

TEST(ClientRuntime, AHeadlessRunWithALengthRunsOnVirtualTimeAndWritesItsScreenshot) {
    // The picture goes to a folder of this test's own: the machine's temporary
    // folder is shared with every test and every clone that runs beside it.
    const testing_support::TempDir dir("velmora-runtime");
    const fs::path shot = dir.path() / "shot.png";
    ClientOptions o = headlessFor(30);
    o.screenshot = shot;
    const platform::Settings settings = settingsFrom(R"({"window": {"width": 320, "height": 200}})");
    {
        ClientRuntime runtime(o, settings);
        EXPECT_TRUE(runtime.deterministic());
        EXPECT_TRUE(runtime.host().headless());
        EXPECT_EQ(runtime.stage().stageWidth(), 320);
        EXPECT_EQ(runtime.device().screenResolutionX(), 320);
        EXPECT_EQ(runtime.device().screenResolutionY(), 200);
        EXPECT_STREQ(runtime.sound().backend().name(), platform::makeNullAudioBackend(runtime.loop().clock())->name());
        EXPECT_EQ(runtime.run(), 0);
        EXPECT_EQ(runtime.loop().frameCount(), 30u);
        EXPECT_NEAR(runtime.loop().getTimer(), 1000.0, 1e-6);  // 30 frames at 30 per second
    }
    const platform::Image image = platform::loadImageFile(shot.string());
    EXPECT_EQ(image.width, 320);
    EXPECT_EQ(image.height, 200);

    // Without a run length the run follows the real clock.
    ClientOptions endless;
    endless.headless = true;
    EXPECT_FALSE(ClientRuntime(endless, platform::Settings()).deterministic());

    // A screenshot that cannot be written is an error, not a silent success.
    ClientOptions unwritable = headlessFor(1);
    unwritable.screenshot = dir.path() / "no-such-folder" / "shot.png";
    ClientRuntime runtime(unwritable, platform::Settings());
    EXPECT_THROW(runtime.run(), platform::IoError);
}

TEST(ClientRuntime, TheBackKeyEndsTheRunUnlessAListenerKeepsIt) {
    ClientRuntime runtime(headlessFor(300), platform::Settings());
    runtime.loop().setTimeout(100, [&] { runtime.device().pressBackKey(); });
    EXPECT_EQ(runtime.run(), 0);
    EXPECT_TRUE(runtime.device().exitRequested());
    EXPECT_EQ(runtime.loop().frameCount(), 3u);

    ClientRuntime kept(headlessFor(30), platform::Settings());
    kept.device().addEventListener(platform::Device::BACK_KEY, [](platform::Event& e) { e.preventDefault(); });
    kept.loop().setTimeout(100, [&] { kept.device().pressBackKey(); });
    kept.run();
    EXPECT_FALSE(kept.device().exitRequested());
    EXPECT_EQ(kept.loop().frameCount(), 30u);
}

TEST(ClientRuntime, TheNativeExtensionFollowsTheSettings) {
    // Default: present, but every call is unavailable.
    ClientRuntime plain(headlessFor(1), platform::Settings());
    ASSERT_NE(plain.nativeExtension(), nullptr);
    EXPECT_EQ(plain.nativeExtension()->extensionId(), platform::NativeExtension::BRIDGE_KIT_ID);
    EXPECT_FALSE(plain.nativeExtension()->call("facebook_login"));

    // A script answers its calls, later on the loop.
    ClientRuntime scripted(headlessFor(3), settingsFrom(R"({"native": {"contextType": "main",
        "script": {"facebook_login": [{"code": "facebook_login", "level": "0|100001"}]}}})"));
    platform::NativeExtension* native = scripted.nativeExtension();
    ASSERT_NE(native, nullptr);
    EXPECT_EQ(native->contextType(), "main");
    std::vector<std::string> levels;
    native->addEventListener(platform::NativeExtension::STATUS, [&](platform::Event& e) {
        levels.push_back(static_cast<platform::StatusEvent&>(e).level());
    });
    EXPECT_TRUE(native->call("facebook_login"));
    EXPECT_TRUE(levels.empty());
    scripted.run();
    EXPECT_EQ(levels, std::vector<std::string>{"0|100001"});

    EXPECT_EQ(ClientRuntime(headlessFor(1), settingsFrom(R"({"native": {"available": false}})")).nativeExtension(),
              nullptr);
    EXPECT_THROW(ClientRuntime(headlessFor(1), settingsFrom(R"({"native": {"script": {"x": 3}}})")),
                 platform::FormatError);
}

// The windowed run, on SDL's dummy video driver (no display needed): Escape is
// the back key and ends the run, and so does the window's close button. The
// events are queued before the run, so the first frame takes them.
class WindowedRun : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"DISPLAY", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER", "DBUS_SESSION_BUS_ADDRESS"}) {
            const char* v = std::getenv(name);
            saved_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
        }
        ::setenv("DISPLAY", ":velmora-test", 1);
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "velmora-none", 1);  // no audio device: the null backend
        // Without a session bus, libdbus would try to start one on the made-up display.
        ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/velmora-test-bus", 1);
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }
    static ClientOptions windowedFor(std::uint64_t frames) {
        ClientOptions o;
        o.frames = frames;
        return o;
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(WindowedRun, EscapeAndTheCloseButtonEndTheRun) {
    {
        ClientRuntime runtime(windowedFor(300), platform::Settings());
        if (runtime.host().headless()) GTEST_SKIP() << "SDL's dummy video driver is not available";
        EXPECT_FALSE(runtime.deterministic());
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = SDLK_ESCAPE;
        ASSERT_EQ(SDL_PushEvent(&key), 1);
        EXPECT_EQ(runtime.run(), 0);
        EXPECT_TRUE(runtime.device().exitRequested());
        EXPECT_EQ(runtime.loop().frameCount(), 1u);
    }
    ClientRuntime runtime(windowedFor(300), platform::Settings());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&quit), 1);
    EXPECT_EQ(runtime.run(), 0);
    EXPECT_TRUE(runtime.host().closeRequested());
    EXPECT_EQ(runtime.loop().frameCount(), 1u);
}

// Closing the window writes its place into the storage's settings file, next
// to what the file holds already, and the next start's settings open it there;
// a file there that does not parse is left as it is.
TEST_F(WindowedRun, ClosingTheWindowRemembersItsPlace) {
    testing_support::TempDir storage("velmora-window-place");
    const std::filesystem::path file = storage.path() / "settings.json";
    { std::ofstream(file) << R"({"window": {"title": "mine"}, "other": 1})"; }
    platform::Settings settings(platform::JsonValue::parse(R"({"window": {"width": 568, "height": 320}})"));
    settings.set("storage.root", storage.path().string());
    {
        ClientRuntime runtime(windowedFor(300), settings);
        if (runtime.host().headless()) GTEST_SKIP() << "SDL's dummy video driver is not available";
        runtime.host().setFullScreen(true);
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        ASSERT_EQ(SDL_PushEvent(&quit), 1);
        EXPECT_EQ(runtime.run(), 0);
    }
    const platform::JsonValue saved = platform::Settings::readFile(file, true);
    EXPECT_EQ(saved["window"]["title"], "mine");
    EXPECT_EQ(saved["other"], 1);
    EXPECT_EQ(saved["window"]["placement"]["width"], 568);
    EXPECT_EQ(saved["window"]["placement"]["fullScreen"], true);

    platform::Settings next;
    next.loadLayers(std::filesystem::path(VELMORA_RESOURCE_DIR) / "settings.json", storage.path(), {}, {"window"});
    const platform::StageHostOptions reopened = platform::stageHostOptionsFromSettings(next, false);
    EXPECT_TRUE(reopened.placement.fullScreen);
    EXPECT_EQ(reopened.placement.width, 568);
    EXPECT_EQ(reopened.width, 1136);  // the stage keeps the device screen

    { std::ofstream(file, std::ios::trunc) << "{ not json"; }
    EXPECT_FALSE(saveWindowPlacement(storage.path(), {.width = 800, .height = 450}));
    std::ifstream in(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "{ not json");

    // A link or a FIFO in the file's place is neither followed nor waited on:
    // the place is not saved, and the file the link names is not touched.
    const std::filesystem::path other = storage.path() / "other.json";
    { std::ofstream(other) << "{}"; }
    std::filesystem::remove(file);
    std::filesystem::create_symlink(other, file);
    EXPECT_FALSE(saveWindowPlacement(storage.path(), {.width = 800, .height = 450}));
    EXPECT_EQ(platform::Settings::readFile(other, true), platform::JsonValue::object());
    std::filesystem::remove(file);
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    EXPECT_FALSE(saveWindowPlacement(storage.path(), {.width = 800, .height = 450}));
}

}  // namespace
}  // namespace app
