/*
 * Makes and owns the touch buttons laid over named children of a panel's art, and takes them down
 * together on clear() or destruction.
 */
#include "client/GameLogic/ui/compent/ArtParts.h"

#include "client/zek/components/TouchButton.h"

namespace GameLogic::art {

Buttons::Buttons() = default;
Buttons::~Buttons() { clear(); }

std::shared_ptr<zek::TouchButton> Buttons::add(const platform::DisplayObjectContainer* in, std::string_view name,
                                               std::function<void()> action, bool cached) {
    auto skin = box(in, name);
    if (!skin) return nullptr;
    auto b = std::make_shared<zek::TouchButton>(skin, nullptr, cached);
    b->addEventListener(platform::MouseEvent::CLICK, [action = std::move(action)](platform::Event&) {
        if (action) action();
    });
    buttons_.push_back(b);
    return b;
}

void Buttons::clear() {
    for (auto& b : buttons_) {
        // Callers may still hold a button that add() returned; removing its listeners drops the
        // stored action, so it can't run after the panel is gone.
        b->removeAllEventListeners();
        b->destroy();
    }
    buttons_.clear();
}

}  // namespace GameLogic::art
