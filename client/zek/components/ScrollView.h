#pragma once
// ScrollView: scrolls a list or a map by dragging. The content follows the
// finger (closing half the distance per move), glides after a flick losing a
// fixed friction per frame, and swings to the nearer end with a slight
// overshoot when the flick would carry it past either end. The mouse wheel
// over it scrolls it by the run's wheel step per notch (WheelSteps.h), within
// its ends.
//
// `position` is the content's offset from the viewport's origin along the axis:
// it runs from `max` (end) up to `min` (start). The bounds and the follow
// target are computed relative to the viewport, so a "maskArea" anywhere in
// the holder scrolls the same way.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/display/Geometry.h"
#include "platform/display/MouseEvent.h"
#include "platform/events/EventDispatcher.h"

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class InteractiveObject;
class Shape;
class Stage;
class Tween;
}  // namespace platform

namespace zek {

struct MotionDirection {
    static constexpr std::string_view CONST_DIRCETION_VERTICAL = "scroll_vertical";
    static constexpr std::string_view CONST_DIRCETION_HORIZONTAL = "scroll_horizontal";
};

class ScrollView : public platform::EventDispatcher {
public:
    static constexpr std::string_view CONST_DIRCETION_VERTICAL = MotionDirection::CONST_DIRCETION_VERTICAL;
    static constexpr std::string_view CONST_DIRCETION_HORIZONTAL = MotionDirection::CONST_DIRCETION_HORIZONTAL;
    static constexpr std::string_view MOVE = "scrollview_move";
    static constexpr std::string_view STOP = "scrollview_stop";
    static constexpr std::string_view TOUCH = "scrollview_touch";
    // A scroll rectangle given as a rectangle (in the parent's coordinates)
    // or as a display object (its bounds in the content's parent).
    using ScrollRectSource =
        std::variant<std::monostate, platform::Rectangle, std::shared_ptr<platform::DisplayObject>>;

    // Throws std::invalid_argument("ScrollView:: need scroll-rectangle.")
    // without a viewport source.
    ScrollView(std::shared_ptr<platform::DisplayObjectContainer> parent,
               std::shared_ptr<platform::InteractiveObject> content, platform::Stage* stage,
               std::string_view direction = CONST_DIRCETION_VERTICAL, double friction = 0.8, bool showScrollBar = false,
               int offset = 0, std::shared_ptr<platform::DisplayObject> mask = nullptr,
               ScrollRectSource scrollRect = {}, bool cache = true);
    ~ScrollView() override;

    double position() const { return position_; }
    void setPosition(double v);
    double min() const { return min_; }
    double max() const { return max_; }
    void setMin(double v) { min_ = v; }
    void setMax(double v) { max_ = v; }
    double offsetPos() const { return offsetPos_; }
    void setOffsetPos(double v);
    const std::string& direction() const { return direction_; }
    void setDirection(std::string_view d) { direction_ = std::string(d); }
    const platform::Rectangle& scrollRect() const { return scrollRect_; }
    void setScrollRect(const platform::Rectangle& r) { scrollRect_ = r; }
    bool isChange() const;
    void setIsChange(bool v);
    bool enable() const { return enable_; }
    void setEnable(bool on);
    void resetPos() { setPosition(min_); }
    void suddenStop();
    void updateViewArea();
    // The content's length along the scroll axis as its owner knows it (a
    // list that places its rows itself): the ends follow it instead of the
    // content's measured bounds, which would visit every row. A negative
    // length measures again.
    void setContentLength(double length);
    void destroy();

    double speed() const { return speed_; }
    bool gliding() const { return gliding_; }
    bool bouncing() const { return bounce_ != nullptr; }

private:
    bool vertical() const { return direction_ == CONST_DIRCETION_VERTICAL; }
    double viewOrigin() const { return vertical() ? scrollRect_.y : scrollRect_.x; }
    void placeContent();
    bool contentResized() const;
    void onPress(platform::MouseEvent& e);
    void onMove(platform::MouseEvent& e);
    void onRelease(platform::MouseEvent& e);
    void onWheel(platform::MouseEvent& e);
    void onFrame(platform::Event& e);
    void stopDragListening();
    void startGlide();
    void stopGlide();
    void discardBounce();
    void bounceTo(double target, double seconds);
    void sendPlain(std::string_view type);
    double nowMs() const;

    std::string direction_;
    std::shared_ptr<platform::InteractiveObject> content_;
    std::shared_ptr<platform::DisplayObjectContainer> parentTarget_;
    std::shared_ptr<platform::InteractiveObject> eventTarget_;
    platform::Stage* stage_ = nullptr;
    std::weak_ptr<platform::DisplayObject> stageRef_;
    platform::Rectangle scrollRect_;
    std::shared_ptr<platform::Shape> clip_;
    double position_ = 0, min_ = 0, max_ = 0, offsetPos_ = 0;
    double friction_ = 0.8, dFriction_ = 0, speed_ = 0;
    platform::Point contentPos_, lastPos_;
    double lastTime_ = 0;
    long mouseDownPos_ = 0, mouseUpPos_ = 0;
    bool enable_ = true;
    bool gliding_ = false;
    bool destroyed_ = false;
    platform::Rectangle contentRect_;
    double knownLength_ = -1;
    double bound_ = 0;
    std::shared_ptr<platform::Tween> bounce_;
    std::shared_ptr<int> tweenKey_ = std::make_shared<int>(0);
};

}  // namespace zek
