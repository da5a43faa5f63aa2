#include "client/normalRaid/NormalRaidCommand.h"

#include "client/normalRaid/CampaignPorts.h"
#include "platform/loop/Ports.h"

#include "client/normalRaid/NormalRaidMediator.h"
#include "client/normalRaid/NormalRaidProxy.h"

namespace normalRaid {

std::shared_ptr<basic::BasicProxy> NormalRaidCommand::createProxy() { return std::make_shared<NormalRaidProxy>(); }

std::shared_ptr<basic::BasicMediator> NormalRaidCommand::createMediator(com::RecordPtr body) {
    return std::make_shared<NormalRaidMediator>(std::move(body), CampaignPorts::take(run_.ensure<platform::Ports>()));
}

}  // namespace normalRaid
