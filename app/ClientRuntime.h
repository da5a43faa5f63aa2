#pragma once
// The client's platform services for one run, wired from the command line and
// the settings: the loop and its clock, the device, the native extension, the
// sound system, the tweens and the stage host (window or headless).
//
// Clock: a headless run with a run length (--frames / --seconds) runs on a
// manual clock, so it is deterministic and as fast as the machine allows:
// --frames N advances exactly N frames of virtual time. Every other run follows
// the real clock.
//
// Window: an SDL2 window when the run is not headless and a display exists;
// otherwise (or when the window cannot be opened) the stage runs headless.
//
// Settings read here (all optional; defaults in brackets):
//   window.width, window.height  [1136, 640]  the stage and device screen size
//   window.title                 ["Velmora"]  (both read by platform::stageHostOptionsFromSettings)
//   window.placement             [the stage's size, centred, windowed]  the window as the
//                                              player left it; written back into the
//                                              storage's settings file when a window closes
//   device.osName                [""]         "" reports uname's name
//   device.appId, device.appVersion            the application descriptor
//   device.networkInterfaces     [null]       null: the machine's; else a list of
//                                              {"name", "active", "hardwareAddress"}
//   native.available             [true]       false: no extension context at all
//   native.contextType           [""]
//   native.script                [{}]         call name -> status replies (see
//                                              platform/native/NativeExtension.h);
//                                              an empty script answers nothing
#include <filesystem>
#include <memory>

#include "app/ClientOptions.h"
#include "platform/device/Device.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/media/Sound.h"
#include "platform/native/NativeExtension.h"
#include "platform/settings/Settings.h"
#include "platform/tween/Tween.h"
#include "platform/window/StageHost.h"

namespace app {

// The device's configuration from the "device" settings; its screen is the
// window size of platform::stageHostOptionsFromSettings. FormatError naming the
// key for a value of the wrong type or shape.
platform::Device::Config deviceConfigFromSettings(const platform::Settings& settings);

// The native extension's script from "native.script" (FormatError when malformed).
platform::NativeScript nativeScriptFromSettings(const platform::Settings& settings);

// Whether the desktop offers a display for a window (X11 or Wayland).
bool displayAvailable();

// Writes the window's placement into the "window" section of the settings
// file in `storage`, keeping the rest of the file; a file there that does not
// parse is left alone (warning). Returns whether it was written.
bool saveWindowPlacement(const std::filesystem::path& storage, const platform::WindowPlacement& placement);

class ClientRuntime {
public:
    // Builds every service. Throws the platform's errors for bad settings.
    ClientRuntime(const ClientOptions& options, const platform::Settings& settings);
    ~ClientRuntime();
    ClientRuntime(const ClientRuntime&) = delete;
    ClientRuntime& operator=(const ClientRuntime&) = delete;

    platform::EventLoop& loop() { return *loop_; }
    platform::Device& device() { return *device_; }
    // The native extension's context; nullptr when the settings make it absent.
    platform::NativeExtension* nativeExtension() { return native_.get(); }
    platform::SoundSystem& sound() { return *sound_; }
    platform::TweenManager& tweens() { return *tweens_; }
    platform::StageHost& host() { return *host_; }
    platform::Stage& stage() { return host_->stage(); }

    // Whether the run is on the manual clock (headless with a run length).
    bool deterministic() const { return manualClock_ != nullptr; }

    // Runs the loop for the run length of the options (or until the window is
    // closed, the back key exits or stop() is called), then writes the
    // screenshot when one was asked for (IoError when it cannot be written).
    // Returns the exit code that the device was asked for (0 by default).
    int run();

private:
    ClientOptions options_;
    std::filesystem::path storage_;
    std::unique_ptr<platform::Clock> clock_;
    platform::ManualClock* manualClock_ = nullptr;
    std::unique_ptr<platform::EventLoop> loop_;
    std::unique_ptr<platform::EventLoop::Scope> scope_;
    std::unique_ptr<platform::TweenManager> tweens_;
    std::unique_ptr<platform::SoundSystem> sound_;
    std::unique_ptr<platform::Device> device_;
    std::unique_ptr<platform::NativeExtension> native_;
    std::unique_ptr<platform::StageHost> host_;
};

}  // namespace app
