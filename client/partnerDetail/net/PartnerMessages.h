#pragma once
// The partner detail's messages (little-endian; a string is an int32 byte
// count followed by the UTF-8 bytes):
//   4478 ReqUpgradeFighterCntPtl          string guid (the fighter), int32 num (always 0)
//   4479 ReqUnlockTalentCntPtl            string guid (the fighter), int32 pos (talent 0-2)
//   4480 ReturnUpgradeFighterSrvPtl       string guid, int32 nowlv, int32 nowexp
//   4481 ReturnUnlockTalentRstSrvPtl      int32 rst (0: opened), int32 pos
//   4396 ReturnPreViewFightLevelUpSrvPtl  int32 newlv, int32 newexp, int32 newNeedExp
// Ids count per direction: the server's 4479 is the forge's, not this one.
// The replies parse from the body's start; a short body throws
// platform::RangeError.
#include <cstdint>
#include <string>
#include <string_view>

#include "client/GameLogic/net/IClientBinProtocol.h"
#include "platform/bytes/ByteArray.h"

namespace partnerDetail {

class ReqUpgradeFighterCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 4478;
    explicit ReqUpgradeFighterCntPtl(std::string_view guid, std::int32_t num = 0);
};

class ReqUnlockTalentCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 4479;
    ReqUnlockTalentCntPtl(std::string_view guid, std::int32_t pos);
};

struct ReturnUpgradeFighterSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 4480;
    std::string guid;
    std::int32_t nowlv = 0;
    std::int32_t nowexp = 0;
    static ReturnUpgradeFighterSrvPtl parse(platform::ByteArray& bytes);
};

struct ReturnUnlockTalentRstSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 4481;
    std::int32_t rst = 0;
    std::int32_t pos = 0;
    static ReturnUnlockTalentRstSrvPtl parse(platform::ByteArray& bytes);
};

struct ReturnPreViewFightLevelUpSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 4396;
    std::int32_t newlv = 0;
    std::int32_t newexp = 0;
    std::int32_t newNeedExp = 0;
    static ReturnPreViewFightLevelUpSrvPtl parse(platform::ByteArray& bytes);
};

}  // namespace partnerDetail
