/*
 * Builds the skill screen's request bodies: every constructor passes its command id to BinRequest
 * and then appends its int fields, so the order of the writes is the order on the wire.
 */
#include "client/Skill/net/SkillRequests.h"

namespace Skill {

ReqAllSkillInfo::ReqAllSkillInfo(std::int32_t pos) : BinRequest(COMMAND_ID) { body_.writeInt(pos); }

SetSkillToPos::SetSkillToPos(std::int32_t skillid, std::int32_t pos, std::int32_t reel) : BinRequest(COMMAND_ID) {
    body_.writeInt(skillid);
    body_.writeInt(pos);
    body_.writeInt(reel);
}

unLockSkillPos::unLockSkillPos(std::int32_t pos, std::int32_t reel) : BinRequest(COMMAND_ID) {
    body_.writeInt(pos);
    body_.writeInt(reel);
}

RefreshSkill::RefreshSkill(std::int32_t reel) : BinRequest(COMMAND_ID) { body_.writeInt(reel); }

}  // namespace Skill
