/*
 * Runs the settings screen from registration to removal. onRegister() builds the view from the
 * loaded art and opens it, and onRemove() destroys it before the base cleans up.
 */
#include "client/setup/SetupMediator.h"

#include "client/com/load/LoadPicker.h"
#include "client/setup/SetupView.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"

namespace setup {

SetupMediator::SetupMediator(com::RecordPtr body) : basic::BasicMediator(std::string(NAME), std::move(body)) {}

std::shared_ptr<SetupView> SetupMediator::setupView() const { return std::dynamic_pointer_cast<SetupView>(view); }

void SetupMediator::onRegister() {
    isRemoveCommand = false;
    basic::BasicMediator::onRegister();
    utils::LoadingBar::show();
    std::shared_ptr<platform::DisplayObjectContainer> art = picker ? picker->getSprite("setup_ui") : nullptr;
    // Missing art is only logged; the view is still created, with null art.
    if (!art) platform::logWarning("settings: the module art has no setup_ui symbol");
    view = basic::BasicView::create<SetupView>(shared_from_this(), art);
    // Stays hidden until openMediator() has run showPanel().
    view->setVisible(false);
    if (layer) layer->addChild(view);
    openMediator();
    view->setVisible(true);
    utils::LoadingBar::hide();
}

void SetupMediator::onRemove() {
    if (auto v = setupView()) v->destroy();
    basic::BasicMediator::onRemove();
}

void SetupMediator::openMediator(com::RecordPtr body) {
    basic::BasicMediator::openMediator(std::move(body));
    // The base opens first, then the panel is shown if the view exists.
    if (auto v = setupView()) v->showPanel();
}

}  // namespace setup
