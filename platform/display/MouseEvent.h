#pragma once
// Pointer events. Touches arrive as the mouse (one pointer, button down while
// touching). localX/localY are in the coordinates of the event's target.
#include <string_view>

#include "platform/events/Event.h"

namespace platform {

class InteractiveObject;

class MouseEvent : public Event {
public:
    static constexpr std::string_view CLICK = "click";
    static constexpr std::string_view DOUBLE_CLICK = "doubleClick";
    static constexpr std::string_view MOUSE_DOWN = "mouseDown";
    static constexpr std::string_view MOUSE_UP = "mouseUp";
    static constexpr std::string_view MOUSE_MOVE = "mouseMove";
    static constexpr std::string_view MOUSE_OVER = "mouseOver";
    static constexpr std::string_view MOUSE_OUT = "mouseOut";
    static constexpr std::string_view MOUSE_WHEEL = "mouseWheel";
    static constexpr std::string_view ROLL_OVER = "rollOver";
    static constexpr std::string_view ROLL_OUT = "rollOut";
    static constexpr std::string_view RELEASE_OUTSIDE = "releaseOutside";

    // Bubbles by default, like the classic pointer events (rollOver/rollOut do not).
    explicit MouseEvent(std::string type, bool bubbles = true, bool cancelable = false, double lx = 0, double ly = 0,
                        InteractiveObject* related = nullptr, bool ctrl = false, bool alt = false, bool shift = false,
                        bool down = false, int wheelDelta = 0)
        : Event(std::move(type), bubbles, cancelable),
          localX(lx),
          localY(ly),
          relatedObject(related),
          ctrlKey(ctrl),
          altKey(alt),
          shiftKey(shift),
          buttonDown(down),
          delta(wheelDelta) {}

    double localX = 0;
    double localY = 0;
    double stageX = 0;
    double stageY = 0;
    // The object the pointer came from (over) or went to (out); may be null.
    InteractiveObject* relatedObject = nullptr;
    bool ctrlKey = false;
    bool altKey = false;
    bool shiftKey = false;
    bool buttonDown = false;
    int delta = 0;  // wheel lines

    std::unique_ptr<Event> clone() const override {
        auto copy = std::make_unique<MouseEvent>(*this);
        copy->resetDispatchState();
        return copy;
    }
};

}  // namespace platform
