#include "app/ClientRuntime.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/codec/Json.h"
#include "platform/core/Error.h"
#include "platform/image/Image.h"
#include "platform/native/NativeExtension.h"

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
    EXPECT_EQ(*c.networkInterfaces, (std::vector<platform::NetworkInterfaceInfo>{
                                        {"wifi", true, "AA:BB:CC:DD:EE:FF"}, {"mobile", false, ""}}));
    const platform::StageHostOptions h = stageHostOptionsFromSettings(full, true);
    EXPECT_EQ(h.width, 960);
    EXPECT_EQ(h.height, 540);
    EXPECT_EQ(h.title, "T");
    EXPECT_TRUE(h.headless);
    EXPECT_TRUE(deviceConfigFromSettings(settingsFrom(R"({"device": {"networkInterfaces": []}})"))
                    .networkInterfaces->empty());

    const std::vector<const char*> bad = {
        R"({"window": {"width": 0}})",
        R"({"window": {"height": 100000}})",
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
    const fs::path shot = fs::temp_directory_path() / ("velmora-runtime-" + std::to_string(::getpid()) + ".png");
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
    fs::remove(shot);

    // Without a run length the run follows the real clock.
    ClientOptions endless;
    endless.headless = true;
    EXPECT_FALSE(ClientRuntime(endless, platform::Settings()).deterministic());

    // A screenshot that cannot be written is an error, not a silent success.
    ClientOptions unwritable = headlessFor(1);
    unwritable.screenshot = "/nonexistent-folder/shot.png";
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

}  // namespace
}  // namespace app
