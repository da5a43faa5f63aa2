#pragma once
// Shows a stage: in an SDL2 window, or headless (no window, same stage).
//
// The host adds itself to the loop's frames: each frame it takes the window's
// input (mouse as touch, keyboard, text, focus, close), ticks the stage,
// redraws what changed and shows it. The stage is the window's pixel size (the
// device screen, 1136 x 640 by default) and is not scaled: the client scales
// its own root. The stage's frame rate drives the loop's.
//
// Usage (the executable):
//   platform::StageHost host(loop, platform::stageHostOptionsFromSettings(settings, headless), &device);
//   host.stage().addChild(root);
//   loop.run();                      // or run for N frames
//   host.writeSnapshot("shot.png");  // headless or not
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/display/Stage.h"
#include "platform/render/StageRenderer.h"

namespace platform {

class Device;
class EventLoop;
class SdlWindow;
class Settings;

struct StageHostOptions {
    int width = 1136;  // window and stage size in pixels
    int height = 640;
    bool headless = false;
    std::string title = "Velmora";
    double frameRate = 30;
    // The renderer's pictures of still panels: their memory cap and after how
    // many unchanged frames they are made.
    KeptPictureOptions keptPictures;
    // Headless: skip rendering frames (only ticks) unless a snapshot is asked.
    bool renderHeadless = true;
};

// The window size (the device screen) and title from the settings' "window"
// section: width, height (1136 x 640 by default), title; the kept pictures'
// cap and still frames from the "render" section (keptPictureMegabytes,
// keptPictureStillFrames).
StageHostOptions stageHostOptionsFromSettings(const Settings& settings, bool headless);

class StageHost {
public:
    // Opens the window unless headless (IoError when SDL cannot). The device, when
    // given, hears activate/deactivate and the back key (Escape, AC Back) and
    // keep-awake is honoured.
    StageHost(EventLoop& loop, StageHostOptions options, Device* device = nullptr);
    ~StageHost();
    StageHost(const StageHost&) = delete;
    StageHost& operator=(const StageHost&) = delete;

    Stage& stage() { return *stage_; }
    const std::shared_ptr<Stage>& stagePtr() const { return stage_; }
    StageRenderer& renderer() { return *renderer_; }
    bool headless() const { return !window_; }

    // One frame: input, tick, redraw, present. The loop calls it each frame.
    void frame();
    // Renders what is pending and writes the frame as PNG (IoError on failure).
    void writeSnapshot(const std::string& path);
    // The window's close button; by default the loop stops.
    void setCloseHandler(std::function<void()> fn) { onClose_ = std::move(fn); }
    bool closeRequested() const { return closeRequested_; }

private:
    void pumpInput();

    EventLoop& loop_;
    StageHostOptions options_;
    Device* device_;
    std::shared_ptr<Stage> stage_;
    std::unique_ptr<StageRenderer> renderer_;
    std::unique_ptr<SdlWindow> window_;
    std::uint64_t frameListener_ = 0;
    std::function<void()> onClose_;
    bool closeRequested_ = false;
};

}  // namespace platform
