#pragma once
// The guild raid's messages (little-endian; a bool is one byte, a string an
// int32 byte count and UTF-8). Counts are checked against the bytes that
// remain and charged to the message's budget before anything is allocated;
// a short body throws platform::RangeError and changes nothing.
//   5169 no body              -> 5170 chapters (id, section, allSection, open, pass)
//   5243 chapter id           -> 5244 the chapter's state
//   5241 point id (the battle's kind 26 sends it) -> a battle record or 5242 id, why
//   5245 chapter id (the reset; client/guild/net/GuildMessages.h)
#include <cstdint>
#include <vector>

#include "client/guild/net/GuildMessages.h"
#include "client/guildRaid/content/GuildRaidRecords.h"

namespace guildRaid {

using RequestGuildTeamChapter = guild::EmptyGuildRequest<5169>;
using ReqGuildTeamFightInfoCntPtl = guild::IntsGuildRequest<5243, 1>;  // chapter id
using ReqGuildTeamFightCntPtl = guild::IntsGuildRequest<5241, 1>;      // point id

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
