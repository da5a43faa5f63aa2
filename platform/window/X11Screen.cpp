/*
 * Finds out whether an SDL window lives on an X server without a window manager, and moves and
 * sizes its X window directly. Both entry points first take the X11 handles from SDL, then the
 * Xlib functions from the library already in the process. If either step fails they do nothing, or
 * answer false.
 */
#include "platform/window/X11Screen.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <dlfcn.h>

#include <optional>
#include <type_traits>

namespace platform::x11 {

namespace {

// The few Xlib calls needed, found in the Xlib that SDL loaded.
struct Xlib {
    decltype(&::XInternAtom) internAtom = nullptr;
    decltype(&::XGetWindowProperty) getWindowProperty = nullptr;
    decltype(&::XFree) free = nullptr;
    decltype(&::XDefaultRootWindow) defaultRootWindow = nullptr;
    decltype(&::XMoveResizeWindow) moveResizeWindow = nullptr;
    decltype(&::XSync) sync = nullptr;

    bool complete() const {
        return internAtom && getWindowProperty && free && defaultRootWindow && moveResizeWindow && sync;
    }

    // Looked up once and kept, failure included, so a call before SDL has loaded Xlib would leave
    // it unavailable for good. Callers therefore check x11Of() first.
    static const Xlib* loaded() {
        static const Xlib lib = [] {
            Xlib l;
            // RTLD_NOLOAD yields a handle only if the library is already in the process. The
            // handle is never closed, which keeps the function pointers valid.
            void* handle = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
            if (!handle) return l;
            auto find = [handle](auto& fn, const char* name) {
                fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(::dlsym(handle, name));
            };
            find(l.internAtom, "XInternAtom");
            find(l.getWindowProperty, "XGetWindowProperty");
            find(l.free, "XFree");
            find(l.defaultRootWindow, "XDefaultRootWindow");
            find(l.moveResizeWindow, "XMoveResizeWindow");
            find(l.sync, "XSync");
            return l;
        }();
        return lib.complete() ? &lib : nullptr;
    }
};

// The predefined atom of the type "WINDOW" (XA_WINDOW, written without its cast).
constexpr Atom kWindowType = 33;

struct X11Window {
    Display* display = nullptr;
    Window window = 0;
};

std::optional<X11Window> x11Of(SDL_Window* window) {
    if (!window) return std::nullopt;
    SDL_SysWMinfo info;
    // SDL reads the version from the struct to know its layout, so it must be filled in before the
    // call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    return X11Window{info.info.x11.display, info.info.x11.window};
}

}  // namespace

bool withoutWindowManager(SDL_Window* window) {
    const auto x = x11Of(window);
    const Xlib* lib = x ? Xlib::loaded() : nullptr;
    if (!lib) return false;
    // An EWMH window manager names its check window on the root window.
    const Atom check = lib->internAtom(x->display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // Reads one item. Xlib also returns Success when the property is missing or of another type,
    // so type and count decide.
    const bool announced = lib->getWindowProperty(x->display, lib->defaultRootWindow(x->display), check, 0, 1, False,
                                                  kWindowType, &type, &format, &count, &after, &data) == Success &&
                           type == kWindowType && count == 1;
    if (data) lib->free(data);
    return !announced;
}

void place(SDL_Window* window, const SDL_Rect& area) {
    const auto x = x11Of(window);
    const Xlib* lib = x ? Xlib::loaded() : nullptr;
    // Negative sizes would turn huge in the unsigned casts, and X refuses a size of zero.
    if (!lib || area.w <= 0 || area.h <= 0) return;
    lib->moveResizeWindow(x->display, x->window, area.x, area.y, static_cast<unsigned>(area.w),
                          static_cast<unsigned>(area.h));
    // False keeps the events already queued, so SDL still receives them.
    lib->sync(x->display, False);
}

}  // namespace platform::x11
