#pragma once
// Internal: the SDL2 window of the stage host.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>

#include "platform/display/DirtyRegion.h"

namespace platform {

class SdlWindow {
public:
    SdlWindow(const std::string& title, int width, int height);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Copies the changed parts of the ARGB32 frame to the window and shows it.
    void present(const std::uint32_t* pixels, int stridePixels, const DirtyRegion& region);
    void setTextInput(bool on);
    void setKeepAwake(bool on);
    SDL_Window* window() const { return window_; }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int width_;
    int height_;
    bool textInput_ = false;
    bool keepAwake_ = false;
};

// The classic key code of an SDL key (0 when it has none).
std::uint32_t classicKeyCode(SDL_Keycode key);

}  // namespace platform
