#pragma once
// TeamRaidCommand: CREATE registers the team dungeon's proxy once per run (it
// outlives the screen) and a new mediator with the open body.
#include "client/basic/BasicCommand.h"

namespace teamRaid {

class TeamRaidCommand : public basic::BasicCommand {
protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;
};

}  // namespace teamRaid
