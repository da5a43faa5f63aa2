#pragma once
// Shows a stage: in an SDL2 window, or headless (no window, same stage).
//
// The host adds itself to the loop's frames: each frame it takes the window's
// input (mouse as touch, keyboard, text, focus, close), ticks the stage,
// redraws what changed and shows it. The stage has the device screen's size
// (1136 x 640 by default) whatever the window's: the window may be resized or
// go full screen (F11, Alt+Return), and the stage is then drawn at the largest
// size that fits, at the window's own resolution, centred between black bands
// (Letterbox), with the pointer mapped back through the same transform. The
// client scales its own root inside the stage. The stage's frame rate drives
// the loop's.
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

#include "platform/codec/Json.h"
#include "platform/display/Stage.h"
#include "platform/render/StageRenderer.h"
#include "platform/window/Letterbox.h"
#include "platform/window/WindowPlacement.h"

namespace platform {

class Device;
class EventLoop;
class SdlWindow;
class Settings;

struct StageHostOptions {
    int width = 1136;  // stage size in pixels (the device screen)
    int height = 640;
    // The window's size, position and full screen (a size of 0: the stage's).
    WindowPlacement placement = {};
    bool headless = false;
    std::string title = "Velmora";
    // The window's icon, a PNG file (none when empty); a file that cannot be
    // read leaves the window without one and says so in the log.
    std::string iconFile = {};
    double frameRate = 30;
    // The renderer's pictures of still panels: their memory cap and after how
    // many unchanged frames they are made.
    KeptPictureOptions keptPictures = {};
    // The memory cap of the vector shapes' coverage masks (CoverageMasks).
    std::size_t shapeMaskBytes = std::size_t{32} << 20;
    // Headless: skip rendering frames (only ticks) unless a snapshot is asked.
    bool renderHeadless = true;
};

// The stage size (the device screen) and title from the settings' "window"
// section: width, height (1136 x 640 by default), title; the window's
// placement as the player left it: "window.placement" {width, height, x, y,
// fullScreen} (a bad or missing value keeps the default); the kept pictures'
// cap, still frames and regrowing and the shapes' masks' cap from the "render"
// section (keptPictureMegabytes, keptPictureStillFrames,
// keptPictureRegrowAfter, shapeMaskMegabytes).
StageHostOptions stageHostOptionsFromSettings(const Settings& settings, bool headless);
// The placement as the settings' "window.placement" object.
JsonValue placementJson(const WindowPlacement& placement);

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

    // Where the stage is drawn in the window (scale 1 at the origin headless).
    const Letterbox& letterbox() const { return letterbox_; }
    // The window's placement now (the options' headless).
    WindowPlacement placement() const;
    void setFullScreen(bool on);
    bool fullScreen() const;
    // Whether the window is on the desktop (it appears with its first frame).
    bool windowShown() const;

private:
    void pumpInput();
    // Fits the stage into the window's drawable size again.
    void relayout();
    Point toStage(int windowX, int windowY) const;

    EventLoop& loop_;
    StageHostOptions options_;
    Device* device_;
    std::shared_ptr<Stage> stage_;
    std::unique_ptr<StageRenderer> renderer_;
    std::unique_ptr<SdlWindow> window_;
    Letterbox letterbox_;
    std::uint64_t frameListener_ = 0;
    std::function<void()> onClose_;
    bool closeRequested_ = false;
};

}  // namespace platform
