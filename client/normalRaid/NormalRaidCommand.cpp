/*
 * Builds the campaign's proxy on the run's store and its mediator on the run's ports. Both are
 * looked up when called, so they must be provided by then.
 */
#include "client/normalRaid/NormalRaidCommand.h"

#include "client/GameLogic/NormalRaid/NormalRaidManager.h"
#include "client/normalRaid/CampaignPorts.h"
#include "client/normalRaid/NormalRaidMediator.h"
#include "client/normalRaid/NormalRaidProxy.h"
#include "platform/loop/Services.h"

namespace normalRaid {

std::shared_ptr<basic::BasicProxy> NormalRaidCommand::createProxy() {
    return std::make_shared<NormalRaidProxy>(run_.need<GameLogic::NormalRaidManager>());
}

std::shared_ptr<basic::BasicMediator> NormalRaidCommand::createMediator(com::RecordPtr body) {
    // A missing port fails here, before a mediator exists.
    return std::make_shared<NormalRaidMediator>(std::move(body), CampaignPorts::take(run_));
}

}  // namespace normalRaid
