/*
 * Ties the catalogue view to the mediator's life cycle, creating it on registration, drawing it on
 * each opening and destroying it on removal.
 */
#include "client/directory/DirectoryMediator.h"

#include "client/com/load/LoadPicker.h"
#include "client/directory/DirectoryView.h"
#include "platform/core/Log.h"

namespace directory {

DirectoryMediator::DirectoryMediator(com::RecordPtr body) : basic::BasicMediator(std::string(NAME), std::move(body)) {}

std::shared_ptr<DirectoryView> DirectoryMediator::directoryView() const {
    return std::dynamic_pointer_cast<DirectoryView>(view);
}

void DirectoryMediator::onRegister() {
    isRemoveCommand = false;
    basic::BasicMediator::onRegister();
    std::shared_ptr<platform::DisplayObjectContainer> art = picker ? picker->getSprite("dircetory_ui") : nullptr;
    if (!art) platform::logWarning("card catalogue: the module art has no dircetory_ui symbol");
    // Built even when the art is null; the view's initialize then stops early.
    view = basic::BasicView::create<DirectoryView>(shared_from_this(), art);
    // Has to precede openMediator, because the view needs the stage to attach its scrolling.
    if (layer) layer->addChild(view);
    openMediator();
}

void DirectoryMediator::onRemove() {
    if (auto v = directoryView()) v->destroy();
    basic::BasicMediator::onRemove();
}

void DirectoryMediator::openMediator(com::RecordPtr body) {
    // Filled first, so the page is ready when the base class opens it.
    if (auto v = directoryView()) v->showPanel();
    basic::BasicMediator::openMediator(std::move(body));
}

}  // namespace directory
