/*
 * Connects the server's guide messages and the tutorial's own notifications to the rest of the
 * client. Registration adds the routes, after which the guide information arrives as a
 * notification and its step is handed to the proxy, which starts the runner. The proxy's progress
 * notifications come back here and are passed on as module opened or closed, with this mediator as
 * the body.
 */
#include "client/NoviceGuid/NoviceGuidMediator.h"
#include "client/NoviceGuid/NoviceGuidFeature.h"

#include "client/GameLogic/guide/GuideManager.h"
#include "client/GameLogic/net/ClientProtocol.h"
#include "client/GameLogic/protocols/guide/NoviceGuidProtocols.h"
#include "client/NetManager/NetManagerMediator.h"
#include "client/NoviceGuid/NoviceGuidProxy.h"
#include "client/basic/Module.h"
#include "client/utils/ModuleDefined.h"
#include "platform/core/Log.h"
#include "platform/mvc/Notification.h"

namespace NoviceGuid {

using utils::Module;

namespace {

// The registry message a route delivered, parsed already; nullptr when the
// notification carries another class.
template <class T>
std::shared_ptr<T> messageOf(platform::Notification& n) {
    // Two checks in a row: the body must hold a message pointer at all, and the object must be a
    // T. A raw message, made when the class has no factory, fails the second.
    const auto* message = n.bodyAs<std::shared_ptr<GameLogic::ClientProtocol>>();
    return message ? std::dynamic_pointer_cast<T>(*message) : nullptr;
}

}  // namespace

NoviceGuidMediator::NoviceGuidMediator(com::RecordPtr body, std::shared_ptr<guide::GuideManager> runner)
    : basic::BasicMediator(std::string(NAME), std::move(body)), runner_(std::move(runner)) {}

void NoviceGuidMediator::onRegister() {
    keepMode = true;
    isRemoveCommand = true;
    basic::BasicMediator::onRegister();
    // The name must be one that feature() lists for this message class. Registering the mediator
    // again does not double the route, because a name is added once for an id.
    NetManager::NetManagerMediator::addProtocolNotifiy<NoviceGuidInfoResponseProtocol>(feature(),
                                                                                       std::string(GuideInfoResponse));
    NetManager::NetManagerMediator::addProtocolNotifiy<NoviceGuidUpdateResponseProtocol>(
        feature(), std::string(GuideUpdateResponse));
}

std::vector<std::string> NoviceGuidMediator::listNotificationInterests() const {
    return {std::string(NoviceGuidProxy::NEWGUIDE_ON), std::string(NoviceGuidProxy::NEWGUIDE_OVER),
            std::string(GuideInfoResponse), std::string(NoviceGuid_DESTORY)};
}

void NoviceGuidMediator::handleNotification(platform::Notification& n) {
    const std::string& name = n.name();
    if (name == NoviceGuidProxy::NEWGUIDE_ON) {
        // shared_from_this needs the mediator to be owned by a shared_ptr already, as
        // createMediator makes it.
        Module::SendNotification(Module::Module_Opened,
                                 std::static_pointer_cast<basic::BasicMediator>(shared_from_this()));
    } else if (name == NoviceGuidProxy::NEWGUIDE_OVER) {
        Module::SendNotification(Module::Module_Closed,
                                 std::static_pointer_cast<basic::BasicMediator>(shared_from_this()));
    } else if (name == GuideInfoResponse) {
        auto info = messageOf<NoviceGuidInfoResponseProtocol>(n);
        // Without a readable message there is no step to start from, so nothing is started.
        if (!info) return;
        if (auto proxy = std::dynamic_pointer_cast<NoviceGuidProxy>(Module::RetrieveProxy(NoviceGuidProxy::NAME)))
            proxy->needNewPlayerGuid(info->step);
    } else if (name == NoviceGuid_DESTORY) {
        if (runner_) {
            runner_->drama().hide();
            runner_->hideScreenMask();
        }
    }
}

}  // namespace NoviceGuid
