/*
 * Ties the activity hub's view to the module's life cycle and to the shared data. onRegister
 * builds the view hidden and then opens it, while later openings go through openMediator alone and
 * reuse the same view. The view pulls its figures from the store itself, so a notification only
 * tells it to redraw.
 */
#include "client/activity/ActivityMediator.h"

#include "client/GameLogic/guide/GuideManager.h"
#include "client/activity/ActivityView.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/com/utils/Record.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"
#include "platform/display/Sprite.h"
#include "platform/mvc/Notification.h"

namespace activity {

using shareDataModule::ShareDataProxy;
using utils::Module;

ActivityMediator::ActivityMediator(com::RecordPtr body, std::shared_ptr<guide::GuideManager> guides)
    : basic::BasicMediator(std::string(NAME), std::move(body)), guides_(std::move(guides)) {}

std::shared_ptr<ActivityView> ActivityMediator::screen() const { return std::dynamic_pointer_cast<ActivityView>(view); }

void ActivityMediator::onRegister() {
    isRemoveCommand = false;
    basic::BasicMediator::onRegister();
    std::shared_ptr<platform::DisplayObjectContainer> art = picker ? picker->getSprite(std::string(ART)) : nullptr;
    if (!art) {
        platform::logWarning("activity hub: the art has no activity_ui; the hub shows an empty panel");
        // An empty sprite stands in, so that the view and the steps after it still have something
        // to work on.
        art = std::make_shared<platform::Sprite>();
    }
    ActivityView::Actions actions;
    // Looked up at each redraw instead of being held; a null result makes the view draw zero
    // figures and locked tiles.
    actions.store = [] {
        return std::dynamic_pointer_cast<ShareDataProxy>(Module::RetrieveProxy(ShareDataProxy::NAME)).get();
    };
    actions.guides = guides_;
    view = basic::BasicView::create<ActivityView>(shared_from_this(), art, std::move(actions));
    view->setName(std::string(utils::ModuleDefined::ActivityModule));
    // Stays hidden until openMediator has registered it with the guides.
    view->setVisible(false);
    if (layer) layer->addChild(view);
    openMediator(viewComponents());
}

void ActivityMediator::openMediator(com::RecordPtr body) {
    basic::BasicMediator::openMediator(std::move(body));
    if (auto v = screen()) {
        Module::SendNotification(GUIDE_REGISTER,
                                 com::makeRecord({{"componet", std::shared_ptr<guide::IGuideComponent>(v)},
                                                  {"id", ActivityView::GUIDE_ID}}));
        v->setVisible(true);
    }
    // Outside the test, so the loading bar goes away even when there is no view.
    utils::LoadingBar::hide();
}

void ActivityMediator::closeMediator() {
    basic::BasicMediator::closeMediator();
    Module::SendNotification(ShareDataProxy::SHOW_UPGRADE_EFFECT);
}

void ActivityMediator::onRemove() {
    // The view is destroyed before the base lets go of it.
    if (auto v = screen()) v->destroy();
    basic::BasicMediator::onRemove();
}

std::vector<std::string> ActivityMediator::listNotificationInterests() const {
    return {std::string(ShareDataProxy::PROTOCOL_ACTIVITY_STATE),
            std::string(ShareDataProxy::PROTOCOL_TRAININGROOM_INFO)};
}

// Both pushes lead to the same full redraw, so the notification itself is not read.
void ActivityMediator::handleNotification(platform::Notification&) {
    if (auto v = screen()) v->updateBase();
}

}  // namespace activity
