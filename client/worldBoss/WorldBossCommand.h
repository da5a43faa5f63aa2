#pragma once
// WorldBossCommand: CREATE registers the world boss's proxy once per run (it
// outlives the screen, so the boss damage stays current during a battle) and a
// new mediator with the open body.
#include "client/basic/BasicCommand.h"

namespace worldBoss {

class WorldBossCommand : public basic::BasicCommand {
protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;
};

}  // namespace worldBoss
