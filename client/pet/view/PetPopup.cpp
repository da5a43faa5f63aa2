/*
 * Gives the popups one life cycle: show adds them to the layer and opens them, and release or the
 * destructor closes them once, guarded by released_.
 */
#include "client/pet/view/PetPopup.h"

#include "client/pet/PetMediator.h"

namespace pet {

PetPopup::PetPopup(std::shared_ptr<PetMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> ui)
    : basic::BasicView(mediator, std::move(ui)), mediator_(*mediator) {}

PetPopup::~PetPopup() {
    // Dropped first, so an owner is not called back during destruction.
    onReleased = nullptr;
    if (!released_) {
        released_ = true;
        basic::BasicView::release();
    }
}

void PetPopup::show() {
    if (mediator_.layer) mediator_.layer->addChild(shared_from_this());
    openView();
}

void PetPopup::release() {
    if (released_) return;
    released_ = true;
    // Holds the popup alive to the end of release, since onReleased may drop the owner's last
    // reference.
    auto keep = std::static_pointer_cast<PetPopup>(shared_from_this());
    releaseParts();
    basic::BasicView::release();
    if (auto call = std::move(onReleased)) call();
}

}  // namespace pet
