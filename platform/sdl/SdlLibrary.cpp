/*
 * Defines the SDL and SDL_mixer functions itself and forwards them to libraries opened at run
 * time. A wrapper's first call goes through lookUp() to symbol(), which opens the library if no
 * one has tried yet and finds the function; the wrapper then keeps the pointer in a static. One
 * mutex guards the state of both libraries, and the outcome of the single opening attempt, good or
 * bad, stays for the life of the process. When the pointer is null, a wrapper returns its failure
 * value or does nothing.
 */
#include "platform/sdl/SdlLibrary.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

#include <mutex>

#include "platform/core/Log.h"

namespace platform::sdl {
namespace {

// State of one library. Before the first attempt all three members are at their defaults;
// afterwards tried is true and either handle is set or problem holds the reason. The tried flag
// tells a failed opening from one not attempted, as handle is null in both cases.
struct Opened {
    void* handle = nullptr;
    bool tried = false;
    std::string problem;
};

// Guards gLibraries. It is not recursive, so code holding it must not call opened(), symbol() or
// problem().
std::mutex gMutex;
// Slot 0 is SDL2, slot 1 is SDL2_mixer. The handles are not closed here, which keeps the function
// pointers cached by the wrappers valid.
Opened gLibraries[2];

// Takes no lock itself: the caller must hold gMutex for as long as it uses the reference.
Opened& entry(Library library) { return gLibraries[library == Library::Sdl ? 0 : 1]; }

}  // namespace

// Names the versioned runtime libraries, which are present without the development packages. The
// dynamic linker searches its usual places, as the names hold no slash.
const char* fileName(Library library) {
    return library == Library::Sdl ? "libSDL2-2.0.so.0" : "libSDL2_mixer-2.0.so.0";
}

// Only looks at the handle and never triggers an opening, so it is false both before the first
// attempt and after a failed one.
bool opened(Library library) {
    const std::lock_guard lock(gMutex);
    return entry(library).handle != nullptr;
}

// The lock is held through the opening, so two threads making their first calls together open the
// library once: the second waits and then finds tried set. Each library is opened separately;
// asking for a mixer function leaves the SDL entry untouched.
void* symbol(Library library, const char* name) {
    const std::lock_guard lock(gMutex);
    Opened& e = entry(library);
    if (!e.tried) {
        // Set before the outcome is known, so a failure is final. If SDL2_mixer is missing, the
        // first function asked for logs the warning, and later ones get nullptr without another
        // dlopen or another warning.
        e.tried = true;
        // RTLD_NOW resolves the library's own references here, so an incomplete installation fails
        // at this point and not in the middle of a later call. RTLD_LOCAL keeps its symbols from
        // serving libraries loaded afterwards.
        e.handle = ::dlopen(fileName(library), RTLD_NOW | RTLD_LOCAL);
        if (!e.handle) {
            // Read straight after the failure, because another dl call may replace the message. It
            // can be null, and building a string from null is undefined, hence the substitute
            // text.
            const char* why = ::dlerror();
            e.problem = std::string("cannot open ") + fileName(library) + ": " + (why ? why : "unknown error");
            logWarning("sdl: " + e.problem + (library == Library::Sdl ? "; no window" : "; no sound"));
        }
    }
    // The search starts from the handle and not from the whole program. That matters because the
    // program defines functions of the same names below: a global search could return the wrapper
    // itself, which would then call itself without end.
    return e.handle ? ::dlsym(e.handle, name) : nullptr;
}

// Returns a copy made under the lock, so the caller's text doesn't depend on the shared entry.
std::string problem(Library library) {
    const std::lock_guard lock(gMutex);
    return entry(library).problem;
}

}  // namespace platform::sdl

// The SDL functions the platform calls. Each looks its namesake up once; the
// header's declaration checks that the definition has the library's type.
namespace {

// F can't be deduced from the arguments, so each caller names it, as decltype of the function it
// wraps. Nothing checks the name against F at run time: the two must denote the same function.
template <typename F>
F lookUp(platform::sdl::Library library, const char* name) {
    // dlsym gives an object pointer; POSIX guarantees that it can be converted to a function
    // pointer.
    return reinterpret_cast<F>(platform::sdl::symbol(library, name));
}

}  // namespace

// Defines a wrapper that returns a value. The params and args are passed with their parentheses,
// so "fn args" becomes a call such as fn(channel, volume). The static is initialised once, even
// with several threads, and a null result is kept too: with the mixer missing, Mix_OpenAudio
// returns -1 on each call and takes the lock only on the first. The fail value must be one that
// SDL's callers already read as a failure or as nothing to report.
#define VELMORA_SDL_CALL(lib, ret, fail, name, params, args)                                  \
    ret name params {                                                                         \
        static const auto fn = lookUp<decltype(&::name)>(platform::sdl::Library::lib, #name); \
        return fn ? fn args : fail;                                                           \
    }
// The same for functions without a result; a missing function makes the call do nothing. Output
// parameters are then left unwritten, so after SDL_GetWindowSize, for example, the caller's
// variables keep what they held.
#define VELMORA_SDL_VOID(lib, name, params, args)                                             \
    void name params {                                                                        \
        static const auto fn = lookUp<decltype(&::name)>(platform::sdl::Library::lib, #name); \
        if (fn) fn args;                                                                      \
    }

// Nothing is initialised in a library not opened yet: asking does not open it.
Uint32 SDL_WasInit(Uint32 flags) {
    // Must stay ahead of the static below, whose initialisation goes through symbol() and would
    // open the library. Returning here also leaves the static uninitialised, so a call made after
    // SDL2 has been opened still finds the real function.
    if (!platform::sdl::opened(platform::sdl::Library::Sdl)) return 0;
    static const auto fn = lookUp<decltype(&::SDL_WasInit)>(platform::sdl::Library::Sdl, "SDL_WasInit");
    return fn ? fn(flags) : 0;
}

// SDL's last error, or why SDL2 could not be opened.
const char* SDL_GetError(void) {
    // Unlike SDL_WasInit, this opens SDL2 when nothing has tried yet, so that there is an error to
    // report.
    static const auto fn = lookUp<decltype(&::SDL_GetError)>(platform::sdl::Library::Sdl, "SDL_GetError");
    if (fn) return fn();
    // One string per thread, so the returned pointer stays valid until the same thread calls
    // again, and threads don't overwrite each other's text.
    static thread_local std::string missing;
    missing = platform::sdl::problem(platform::sdl::Library::Sdl);
    return missing.c_str();
}

// The rest, with what each returns when its library is missing. A function
// the platform starts calling joins this list (the link names one missing).
VELMORA_SDL_CALL(Mixer, int, 0, Mix_AllocateChannels, (int numchans), (numchans))
VELMORA_SDL_VOID(Mixer, Mix_ChannelFinished, (void(SDLCALL * channel_finished)(int channel)), (channel_finished))
VELMORA_SDL_VOID(Mixer, Mix_CloseAudio, (void), ())
VELMORA_SDL_VOID(Mixer, Mix_FreeChunk, (Mix_Chunk * chunk), (chunk))
VELMORA_SDL_VOID(Mixer, Mix_FreeMusic, (Mix_Music * music), (music))
VELMORA_SDL_CALL(Mixer, int, 0, Mix_HaltChannel, (int channel), (channel))
VELMORA_SDL_CALL(Mixer, int, 0, Mix_HaltMusic, (void), ())
VELMORA_SDL_CALL(Mixer, int, 0, Mix_Init, (int flags), (flags))
VELMORA_SDL_CALL(Mixer, Mix_Music*, nullptr, Mix_LoadMUS, (const char* file), (file))
VELMORA_SDL_CALL(Mixer, Mix_Chunk*, nullptr, Mix_LoadWAV_RW, (SDL_RWops * src, int freesrc), (src, freesrc))
VELMORA_SDL_CALL(Mixer, int, -1, Mix_OpenAudio, (int frequency, Uint16 format, int channels, int chunksize),
                 (frequency, format, channels, chunksize))
VELMORA_SDL_CALL(Mixer, int, -1, Mix_PlayChannel, (int channel, Mix_Chunk* chunk, int loops), (channel, chunk, loops))
VELMORA_SDL_CALL(Mixer, int, -1, Mix_PlayMusic, (Mix_Music * music, int loops), (music, loops))
VELMORA_SDL_CALL(Mixer, int, 0, Mix_PlayingMusic, (void), ())
VELMORA_SDL_CALL(Mixer, int, 0, Mix_QuerySpec, (int* frequency, Uint16* format, int* channels),
                 (frequency, format, channels))
VELMORA_SDL_CALL(Mixer, Mix_Chunk*, nullptr, Mix_QuickLoad_RAW, (Uint8 * mem, Uint32 len), (mem, len))
VELMORA_SDL_VOID(Mixer, Mix_Quit, (void), ())
VELMORA_SDL_CALL(Mixer, int, 0, Mix_Volume, (int channel, int volume), (channel, volume))
VELMORA_SDL_CALL(Mixer, int, 0, Mix_VolumeMusic, (int volume), (volume))
VELMORA_SDL_CALL(Sdl, SDL_Renderer*, nullptr, SDL_CreateRenderer, (SDL_Window * window, int index, Uint32 flags),
                 (window, index, flags))
VELMORA_SDL_CALL(Sdl, SDL_Texture*, nullptr, SDL_CreateTexture,
                 (SDL_Renderer * renderer, Uint32 format, int access, int w, int h), (renderer, format, access, w, h))
VELMORA_SDL_CALL(Sdl, SDL_Surface*, nullptr, SDL_CreateRGBSurfaceWithFormatFrom,
                 (void* pixels, int width, int height, int depth, int pitch, Uint32 format),
                 (pixels, width, height, depth, pitch, format))
VELMORA_SDL_CALL(Sdl, SDL_Window*, nullptr, SDL_CreateWindow,
                 (const char* title, int x, int y, int w, int h, Uint32 flags), (title, x, y, w, h, flags))
VELMORA_SDL_VOID(Sdl, SDL_DestroyRenderer, (SDL_Renderer * renderer), (renderer))
VELMORA_SDL_VOID(Sdl, SDL_DestroyTexture, (SDL_Texture * texture), (texture))
VELMORA_SDL_VOID(Sdl, SDL_DestroyWindow, (SDL_Window * window), (window))
VELMORA_SDL_VOID(Sdl, SDL_DisableScreenSaver, (void), ())
VELMORA_SDL_VOID(Sdl, SDL_EnableScreenSaver, (void), ())
VELMORA_SDL_VOID(Sdl, SDL_FreeSurface, (SDL_Surface * surface), (surface))
VELMORA_SDL_CALL(Sdl, char*, nullptr, SDL_GetClipboardText, (void), ())
VELMORA_SDL_CALL(Sdl, SDL_Keymod, KMOD_NONE, SDL_GetModState, (void), ())
VELMORA_SDL_CALL(Sdl, Uint32, 0, SDL_GetMouseState, (int* x, int* y), (x, y))
VELMORA_SDL_CALL(Sdl, int, -1, SDL_GetRendererOutputSize, (SDL_Renderer * renderer, int* w, int* h), (renderer, w, h))
VELMORA_SDL_CALL(Sdl, int, -1, SDL_GetWindowBordersSize,
                 (SDL_Window * window, int* top, int* left, int* bottom, int* right),
                 (window, top, left, bottom, right))
VELMORA_SDL_CALL(Sdl, int, -1, SDL_GetDisplayBounds, (int displayIndex, SDL_Rect* rect), (displayIndex, rect))
VELMORA_SDL_CALL(Sdl, int, -1, SDL_GetWindowDisplayIndex, (SDL_Window * window), (window))
VELMORA_SDL_CALL(Sdl, SDL_bool, SDL_FALSE, SDL_GetWindowWMInfo, (SDL_Window * window, SDL_SysWMinfo* info),
                 (window, info))
VELMORA_SDL_CALL(Sdl, Uint32, 0, SDL_GetWindowFlags, (SDL_Window * window), (window))
VELMORA_SDL_VOID(Sdl, SDL_GetWindowPosition, (SDL_Window * window, int* x, int* y), (window, x, y))
VELMORA_SDL_VOID(Sdl, SDL_GetWindowSize, (SDL_Window * window, int* w, int* h), (window, w, h))
VELMORA_SDL_VOID(Sdl, SDL_GetWindowSizeInPixels, (SDL_Window * window, int* w, int* h), (window, w, h))
VELMORA_SDL_CALL(Sdl, int, -1, SDL_InitSubSystem, (Uint32 flags), (flags))
VELMORA_SDL_VOID(Sdl, SDL_LockAudio, (void), ())
VELMORA_SDL_CALL(Sdl, int, 0, SDL_PollEvent, (SDL_Event * event), (event))
VELMORA_SDL_VOID(Sdl, SDL_QuitSubSystem, (Uint32 flags), (flags))
VELMORA_SDL_CALL(Sdl, SDL_RWops*, nullptr, SDL_RWFromConstMem, (const void* mem, int size), (mem, size))
VELMORA_SDL_CALL(Sdl, int, -1, SDL_RenderClear, (SDL_Renderer * renderer), (renderer))
VELMORA_SDL_CALL(Sdl, int, -1, SDL_RenderCopy,
                 (SDL_Renderer * renderer, SDL_Texture* texture, const SDL_Rect* srcrect, const SDL_Rect* dstrect),
                 (renderer, texture, srcrect, dstrect))
VELMORA_SDL_VOID(Sdl, SDL_RenderPresent, (SDL_Renderer * renderer), (renderer))
VELMORA_SDL_CALL(Sdl, int, -1, SDL_SetClipboardText, (const char* text), (text))
VELMORA_SDL_CALL(Sdl, SDL_bool, SDL_FALSE, SDL_SetHint, (const char* name, const char* value), (name, value))
VELMORA_SDL_CALL(Sdl, int, -1, SDL_SetRenderDrawColor, (SDL_Renderer * renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a),
                 (renderer, r, g, b, a))
VELMORA_SDL_CALL(Sdl, int, -1, SDL_SetWindowFullscreen, (SDL_Window * window, Uint32 flags), (window, flags))
VELMORA_SDL_VOID(Sdl, SDL_SetWindowIcon, (SDL_Window * window, SDL_Surface* icon), (window, icon))
VELMORA_SDL_VOID(Sdl, SDL_SetWindowMinimumSize, (SDL_Window * window, int min_w, int min_h), (window, min_w, min_h))
VELMORA_SDL_VOID(Sdl, SDL_SetWindowPosition, (SDL_Window * window, int x, int y), (window, x, y))
VELMORA_SDL_VOID(Sdl, SDL_SetWindowSize, (SDL_Window * window, int w, int h), (window, w, h))
VELMORA_SDL_VOID(Sdl, SDL_ShowWindow, (SDL_Window * window), (window))
VELMORA_SDL_VOID(Sdl, SDL_StartTextInput, (void), ())
VELMORA_SDL_VOID(Sdl, SDL_StopTextInput, (void), ())
VELMORA_SDL_VOID(Sdl, SDL_UnlockAudio, (void), ())
VELMORA_SDL_CALL(Sdl, int, -1, SDL_UpdateTexture,
                 (SDL_Texture * texture, const SDL_Rect* rect, const void* pixels, int pitch),
                 (texture, rect, pixels, pitch))
VELMORA_SDL_VOID(Sdl, SDL_free, (void* mem), (mem))

#undef VELMORA_SDL_CALL
#undef VELMORA_SDL_VOID
