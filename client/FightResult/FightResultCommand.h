#pragma once
// FightResultCommand: registers the result screen's proxy and mediator.
#include "client/basic/BasicCommand.h"

namespace FightResult {

class FightResultCommand : public basic::BasicCommand {
protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;
};

}  // namespace FightResult
