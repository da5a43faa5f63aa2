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

// The rectangle is drawn from the sprite's own origin and the sprite is then moved, so a mouse
// event's local coordinates count from the square's top left corner, not from the stage's.
std::shared_ptr<Sprite> square(std::uint32_t color, double x, double y, double size) {
    auto s = std::make_shared<Sprite>();
    s->graphics().beginFill(color);
    s->graphics().drawRect(0, 0, size, size);
    s->setPosition(x, y);
    return s;
}

}  // namespace

TEST(StageHost, HeadlessFramesFollowTheStageFrameRate) {
    // No real time passes in this test: the loop reads the manual clock, and frames run only
    // inside loop.advance, which takes milliseconds.
    ManualClock clock;
    EventLoop loop(clock);
    StageHost host(loop, {.width = 320, .height = 200, .headless = true, .keptPictures = {}});
    EXPECT_TRUE(host.headless());
    EXPECT_EQ(host.stage().stageWidth(), 320);
    EXPECT_EQ(host.stage().frameRate(), 30);
    int frames = 0;
    host.stage().addEventListener(Event::ENTER_FRAME, [&](Event&) { ++frames; });
    loop.advance(1000);
    // One second at 30 frames a second is 30 frames. The tolerance of one leaves room for a frame
    // that falls right on either end of the interval.
    EXPECT_NEAR(frames, 30, 1);
    host.stage().setFrameRate(60);  // on request
    // Setting the rate on the stage must reach the loop as well, because it is the loop that paces
    // the frames counted below.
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
    // The square covers 8 to 16 in both directions, so (10, 10) lies inside it. Pixels read back
    // as alpha, red, green, blue: the fill 0xFF0000 comes out as 0xFFFF0000, fully opaque.
    EXPECT_EQ(host.renderer().pixel(10, 10), 0xFFFF0000u);
    // The square now covers x from 40 to 48, so (10, 10) must turn black. The loop is not advanced
    // in between, so only the render inside writeSnapshot can bring the change to the pixels.
    s->setX(40);  // the snapshot renders what is pending
    auto path = std::filesystem::temp_directory_path() / "velmora_host_snapshot.png";
    host.writeSnapshot(path.string());
    EXPECT_EQ(host.renderer().pixel(10, 10), 0xFF000000u);
    // This only shows that a file with some content was written. The picture itself is checked
    // through the renderer's pixels above.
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
    // A width of zero is refused and replaced by the default instead of reaching the window. The
    // height is absent here, and the empty settings below show its default.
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
    // The streamed SDL key code names the failing row, since all rows share this one line.
    for (auto [sdl, classic] : table) EXPECT_EQ(classicKeyCode(sdl), classic) << sdl;
}

// Runs the tests that need a real SDL window on SDL's dummy driver, so they work without a screen.
// Its helpers put hand-made events into SDL's queue, where they wait until the host runs a frame.
class WindowHost : public ::testing::Test {
protected:
    void SetUp() override {
        // The driver has to be chosen before the video subsystem starts, as SDL reads the variable
        // at that moment. The last argument overwrites a value already set in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no SDL video driver: " << SDL_GetError();
        // SDL counts the starts of a subsystem, so the trial start is paired with a quit. The host
        // then brings video up itself, and closing it can really shut video down.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // SDL copies the event into its queue, so passing the address of a by-value parameter is
    // enough.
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
    // Declared before the host, which is given its address, so it is destroyed after the host.
    Device device;
    StageHost host(loop, {.width = 200, .height = 100, .headless = false, .keptPictures = {}}, &device);
    ASSERT_FALSE(host.headless());
    auto button = square(0x00FF00, 10, 10, 30);
    host.stage().addChild(button);
    std::vector<std::string> got;
    button->addEventListener(MouseEvent::CLICK, [&](Event& e) {
        auto& m = dynamic_cast<MouseEvent&>(e);
        // The press is at x 15 and the release at x 16. With the button at x 10 the expected value
        // is 16 - 10 = 6, so the click carries the position of the release, not of the press.
        got.push_back("click " + std::to_string(static_cast<int>(m.localX)));
    });
    host.stage().addEventListener(KeyboardEvent::KEY_DOWN, [&](Event& e) {
        got.push_back("key " + std::to_string(dynamic_cast<KeyboardEvent&>(e).keyCode));
    });
    int backs = 0;
    device.addEventListener(Device::BACK_KEY, [&](Event& e) {
        ++backs;
        // Cancelling the event is what keeps exitRequested false below: the listener is told of
        // the key and turns down the exit.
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
    // Escape stands in for the back key: the stage sees it as Keyboard::BACK, and the device sends
    // BACK_KEY for the same press.
    key.key.keysym.sym = SDLK_ESCAPE;
    push(key);
    // One frame takes all four queued events in the order they were pushed, which is why the click
    // comes before the key in the list.
    host.frame();
    EXPECT_EQ(got, (std::vector<std::string>{"click 6", "key " + std::to_string(Keyboard::BACK)}));
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(device.exitRequested());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    bool closed = false;
    // Setting the handler after the push is early enough, because the quit event stays in the
    // queue until the next frame.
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
        // The block limits the host's life: its destructor closes the window, and the checks after
        // the block look at the clipboard once that has happened.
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
    // The text set while the window was open can still be read after the switch back to memory.
    EXPECT_EQ(clipboard.text(), "line 2");
}

namespace {

SDL_Event keyEvent(Uint32 type, SDL_Keycode sym, Uint16 mod = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    return e;
}

// The first and last frame pixel of a row (or column) that holds exactly the
// colour, i.e. the button's edge pixels as drawn, and the nearest pixels beyond
// them that hold none of it.
struct Edge {
    // An index of -1 means that no such pixel was found.
    int firstInside = -1, lastInside = -1, beforeOutside = -1, afterOutside = -1;
};

// Scans one line of the drawn frame, either row `at` from left to right or column `at` from top to
// bottom. Both colours must match exactly, so a blended edge pixel counts as neither inside nor
// outside.
Edge edgeAlong(const StageRenderer& r, bool horizontal, int at, std::uint32_t colour, std::uint32_t background) {
    Edge e;
    const int n = horizontal ? r.width() : r.height();
    auto px = [&](int i) { return horizontal ? r.pixel(i, at) : r.pixel(at, i); };
    for (int i = 0; i < n; ++i) {
        if (px(i) != colour) continue;
        if (e.firstInside < 0) e.firstInside = i;
        e.lastInside = i;
    }
    // Walks outwards from the button, over blended pixels, to the nearest pure background. When
    // the colour was not found, firstInside is -1 and this loop does not run.
    for (int i = e.firstInside; i >= 0; --i)
        if (px(i) == background) {
            e.beforeOutside = i;
            break;
        }
    for (int i = e.lastInside; i < n; ++i)
        if (px(i) == background) {
            e.afterOutside = i;
            break;
        }
    return e;
}

}  // namespace

// The stage keeps its aspect inside any window, is drawn at the window's
// resolution, and a click on the pixels where a button's edge is drawn lands
// on it, while one on the band or the background beside it does not.
TEST_F(WindowHost, PointerFollowsTheLetterboxAtEveryWindowSize) {
    // The window size, and the letterbox expected for a stage of 1136 x 640. The scale is the
    // smaller of the two ratios and the bands share what is left: 1600 x 640 gives scale 1 and
    // (1600 - 1136) / 2 = 232 on the left. For 1920 x 1080 the height decides with 1.6875, the
    // content is 1917 wide, and half of the 3 spare pixels is cut to 1.
    struct Case {
        int width, height;
        double scale;
        int offsetX, offsetY;
    };
    const Case cases[] = {
        {1136, 640, 1, 0, 0},       {2272, 1280, 2, 0, 0},  {1920, 1080, 1.6875, 1, 0},
        {1000, 750, 0.8803, 0, 93}, {1600, 640, 1, 232, 0}, {700, 500, 0.6162, 0, 53},
    };
    // As read back from the renderer, with the alpha byte on top. The fill below takes the lower
    // 24 bits only.
    constexpr std::uint32_t kButton = 0xFF20A040, kBackground = 0xFF000000;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        ManualClock clock;
        EventLoop loop(clock);
        // Width and height here are the stage's size, which stays the same in every case. The
        // placement sets the size of the window around it.
        StageHostOptions options{.width = 1136, .height = 640, .headless = false};
        options.placement = {.width = c.width, .height = c.height};
        StageHost host(loop, options);
        ASSERT_FALSE(host.headless());
        EXPECT_FALSE(host.windowShown()) << "no empty window before the first frame";
        host.stage().setColor(0x000000);
        auto button = std::make_shared<Sprite>();
        button->graphics().beginFill(kButton & 0xFFFFFF);
        button->graphics().drawRect(0, 0, 121, 37);
        // The fractions put the edges inside pixels: at scale 1 the button runs from 500.3 to
        // 621.3 across and from 300.6 to 337.6 down. This is where rounding in drawing and in hit
        // testing could disagree.
        button->setPosition(500.3, 300.6);
        host.stage().addChild(button);
        int clicks = 0;
        button->addEventListener(MouseEvent::CLICK, [&](Event&) { ++clicks; });
        host.frame();
        EXPECT_TRUE(host.windowShown());

        const Letterbox& box = host.letterbox();
        EXPECT_NEAR(box.scale, c.scale, 1e-4);
        EXPECT_EQ(box.offsetX, c.offsetX);
        EXPECT_EQ(box.offsetY, c.offsetY);
        // The renderer's frame holds the content without the bands, so its pixel (0, 0) sits at
        // the letterbox offset in the window.
        EXPECT_EQ(host.renderer().width(), box.contentWidth);
        EXPECT_EQ(host.renderer().height(), box.contentHeight);

        // Clicks the window pixel that shows the given frame pixel, by adding the band offsets,
        // and runs a frame so that the events are handled. Returns the clicks the button received:
        // 1 for a hit, 0 for a miss.
        auto clickAt = [&](int frameX, int frameY) {
            const int before = clicks;
            push(mouse(SDL_MOUSEBUTTONDOWN, frameX + box.offsetX, frameY + box.offsetY));
            push(mouse(SDL_MOUSEBUTTONUP, frameX + box.offsetX, frameY + box.offsetY));
            host.frame();
            return clicks - before;
        };
        // A row and a column near the button's middle, well away from the corners, in frame
        // pixels. At scale 2 the row is (300.6 + 18) * 2 = 637.2, cut to 637.
        const int midRow = static_cast<int>((300.6 + 18) * box.scale);
        const int midColumn = static_cast<int>((500.3 + 60) * box.scale);
        const Edge across = edgeAlong(host.renderer(), true, midRow, kButton, kBackground);
        const Edge down = edgeAlong(host.renderer(), false, midColumn, kButton, kBackground);
        ASSERT_GE(across.beforeOutside, 0);
        ASSERT_GE(down.afterOutside, 0);
        // Sharp at any size: the edge blends over at most one pixel.
        EXPECT_LE(across.firstInside - across.beforeOutside, 2);
        // A difference of 1 is a hard edge, and 2 leaves a single blended pixel between the button
        // and the background.
        EXPECT_LE(down.afterOutside - down.lastInside, 2);
        EXPECT_EQ(clickAt(across.firstInside, midRow), 1);
        EXPECT_EQ(clickAt(across.lastInside, midRow), 1);
        EXPECT_EQ(clickAt(midColumn, down.firstInside), 1);
        EXPECT_EQ(clickAt(midColumn, down.lastInside), 1);
        EXPECT_EQ(clickAt(across.beforeOutside, midRow), 0);
        EXPECT_EQ(clickAt(across.afterOutside, midRow), 0);
        EXPECT_EQ(clickAt(midColumn, down.beforeOutside), 0);
        EXPECT_EQ(clickAt(midColumn, down.afterOutside), 0);
    }
}

// F11 and Alt+Return switch full screen (the game never sees them), the
// picture fits the new size, and the placement keeps the windowed size to
// come back to; a resized window is remembered at its new size.
TEST_F(WindowHost, FullScreenKeysAndResizingKeepThePlacement) {
    ManualClock clock;
    EventLoop loop(clock);
    StageHostOptions options{.width = 568, .height = 320, .headless = false};
    // The window is one and a half times the stage in both directions (852 / 568 and 480 / 320),
    // so there are no bands and the scale is exactly 1.5.
    options.placement = {.width = 852, .height = 480, .x = 40, .y = 30};
    StageHost host(loop, options);
    ASSERT_FALSE(host.headless());
    std::vector<std::uint32_t> keys;
    host.stage().addEventListener(KeyboardEvent::KEY_DOWN,
                                  [&](Event& e) { keys.push_back(dynamic_cast<KeyboardEvent&>(e).keyCode); });
    host.frame();
    EXPECT_DOUBLE_EQ(host.letterbox().scale, 1.5);
    EXPECT_FALSE(host.fullScreen());

    push(keyEvent(SDL_KEYDOWN, SDLK_F11));
    push(keyEvent(SDL_KEYUP, SDLK_F11));
    host.frame();
    EXPECT_TRUE(host.fullScreen());
    EXPECT_TRUE(host.placement().fullScreen);
    // While full screen is on, the placement reports the windowed size and not the screen's.
    EXPECT_EQ(host.placement().width, 852);
    EXPECT_EQ(host.placement().height, 480);
    EXPECT_EQ(host.renderer().width(), host.letterbox().contentWidth);
    // The width decides here: 1024 / 568 is about 1.8, while 768 / 320 would allow 2.4.
    EXPECT_LT(host.letterbox().scale, 2);  // the dummy screen's 1024 x 768

    push(keyEvent(SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT));
    host.frame();
    EXPECT_FALSE(host.fullScreen());
    EXPECT_FALSE(host.placement().fullScreen);
    // Another frame runs before the scale is read, so the letterbox need not have followed the
    // window in the very frame that handled the key.
    host.frame();
    EXPECT_DOUBLE_EQ(host.letterbox().scale, 1.5);
    EXPECT_TRUE(keys.empty());

    push(keyEvent(SDL_KEYDOWN, SDLK_RETURN));  // Return alone is the game's
    host.frame();
    EXPECT_EQ(keys, std::vector<std::uint32_t>{Keyboard::ENTER});

    SDL_Window* window = nullptr;  // the host's one window
    // The host is not asked for its window's id, so the ids are tried from 1 upwards until SDL
    // knows one. This finds the right window only while no other one is open.
    for (Uint32 id = 1; id < 1000 && !window; ++id) window = SDL_GetWindowFromID(id);
    ASSERT_NE(window, nullptr);
    SDL_SetWindowSize(window, 1136, 900);
    host.frame();
    // The width gives 1136 / 568 = 2 and the height would allow 900 / 320 = 2.8. The content is
    // then 640 high, leaving (900 - 640) / 2 = 130 above it.
    EXPECT_DOUBLE_EQ(host.letterbox().scale, 2);
    EXPECT_EQ(host.letterbox().offsetY, 130);
    EXPECT_EQ(host.placement().width, 1136);
    EXPECT_EQ(host.placement().height, 900);
}

TEST(StageHost, ThePlacementComesFromTheSettingsAndRoundTrips) {
    struct Case {
        const char* placement;
        WindowPlacement want;
    };
    // Size, position and full screen are judged apart. A width of 4 drops the good height with it,
    // and an x without a y is ignored. Values of the wrong type, or a placement that is no object
    // at all, give the defaults instead of an error.
    const Case cases[] = {
        {R"({"width": 1600, "height": 900, "x": 10, "y": -20, "fullScreen": true})",
         {.width = 1600, .height = 900, .x = 10, .y = -20, .fullScreen = true}},
        {R"({"width": 1600, "height": 900})", {.width = 1600, .height = 900}},
        {R"({"width": 4, "height": 900, "x": 10})", {.width = 1136, .height = 640}},  // too small; half a place
        {R"({"width": "wide", "fullScreen": "yes"})", {.width = 1136, .height = 640}},
        {R"("big")", {.width = 1136, .height = 640}},
    };
    for (const Case& c : cases) {
        Settings settings(JsonValue::parse(std::string(R"({"window": {"placement": )") + c.placement + "}}"));
        const StageHostOptions o = stageHostOptionsFromSettings(settings, false);
        EXPECT_EQ(o.placement, c.want) << c.placement;
        EXPECT_EQ(o.width, 1136);  // the stage stays the device screen
        // Writes the placement into empty settings and reads it back. Fallback results must
        // survive this too, so saving a placement that was once replaced by the defaults changes
        // nothing further.
        Settings again(JsonValue::object());
        again.set("window.placement", placementJson(o.placement));
        EXPECT_EQ(stageHostOptionsFromSettings(again, false).placement, c.want) << c.placement;
    }
}
