#pragma once
// Sent when the stage focus moves: "focusOut" to the object losing it, then
// "focusIn" to the object gaining it; relatedObject is the other one.
#include <string_view>

#include "platform/events/Event.h"

namespace platform {

class InteractiveObject;

class FocusEvent : public Event {
public:
    static constexpr std::string_view FOCUS_IN = "focusIn";
    static constexpr std::string_view FOCUS_OUT = "focusOut";

    explicit FocusEvent(std::string type, InteractiveObject* related = nullptr)
        : Event(std::move(type), true, false), relatedObject(related) {}

    InteractiveObject* relatedObject = nullptr;

    std::unique_ptr<Event> clone() const override {
        auto copy = std::make_unique<FocusEvent>(*this);
        copy->resetDispatchState();
        return copy;
    }
};

}  // namespace platform
