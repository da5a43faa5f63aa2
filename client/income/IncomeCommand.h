#pragma once
// IncomeCommand: the first-recharge screen has no proxy; CREATE registers its mediator.
#include "client/basic/BasicCommand.h"

namespace income {

class IncomeCommand : public basic::BasicCommand {
protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override { return nullptr; }
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;
};

}  // namespace income
