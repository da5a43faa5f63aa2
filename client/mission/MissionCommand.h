#pragma once
// MissionCommand: CREATE registers the task screen's proxy once per run and a
// new mediator, handed the run's tutorial and sound ports.
#include "client/basic/BasicCommand.h"

namespace platform {
class Services;
}

namespace mission {

class MissionCommand : public basic::BasicCommand {
public:
    explicit MissionCommand(platform::Services& run) : run_(run) {}

protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;

private:
    platform::Services& run_;
};

}  // namespace mission
