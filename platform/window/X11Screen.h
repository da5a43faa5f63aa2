#pragma once
// Internal: what a window manager does for a full-screen window, done by hand
// where none runs. Under X11 without a window manager, SDL's full screen
// draws at the screen's size while the X window keeps its own, so the
// picture is cropped; SdlWindow then moves and sizes the window itself.
//
// Xlib is reached as SDL's X11 video driver loaded it (never loaded here), so
// a run on another video driver, or headless, neither loads nor calls it.
#include <SDL.h>

namespace platform::x11 {

// Whether `window` is shown through X11 with no window manager running (no
// EWMH manager announces itself on the root window).
bool withoutWindowManager(SDL_Window* window);

// Moves and sizes the X window of `window` to `area` and waits until the
// server has done it. Nothing when the window is not an X11 one.
void place(SDL_Window* window, const SDL_Rect& area);

}  // namespace platform::x11
