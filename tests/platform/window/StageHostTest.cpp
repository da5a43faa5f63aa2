// The stage host: headless frames on the manual clock, the frame rate tie,
// snapshots, and the SDL window's input mapping (SDL's dummy video driver).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/device/Device.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/settings/Settings.h"
#include "platform/window/Clipboard.h"
#include "platform/window/SdlWindow.h"
#include "platform/window/StageHost.h"

using namespace platform;

namespace {

std::shared_ptr<Sprite> square(std::uint32_t color, double x, double y, double size) {
    auto s = std::make_shared<Sprite>();
    s->graphics().beginFill(color);
    s->graphics().drawRect(0, 0, size, size);
    s->setPosition(x, y);
    return s;
}

}  // namespace

TEST(StageHost, HeadlessFramesFollowTheStageFrameRate) {
    ManualClock clock;
    EventLoop loop(clock);
    StageHost host(loop, {.width = 320, .height = 200, .headless = true, .keptPictures = {}});
    EXPECT_TRUE(host.headless());
    EXPECT_EQ(host.stage().stageWidth(), 320);
    EXPECT_EQ(host.stage().frameRate(), 30);
    int frames = 0;
    host.stage().addEventListener(Event::ENTER_FRAME, [&](Event&) { ++frames; });
    loop.advance(1000);
    EXPECT_NEAR(frames, 30, 1);
    host.stage().setFrameRate(60);  // on request
    EXPECT_EQ(loop.frameRate(), 60);
    frames = 0;
    loop.advance(1000);
    EXPECT_NEAR(frames, 60, 1);
}

TEST(StageHost, HeadlessSnapshotShowsTheStage) {
    ManualClock clock;
    EventLoop loop(clock);
    StageHost host(loop, {.width = 64, .height = 32, .headless = true, .keptPictures = {}});
    host.stage().setColor(0x000000);
    auto s = square(0xFF0000, 8, 8, 8);
    host.stage().addChild(s);
    loop.advance(100);
    EXPECT_EQ(host.renderer().pixel(10, 10), 0xFFFF0000u);
    s->setX(40);  // the snapshot renders what is pending
    auto path = std::filesystem::temp_directory_path() / "velmora_host_snapshot.png";
    host.writeSnapshot(path.string());
    EXPECT_EQ(host.renderer().pixel(10, 10), 0xFF000000u);
    EXPECT_GT(std::filesystem::file_size(path), 50u);
    std::filesystem::remove(path);
}

TEST(StageHost, WindowSizeComesFromTheSettings) {
    Settings settings(JsonValue::parse(R"({"window": {"width": 800, "height": 480, "title": "T"}})"));
    StageHostOptions o = stageHostOptionsFromSettings(settings, true);
    EXPECT_EQ(o.width, 800);
    EXPECT_EQ(o.height, 480);
    EXPECT_EQ(o.title, "T");
    EXPECT_TRUE(o.headless);
    Settings bad(JsonValue::parse(R"({"window": {"width": 0}})"));
    EXPECT_EQ(stageHostOptionsFromSettings(bad, false).width, 1136);  // the default
    EXPECT_EQ(stageHostOptionsFromSettings(Settings{}, false).height, 640);
}

TEST(SdlWindow, KeyCodesMapToTheClassicValues) {
    const std::pair<SDL_Keycode, std::uint32_t> table[] = {
        {SDLK_a, 'A'},
        {SDLK_z, 'Z'},
        {SDLK_5, '5'},
        {SDLK_RETURN, Keyboard::ENTER},
        {SDLK_BACKSPACE, 8},
        {SDLK_LEFT, 37},
        {SDLK_F2, 113},
        {SDLK_AC_BACK, Keyboard::BACK},
        {SDLK_LCTRL, Keyboard::CONTROL},
    };
    for (auto [sdl, classic] : table) EXPECT_EQ(classicKeyCode(sdl), classic) << sdl;
}

class WindowHost : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no SDL video driver: " << SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    static void push(SDL_Event e) { SDL_PushEvent(&e); }
    static SDL_Event mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
};

TEST_F(WindowHost, InputReachesTheStageAndTheDevice) {
    ManualClock clock;
    EventLoop loop(clock);
    Device device;
    StageHost host(loop, {.width = 200, .height = 100, .headless = false, .keptPictures = {}}, &device);
    ASSERT_FALSE(host.headless());
    auto button = square(0x00FF00, 10, 10, 30);
    host.stage().addChild(button);
    std::vector<std::string> got;
    button->addEventListener(MouseEvent::CLICK, [&](Event& e) {
        auto& m = dynamic_cast<MouseEvent&>(e);
        got.push_back("click " + std::to_string(static_cast<int>(m.localX)));
    });
    host.stage().addEventListener(KeyboardEvent::KEY_DOWN, [&](Event& e) {
        got.push_back("key " + std::to_string(dynamic_cast<KeyboardEvent&>(e).keyCode));
    });
    int backs = 0;
    device.addEventListener(Device::BACK_KEY, [&](Event& e) {
        ++backs;
        e.preventDefault();  // stay open
    });

    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 15;
    e.motion.y = 15;
    push(e);
    push(mouse(SDL_MOUSEBUTTONDOWN, 15, 15));
    push(mouse(SDL_MOUSEBUTTONUP, 16, 15));
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    push(key);
    host.frame();
    EXPECT_EQ(got, (std::vector<std::string>{"click 6", "key " + std::to_string(Keyboard::BACK)}));
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(device.exitRequested());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    bool closed = false;
    host.setCloseHandler([&] { closed = true; });
    host.frame();
    EXPECT_TRUE(closed);
    EXPECT_TRUE(host.closeRequested());
}

// Headless, copies stay in memory; with a window they go through SDL's
// clipboard, and the host's close leaves memory copies again.
TEST_F(WindowHost, TheClipboardIsInMemoryHeadlessAndSdlsWithAWindow) {
    Clipboard clipboard;
    EXPECT_FALSE(Clipboard::systemClipboard());
    clipboard.setText("对战调试信息 1");
    EXPECT_EQ(clipboard.text(), "对战调试信息 1");
    {
        ManualClock clock;
        EventLoop loop(clock);
        StageHost host(loop, {.width = 64, .height = 32, .headless = false, .keptPictures = {}});
        ASSERT_FALSE(host.headless());
        EXPECT_TRUE(Clipboard::systemClipboard());
        clipboard.setText("line 2");
        EXPECT_EQ(clipboard.text(), "line 2");
        Clipboard other;  // one system clipboard for every holder
        EXPECT_EQ(other.text(), "line 2");
    }
    EXPECT_FALSE(Clipboard::systemClipboard());
    EXPECT_EQ(clipboard.text(), "line 2");
}
