// Full screen under X11 with no window manager (a bare X server, as on a kiosk
// or under Xvfb): the X window itself covers the screen, not only the
// picture SDL draws, and leaving full screen gives the window its size back.
// The test runs its own Xvfb; without one it is skipped.
#include <gtest/gtest.h>

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/window/StageHost.h"

// Xlib last: its macros (None, Bool, Status) would rename the platform's names.
#include <SDL_syswm.h>
#include <X11/Xlib.h>

extern char** environ;

namespace {

using namespace platform;

// An Xvfb of its own on a free display, with no window manager.
class BareXServer {
public:
    BareXServer(int width, int height) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
        const std::string fd = std::to_string(fds[1]);
        std::vector<std::string> args = {"Xvfb", "-displayfd", fd, "-screen", "0", screen, "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        // Xvfb writes its display number once it listens.
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char c = 0;
        while (pid_ && ::poll(&p, 1, 10000) > 0 && ::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        ::close(fds[0]);
        if (!number.empty()) display_ = ":" + number;
    }
    ~BareXServer() {
        if (!pid_) return;
        ::kill(pid_, SIGTERM);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    BareXServer(const BareXServer&) = delete;
    BareXServer& operator=(const BareXServer&) = delete;

    const std::string& display() const { return display_; }

private:
    pid_t pid_ = 0;
    std::string display_;
};

void pressF11() {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_F11;
    SDL_PushEvent(&e);
}

struct Geometry {
    int x = 0, y = 0;
    unsigned width = 0, height = 0;
};

// Where the X server has the host's one window, asked over a connection of our own.
Geometry geometryOfTheWindow(const std::string& display) {
    SDL_Window* window = nullptr;
    for (Uint32 id = 1; id < 1000 && !window; ++id) window = SDL_GetWindowFromID(id);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
    Display* own = XOpenDisplay(display.c_str());
    if (!own) return {};
    Geometry g;
    Window root = 0;
    unsigned border = 0, depth = 0;
    XGetGeometry(own, info.info.x11.window, &root, &g.x, &g.y, &g.width, &g.height, &border, &depth);
    XCloseDisplay(own);
    return g;
}

TEST(FullScreenWithoutAWindowManager, TheWindowCoversTheScreenAndComesBackToItsSize) {
    BareXServer x(1280, 720);
    if (x.display().empty()) GTEST_SKIP() << "no Xvfb to play on";
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("DISPLAY", x.display().c_str(), 1);
    {
#if defined(__SANITIZE_ADDRESS__)
        // SDL's X11 driver and Xlib keep a few allocations for the process
        // (input methods, atoms); they are theirs, not the window's.
        __lsan::ScopedDisabler theXLibrariesOwnAllocations;
#endif
        ManualClock clock;
        EventLoop loop(clock);
        StageHostOptions options{.width = 568, .height = 320, .headless = false};
        options.placement = {.width = 852, .height = 480, .x = 40, .y = 30};
        StageHost host(loop, options);
        ASSERT_FALSE(host.headless());
        host.frame();
        Geometry g = geometryOfTheWindow(x.display());
        EXPECT_EQ(g.width, 852u);
        EXPECT_EQ(g.height, 480u);

        pressF11();
        host.frame();
        ASSERT_TRUE(host.fullScreen());
        g = geometryOfTheWindow(x.display());
        EXPECT_EQ(g.x, 0);
        EXPECT_EQ(g.y, 0);
        EXPECT_EQ(g.width, 1280u) << "the X window takes the screen's size, as the picture does";
        EXPECT_EQ(g.height, 720u);
        host.frame();
        EXPECT_EQ(host.letterbox().contentHeight, 720) << "the stage fills the screen's height";

        pressF11();
        host.frame();
        host.frame();
        ASSERT_FALSE(host.fullScreen());
        g = geometryOfTheWindow(x.display());
        EXPECT_EQ(g.width, 852u) << "back at its windowed size";
        EXPECT_EQ(g.height, 480u);
        EXPECT_EQ(g.x, 40);
        EXPECT_EQ(g.y, 30);
    }
    unsetenv("DISPLAY");
    setenv("SDL_VIDEODRIVER", "dummy", 1);
}

}  // namespace
