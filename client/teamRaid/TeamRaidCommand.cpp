/*
 * Makes the proxy and the mediator of an opening of the team dungeon.
 */
#include "client/teamRaid/TeamRaidCommand.h"

#include "client/basic/Module.h"
#include "client/teamRaid/TeamRaidMediator.h"
#include "client/teamRaid/TeamRaidProxy.h"

namespace teamRaid {

std::shared_ptr<basic::BasicProxy> TeamRaidCommand::createProxy() {
    // With a proxy already registered no second one is made, so its state carries over.
    if (utils::Module::HasProxy(TeamRaidProxy::NAME)) return nullptr;
    return std::make_shared<TeamRaidProxy>(run_);
}

std::shared_ptr<basic::BasicMediator> TeamRaidCommand::createMediator(com::RecordPtr body) {
    return std::make_shared<TeamRaidMediator>(std::move(body));
}

}  // namespace teamRaid
