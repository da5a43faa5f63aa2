#pragma once
// A display object that takes pointer and keyboard input: the targets of mouse
// events and of the stage's keyboard focus.
#include <string>
#include <string_view>

#include "platform/display/DisplayObject.h"

namespace platform {

class KeyboardEvent;

class InteractiveObject : public DisplayObject {
public:
    InteractiveObject* asInteractive() override { return this; }
    const InteractiveObject* asInteractive() const override { return this; }

    // Whether the object itself can be the target of pointer events. With false
    // the pointer passes through its own content (its children still count).
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool on) { mouseEnabled_ = on; }
    bool doubleClickEnabled() const { return doubleClickEnabled_; }
    void setDoubleClickEnabled(bool on) { doubleClickEnabled_ = on; }
    // Keyboard focus order (text input fields use it); -1 means document order.
    bool tabEnabled() const { return tabEnabled_; }
    void setTabEnabled(bool on) { tabEnabled_ = on; }
    int tabIndex() const { return tabIndex_; }
    void setTabIndex(int i) { tabIndex_ = i; }

    // --- input hooks, called by the stage on the focused object ---
    // Text typed while this object has the focus (UTF-8, already composed).
    virtual void onTextInput(std::string_view utf8) { (void)utf8; }
    // A key pressed while focused, after the "keyDown" event has been dispatched.
    virtual void onKeyDown(KeyboardEvent& event) { (void)event; }
    // The object gained (true) or lost (false) the stage focus.
    virtual void onFocusChanged(bool focused) { (void)focused; }
    // Whether the object wants typed text (the window starts text input while
    // such an object has the focus).
    virtual bool acceptsTextInput() const { return false; }

private:
    bool mouseEnabled_ = true;
    bool doubleClickEnabled_ = false;
    bool tabEnabled_ = false;
    int tabIndex_ = -1;
};

}  // namespace platform
