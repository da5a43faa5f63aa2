#pragma once
// The team dungeon's records (little-endian; a string is an int32 byte count
// and that many UTF-8 bytes). Each read throws platform::RangeError on short
// bytes; MIN_BYTES is a record's smallest size on the wire, which a list's
// count is checked against before anything is allocated.
//   TeamDuplicateInfo         int32 id, int32 status (0 locked, 1 open, other: shown unlocked, not enterable)
//   TeamDuplicateSectionInfo  int32 id, int32 status (0 locked, 1 open, 2 cleared)
//   TeamDuplicateTeamInfo     string leader, string leaderName, int32 level, count, appr
// The room member record is shared with the store:
// client/GameLogic/protocols/teamRaid/TeamRaidProtocols.h.
#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {
class ByteArray;
}

namespace teamRaid {

// One dungeon of the entrance screen.
struct TeamDuplicateInfo {
    static constexpr std::size_t MIN_BYTES = 8;
    static TeamDuplicateInfo read(platform::ByteArray& bytes);
    std::int32_t id = 0, status = 0;
    bool operator==(const TeamDuplicateInfo&) const = default;
};

// One section of a dungeon's map.
struct TeamDuplicateSectionInfo {
    static constexpr std::size_t MIN_BYTES = 8;
    static TeamDuplicateSectionInfo read(platform::ByteArray& bytes);
    std::int32_t id = 0, status = 0;
    bool operator==(const TeamDuplicateSectionInfo&) const = default;
};

// One open room of a section; a room is its dungeon, its section and its
// leader's guid.
struct TeamDuplicateTeamInfo {
    static constexpr std::size_t MIN_BYTES = 2 * 4 + 3 * 4;
    static TeamDuplicateTeamInfo read(platform::ByteArray& bytes);
    std::string leader, leaderName;
    std::int32_t level = 0, count = 0, appr = 0;
    bool operator==(const TeamDuplicateTeamInfo&) const = default;
};

}  // namespace teamRaid
