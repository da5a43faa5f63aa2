#pragma once
// GuildCommand: CREATE registers the guild's proxy once per run (it outlives
// the screen: a second one is dropped) and a new mediator, handed the run's
// tutorial for the lobby's guide steps.
#include "client/basic/BasicCommand.h"

namespace platform {
class Services;
}

namespace guild {

class GuildCommand : public basic::BasicCommand {
public:
    explicit GuildCommand(platform::Services& run) : run_(run) {}

protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;

private:
    platform::Services& run_;
};

}  // namespace guild
