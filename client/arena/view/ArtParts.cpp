/*
 * Puts touch buttons on named children of a clip and owns them until clear. add returns a borrowed
 * pointer, or null when the child is missing.
 */
#include "client/arena/view/ArtParts.h"

#include "client/zek/components/TouchButton.h"

namespace arena::art {

Buttons::Buttons() = default;
Buttons::~Buttons() { clear(); }

zek::TouchButton* Buttons::add(const platform::DisplayObjectContainer* in, std::string_view name,
                               std::function<void()> action) {
    auto skin = box(in, name);
    if (!skin) return nullptr;
    auto b = std::make_shared<zek::TouchButton>(skin, nullptr, false);
    b->addEventListener(platform::MouseEvent::CLICK, [action = std::move(action)](platform::Event&) {
        if (action) action();
    });
    buttons_.push_back(b);
    return b.get();
}

void Buttons::clear() {
    for (auto& b : buttons_) {
        // The listeners hold the actions and whatever those captured, so they are dropped before
        // the button is destroyed.
        b->removeAllEventListeners();
        b->destroy();
    }
    buttons_.clear();
}

}  // namespace arena::art
