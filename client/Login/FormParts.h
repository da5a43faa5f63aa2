#pragma once
// Small parts of the two forms: a text field of the art made an input field,
// the remember box, and the screen's touch buttons.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class DisplayObject;
class DisplayObjectContainer;
class TextField;
}  // namespace platform

namespace zek {
class TouchButton;
}

namespace Login {

// The text field "txtTf" inside a field holder of the art ("user_name", ...),
// made an input field; nullptr when the art lacks it.
std::shared_ptr<platform::TextField> inputField(const std::shared_ptr<platform::DisplayObjectContainer>& form,
                                                std::string_view holder, int tabIndex, int maxChars = 0);

// The remember box: a tap toggles `select`; the tick "seleted" shows exactly
// while it is set.
class PassWordSelected {
public:
    explicit PassWordSelected(std::shared_ptr<platform::DisplayObjectContainer> art);
    ~PassWordSelected();
    bool select() const { return select_; }
    void setSelect(bool on);
    // Runs after every tap, with the new state.
    std::function<void(bool)> onToggle;
    const std::shared_ptr<platform::DisplayObjectContainer>& art() const { return art_; }

private:
    std::shared_ptr<platform::DisplayObjectContainer> art_;
    bool select_ = false;
};

// Touch buttons made from art children, released together.
class Buttons {
public:
    ~Buttons();
    // Wraps `name` of `art` as a touch button calling onClick; nothing when the
    // art lacks it.
    void add(const std::shared_ptr<platform::DisplayObjectContainer>& art, std::string_view name,
             std::function<void()> onClick);
    void destroy();

private:
    std::vector<std::shared_ptr<zek::TouchButton>> buttons_;
};

// The text of a field, "" without one.
std::string textOf(const std::shared_ptr<platform::TextField>& field);
void setTextOf(const std::shared_ptr<platform::TextField>& field, std::string_view text);
std::string asciiLowerText(std::string_view s);

}  // namespace Login
