#pragma once
// The skill screen's requests (little-endian int32 fields):
//   4372 ReqAllSkillInfo  pos: the skills of one team slot (answered by 4373)
//   4374 SetSkillToPos    skill id (0 takes the slot's skill out), slot, team slot
//   4375 unLockSkillPos   slot, team slot: open a locked skill slot
//   4376 RefreshSkill     team slot: reset the team slot's skills
#include <cstdint>

#include "client/GameLogic/net/IClientBinProtocol.h"

namespace Skill {

class ReqAllSkillInfo : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 4372;
    explicit ReqAllSkillInfo(std::int32_t pos);
};

class SetSkillToPos : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 4374;
    SetSkillToPos(std::int32_t skillid, std::int32_t pos, std::int32_t reel);
};

class unLockSkillPos : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 4375;
    unLockSkillPos(std::int32_t pos, std::int32_t reel);
};

class RefreshSkill : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 4376;
    explicit RefreshSkill(std::int32_t reel);
};

}  // namespace Skill
