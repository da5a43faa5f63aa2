/*
 * Opens the helper panel, requests its data and passes later changes on to the view. Registration
 * creates the view and then opens it; opening sends the request, and the reply comes back as a
 * notification. The same handler also takes player property, gold and coin changes, each leading
 * to its own update of the view.
 */
#include "client/helper/HelperMediator.h"

#include "client/GameLogic/protocols/helper/HelperProtocols.h"
#include "client/NetManager/NetManagerMediator.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/helper/HelperView.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/ModuleDefined.h"
#include "platform/core/Log.h"
#include "platform/mvc/Notification.h"

namespace helper {

using shareDataModule::ShareDataProxy;
using utils::Module;

HelperMediator::HelperMediator(com::RecordPtr body) : basic::BasicMediator(std::string(NAME), std::move(body)) {}

std::shared_ptr<HelperView> HelperMediator::helperView() const { return std::dynamic_pointer_cast<HelperView>(view); }

std::vector<std::string> HelperMediator::listNotificationInterests() const {
    return {std::string(ShareDataProxy::HelperInfoResp), std::string(ShareDataProxy::PlayerPropertySrvPtl_UPDATE),
            std::string(ShareDataProxy::RESOURCE_GOLD_CHANGE), std::string(ShareDataProxy::RESOURCE_COIN_CHANGE)};
}

void HelperMediator::onRegister() {
    isRemoveCommand = false;
    basic::BasicMediator::onRegister();
    std::shared_ptr<platform::DisplayObjectContainer> art = picker ? picker->getSprite("mc_helperPanel") : nullptr;
    // A missing symbol is logged and the view is created with null art.
    if (!art) platform::logWarning("daily helper: the module art has no mc_helperPanel symbol");
    view = basic::BasicView::create<HelperView>(shared_from_this(), art);
    if (layer) layer->addChild(view);
    // Comes last so that the view already exists when the request goes out and its reply can be
    // shown.
    openMediator();
}

void HelperMediator::onRemove() {
    // The view is released first, while the cast on the view pointer can still find it.
    if (auto v = helperView()) v->destroy();
    basic::BasicMediator::onRemove();
}

// The request belongs to opening, not to registration, so each call asks for fresh data.
void HelperMediator::openMediator(com::RecordPtr body) {
    basic::BasicMediator::openMediator(std::move(body));
    HelperInfoReqProtocol request;
    request.setData({});
    NetManager::NetManagerMediator::send(request);
}

void HelperMediator::handleNotification(platform::Notification& n) {
    auto v = helperView();
    // Before onRegister has made the view the cast gives null, and the notification is dropped.
    if (!v) return;
    const std::string& name = n.name();
    if (name == ShareDataProxy::HelperInfoResp) {
        // The body is asked for as a pointer to the base protocol class and then cast down. A body
        // of another type or another message ends as null, and the panel keeps what it shows.
        auto* m = n.bodyAs<std::shared_ptr<GameLogic::ClientProtocol>>();
        auto message = m ? std::dynamic_pointer_cast<HelperInfoRespProtocol>(*m) : nullptr;
        if (!message) return;
        v->updateData(message->infos);
    } else if (name == ShareDataProxy::PlayerPropertySrvPtl_UPDATE) {
        // This branch and the two below read nothing from the notification; it only tells the view
        // which part to refresh.
        v->updatePlayerInfo();
    } else if (name == ShareDataProxy::RESOURCE_GOLD_CHANGE) {
        v->updateJinbi();
    } else if (name == ShareDataProxy::RESOURCE_COIN_CHANGE) {
        v->updateTongqian();
    }
}

}  // namespace helper
