/*
 * Keeps a panel's touch buttons together with the keys they are found under, so they can be wired,
 * looked up, enabled and dropped as one. Adding a button lays it over a named art child; clearing,
 * which the destructor also runs, strips the listeners before destroying each button, so no stored
 * action is called for a panel that is gone.
 */
#include "client/guild/view/GuildArt.h"

#include "client/zek/components/TouchButton.h"
#include "platform/display/MouseEvent.h"

namespace guild::art {

Buttons::Buttons() = default;
Buttons::~Buttons() { clear(); }

zek::TouchButton* Buttons::add(const platform::DisplayObjectContainer* in, std::string_view name,
                               std::function<void()> action) {
    return add(in, name, std::string(name), std::move(action));
}

zek::TouchButton* Buttons::add(const platform::DisplayObjectContainer* in, std::string_view name, std::string key,
                               std::function<void()> action) {
    auto skin = box(in, name);
    if (!skin) return nullptr;
    // Over the whole art: pictures loaded into it later (an emblem, a head)
    // take no touches of their own.
    auto b = zek::TouchButton::overArt(skin);
    b->addEventListener(platform::MouseEvent::CLICK, [action = std::move(action)](platform::Event&) {
        if (action) action();
    });
    buttons_.push_back({std::move(key), b});
    return b.get();
}

// When two buttons share a key, the one added first is found.
zek::TouchButton* Buttons::find(std::string_view name) const {
    for (const auto& e : buttons_)
        if (e.name == name) return e.button.get();
    return nullptr;
}

void Buttons::enable(std::string_view name, bool on) const {
    if (auto* b = find(name)) b->setEnabled(on);
}

void Buttons::clear() {
    for (auto& e : buttons_) {
        e.button->removeAllEventListeners();
        e.button->destroy();
    }
    buttons_.clear();
}

}  // namespace guild::art
