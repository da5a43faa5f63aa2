#pragma once
// LostTowerCommand: CREATE registers the tower's proxy once per run (it
// outlives the screen) and a new mediator, handed the run's role bars and
// tutorial.
#include "client/basic/BasicCommand.h"

namespace platform {
class Services;
}

namespace lostTower {

class LostTowerCommand : public basic::BasicCommand {
public:
    explicit LostTowerCommand(platform::Services& run) : run_(run) {}

protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;

private:
    platform::Services& run_;
};

}  // namespace lostTower
