/*
 * Carries the board from registration to removal: onRegister creates the view, places it on a
 * layer and opens it, and openMediator refills it from the shared list. The view must be on its
 * layer before the opening, since both the stacking and the view's scrolling depend on its place
 * in the display tree.
 */
#include "client/gonggao/GonggaoMediator.h"

#include "client/GameLogic/layers/LayerManager.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/gonggao/GonggaoView.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"

namespace gonggao {

using shareDataModule::ShareDataProxy;

GonggaoMediator::GonggaoMediator(com::RecordPtr body) : basic::BasicMediator(std::string(NAME), std::move(body)) {}

std::shared_ptr<GonggaoView> GonggaoMediator::board() const { return std::dynamic_pointer_cast<GonggaoView>(view); }

void GonggaoMediator::onRegister() {
    isRemoveCommand = false;
    basic::BasicMediator::onRegister();
    std::shared_ptr<platform::DisplayObjectContainer> art = picker ? picker->getSprite("gonggaoModule") : nullptr;
    if (!art) platform::logWarning("announcements: the module art has no gonggaoModule symbol");
    // The view is created even without art; its part lookups then give null and it shows nothing.
    view = basic::BasicView::create<GonggaoView>(shared_from_this(), art);
    // The topmost layer, whatever layer the opening named; the message-box
    // container stays above the board.
    if (auto debug = GameLogic::LayerManager::debugLayer()) debug->addChild(view);
    openMediator();
    utils::LoadingBar::hide();
}

void GonggaoMediator::onRemove() {
    // The view is torn down while `view` still holds it, before the base's removal.
    if (auto v = board()) v->destroy();
    basic::BasicMediator::onRemove();
}

void GonggaoMediator::keepBoxesAbove() {
    auto* parent = view ? view->parent() : nullptr;
    if (!parent) return;
    auto boxes = parent->getChildByName(MESSAGE_CONTAINER);
    // The last child is drawn on top: among 4 children the boxes move to index 3.
    if (boxes) parent->setChildIndex(*boxes, parent->numChildren() - 1);
}

void GonggaoMediator::openMediator(com::RecordPtr body) {
    basic::BasicMediator::openMediator(std::move(body));
    keepBoxesAbove();
    auto store = std::dynamic_pointer_cast<ShareDataProxy>(utils::Module::RetrieveProxy(ShareDataProxy::NAME));
    // A missing store passes null, which clears the rows.
    if (auto v = board()) v->updateList(store ? store->gonggaoInfoVec : nullptr);
}

}  // namespace gonggao
