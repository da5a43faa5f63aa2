/*
 * Routes the sweep popup's notifications: a CREATE is sent again under the same name, first typed
 * MEDIATOR and then PROXY, and other types go to the base command. The two factory methods supply
 * the objects for those steps.
 */
#include "client/fighterSweep/FighterSweepCommand.h"

#include "client/basic/Module.h"
#include "client/fighterSweep/FighterSweepMediator.h"
#include "client/fighterSweep/FighterSweepProxy.h"
#include "platform/mvc/Notification.h"

namespace fighterSweep {

void FighterSweepCommand::execute(platform::Notification& notification) {
    if (notification.type() != utils::Module::CREATE) {
        basic::BasicCommand::execute(notification);
        return;
    }
    com::RecordPtr body;
    // A body of another type leaves the record null, and both messages are still sent.
    if (auto* r = notification.bodyAs<com::RecordPtr>()) body = *r;
    utils::Module::SendNotification(notification.name(), body, utils::Module::MEDIATOR);
    utils::Module::SendNotification(notification.name(), body, utils::Module::PROXY);
}

std::shared_ptr<basic::BasicProxy> FighterSweepCommand::createProxy() {
    // Null means that a proxy is already registered, so no second one is made.
    if (utils::Module::HasProxy(FighterSweepProxy::NAME)) return nullptr;
    return std::make_shared<FighterSweepProxy>();
}

std::shared_ptr<basic::BasicMediator> FighterSweepCommand::createMediator(com::RecordPtr body) {
    return std::make_shared<FighterSweepMediator>(std::move(body));
}

}  // namespace fighterSweep
