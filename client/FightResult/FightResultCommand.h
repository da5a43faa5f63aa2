#pragma once
// FightResultCommand: registers the result screen's proxy and mediator.
#include "client/basic/BasicCommand.h"

namespace platform {
class Services;
}  // namespace platform

namespace FightResult {

class FightResultCommand : public basic::BasicCommand {
public:
    // A command of the run whose services these are: its mediator takes the
    // run's ports (client/FightResult/ResultPorts.h).
    explicit FightResultCommand(platform::Services& run) : run_(run) {}

protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;

private:
    platform::Services& run_;
};

}  // namespace FightResult
