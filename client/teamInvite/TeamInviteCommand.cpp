/*
 * Builds the inbox's parts when it opens: a new mediator that takes over the opening record, and a
 * proxy only while none of that name is registered, otherwise null.
 */
#include "client/teamInvite/TeamInviteCommand.h"

#include "client/basic/Module.h"
#include "client/teamInvite/TeamInviteMediator.h"
#include "client/teamInvite/TeamInviteProxy.h"

namespace teamInvite {

std::shared_ptr<basic::BasicProxy> TeamInviteCommand::createProxy() {
    if (utils::Module::HasProxy(TeamInviteProxy::NAME)) return nullptr;
    return std::make_shared<TeamInviteProxy>();
}

std::shared_ptr<basic::BasicMediator> TeamInviteCommand::createMediator(com::RecordPtr body) {
    return std::make_shared<TeamInviteMediator>(std::move(body));
}

}  // namespace teamInvite
