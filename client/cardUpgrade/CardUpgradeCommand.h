#pragma once
// CardUpgradeCommand: PROXY registers the workshop's proxy (once for the
// run), MEDIATOR a new mediator with the open body and the run.
#include "client/basic/BasicCommand.h"

namespace platform {
class Services;
}

namespace cardUpgrade {

class CardUpgradeCommand : public basic::BasicCommand {
public:
    explicit CardUpgradeCommand(platform::Services& run) : run_(run) {}

protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;

private:
    platform::Services& run_;
};

}  // namespace cardUpgrade
