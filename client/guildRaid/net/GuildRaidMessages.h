#pragma once
// The guild raid's messages (little-endian; a bool is one byte, a string an
// int32 byte count and UTF-8). Counts are checked against the bytes that
// remain and charged to the message's budget before anything is allocated;
// a short body throws platform::RangeError and changes nothing.
//   5169 no body              -> 5170 chapters (id, section, allSection, open, pass)
//   5243 chapter id           -> 5244 the chapter's state
//   5241 point id (the battle's kind 26 sends it) -> a battle record or 5242 id, why
//   5245 chapter id (the reset; no reply is read)
#include <cstdint>
#include <vector>

#include "client/GameLogic/net/IClientBinProtocol.h"
#include "client/guildRaid/vo/GuildRaidRecords.h"

namespace guildRaid {

// A request without a body.
template <std::int32_t ID>
class EmptyRaidRequest : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = ID;
    EmptyRaidRequest() : BinRequest(COMMAND_ID, false) {}
};

// A request whose body is one int32 id.
template <std::int32_t ID>
class IdRaidRequest : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = ID;
    explicit IdRaidRequest(std::int32_t id) : BinRequest(COMMAND_ID) { body_.writeInt(id); }
};

using RequestGuildTeamChapter = EmptyRaidRequest<5169>;
using ReqGuildTeamFightInfoCntPtl = IdRaidRequest<5243>;     // chapter id
using ReqGuildTeamFightCntPtl = IdRaidRequest<5241>;         // point id
using ReqResetGuildTeamChapterCntPtl = IdRaidRequest<5245>;  // chapter id (no reply is read)

struct GuildTeamChapterInfo {
    static constexpr std::int32_t COMMAND_ID = 5170;
    explicit GuildTeamChapterInfo(platform::ByteArray& b);
    std::vector<ChaptersInfo> chapterVec;
};

struct GuildTeamFightInfoSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5244;
    explicit GuildTeamFightInfoSrvPtl(platform::ByteArray& b);
    GuildRaidInfo info;
};

struct GuildTeamFightFailedSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5242;
    explicit GuildTeamFightFailedSrvPtl(platform::ByteArray& b) : id(b.readInt()), why(b.readInt()) {}
    std::int32_t id = 0, why = 0;
};

}  // namespace guildRaid
