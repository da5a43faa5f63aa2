#pragma once
// TeamRaidCommand: CREATE registers the team dungeon's proxy once per run (it
// outlives the screen) with the run, and a new mediator with the open body.
#include "client/basic/BasicCommand.h"

namespace platform {
class Services;
}

namespace teamRaid {

class TeamRaidCommand : public basic::BasicCommand {
public:
    explicit TeamRaidCommand(platform::Services& run) : run_(run) {}

protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;

private:
    platform::Services& run_;
};

}  // namespace teamRaid
