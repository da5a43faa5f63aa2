#pragma once
// MineCommand: CREATE registers the mine's proxy once per run (it outlives
// the screen with its countdowns and plunder times) and a new mediator,
// handed the run's role bars and tutorial.
#include "client/basic/BasicCommand.h"

namespace platform {
class Services;
}

namespace mine {

class MineCommand : public basic::BasicCommand {
public:
    explicit MineCommand(platform::Services& run) : run_(run) {}

protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;

private:
    platform::Services& run_;
};

}  // namespace mine
