#pragma once
// The guild raid's member and monster records (inside 5244; little-endian,
// a string is an int32 byte count and UTF-8; a short body throws
// platform::RangeError).
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/bytes/ByteArray.h"

namespace guildRaid {

// A monster of the current section: full and remaining hit points.
struct GuildTeamMonster {
    static constexpr std::size_t WIRE_BYTES = 2 * 4;
    static GuildTeamMonster read(platform::ByteArray& b);
    std::int32_t totalHp = 0, leftHp = 0;
};

// One member's damage in a chapter; `percent` is the share from 0 to 1;
// `rank` is not on the wire (the ranking sets it, from 1).
struct GuildTeamPlayer {
    static constexpr std::size_t WIRE_BYTES = 2 * 4 + 4 * 4 + 4;
    static GuildTeamPlayer read(platform::ByteArray& b);
    std::string guid, name;
    std::int32_t appr = 0, level = 0, count = 0, damage = 0;
    float percent = 0;
    std::int32_t rank = 0;
};

}  // namespace guildRaid
