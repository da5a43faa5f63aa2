#pragma once
// BenefitCommand: CREATE registers the rebate screen's proxy and its mediator.
#include "client/basic/BasicCommand.h"

namespace benefit {

class BenefitCommand : public basic::BasicCommand {
protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;
};

}  // namespace benefit
