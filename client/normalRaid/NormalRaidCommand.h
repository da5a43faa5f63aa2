#pragma once
// NormalRaidCommand: registers the campaign module's proxy (once for the run)
// and its mediator.
#include "client/basic/BasicCommand.h"

namespace normalRaid {

class NormalRaidCommand : public basic::BasicCommand {
protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;
};

}  // namespace normalRaid
