#pragma once
// Events of text fields: "link" (a click on an "event:" link; text is what
// follows "event:") and "textInput" (typed text about to be inserted;
// cancelable). Edits by the user also send a plain "change" event.
#include <string>
#include <string_view>

#include "platform/events/Event.h"

namespace platform {

class TextEvent : public Event {
public:
    static constexpr std::string_view LINK = "link";
    static constexpr std::string_view TEXT_INPUT = "textInput";
    static constexpr std::string_view CHANGE = "change";

    TextEvent(std::string type, std::string txt, bool bubbles = true, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), text(std::move(txt)) {}

    std::string text;

    std::unique_ptr<Event> clone() const override {
        auto copy = std::make_unique<TextEvent>(*this);
        copy->resetDispatchState();
        return copy;
    }
};

}  // namespace platform
