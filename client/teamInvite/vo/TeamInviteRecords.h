#pragma once
// An invitation into another player's team dungeon room (little-endian; a
// string is an int32 byte count and that many UTF-8 bytes):
//   InvitatedJoinTeamDuplicateInfo  string guid (the inviting player), string
//                                   name, int32 duplicate, section, appr
// Short bytes throw platform::RangeError; MIN_BYTES is its smallest size on
// the wire, which a list's count is checked against.
#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {
class ByteArray;
}

namespace teamInvite {

struct InvitatedJoinTeamDuplicateInfo {
    static constexpr std::size_t MIN_BYTES = 2 * 4 + 3 * 4;
    static InvitatedJoinTeamDuplicateInfo read(platform::ByteArray& bytes);
    std::string guid, name;
    std::int32_t duplicate = 0, section = 0, appr = 0;
    bool operator==(const InvitatedJoinTeamDuplicateInfo&) const = default;
};

}  // namespace teamInvite
