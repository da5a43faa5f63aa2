#pragma once
// GoldFangCommand: PROXY registers the workshop's proxy unless one is
// registered (its listeners stay for the run, also while the screen is
// closed), MEDIATOR a new mediator with the open body.
#include "client/basic/BasicCommand.h"

namespace goldFang {

class GoldFangCommand : public basic::BasicCommand {
protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;
};

}  // namespace goldFang
