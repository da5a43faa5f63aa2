#pragma once
// LifeSoulCommand: PROXY registers the life souls' proxy unless one is
// registered (its state and listeners stay for the run), MEDIATOR a new
// mediator with the open body.
#include "client/basic/BasicCommand.h"

namespace platform {
class Services;
}

namespace lifeSoul {

class LifeSoulCommand : public basic::BasicCommand {
public:
    // A command of the run: its mediator and screen are handed the run's
    // tutorial (when the run has one) for the guide steps.
    explicit LifeSoulCommand(platform::Services& run) : run_(run) {}

protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;

private:
    platform::Services& run_;
};

}  // namespace lifeSoul
