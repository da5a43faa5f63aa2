#pragma once
// The invitation inbox's messages (little-endian; a string is an int32 byte
// count and that many UTF-8 bytes; a bool one byte, any value but 0 true).
// Requests:
//   5303 ReqGetInvitateJoinTeamDuplicateInfoCntPtl  no body (the header alone)
//   5300 ReqConfirmJoinTeamDuplicateCntPtl          string guid, int32 dungeon, int32 section, bool agree
// Server messages:
//   5299 InvitatedJoinTeamDuplicateSrvPtl           int32 n, n x InvitatedJoinTeamDuplicateInfo
//   5309 UpdateRefuseTeamDuplicateInvitateSrvPtl    bool result, string guid
// The pending flag 5302 and the join's answer 5289 are the store's. A server
// message reads its whole body in its constructor; a short body, or a count
// the remaining bytes cannot hold, throws platform::RangeError.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "client/GameLogic/net/IClientBinProtocol.h"
#include "client/teamInvite/vo/TeamInviteRecords.h"

namespace teamInvite {

class ReqGetInvitateJoinTeamDuplicateInfoCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5303;
    ReqGetInvitateJoinTeamDuplicateInfoCntPtl() : BinRequest(COMMAND_ID, false) {}
};

class ReqConfirmJoinTeamDuplicateCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5300;
    ReqConfirmJoinTeamDuplicateCntPtl(std::string_view guid, std::int32_t duplicate, std::int32_t section, bool agree)
        : BinRequest(COMMAND_ID) {
        writeStr(guid);
        body_.writeInt(duplicate);
        body_.writeInt(section);
        body_.writeBoolean(agree);
    }
};

struct InvitatedJoinTeamDuplicateSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5299;
    explicit InvitatedJoinTeamDuplicateSrvPtl(platform::ByteArray& bytes);
    std::vector<InvitatedJoinTeamDuplicateInfo> infos;
};

struct UpdateRefuseTeamDuplicateInvitateSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5309;
    explicit UpdateRefuseTeamDuplicateInvitateSrvPtl(platform::ByteArray& bytes);
    bool result = false;
    std::string guid;
};

}  // namespace teamInvite
