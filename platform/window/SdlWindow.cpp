/*
 * Owns an SDL window, its renderer and one streaming texture. present() uploads the changed parts
 * of a frame into the texture, draws it over black bands and shows the window after its first
 * frame. placement_ holds the windowed size and place: notePlacement() refreshes it, and
 * setFullScreen() has it taken before going full screen and uses it on return. The renderer and
 * texture depend on the window and SDL's video, so they are made after these and destroyed before
 * them.
 */
#include "platform/window/SdlWindow.h"

#include <algorithm>
#include <string>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/image/Image.h"
#include "platform/window/X11Screen.h"

namespace platform {

SdlWindow::SdlWindow(const std::string& title, const WindowPlacement& placement, int minWidth, int minHeight)
    : placement_(placement) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw IoError(std::string("cannot start SDL video: ") + SDL_GetError());
    // Touch arrives as the mouse; the mouse does not pose as touch.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    const int x = placement.x.value_or(static_cast<int>(SDL_WINDOWPOS_CENTERED));
    const int y = placement.y.value_or(static_cast<int>(SDL_WINDOWPOS_CENTERED));
    // Hidden until its first frame is drawn, so the desktop never shows an
    // empty (white) window.
    Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (placement.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(title.c_str(), x, y, std::max(placement.width, minWidth),
                               std::max(placement.height, minHeight), flags);
    // A constructor that throws gets no destructor call, so each failure here undoes the earlier
    // steps itself. The error text is copied first, because the clean-up calls may replace it.
    if (!window_) {
        std::string err = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw IoError("cannot open the window: " + err);
    }
    SDL_SetWindowMinimumSize(window_, minWidth, minHeight);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        std::string err = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw IoError("cannot draw into the window: " + err);
    }
    // SDL 2 may start with text input on and the screen saver off; both are put in a known state,
    // because setTextInput() and setKeepAwake() skip calls that match their flags.
    SDL_StopTextInput();
    SDL_EnableScreenSaver();
    // For a full-screen start the caller's placement stays as the windowed size to return to.
    if (!placement.fullScreen) notePlacement();
}

void SdlWindow::setIcon(const Image& icon) {
    if (icon.empty()) return;
    // RGBA bytes in memory order, whatever the machine's byte order.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.rgba.data()), icon.width,
                                                              icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw IoError(std::string("cannot make the window's icon: ") + SDL_GetError());
    // The surface only borrows the image's pixels; SDL makes its own copy for the window, so the
    // surface can be freed at once.
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

SdlWindow::~SdlWindow() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::outputSize(int& width, int& height) const {
    width = 0;
    height = 0;
    SDL_GetWindowSizeInPixels(window_, &width, &height);
    if (width <= 0 || height <= 0) SDL_GetRendererOutputSize(renderer_, &width, &height);
}

// A window 1440 units wide with 2880 pixels gives 2; with no known size the answer is 1, so
// callers can divide by it.
double SdlWindow::pixelsPerUnit() const {
    int w = 0, h = 0, units = 0, unitsH = 0;
    outputSize(w, h);
    SDL_GetWindowSize(window_, &units, &unitsH);
    return units > 0 && w > 0 ? static_cast<double>(w) / units : 1.0;
}

void SdlWindow::present(const std::uint32_t* pixels, int stridePixels, int width, int height, const DirtyRegion& region,
                        const Letterbox& box) {
    bool whole = false;
    if (!texture_ || textureWidth_ != width || textureHeight_ != height) {
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
        if (!texture_) {
            logWarning(std::string("window: cannot make the frame's texture: ") + SDL_GetError());
            // The recorded size is cleared and the texture is null, so the next call tries again.
            textureWidth_ = textureHeight_ = 0;
            return;
        }
        textureWidth_ = width;
        textureHeight_ = height;
        // A new texture has undefined content, so uploading the dirty region alone is not enough
        // for it.
        whole = true;
    }
    if (whole) {
        SDL_UpdateTexture(texture_, nullptr, pixels, stridePixels * 4);
    } else {
        for (std::size_t i = 0; i < region.size(); ++i) {
            Rectangle r = region[i].intersection({0, 0, static_cast<double>(width), static_cast<double>(height)});
            SDL_Rect rect{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width),
                          static_cast<int>(r.height)};
            if (rect.w <= 0 || rect.h <= 0) continue;
            // The source starts at the rectangle's first pixel but keeps the full frame's stride:
            // at (10, 2) with a stride of 800 it is pixel 1610.
            const std::uint32_t* start = pixels + static_cast<std::ptrdiff_t>(rect.y) * stridePixels + rect.x;
            SDL_UpdateTexture(texture_, &rect, start, stridePixels * 4);
        }
    }
    // The bands are black; the frame is shown pixel for pixel.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    // The back buffer's content is undefined after a present, so bands and frame are drawn in full
    // even when little or nothing was uploaded.
    SDL_RenderClear(renderer_);
    // The frame's own size is used and not the box's, so the caller has to draw frames at the
    // box's content size.
    const SDL_Rect target{box.offsetX, box.offsetY, width, height};
    SDL_RenderCopy(renderer_, texture_, nullptr, &target);
    SDL_RenderPresent(renderer_);
    if (!shown_) {
        shown_ = true;
        SDL_ShowWindow(window_);
        if (fullScreen()) coverTheScreen();
    }
}

void SdlWindow::coverTheScreen() {
    // A window manager makes a full-screen window cover its screen; without
    // one the X window would keep its size while SDL draws at the screen's.
    if (!x11::withoutWindowManager(window_)) return;
    SDL_Rect screen{};
    // A failed display lookup gives a negative index, which becomes the first display.
    if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &screen) != 0) return;
    x11::place(window_, screen);
}

void SdlWindow::setFullScreen(bool on) {
    if (on == fullScreen()) return;
    // Taken before the switch, since notePlacement() records no size once the window is full
    // screen.
    if (on) notePlacement();
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        logWarning(std::string("window: cannot ") + (on ? "go full screen: " : "leave full screen: ") + SDL_GetError());
        return;
    }
    placement_.fullScreen = on;
    // Before the first frame the window is still hidden; present() then does this when it shows
    // it.
    if (on && shown_) coverTheScreen();
    // Back in a window at the size and place it had before.
    if (!on && placement_.width > 0 && placement_.height > 0) {
        SDL_SetWindowSize(window_, placement_.width, placement_.height);
        if (placement_.x && placement_.y) SDL_SetWindowPosition(window_, *placement_.x, *placement_.y);
    }
}

// The desktop full-screen flag contains this bit, so one test covers both kinds of full screen.
bool SdlWindow::fullScreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

void SdlWindow::notePlacement() {
    placement_.fullScreen = fullScreen();
    if (placement_.fullScreen) return;
    // A maximised window keeps the size it had before.
    if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) != 0) return;
    int w = 0, h = 0, x = 0, y = 0;
    SDL_GetWindowSize(window_, &w, &h);
    SDL_GetWindowPosition(window_, &x, &y);
    // The position is the inside's; a new window is placed by its frame, so
    // the frame is taken off (or the window creeps by it at each start).
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0) {
        // With the inside at (108, 130) and borders of 8 at the left and 30 at the top, the place
        // kept is (100, 100).
        x -= left;
        y -= top;
    }
    if (w > 0 && h > 0) {
        placement_.width = w;
        placement_.height = h;
    }
    placement_.x = x;
    placement_.y = y;
}

void SdlWindow::setTextInput(bool on) {
    if (on == textInput_) return;
    textInput_ = on;
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void SdlWindow::setKeepAwake(bool on) {
    if (on == keepAwake_) return;
    keepAwake_ = on;
    if (on)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

// Letters give their upper-case code whether or not Shift is held, so SDLK_c is 'A' + 2 = 67. F
// keys are an offset from Keyboard::F1, which needs those constants to be consecutive. Left and
// right modifiers share one code, and a key with no match gives 0.
std::uint32_t classicKeyCode(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<std::uint32_t>('A' + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<std::uint32_t>('0' + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return Keyboard::F1 + static_cast<std::uint32_t>(key - SDLK_F1);
    switch (key) {
    case SDLK_BACKSPACE: return Keyboard::BACKSPACE;
    case SDLK_TAB: return Keyboard::TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Keyboard::ENTER;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return Keyboard::SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return Keyboard::CONTROL;
    case SDLK_LALT:
    case SDLK_RALT: return Keyboard::ALTERNATE;
    case SDLK_ESCAPE: return Keyboard::ESCAPE;
    case SDLK_SPACE: return Keyboard::SPACE;
    case SDLK_PAGEUP: return Keyboard::PAGE_UP;
    case SDLK_PAGEDOWN: return Keyboard::PAGE_DOWN;
    case SDLK_END: return Keyboard::END;
    case SDLK_HOME: return Keyboard::HOME;
    case SDLK_LEFT: return Keyboard::LEFT;
    case SDLK_UP: return Keyboard::UP;
    case SDLK_RIGHT: return Keyboard::RIGHT;
    case SDLK_DOWN: return Keyboard::DOWN;
    case SDLK_INSERT: return Keyboard::INSERT;
    case SDLK_DELETE: return Keyboard::DELETE;
    case SDLK_AC_BACK: return Keyboard::BACK;
    case SDLK_MENU: return Keyboard::MENU;
    default: return 0;
    }
}

}  // namespace platform
