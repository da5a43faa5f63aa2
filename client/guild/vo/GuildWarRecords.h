#pragma once
// The guild war's records (little-endian). The ranked entry, the fight and
// the bye are the shared store's, which files the live reports
// (client/shareDataModule/state/ArenaGuildTeamState.h); these are the ones
// only the guild reads. Each reads itself and throws platform::RangeError on
// a short body.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "client/shareDataModule/state/ArenaGuildTeamState.h"

namespace guild {

using shareDataModule::EmptyMatch;
using shareDataModule::GuildFightReportUnit;
using shareDataModule::GuildGroup;
using shareDataModule::MaxWinUnit;

// One war fighter of the player: four int32.
struct GuildCardBaseInfo {
    static constexpr std::size_t WIRE_BYTES = 4 * 4;
    static GuildCardBaseInfo read(platform::ByteArray& b);
    std::int32_t fightId = 0, appr = 0, level = 0, quility = 0;
};

// One rank list: 0 the guild's, 1 the world's; the own entry only when `join`.
struct GuildGroupRankInfo {
    static constexpr std::int32_t GUILD_LIST = 0, WORLD_LIST = 1;
    static constexpr std::size_t WIRE_BYTES = 4 + 1 + 4;
    static GuildGroupRankInfo read(platform::ByteArray& b);
    std::int32_t type = 0;
    bool join = false;
    std::shared_ptr<GuildGroup> myInfo;  // absent unless `join`
    std::vector<GuildGroup> rankInfo;
};

// The war's stage and times (server seconds), the own sign-up with its
// fighters, the rank lists and the sign-up totals.
struct GuildBattleInfo {
    enum Stage : std::int32_t { BEFORE_SIGN_UP = 0, SIGN_UP = 1, WAR = 2, OVER = 3 };
    static GuildBattleInfo read(platform::ByteArray& b);
    std::int32_t state = 0, startTime = 0, endTime = 0, endWarTime = 0;
    bool isApply = false;
    std::vector<GuildCardBaseInfo> reels;     // only when isApply
    std::vector<GuildGroupRankInfo> rankVec;  // none in stage 1
    std::int32_t allNum = 0, guildNum = 0, minNum = 0, maxWin = 0;
};

// Reads an int32 count and that many ranked entries.
std::vector<GuildGroup> readGuildGroups(platform::ByteArray& b);

}  // namespace guild
