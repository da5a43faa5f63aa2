#pragma once
// SDL2 and SDL2_mixer are opened when the platform first calls them, not when
// the program starts. The window, the clipboard and the audio backend call
// SDL as usual; the functions they call are defined in SdlLibrary.cpp, and
// each finds its namesake in the library on its first call. A headless run
// (the tests, the tours, the benchmarks) thus never loads the two libraries,
// nor the fifty others they need (X11, Wayland, the audio servers and
// codecs), whose loading and linking cost about a sixth of the client's
// start; a windowed run opens SDL2 with its window, SDL2_mixer with its
// audio device.
//
// A library that cannot be opened is named in one warning; every call into
// it then fails as SDL reports a failure (an init returns -1, a creation
// nullptr, SDL_GetError says which library is missing), so the window and
// the sound fall back as they do when SDL itself refuses.
#include <string>

namespace platform::sdl {

enum class Library { Sdl, Mixer };

// The library's file name ("libSDL2-2.0.so.0", "libSDL2_mixer-2.0.so.0").
const char* fileName(Library library);
// Whether the library has been opened by a call so far (it is opened once).
bool opened(Library library);
// The function `name` of the library, opening it on the first call; nullptr
// when the library cannot be opened or lacks the function.
void* symbol(Library library, const char* name);
// Why the library could not be opened ("" when it was, or was not tried).
std::string problem(Library library);

}  // namespace platform::sdl
