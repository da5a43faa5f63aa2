#pragma once
// Keyboard events, sent to the object with the stage focus (or the stage).
#include <cstdint>
#include <string_view>

#include "platform/events/Event.h"

namespace platform {

// Key codes (the classic values; letters are their upper-case ASCII codes,
// digits their ASCII codes).
namespace Keyboard {
constexpr std::uint32_t BACKSPACE = 8;
constexpr std::uint32_t TAB = 9;
constexpr std::uint32_t ENTER = 13;
constexpr std::uint32_t SHIFT = 16;
constexpr std::uint32_t CONTROL = 17;
constexpr std::uint32_t ALTERNATE = 18;
constexpr std::uint32_t ESCAPE = 27;
constexpr std::uint32_t SPACE = 32;
constexpr std::uint32_t PAGE_UP = 33;
constexpr std::uint32_t PAGE_DOWN = 34;
constexpr std::uint32_t END = 35;
constexpr std::uint32_t HOME = 36;
constexpr std::uint32_t LEFT = 37;
constexpr std::uint32_t UP = 38;
constexpr std::uint32_t RIGHT = 39;
constexpr std::uint32_t DOWN = 40;
constexpr std::uint32_t INSERT = 45;
constexpr std::uint32_t DELETE = 46;
constexpr std::uint32_t F1 = 112;
// The device's back key (the window maps the "AC Back" key to it)
constexpr std::uint32_t BACK = 16777238;
constexpr std::uint32_t MENU = 16777234;
}  // namespace Keyboard

class KeyboardEvent : public Event {
public:
    static constexpr std::string_view KEY_DOWN = "keyDown";
    static constexpr std::string_view KEY_UP = "keyUp";

    explicit KeyboardEvent(std::string type, bool bubbles = true, bool cancelable = false, std::uint32_t character = 0,
                           std::uint32_t key = 0, bool ctrl = false, bool alt = false, bool shift = false)
        : Event(std::move(type), bubbles, cancelable),
          charCode(character),
          keyCode(key),
          ctrlKey(ctrl),
          altKey(alt),
          shiftKey(shift) {}

    std::uint32_t charCode = 0;  // Unicode of the character, 0 for none
    std::uint32_t keyCode = 0;
    bool ctrlKey = false;
    bool altKey = false;
    bool shiftKey = false;

    std::unique_ptr<Event> clone() const override {
        auto copy = std::make_unique<KeyboardEvent>(*this);
        copy->resetDispatchState();
        return copy;
    }
};

}  // namespace platform
