#pragma once
// LaMianGuanCommand: CREATE registers the ramen shop's proxy and its mediator.
#include "client/basic/BasicCommand.h"

namespace laMianGuan {

class LaMianGuanCommand : public basic::BasicCommand {
protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;
};

}  // namespace laMianGuan
