#pragma once
// The card workshop's messages (little-endian; a string is an int32 byte
// count followed by the UTF-8 bytes; a bool one byte, non-zero true):
//   5177 ReqLevelUpFightCardCntPtl            string target guid, int32 n, n feed
//                                             entries (string guid, int32 count)
//   5178 ReqUpFightCardQuilityCntPtl          string card guid: advance
//   5198 ReqDeflationFightCardCntPtl          string card guid: deflate
//   5162 ReqResolveFightCardCntPtl            int32 n, n card guids: resolve
//   5219 ReturnDeflationFightCardResultSrvPtl bool suc
//   5220 ReturnResolveFightCardResultSrvPtl   bool suc
// The level-up result 5009 is the shared data's. A reply parses from the
// body's start; a short body throws platform::RangeError.
#include <cstdint>
#include <string>
#include <vector>

#include "client/GameLogic/net/IClientBinProtocol.h"
#include "platform/bytes/ByteArray.h"

namespace cardUpgrade {

class ViceCardInfo;

class ReqLevelUpFightCardCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5177;
    ReqLevelUpFightCardCntPtl(const std::string& guid, const std::vector<ViceCardInfo>& list);
};

class ReqUpFightCardQuilityCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5178;
    explicit ReqUpFightCardQuilityCntPtl(const std::string& guid);
};

class ReqDeflationFightCardCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5198;
    explicit ReqDeflationFightCardCntPtl(const std::string& guid);
};

class ReqResolveFightCardCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5162;
    explicit ReqResolveFightCardCntPtl(const std::vector<std::string>& guids);
};

struct ReturnDeflationFightCardResultSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5219;
    bool suc = false;
    static ReturnDeflationFightCardResultSrvPtl parse(platform::ByteArray& bytes);
};

struct ReturnResolveFightCardResultSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5220;
    bool suc = false;
    static ReturnResolveFightCardResultSrvPtl parse(platform::ByteArray& bytes);
};

}  // namespace cardUpgrade
