#pragma once
// ArenaCommand: CREATE registers the arena's proxy once per run (it outlives
// the screen) and a new mediator.
#include "client/basic/BasicCommand.h"

namespace arena {

class ArenaCommand : public basic::BasicCommand {
protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;
};

}  // namespace arena
