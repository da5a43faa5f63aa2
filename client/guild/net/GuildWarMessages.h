#pragma once
// The guild war's messages of the game server (little-endian; counts checked
// against the bytes that remain and charged to the message's budget; a short
// body throws platform::RangeError and changes nothing). The live report
// push 5249 is the shared store's.
//
//   5255 -> 5250 the war's state      5246 sign up -> 5250
//   5248 -> 5251 the last war's reports and top places
//   5252 the own guild's member ranking (unasked; nothing shows it)
//   5247 the fighters changed (no body, no reply; GuildMessages.h)
#include <cstdint>
#include <memory>
#include <vector>

#include "client/guild/net/GuildMessages.h"
#include "client/guild/vo/GuildWarRecords.h"

namespace guild {

using ReqGuildSignUpInfoCntPtl = EmptyGuildRequest<5255>;
using ReqEnterGuildGroupCntPtl = EmptyGuildRequest<5246>;
using ReqGuildFightReportCntPtl = EmptyGuildRequest<5248>;

// 5250: one GuildBattleInfo.
struct GuildSignUpInfoSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5250;
    explicit GuildSignUpInfoSrvPtl(platform::ByteArray& b) : info(GuildBattleInfo::read(b)) {}
    GuildBattleInfo info;
};

// 5251: the fights of the last war in order (no byes), then its top places.
struct GuildBattlePastReportInfoSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5251;
    explicit GuildBattlePastReportInfoSrvPtl(platform::ByteArray& b);
    std::vector<std::shared_ptr<GuildFightReportUnit>> reportVec;
    std::vector<GuildGroup> rankVec;
};

// 5252: the own entry when `join`, then the ranking.
struct GuildGroupMemberRankInfoSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5252;
    explicit GuildGroupMemberRankInfoSrvPtl(platform::ByteArray& b);
    bool join = false;
    std::shared_ptr<GuildGroup> myInfo;
    std::vector<GuildGroup> ranks;
};

}  // namespace guild
