#pragma once
// The replies of an earlier scheme for hiring friends' fighters (little-endian;
// a string is an int32 byte count followed by the UTF-8 bytes). The reply
// registry knows them, but no screen listens: such a message is dropped
// unread. Their requests 5024, 7007 and 7009 are never sent.
//   7006 HireAllInfoRespProtocol  three lists (team, recruited, not
//                                 recruited), each int32 n and n records:
//                                 string uuid, string name, int32 lv,
//                                 int32 appr, bool isself, bool isuse
//   7008 HireFriendToPositionRespProtocol  int32 rst
//   7010 HireFriendRemoveResp              int32 rst
// A short body or a count beyond the remaining bytes throws
// platform::RangeError before anything is allocated.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/bytes/ByteArray.h"

namespace hire {

struct HireSoldierVO {
    std::string uuid;
    std::string name;
    std::int32_t lv = 0;
    std::int32_t appr = 0;
    bool isself = false;
    bool isuse = false;
};

struct HireAllInfoRespProtocol {
    static constexpr std::int32_t COMMAND_ID = 7006;
    std::array<std::vector<HireSoldierVO>, 3> lists;  // team, recruited, not recruited
    static HireAllInfoRespProtocol parse(platform::ByteArray& bytes);
};

struct HireFriendToPositionRespProtocol {
    static constexpr std::int32_t COMMAND_ID = 7008;
    std::int32_t rst = 0;
    static HireFriendToPositionRespProtocol parse(platform::ByteArray& bytes);
};

struct HireFriendRemoveResp {
    static constexpr std::int32_t COMMAND_ID = 7010;
    std::int32_t rst = 0;
    static HireFriendRemoveResp parse(platform::ByteArray& bytes);
};

}  // namespace hire
