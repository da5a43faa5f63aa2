#pragma once
// ArenaCommand: CREATE registers the arena's proxy once per run (it outlives
// the screen) and a new mediator.
#include "client/basic/BasicCommand.h"

namespace platform {
class Services;
}

namespace arena {

class ArenaCommand : public basic::BasicCommand {
public:
    // A command of the run whose services these are: its mediator and screen
    // are handed the run's tutorial (when the run has one) for the guide steps.
    explicit ArenaCommand(platform::Services& run) : run_(run) {}

protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;

private:
    platform::Services& run_;
};

}  // namespace arena
