#pragma once
// A button of four states: up, over (pointer above), down (pressed) and the
// hit state, whose area takes the pointer (never drawn). A disabled button
// shows its up state and takes no pointer events.
#include <array>
#include <memory>

#include "platform/display/InteractiveObject.h"

namespace platform {

class SimpleButton : public InteractiveObject {
public:
    SimpleButton(std::shared_ptr<DisplayObject> upState = nullptr, std::shared_ptr<DisplayObject> overState = nullptr,
                 std::shared_ptr<DisplayObject> downState = nullptr,
                 std::shared_ptr<DisplayObject> hitTestState = nullptr);
    ~SimpleButton() override;

    const std::shared_ptr<DisplayObject>& upState() const { return up_; }
    const std::shared_ptr<DisplayObject>& overState() const { return over_; }
    const std::shared_ptr<DisplayObject>& downState() const { return down_; }
    const std::shared_ptr<DisplayObject>& hitTestState() const { return hit_; }
    void setUpState(std::shared_ptr<DisplayObject> s);
    void setOverState(std::shared_ptr<DisplayObject> s);
    void setDownState(std::shared_ptr<DisplayObject> s);
    void setHitTestState(std::shared_ptr<DisplayObject> s);

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool useHandCursor() const { return useHandCursor_; }
    void setUseHandCursor(bool on) { useHandCursor_ = on; }

    enum class State { Up, Over, Down };
    State state() const { return state_; }
    // The state object being shown.
    const std::shared_ptr<DisplayObject>& currentState() const { return shown_[0]; }

    std::span<const std::shared_ptr<DisplayObject>> displayChildren() const override;

protected:
    bool hitTestContent(const Point& local, bool shapeFlag) const override;

private:
    void replace(std::shared_ptr<DisplayObject>& slot, std::shared_ptr<DisplayObject> s);
    void show(State s);
    const std::shared_ptr<DisplayObject>& stateObject(State s) const;

    std::shared_ptr<DisplayObject> up_, over_, down_, hit_;
    std::array<std::shared_ptr<DisplayObject>, 1> shown_;
    State state_ = State::Up;
    bool enabled_ = true;
    bool useHandCursor_ = true;
    bool pressed_ = false;  // the pointer went down on this button and is still down
    bool inside_ = false;   // the pointer is above the button
};

}  // namespace platform
