#pragma once
// RoleBagCommand: PROXY registers the bag's proxy unless one is registered
// (its state stays for the run), MEDIATOR a new mediator with the open body
// and the run's tutorial and feature guides (none where the run lacks them),
// which the screen's guide steps use.
#include "client/basic/BasicCommand.h"

namespace platform {
class Services;
}

namespace roleBag {

class RoleBagCommand : public basic::BasicCommand {
public:
    explicit RoleBagCommand(platform::Services& run) : run_(run) {}

protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;

private:
    platform::Services& run_;
};

}  // namespace roleBag
