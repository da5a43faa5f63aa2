#pragma once
// Small look-ups of the guild's art: a named child of a given kind, a text or
// a visibility set where the art has the child, and the buttons of one panel.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/movie/MovieClip.h"
#include "platform/text/TextField.h"

namespace zek {
class TouchButton;
}

namespace guild::art {

// A new copy of an art symbol of the module (nullptr when the art lacks it).
using Maker = std::function<std::shared_ptr<platform::DisplayObjectContainer>(std::string_view symbol)>;

inline std::shared_ptr<platform::DisplayObjectContainer> box(const platform::DisplayObjectContainer* in,
                                                             std::string_view name) {
    return in ? in->getChild<platform::DisplayObjectContainer>(std::string(name)) : nullptr;
}
inline std::shared_ptr<platform::TextField> field(const platform::DisplayObjectContainer* in, std::string_view name) {
    return in ? in->getChild<platform::TextField>(std::string(name)) : nullptr;
}
inline std::shared_ptr<platform::MovieClip> clip(const platform::DisplayObjectContainer* in, std::string_view name) {
    return in ? in->getChild<platform::MovieClip>(std::string(name)) : nullptr;
}
inline void setText(const platform::DisplayObjectContainer* in, std::string_view name, std::string_view text) {
    if (auto tf = field(in, name)) tf->setText(text);
}
inline void setHtml(const platform::DisplayObjectContainer* in, std::string_view name, std::string_view html) {
    if (auto tf = field(in, name)) tf->setHtmlText(html);
}
inline std::string text(const platform::DisplayObjectContainer* in, std::string_view name) {
    auto tf = field(in, name);
    return tf ? tf->text() : std::string();
}
inline void show(const platform::DisplayObjectContainer* in, std::string_view name, bool on) {
    if (!in) return;
    if (auto d = in->getChildByName(std::string(name))) d->setVisible(on);
}

// Where a picture goes in a tappable container: its "holder" child when the
// art has one (below the button's hit area, so the picture takes no touch),
// else the container itself.
inline std::shared_ptr<platform::DisplayObjectContainer> holderOf(
    const std::shared_ptr<platform::DisplayObjectContainer>& c) {
    auto h = box(c.get(), "holder");
    return h ? h : c;
}

// The buttons of one panel: each a touch button over its art child, calling
// its action on every click while the panel lives.
class Buttons {
public:
    Buttons();
    ~Buttons();
    Buttons(const Buttons&) = delete;
    Buttons& operator=(const Buttons&) = delete;
    // The button over `name` of `in`; nullptr (nothing wired) when the art has none.
    zek::TouchButton* add(const platform::DisplayObjectContainer* in, std::string_view name,
                          std::function<void()> action);
    // The same, found later under `key` (where several children share a name).
    zek::TouchButton* add(const platform::DisplayObjectContainer* in, std::string_view name, std::string key,
                          std::function<void()> action);
    // The button made over `name` (nullptr when none).
    zek::TouchButton* find(std::string_view name) const;
    // Enables or disables the button over `name`, where there is one.
    void enable(std::string_view name, bool on) const;
    void clear();

private:
    struct Entry {
        std::string name;
        std::shared_ptr<zek::TouchButton> button;
    };
    std::vector<Entry> buttons_;
};

}  // namespace guild::art
