#pragma once
// Small look-ups of a screen's art: a named child of a given kind, a text set
// where the art has the field, and the buttons of a panel over named children.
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

namespace GameLogic::art {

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
inline void setText(const std::shared_ptr<platform::TextField>& tf, std::string_view text) {
    if (tf) tf->setText(text);
}
inline void setHtml(const std::shared_ptr<platform::TextField>& tf, std::string_view html) {
    if (tf) tf->setHtmlText(html);
}
inline void show(const std::shared_ptr<platform::DisplayObject>& d, bool on) {
    if (d) d->setVisible(on);
}

// The buttons of one panel: each a touch button over its art child, calling
// its action on every click while the panel lives.
class Buttons {
public:
    Buttons();
    ~Buttons();
    Buttons(const Buttons&) = delete;
    Buttons& operator=(const Buttons&) = delete;
    // The button over `name` of `in`; nullptr (and nothing wired) when the art has none.
    // A `cached` button draws its art into a picture and shows a grey copy
    // while disabled; an uncached one animates the art and is brightened.
    std::shared_ptr<zek::TouchButton> add(const platform::DisplayObjectContainer* in, std::string_view name,
                                          std::function<void()> action, bool cached = false);
    void clear();

private:
    std::vector<std::shared_ptr<zek::TouchButton>> buttons_;
};

}  // namespace GameLogic::art
