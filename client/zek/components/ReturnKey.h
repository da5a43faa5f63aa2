#pragma once
// Return in a form's input field does what the form's main button does. In a
// single-line field Return (or the keypad's Enter) submits; in a multi-line
// field Return types a line break and Ctrl+Return submits. The listener is kept
// under `owner`: field.removeEventListenersOf(owner) takes it away.
#include <functional>

#include "platform/events/EventDispatcher.h"

namespace platform {
class TextField;
}

namespace zek {

void submitOnReturn(platform::TextField& field, const platform::ListenerKey& owner, std::function<void()> submit);

}  // namespace zek
