/*
 * Turns the settings into host options, then drives one stage from the loop's frames. The
 * constructor builds the stage and its renderer, opens a window unless headless, and registers
 * frame() with the loop. A windowed frame has a fixed order: events go to the stage and the
 * device, the stage ticks, the letterbox is fitted, and a changed picture is presented. letterbox_
 * ties drawing and input together: relayout() passes its scale to the renderer, present() places
 * the picture by it, and toStage() maps the pointer back through it. A null window_ is what makes
 * the host headless.
 */
#include "platform/window/StageHost.h"

#include <cairo.h>

#include <algorithm>
#include <optional>

#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/display/CoverageMasks.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/image/Image.h"
#include "platform/loop/EventLoop.h"
#include "platform/settings/Settings.h"
#include "platform/window/SdlWindow.h"

namespace platform {

// Each value is range-checked on its own, so one bad setting leaves the others in force.
StageHostOptions stageHostOptionsFromSettings(const Settings& settings, bool headless) {
    StageHostOptions o;
    auto side = [&](std::string_view key, int fallback) {
        std::int64_t v = settings.getInt(key, fallback);
        return v >= 16 && v <= 8192 ? static_cast<int>(v) : fallback;  // a bad value keeps the default
    };
    o.width = side("window.width", o.width);
    o.height = side("window.height", o.height);
    o.title = settings.getString("window.title", o.title);
    o.headless = headless;
    // The range is checked on the 64-bit value before the shift turns megabytes into bytes: 48
    // becomes 48 << 20 = 50331648. Zero is accepted here and gives a cap of 0 bytes, while the
    // frame counts below start at 1.
    std::int64_t megabytes = settings.getInt("render.keptPictureMegabytes", 48);
    if (megabytes >= 0 && megabytes <= 4096) o.keptPictures.capBytes = static_cast<std::size_t>(megabytes) << 20;
    std::int64_t still = settings.getInt("render.keptPictureStillFrames", o.keptPictures.stillFrames);
    if (still >= 1 && still <= 600) o.keptPictures.stillFrames = static_cast<int>(still);
    std::int64_t regrow = settings.getInt("render.keptPictureRegrowAfter", o.keptPictures.regrowAfter);
    if (regrow >= 1 && regrow <= 1000) o.keptPictures.regrowAfter = static_cast<int>(regrow);
    std::int64_t masks = settings.getInt("render.shapeMaskMegabytes", 32);
    if (masks >= 0 && masks <= 4096) o.shapeMaskBytes = static_cast<std::size_t>(masks) << 20;
    // The window starts at the stage's size, which stays when the saved placement is missing or
    // its size is refused. This must come after width and height are read.
    o.placement.width = o.width;
    o.placement.height = o.height;
    if (const JsonValue* p = settings.find("window.placement"); p && p->is_object()) {
        // Gives nothing for a missing, non-integer or far-off value, so the caller can tell "not
        // given" from 0, a valid position.
        auto number = [&](const char* name) -> std::optional<int> {
            const auto it = p->find(name);
            if (it == p->end() || !it->is_number_integer()) return std::nullopt;
            const auto v = it->get<std::int64_t>();
            if (v < -100000 || v > 100000) return std::nullopt;
            return static_cast<int>(v);
        };
        // The size is taken as a pair: with width 1200 and height 5, neither is used and the
        // stage's size stays.
        const auto w = number("width"), h = number("height");
        if (w && h && *w >= 16 && *h >= 16 && *w <= 16384 && *h <= 16384) {
            o.placement.width = *w;
            o.placement.height = *h;
        }
        o.placement.x = number("x");
        o.placement.y = number("y");
        // A position needs both coordinates. A lone x is dropped, which leaves the window centred.
        if (!o.placement.x || !o.placement.y) o.placement.x = o.placement.y = std::nullopt;
        const auto full = p->find("fullScreen");
        o.placement.fullScreen = full != p->end() && full->is_boolean() && full->get<bool>();
    }
    return o;
}

JsonValue placementJson(const WindowPlacement& placement) {
    JsonValue v = JsonValue::object();
    v["width"] = placement.width;
    v["height"] = placement.height;
    // x and y are written together or left out, matching how stageHostOptionsFromSettings reads
    // them back: absent means centred.
    if (placement.x && placement.y) {
        v["x"] = *placement.x;
        v["y"] = *placement.y;
    }
    v["fullScreen"] = placement.fullScreen;
    return v;
}

StageHost::StageHost(EventLoop& loop, StageHostOptions options, Device* device)
    : loop_(loop), options_(std::move(options)), device_(device) {
    stage_ = Stage::create(options_.width, options_.height);
    renderer_ = std::make_unique<StageRenderer>(*stage_);
    renderer_->setKeptPictureOptions(options_.keptPictures);
    renderer_->coverageMasks().setCapBytes(options_.shapeMaskBytes);
    // Starts as the identity fit, the stage in an area of its own size. Headless keeps it, since
    // relayout() does nothing without a window.
    letterbox_ = Letterbox::fit(options_.width, options_.height, options_.width, options_.height);
    if (!options_.headless) {
        WindowPlacement placement = options_.placement;
        if (placement.width <= 0 || placement.height <= 0) {
            placement.width = options_.width;
            placement.height = options_.height;
        }
        window_ = std::make_unique<SdlWindow>(options_.title, placement, std::max(16, options_.width / 4),
                                              std::max(16, options_.height / 4));
        // The icon is optional: a failed load is logged and the window opens all the same.
        if (!options_.iconFile.empty()) {
            try {
                window_->setIcon(loadImageFile(options_.iconFile));
            } catch (const std::exception& e) {
                logWarning(std::string("window: no icon: ") + e.what());
            }
        }
        relayout();
    }
    // The listener is set before the rate, so later changes of the stage's rate reach the loop.
    // The loop is also given the stage's rate directly below, which makes the two agree from the
    // start whether or not the listener fired.
    stage_->setFrameRateListener([this](double fps) { loop_.setFrameRate(fps); });
    stage_->setFrameRate(options_.frameRate);
    loop_.setFrameRate(stage_->frameRate());
    stage_->setTextInputListener([this](bool on) {
        if (window_) window_->setTextInput(on);
    });
    stage_->setClock([this] { return loop_.getTimer(); });
    onClose_ = [this] { loop_.stop(); };
    // Registered last, when the stage, renderer and window that frame() uses exist.
    frameListener_ = loop_.addFrameListener([this] { frame(); });
}

StageHost::~StageHost() {
    // The loop's callback captures this host, so it is removed before anything frame() uses is
    // torn down.
    loop_.removeFrameListener(frameListener_);
    stage_->setFrameRateListener({});
    stage_->setTextInputListener({});
    window_.reset();
}

// Runs every windowed frame, so an unchanged fit must return early: otherwise invalidateAll()
// would force a full redraw each time. Stage 1136 x 640 in a drawable area of 2272 x 1400 gives
// scale 2, content 1280 high and bands of 60 above and below.
void StageHost::relayout() {
    if (!window_) return;
    int w = 0, h = 0;
    window_->outputSize(w, h);
    const Letterbox next = Letterbox::fit(stage_->stageWidth(), stage_->stageHeight(), w, h);
    if (next.scale == letterbox_.scale && next.offsetX == letterbox_.offsetX && next.offsetY == letterbox_.offsetY &&
        next.contentWidth == letterbox_.contentWidth && next.contentHeight == letterbox_.contentHeight)
        return;
    letterbox_ = next;
    renderer_->setScale(letterbox_.scale);
    renderer_->invalidateAll();
}

// SDL reports the mouse in window units, but the letterbox is fitted in drawable pixels, so the
// position is scaled first. At 2 pixels per unit, a mouse x of 100 is pixel 200.
Point StageHost::toStage(int windowX, int windowY) const {
    const double k = window_ ? window_->pixelsPerUnit() : 1.0;
    return letterbox_.toStage(windowX * k, windowY * k);
}

WindowPlacement StageHost::placement() const {
    if (!window_) return options_.placement;
    return window_->placement();
}

void StageHost::setFullScreen(bool on) {
    if (!window_) return;
    // The fit is renewed at once, so pointer events still queued behind the key press are mapped
    // with the new letterbox.
    window_->setFullScreen(on);
    relayout();
}

bool StageHost::fullScreen() const { return window_ && window_->fullScreen(); }

// Asks both the window's own flag and SDL's, so a window hidden after its first frame does not
// count as shown.
bool StageHost::windowShown() const {
    return window_ && window_->shown() && (SDL_GetWindowFlags(window_->window()) & SDL_WINDOW_SHOWN) != 0;
}

void StageHost::frame() {
    // Input comes before the tick so that the stage reacts to it in this same frame.
    if (window_) pumpInput();
    stage_->tick();
    if (window_) {
        window_->setKeepAwake(device_ && device_->keepAwake());
        // Must precede render(): it may change the scale and with it the picture's size, which
        // present() is given together with letterbox_.
        relayout();
        if (renderer_->render()) {
            cairo_surface_t* s = renderer_->surface();
            // Cairo gives the stride in bytes and present() takes it in pixels of 4 bytes, so a
            // row of 4544 bytes is 1136 pixels.
            window_->present(reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s)),
                             cairo_image_surface_get_stride(s) / 4, renderer_->width(), renderer_->height(),
                             renderer_->lastRegion(), letterbox_);
        }
    } else if (options_.renderHeadless) {
        renderer_->render();
    }
}

void StageHost::writeSnapshot(const std::string& path) {
    // Draws first, because with renderHeadless off the frames only tick and nothing has been drawn
    // yet.
    renderer_->render();
    renderer_->writePng(path);
}

namespace {

// The KMOD masks cover the left and right key, so either one sets the flag.
KeyModifiers modifiers(std::uint16_t mod) {
    return {(mod & KMOD_CTRL) != 0, (mod & KMOD_ALT) != 0, (mod & KMOD_SHIFT) != 0};
}

// For mouse events, which carry no modifier state of their own. Key events do, and use it instead.
KeyModifiers currentModifiers() { return modifiers(static_cast<std::uint16_t>(SDL_GetModState())); }

}  // namespace

// Empties SDL's queue once per frame. Called only when there is a window, which the size and move
// cases rely on.
void StageHost::pumpInput() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            // The flag is set before the handler runs, so closeRequested() already answers true
            // inside it. The remaining events are still handled.
            closeRequested_ = true;
            if (onClose_) onClose_();
            break;
        case SDL_MOUSEMOTION: {
            const Point p = toStage(e.motion.x, e.motion.y);
            stage_->pointerMove(p.x, p.y, currentModifiers());
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.button != SDL_BUTTON_LEFT) break;
            const Point p = toStage(e.button.x, e.button.y);
            if (e.type == SDL_MOUSEBUTTONDOWN)
                stage_->pointerDown(p.x, p.y, currentModifiers());
            else
                stage_->pointerUp(p.x, p.y, currentModifiers());
            break;
        }
        case SDL_MOUSEWHEEL: {
            // The position comes from the mouse state, since the event's x and y are scroll
            // amounts.
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            const Point p = toStage(x, y);
            stage_->pointerWheel(p.x, p.y, e.wheel.y, currentModifiers());
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            SDL_Keycode sym = e.key.keysym.sym;
            KeyModifiers mods = modifiers(e.key.keysym.mod);
            // F11 and Alt+Return switch full screen; the game does not see them.
            if (sym == SDLK_F11 || (sym == SDLK_RETURN && mods.alt && !mods.ctrl)) {
                // Auto-repeat is ignored, or holding the key would flip the mode again and again.
                // Both press and release end here.
                if (e.type == SDL_KEYDOWN && !e.key.repeat) setFullScreen(!fullScreen());
                break;
            }
            // Escape and AC Back are the device's back key.
            bool back = sym == SDLK_AC_BACK || sym == SDLK_ESCAPE;
            std::uint32_t code = back ? Keyboard::BACK : classicKeyCode(sym);
            std::uint32_t ch = 0;
            // Printable keys have their ASCII code as key code. Shift changes letters only: 'a'
            // (97) becomes 'A' (65). Keys without a character, Escape among them, pass 0.
            if (sym >= 32 && sym < 127) {
                ch = static_cast<std::uint32_t>(sym);
                if (mods.shift && ch >= 'a' && ch <= 'z') ch -= 32;
            } else if (sym == SDLK_RETURN || sym == SDLK_BACKSPACE || sym == SDLK_TAB) {
                ch = static_cast<std::uint32_t>(sym);
            }
            if (e.type == SDL_KEYDOWN) {
                stage_->keyDown(code, ch, mods);
                // The stage hears the key before the device does. A held key repeats for the stage
                // but presses the device's back key once.
                if (back && device_ && !e.key.repeat) device_->pressBackKey();
            } else {
                stage_->keyUp(code, ch, mods);
            }
            break;
        }
        case SDL_TEXTINPUT: stage_->textInput(e.text.text); break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                stage_->activate();
                if (device_) device_->setActive(true);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                stage_->deactivate();
                if (device_) device_->setActive(false);
                break;
            case SDL_WINDOWEVENT_LEAVE: stage_->pointerLeave(); break;
            // The window's contents may be lost, so the next render() must redraw the whole
            // picture and not just what changed.
            case SDL_WINDOWEVENT_EXPOSED: renderer_->invalidateAll(); break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_MOVED:
                window_->notePlacement();
                relayout();
                break;
            default: break;
            }
            break;
        default: break;
        }
    }
}

}  // namespace platform
