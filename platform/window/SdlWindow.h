#pragma once
// Internal: the SDL2 window of the stage host.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>

#include "platform/display/DirtyRegion.h"
#include "platform/window/Letterbox.h"
#include "platform/window/WindowPlacement.h"

namespace platform {

struct Image;

class SdlWindow {
public:
    // A resizable window of the placement's size (no smaller than a quarter
    // of the stage), at its position or centred, full screen when it says so.
    SdlWindow(const std::string& title, const WindowPlacement& placement, int minWidth, int minHeight);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Copies the changed parts of the ARGB32 frame (`width` x `height` pixels,
    // the letterbox's content) to the window and shows it inside the bands.
    // The window itself appears with its first frame.
    bool shown() const { return shown_; }
    void present(const std::uint32_t* pixels, int stridePixels, int width, int height, const DirtyRegion& region,
                 const Letterbox& box);
    // The drawable size in pixels (larger than the window's on a dense screen).
    void outputSize(int& width, int& height) const;
    // Window units (mouse positions) to drawable pixels.
    double pixelsPerUnit() const;
    void setTextInput(bool on);
    void setKeepAwake(bool on);
    void setFullScreen(bool on);
    bool fullScreen() const;
    // The placement now: the last windowed size and position, and full screen.
    WindowPlacement placement() const { return placement_; }
    // Keeps the windowed size and position up to date (after a move or resize).
    void notePlacement();
    SDL_Window* window() const { return window_; }
    // The picture the desktop shows for the window (its title bar, the task bar).
    void setIcon(const Image& icon);

private:
    // Moves and sizes a full-screen window over its screen where no window
    // manager does (platform/window/X11Screen.h).
    void coverTheScreen();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
    WindowPlacement placement_;
    bool textInput_ = false;
    bool keepAwake_ = false;
    bool shown_ = false;
};

// The classic key code of an SDL key (0 when it has none).
std::uint32_t classicKeyCode(SDL_Keycode key);

}  // namespace platform
