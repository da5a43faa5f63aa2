/*
 * Factory methods for the skill module: each call makes a new object, and the body is moved into
 * the mediator.
 */
#include "client/Skill/SkillCommand.h"

#include "client/Skill/SkillMediator.h"
#include "client/Skill/SkillProxy.h"

namespace Skill {

std::shared_ptr<basic::BasicProxy> SkillCommand::createProxy() { return std::make_shared<SkillProxy>(); }

std::shared_ptr<basic::BasicMediator> SkillCommand::createMediator(com::RecordPtr body) {
    return std::make_shared<SkillMediator>(std::move(body), run_);
}

}  // namespace Skill
