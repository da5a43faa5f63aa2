#pragma once
// The records the guild's messages carry (little-endian; strings are an int32
// byte count and UTF-8). Each reads itself from a body and throws
// platform::RangeError when the body is short. `post`: 0 member, 1 leader, 2
// officer. `appr` is the emblem number in a guild record and the appearance
// (a creature id) in a person record.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/bytes/ByteArray.h"

namespace guild {

// One guild of the lobby's list (inside 7037).
struct GuildMemento {
    static constexpr std::size_t WIRE_BYTES = 4 * 4 + 7 * 4 + 1;  // the smallest encoding
    static GuildMemento read(platform::ByteArray& b);
    std::string guid;
    std::int32_t place = 0;
    std::string name, guildMaster, notice;
    std::uint32_t fightScore = 0;
    std::int32_t memberCount = 0, maxMemberCount = 0;
    bool applyed = false;
    std::int32_t level = 0, appr = 0, levelLimit = 0;
};

// One member (inside 7028 and 7040).
struct GuildMember {
    static constexpr std::size_t WIRE_BYTES = 2 * 4 + 8 * 4 + 1 + 3 * 4;
    static GuildMember read(platform::ByteArray& b);
    // The duty text's row of the text table: 84050 + post.
    std::int32_t dutyRow() const { return 84050 + post; }
    std::string duty() const;
    std::string guid, name;
    std::int32_t appr = 0, level = 0, fighterId = 0, place = 0, score = 0, contribution = 0, post = 0, loginTime = 0;
    bool online = false;
    std::int32_t canWorship = 0, friendFlag = 0, dayContribution = 0;  // friendFlag: the record's `friend`
    bool operator==(const GuildMember&) const = default;
};

// One application to the player's guild (inside 7034).
struct GuildApplyPlayer {
    static constexpr std::size_t WIRE_BYTES = 2 * 4 + 4 * 4 + 1;
    static GuildApplyPlayer read(platform::ByteArray& b);
    std::string guid, name;
    std::int32_t appr = 0, level = 0, fighting = 0, place = 0;
    bool online = false;
};

// One learned guild skill.
struct GuildSkillUnit {
    std::int32_t id = 0, level = 0;
};

// The learned skills of one skill kind (inside 5240).
struct GuildSkillType {
    static constexpr std::size_t WIRE_BYTES = 2 * 4;
    static GuildSkillType read(platform::ByteArray& b);
    std::int32_t type = 0;
    std::vector<GuildSkillUnit> list;
};

}  // namespace guild
