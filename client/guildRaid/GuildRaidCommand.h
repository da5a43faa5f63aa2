#pragma once
// GuildRaidCommand: CREATE registers the guild raid's proxy (once for the
// run; it stays when the module closes), wired to the battle flow the run
// provides for a refused fight, and then its mediator.
#include "client/basic/BasicCommand.h"

namespace platform {
class Services;
}

namespace guildRaid {

class GuildRaidCommand : public basic::BasicCommand {
public:
    explicit GuildRaidCommand(platform::Services& run) : run_(run) {}

protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;

private:
    platform::Services& run_;
};

}  // namespace guildRaid
