#pragma once
// RoleBagCommand: PROXY registers the bag's proxy unless one is registered
// (its state stays for the run), MEDIATOR a new mediator with the open body.
#include "client/basic/BasicCommand.h"

namespace roleBag {

class RoleBagCommand : public basic::BasicCommand {
protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;
};

}  // namespace roleBag
