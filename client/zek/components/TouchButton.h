#pragma once
// TouchButton: turns a piece of loaded art (a display container found by name)
// into a button that shrinks on press and swells back on release, counts a
// release within 20 px of its rectangle, plays the click cue and sends
// "mouseDown", "TouchButton_release", "mouseUp" and "click" (the last two when
// its release animation ends, two frames after the release at 30 fps).
//
// The button is an event source, not a display object: the art (`skin`) stays
// where the screen's layout put it. With caching on, the art's first child is
// captured into a colour and a gray bitmap, and only that picture is animated.
#include <any>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/core/LifeGuard.h"
#include "platform/display/Geometry.h"
#include "platform/display/MouseEvent.h"
#include "platform/events/EventDispatcher.h"

namespace platform {
class Services;
class Bitmap;
class BitmapData;
class DisplayObject;
class DisplayObjectContainer;
class Sprite;
class Stage;
class Tween;
}  // namespace platform

namespace zek {

class TouchButton : public platform::EventDispatcher {
public:
    static constexpr std::string_view RELEASE = "TouchButton_release";
    static constexpr double OUT_BOUND_RADIUS = 20;
    // Shared by every touch button of the run: set by every press, cleared by
    // the button that sends a click (false outside a run).
    static bool tempClick();
    static void setTempClick(bool value);

    // The texture argument is accepted and ignored (callers pass nullptr).
    explicit TouchButton(std::shared_ptr<platform::DisplayObjectContainer> skin, std::nullptr_t texture = nullptr,
                         bool cache = true);
    ~TouchButton() override;
    // A button (without bitmap caching) over a screen's art child whose own
    // pieces, labels included, let the touch through to the button's hit area.
    static std::shared_ptr<TouchButton> overArt(std::shared_ptr<platform::DisplayObjectContainer> skin);

    std::any data;
    std::shared_ptr<platform::DisplayObjectContainer> skin;
    platform::Rectangle _or;
    double _oxs = 1, _oys = 1;
    double _begin = 0.8, _tran = 1.2, _end = 1;
    double _durationBegin = 0.03, _durationTran = 0.03, _durationEnd = 0.02;
    std::shared_ptr<platform::Bitmap> bitmapTexture;
    std::shared_ptr<platform::Bitmap> TextureBmp;
    std::shared_ptr<platform::BitmapData> texture;
    std::shared_ptr<platform::Tween> _tween;

    bool cachable() const { return cachable_; }
    void playBegin(double duration = -1);
    void playEnd(double duration = -1);
    void updateRect();
    bool visible() const;
    void setVisible(bool v);
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    void changeDisplayToDark(bool dark);
    void cancelMouseInGuide(bool cancel);
    // Gray copy: R = G = B = trunc(0.3 R + 0.59 G + 0.11 B), alpha kept.
    static std::shared_ptr<platform::BitmapData> changeGray(const platform::BitmapData* data);
    void destroy();

    // The hit area and the animated picture (for tests and screens).
    const std::shared_ptr<platform::Sprite>& hitArea() const { return hitArea_; }
    const std::shared_ptr<platform::DisplayObject>& playTarget() const { return playTarget_; }

    // The click flag every button of the run shares: a member of the run
    // (client::ClientRun); a loop without one makes it on first use.
    struct RunState;
    static std::shared_ptr<RunState> shareRunState(platform::Services& run);

private:
    void capture();
    void readRect(const platform::DisplayObject& from);
    void makeHitArea();
    void onPress(platform::MouseEvent& e);
    void onRelease(platform::MouseEvent& e);
    void onOut(platform::MouseEvent& e);
    void onOver(platform::MouseEvent& e);
    void stopStageListening();
    void upStep();
    void send(std::string_view type, const platform::MouseEvent& cause);
    void resetTarget();

    bool enabled_ = true;
    bool cachable_ = true;
    bool destroyed_ = false;
    std::shared_ptr<platform::DisplayObject> playTarget_;
    std::shared_ptr<platform::DisplayObject> oldTarget_;
    platform::Stage* pStage_ = nullptr;
    std::weak_ptr<platform::DisplayObject> stageRef_;
    std::shared_ptr<platform::Sprite> hitArea_;
    std::optional<platform::MouseEvent> tempEvent_;
    platform::LifeGuard alive_;
};

}  // namespace zek
