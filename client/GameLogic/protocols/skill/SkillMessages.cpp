/*
 * Writes the skill level-up request and decodes its reply.
 */
#include "client/GameLogic/protocols/skill/SkillMessages.h"

namespace GameLogic::skill {

ReqLevelUpSkillCntPtl::ReqLevelUpSkillCntPtl(std::int32_t slot, std::int32_t skillId) : BinRequest(COMMAND_ID) {
    body_.writeInt(slot);
    body_.writeInt(skillId);
}

ReturnUpdateLevelUpSkillSrvPtl ReturnUpdateLevelUpSkillSrvPtl::parse(platform::ByteArray& bytes) {
    // Reads from byte 0 wherever the position stood; the SkillInfo constructor then takes its
    // fields from there.
    bytes.setPosition(0);
    ReturnUpdateLevelUpSkillSrvPtl m;
    m.info = std::make_shared<utils::SkillInfo>(bytes);
    return m;
}

}  // namespace GameLogic::skill
