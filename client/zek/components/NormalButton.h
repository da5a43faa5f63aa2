#pragma once
// NormalButton: the older button over a two-layer art clip: the clip's own
// timeline shows "normal" or "disable", its child "btn_mc" is the picture that
// shrinks and swells. Every release after a press is a click, wherever the
// pointer is; the click is sent at once. Art that lacks the labels does nothing.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/LifeGuard.h"
#include "platform/display/Geometry.h"
#include "platform/display/MouseEvent.h"
#include "platform/events/EventDispatcher.h"

namespace platform {
class DisplayObject;
class MovieClip;
class Stage;
class Tween;
}  // namespace platform

namespace zek {

struct NormalButtonEvent {
    static constexpr std::string_view PRESSDOWN = "NormalButtonPressEvent";
    static constexpr std::string_view CLICK = "NormalButtonClickEvent";
    static constexpr std::string_view RELEASEUP = "NormalButtonReleaseEvent";
    static constexpr std::string_view ENABLED = "NormalButtonEnabledEvent";
    static constexpr std::string_view DISABLE = "NormalButtonDisabledEvent";
};

class NormalButton : public platform::EventDispatcher {
public:
    static constexpr std::string_view FLAG_NORMAL = "normal";
    static constexpr std::string_view FLAG_DISABLE = "disable";
    static constexpr std::string_view FLAG_OVER = "over";
    static constexpr std::string_view FLAG_SELECT = "select";

    explicit NormalButton(std::shared_ptr<platform::MovieClip> ui);
    ~NormalButton() override;

    bool autoDisable = false;
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    void regEvents();
    void unregEvents();
    void dispose();
    bool buttonMode() const;
    void setButtonMode(bool on);
    bool visible() const;
    void setVisible(bool v);
    double x() const;
    double y() const;
    void setX(double v);
    void setY(double v);
    const std::shared_ptr<platform::MovieClip>& ui() const { return ui_; }
    bool usable() const { return usable_; }

private:
    void onPress(platform::MouseEvent& e);
    void onRelease(platform::MouseEvent& e);
    void onRemoved(platform::Event& e);
    void sendType(std::string_view type);
    void enableStep();
    void disableStep();

    std::shared_ptr<platform::MovieClip> ui_;
    std::shared_ptr<platform::MovieClip> btn_mc;
    std::shared_ptr<platform::DisplayObject> mc_hitArea;
    bool enabled_ = true;
    bool usable_ = false;
    std::map<std::string, int> frameFlag, frameFlagTop;
    platform::Rectangle _or;
    std::shared_ptr<platform::Tween> _tween;
    platform::Stage* stage_ = nullptr;
    platform::LifeGuard alive_;
};

}  // namespace zek
