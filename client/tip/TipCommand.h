#pragma once
// TipCommand: registers the tip service (its proxy holds only names).
#include "client/basic/BasicCommand.h"

namespace tip {

class TipCommand : public basic::BasicCommand {
protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;
};

}  // namespace tip
