/*
 * Turns the opening record into one help page: the page number picks both the art symbol and the
 * view's anchor.
 */
#include "client/help/HelpMediator.h"

#include "client/com/load/LoadPicker.h"
#include "client/help/HelpView.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"

namespace help {

HelpMediator::HelpMediator(com::RecordPtr body) : basic::BasicMediator(std::string(NAME), std::move(body)) {}

std::shared_ptr<HelpView> HelpMediator::helpView() const { return std::dynamic_pointer_cast<HelpView>(view); }

void HelpMediator::onRegister() {
    isRemoveCommand = false;
    basic::BasicMediator::onRegister();
    utils::LoadingBar::show();
    auto body = viewComponents();
    // Without a record or a helpIdx the page is 0; helpIdx 6 gives "ye6".
    const int page = body ? body->value<int>("helpIdx", 0) : 0;
    const std::string symbol = "ye" + std::to_string(page);
    std::shared_ptr<platform::DisplayObjectContainer> art = picker ? picker->getSprite(symbol) : nullptr;
    // Missing art is only logged: the view is still created, and HelpView checks for null art
    // itself.
    if (!art) platform::logWarning("help: the help art has no page " + symbol);
    view = basic::BasicView::create<HelpView>(shared_from_this(), art, page);
    // Hidden until openMediator has returned.
    view->setVisible(false);
    if (layer) layer->addChild(view);
    openMediator();
    view->setVisible(true);
    utils::LoadingBar::hide();
}

}  // namespace help
