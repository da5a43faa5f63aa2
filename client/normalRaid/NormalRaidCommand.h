#pragma once
// NormalRaidCommand: registers the campaign module's proxy (once for the run)
// and its mediator.
#include "client/basic/BasicCommand.h"

namespace platform {
class Services;
}  // namespace platform

namespace normalRaid {

class NormalRaidCommand : public basic::BasicCommand {
public:
    // A command of the run whose services these are: its proxy takes the
    // run's campaign store, its mediator the store and the run's ports
    // (client/normalRaid/CampaignPorts.h).
    explicit NormalRaidCommand(platform::Services& run) : run_(run) {}

protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;

private:
    platform::Services& run_;
};

}  // namespace normalRaid
