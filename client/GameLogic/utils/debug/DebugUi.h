#pragma once
// Developer overlays on the debug layer:
//  * DebugUi: a dark stage-wide log panel with time-stamped lines and an
//    auto-scroll toggle; SocketDebugger logs every frame sent to and read from
//    the game server (shown/hidden by holding a finger down over 10 s);
//    NormalDebugger logs free-form lines (two taps 2 to 5 s apart toggle it);
//  * SystemStatsViewer: the memory and frame-rate meter of debug mode.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/MouseEvent.h"
#include "platform/events/EventDispatcher.h"

namespace platform {
class Bitmap;
class BitmapData;
class DisplayObject;
class DisplayObjectContainer;
class Sprite;
class Stage;
class TextField;
}  // namespace platform

namespace GameLogic {

class DebugUi {
public:
    static constexpr std::string_view DEBUG_UI_NOTE = "DebugUi_uiNote";
    static constexpr std::string_view DEBUG_NET_NOTE = "DebugUi_netNote";
    static constexpr std::string_view DEBUG_BATTLE_NOTE = "DebugUi_battleNote";
    static constexpr std::uint32_t DEFAULT_COLOR = 0xEEEEEE;
    static constexpr double DEBUG_FONT_SIZE = 20;

    explicit DebugUi(std::string_view typeNote);
    virtual ~DebugUi();
    virtual void destroy();
    void appendText(const std::string& text, std::uint32_t color = 0, bool addTime = true);
    void updateView();
    virtual void show() {}
    const std::shared_ptr<platform::Sprite>& bgSp() const { return bgSp_; }
    const std::shared_ptr<platform::TextField>& debugInfoTf() const { return debugInfoTf_; }
    bool hide() const { return hide_; }
    void setHide(bool h) { hide_ = h; }
    bool autoScroll() const { return autoScroll_; }
    int stopScrollV() const { return stopScrollV_; }
    const std::shared_ptr<platform::TextField>& scrollToggle() const { return toggle_; }
    void toggleScroll();

protected:
    double nowMs() const;
    std::shared_ptr<platform::Sprite> bgSp_;
    std::shared_ptr<platform::TextField> debugInfoTf_;
    std::shared_ptr<platform::TextField> toggle_;
    bool autoScroll_ = true;
    int stopScrollV_ = 0;
    bool hide_ = true;
    double created_ = 0;
    platform::ListenerId toggleId_ = 0;
};

// Panels that live on a debug layer and listen to the stage.
class StageDebugger : public DebugUi {
public:
    StageDebugger(std::string_view typeNote, std::shared_ptr<platform::DisplayObjectContainer> debugLayer,
                  platform::Stage* stage);
    void show() override;

protected:
    std::shared_ptr<platform::DisplayObjectContainer> layer_;
    platform::Stage* stage_;
    std::weak_ptr<platform::DisplayObject> stageRef_;
};

class SocketDebugger : public StageDebugger {
public:
    static constexpr double DEBUG_TOUCH_TIME = 10000;
    SocketDebugger(std::string_view typeNote, std::shared_ptr<platform::DisplayObjectContainer> debugLayer,
                   platform::Stage* stage, platform::EventDispatcher* socket);
    ~SocketDebugger() override;
    void destroy() override;

private:
    platform::EventDispatcher* socket_;
    double lastPress_ = 0;
    platform::ListenerId sendId_ = 0, dataId_ = 0, downId_ = 0, upId_ = 0;
};

class NormalDebugger : public StageDebugger {
public:
    NormalDebugger(std::string_view typeNote, std::shared_ptr<platform::DisplayObjectContainer> debugLayer,
                   platform::Stage* stage);
    ~NormalDebugger() override;
    void destroy() override;

private:
    double lastRelease_ = -1e18;
    platform::ListenerId upId_ = 0;
};

class SystemStatsViewer {
public:
    static constexpr int WIDTH = 73;
    static constexpr int HEIGHT = 60;
    static constexpr int HEIGHT_BMD = 35;
    explicit SystemStatsViewer(platform::DisplayObjectContainer& parent);
    ~SystemStatsViewer();
    const std::shared_ptr<platform::Sprite>& view() const { return view_; }
    const std::shared_ptr<platform::TextField>& text() const { return text_; }
    const std::shared_ptr<platform::BitmapData>& graph() const { return graph_; }
    // One sample with a given memory figure in bytes (the per-frame handler
    // passes the process's private memory).
    void sample(std::uint64_t bytes, double nowMs);

private:
    void onFrame();
    std::shared_ptr<platform::Sprite> view_;
    std::shared_ptr<platform::TextField> text_;
    std::shared_ptr<platform::BitmapData> graph_;
    std::shared_ptr<platform::Bitmap> graphBmp_;
    long peak_ = 0;
    long mem_ = -1;
    int frames_ = 0;
    double lastSample_ = 0;
    std::string mems_, maxs_, fps_;
    bool textDirty_ = true;
    platform::ListenerId frameId_ = 0;
};

}  // namespace GameLogic
