/*
 * Splits a CREATE notification into two of the same name, one typed for the mediator and one for
 * the proxy, and leaves other types to BasicCommand.
 */
#include "client/partnerDetail/PartnerDetailCommand.h"

#include "client/basic/Module.h"
#include "client/partnerDetail/PartnerDetailMediator.h"
#include "client/partnerDetail/PartnerDetailProxy.h"
#include "platform/mvc/Notification.h"

namespace partnerDetail {

using utils::Module;

void PartnerDetailCommand::execute(platform::Notification& notification) {
    if (notification.type() != Module::CREATE) {
        basic::BasicCommand::execute(notification);
        return;
    }
    com::RecordPtr body;
    // Without a record in the notification, body stays null and both sends still go out.
    if (auto* r = notification.bodyAs<com::RecordPtr>()) body = *r;
    // This order puts the screen's side ahead of the proxy's.
    Module::SendNotification(notification.name(), body, Module::MEDIATOR);
    Module::SendNotification(notification.name(), body, Module::PROXY);
}

std::shared_ptr<basic::BasicProxy> PartnerDetailCommand::createProxy() {
    return std::make_shared<PartnerDetailProxy>();
}

std::shared_ptr<basic::BasicMediator> PartnerDetailCommand::createMediator(com::RecordPtr body) {
    return std::make_shared<PartnerDetailMediator>(std::move(body));
}

}  // namespace partnerDetail
