#pragma once
// The base of the pet house's popups (contract, skill lock, handbook, target
// chooser): a module view over a symbol of the house's art with the dimming
// mask, put on the house's layer; its close button, Escape and each of its
// actions release it, and the owner hears of the release so that it drops
// its reference (no popup is used after it went).
#include <functional>
#include <memory>

#include "client/basic/BasicView.h"

namespace pet {

class PetMediator;

class PetPopup : public basic::BasicView {
public:
    PetPopup(std::shared_ptr<PetMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> ui);
    ~PetPopup() override;

    // Puts the popup on the house's layer and shows it.
    void show();
    void onCloseViewHandler() override { release(); }
    // Idempotent; runs onReleased once.
    virtual void release();
    bool released() const { return released_; }
    std::function<void()> onReleased;

protected:
    virtual void releaseParts() {}
    PetMediator& mediator_;

private:
    bool released_ = false;
};

}  // namespace pet
