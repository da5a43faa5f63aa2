#pragma once
// SwitchedListener: one listener of one event type on one dispatcher, which
// its owner switches on and off as it needs it (a view that steps with the
// frames only while something on it moves). Switching it on twice adds it
// once; switching it off takes it off.
//
//     platform::SwitchedListener frames_{*this, platform::Event::ENTER_FRAME,
//                                        [this](platform::Event&) { onFrame(); }};
//     frames_.set(true);
#include <string>
#include <string_view>
#include <utility>

#include "platform/events/EventDispatcher.h"

namespace platform {

class SwitchedListener {
public:
    SwitchedListener(EventDispatcher& target, std::string_view type, Listener listener)
        : target_(target), type_(type), listener_(std::move(listener)) {}
    SwitchedListener(const SwitchedListener&) = delete;
    SwitchedListener& operator=(const SwitchedListener&) = delete;

    void set(bool on) {
        if (on == this->on()) return;
        if (on) {
            id_ = target_.addEventListener(type_, listener_);
        } else {
            target_.removeEventListener(id_);
            id_ = 0;
        }
    }
    bool on() const { return id_ != 0; }

private:
    EventDispatcher& target_;
    std::string type_;
    Listener listener_;
    ListenerId id_ = 0;
};

}  // namespace platform
