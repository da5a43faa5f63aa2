#include "platform/window/StageHost.h"

#include <cairo.h>

#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/loop/EventLoop.h"
#include "platform/settings/Settings.h"
#include "platform/window/SdlWindow.h"

namespace platform {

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
    std::int64_t megabytes = settings.getInt("render.keptPictureMegabytes", 48);
    if (megabytes >= 0 && megabytes <= 4096) o.keptPictures.capBytes = static_cast<std::size_t>(megabytes) << 20;
    std::int64_t still = settings.getInt("render.keptPictureStillFrames", o.keptPictures.stillFrames);
    if (still >= 1 && still <= 600) o.keptPictures.stillFrames = static_cast<int>(still);
    return o;
}

StageHost::StageHost(EventLoop& loop, StageHostOptions options, Device* device)
    : loop_(loop), options_(std::move(options)), device_(device) {
    stage_ = Stage::create(options_.width, options_.height);
    renderer_ = std::make_unique<StageRenderer>(*stage_);
    renderer_->setKeptPictureOptions(options_.keptPictures);
    if (!options_.headless) window_ = std::make_unique<SdlWindow>(options_.title, options_.width, options_.height);
    stage_->setFrameRateListener([this](double fps) { loop_.setFrameRate(fps); });
    stage_->setFrameRate(options_.frameRate);
    loop_.setFrameRate(stage_->frameRate());
    stage_->setTextInputListener([this](bool on) {
        if (window_) window_->setTextInput(on);
    });
    stage_->setClock([this] { return loop_.getTimer(); });
    onClose_ = [this] { loop_.stop(); };
    frameListener_ = loop_.addFrameListener([this] { frame(); });
}

StageHost::~StageHost() {
    loop_.removeFrameListener(frameListener_);
    stage_->setFrameRateListener({});
    stage_->setTextInputListener({});
    window_.reset();
}

void StageHost::frame() {
    if (window_) pumpInput();
    stage_->tick();
    if (window_) {
        window_->setKeepAwake(device_ && device_->keepAwake());
        if (renderer_->render()) {
            cairo_surface_t* s = renderer_->surface();
            window_->present(reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s)),
                             cairo_image_surface_get_stride(s) / 4, renderer_->lastRegion());
        }
    } else if (options_.renderHeadless) {
        renderer_->render();
    }
}

void StageHost::writeSnapshot(const std::string& path) {
    renderer_->render();
    renderer_->writePng(path);
}

namespace {

KeyModifiers modifiers(std::uint16_t mod) {
    return {(mod & KMOD_CTRL) != 0, (mod & KMOD_ALT) != 0, (mod & KMOD_SHIFT) != 0};
}

KeyModifiers currentModifiers() { return modifiers(static_cast<std::uint16_t>(SDL_GetModState())); }

}  // namespace

void StageHost::pumpInput() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            closeRequested_ = true;
            if (onClose_) onClose_();
            break;
        case SDL_MOUSEMOTION: stage_->pointerMove(e.motion.x, e.motion.y, currentModifiers()); break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) stage_->pointerDown(e.button.x, e.button.y, currentModifiers());
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) stage_->pointerUp(e.button.x, e.button.y, currentModifiers());
            break;
        case SDL_MOUSEWHEEL: {
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            stage_->pointerWheel(x, y, e.wheel.y, currentModifiers());
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            SDL_Keycode sym = e.key.keysym.sym;
            KeyModifiers mods = modifiers(e.key.keysym.mod);
            // Escape and AC Back are the device's back key.
            bool back = sym == SDLK_AC_BACK || sym == SDLK_ESCAPE;
            std::uint32_t code = back ? Keyboard::BACK : classicKeyCode(sym);
            std::uint32_t ch = 0;
            if (sym >= 32 && sym < 127) {
                ch = static_cast<std::uint32_t>(sym);
                if (mods.shift && ch >= 'a' && ch <= 'z') ch -= 32;
            } else if (sym == SDLK_RETURN || sym == SDLK_BACKSPACE || sym == SDLK_TAB) {
                ch = static_cast<std::uint32_t>(sym);
            }
            if (e.type == SDL_KEYDOWN) {
                stage_->keyDown(code, ch, mods);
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
            case SDL_WINDOWEVENT_EXPOSED: renderer_->invalidateAll(); break;
            default: break;
            }
            break;
        default: break;
        }
    }
}

}  // namespace platform
