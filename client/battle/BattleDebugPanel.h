#pragma once
// The battle flow's debug panel, made with the battle art package in debug
// mode: a dark panel with its title line and an auto-scroll toggle, shown and
// hidden on the tips layer with Ctrl and the down arrow from any screen, and
// dragged by the pointer. A click on the toggle switches auto-scroll and
// copies the panel's text to the clipboard.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/events/EventDispatcher.h"

namespace platform {
class DisplayObjectContainer;
class Services;
class Sprite;
class Stage;
class TextField;
}  // namespace platform

namespace battle {

// The system clipboard of the run (setting and reading its text).
struct DebugClipboard {
    static constexpr std::string_view SERVICE_NAME = "clipboard";
    std::function<void(const std::string& text)> setText;
    std::function<std::string()> text;
};

class BattleDebugPanel {
public:
    static constexpr std::uint32_t DEFAULT_COLOR = 0xEEEEEE;
    static constexpr double FONT_SIZE = 12;
    static constexpr double WIDTH = 800, HEIGHT = 400;

    // `stage` gets the keys and the pointer's position, `tipsLayer` shows the
    // panel; either may be null (nothing to listen to, nowhere to show). The
    // panel's text is copied to the clipboard of `run`, which must outlive it.
    BattleDebugPanel(platform::Stage* stage, std::shared_ptr<platform::DisplayObjectContainer> tipsLayer,
                     platform::Services& run, bool selfIsRed = true);
    ~BattleDebugPanel();
    BattleDebugPanel(const BattleDebugPanel&) = delete;
    BattleDebugPanel& operator=(const BattleDebugPanel&) = delete;

    void appendText(const std::string& text, std::uint32_t color = 0, bool addTime = true);
    void destroy();

    bool hidden() const { return hide_; }
    bool autoScroll() const { return autoScroll_; }
    bool dragging() const { return dragging_; }
    const std::shared_ptr<platform::Sprite>& panel() const { return bgSp_; }
    const std::shared_ptr<platform::TextField>& text() const { return debugInfoTf_; }
    const std::shared_ptr<platform::TextField>& toggle() const { return autoScrollTf_; }

private:
    void toggleShown();
    void toggleScroll();
    void onFrame();
    double nowMs() const;

    platform::Stage* stage_;
    std::weak_ptr<void> stageRef_;
    std::shared_ptr<platform::DisplayObjectContainer> tips_;
    platform::Services& run_;
    std::shared_ptr<platform::Sprite> bgSp_;
    std::shared_ptr<platform::TextField> debugInfoTf_;
    std::shared_ptr<platform::TextField> autoScrollTf_;
    bool autoScroll_ = true;
    int stopScrollV_ = 0;
    bool hide_ = true;
    bool dragging_ = false;
    double dragOffsetX_ = 0, dragOffsetY_ = 0;
    double time_ = 0;
    platform::ListenerId keyId_ = 0, downId_ = 0, upId_ = 0, frameId_ = 0, clickId_ = 0;
};

}  // namespace battle
