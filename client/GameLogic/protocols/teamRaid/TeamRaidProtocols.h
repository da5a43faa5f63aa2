#pragma once
// The team dungeon's shared messages (little-endian; a string is an int32
// byte count and that many UTF-8 bytes):
//   5282 ReqChooseTeamDuplicateCntPtl   int32 dungeon id: the dungeon's section map
//   5288 ReqJoinDuplicateTeamCntPtl     int32 dungeon id, int32 section id, string leader guid
//   5290 ReqChallengeTeamDuplicateSectionCntPtl  int32 dungeon id, int32 section id: the room
//        leader's fight, which the battle router sends
//   5075 ReqWorldBossFightCntPtl        no body: the world boss fight, which the battle router sends
// and the room member record, TeamDuplicateTeamMemberInfo: string leader,
// guid, name, family (empty without a guild), int32 level, appr.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "client/GameLogic/net/IClientBinProtocol.h"

namespace platform {
class ByteArray;
}

namespace teamRaid {

// One member of the player's room; `leader` is the same in every member of a
// room. Short bytes throw platform::RangeError.
struct TeamDuplicateTeamMemberInfo {
    static constexpr std::size_t MIN_BYTES = 4 * 4 + 2 * 4;  // four empty strings, two int32
    static TeamDuplicateTeamMemberInfo read(platform::ByteArray& bytes);
    std::string leader, guid, name, family;
    std::int32_t level = 0, appr = 0;
    bool operator==(const TeamDuplicateTeamMemberInfo&) const = default;
};

class ReqChooseTeamDuplicateCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5282;
    explicit ReqChooseTeamDuplicateCntPtl(std::int32_t duplicate) : BinRequest(COMMAND_ID) {
        body_.writeInt(duplicate);
    }
};

class ReqJoinDuplicateTeamCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5288;
    ReqJoinDuplicateTeamCntPtl(std::int32_t duplicate, std::int32_t section, std::string_view leader)
        : BinRequest(COMMAND_ID) {
        body_.writeInt(duplicate);
        body_.writeInt(section);
        writeStr(leader);
    }
};

class ReqChallengeTeamDuplicateSectionCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5290;
    ReqChallengeTeamDuplicateSectionCntPtl(std::int32_t duplicate, std::int32_t section) : BinRequest(COMMAND_ID) {
        body_.writeInt(duplicate);
        body_.writeInt(section);
    }
};

}  // namespace teamRaid

namespace worldBoss {

class ReqWorldBossFightCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5075;
    ReqWorldBossFightCntPtl() : BinRequest(COMMAND_ID, false) {}
};

}  // namespace worldBoss
