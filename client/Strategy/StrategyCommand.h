#pragma once
// StrategyCommand: the strategy viewer has no proxy; CREATE registers its
// mediator with the opening body.
#include "client/basic/BasicCommand.h"

namespace Strategy {

class StrategyCommand : public basic::BasicCommand {
protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override { return nullptr; }
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;
};

}  // namespace Strategy
