#pragma once
// SkillCommand: PROXY registers the skill proxy (once for the run), MEDIATOR
// a new mediator with the open body and the run.
#include "client/basic/BasicCommand.h"

namespace platform {
class Services;
}

namespace Skill {

class SkillCommand : public basic::BasicCommand {
public:
    explicit SkillCommand(platform::Services& run) : run_(run) {}

protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override;
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override;

private:
    platform::Services& run_;
};

}  // namespace Skill
