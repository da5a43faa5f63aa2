#pragma once
// The skill level-up request and its result (little-endian):
//   5216 ReqLevelUpSkillCntPtl           int32 team slot, int32 skill id
//   5217 ReturnUpdateLevelUpSkillSrvPtl  the skill's new state: int32 skill
//                                        id, int32 special (above 0:
//                                        mastered), int32 level
// The tooltip sends 5216; the skill screen's proxy hears 5217. The reply
// parses from the body's start; a short body throws platform::RangeError.
#include <cstdint>
#include <memory>

#include "client/GameLogic/net/IClientBinProtocol.h"
#include "client/utils/records/SharedRecords.h"
#include "platform/bytes/ByteArray.h"

namespace GameLogic::skill {

class ReqLevelUpSkillCntPtl : public BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5216;
    ReqLevelUpSkillCntPtl(std::int32_t slot, std::int32_t skillId);
};

struct ReturnUpdateLevelUpSkillSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5217;
    std::shared_ptr<utils::SkillInfo> info;
    static ReturnUpdateLevelUpSkillSrvPtl parse(platform::ByteArray& bytes);
};

}  // namespace GameLogic::skill
