#pragma once
// The leaderboards' messages (binary style, little-endian), also heard by the
// tower and the world boss:
//   4876 ReqRankInfoCntPtl     int32 type: the board kind
//   4875 ReturnRankInfoSrvPtl  int32 count, count x RankElem, int32 rankId,
//                              int32 myvalue, int32 myrank
// RankElem: int32 pos, string name, int32 appr (0: an empty row), int32
// value, int32 lv, string guid, bool isComputer. A count that the remaining
// bytes cannot hold, or a short body, throws platform::RangeError.
#include <cstdint>
#include <string>
#include <vector>

#include "client/GameLogic/net/IClientBinProtocol.h"

namespace arena {

struct RankElem {
    std::int32_t pos = 0;
    std::string name;
    std::int32_t appr = 0;
    std::string value;  // text: some boards show it reformatted
    std::int32_t lv = 0;
    std::string guid;
    bool isComputer = false;
};

class ReqRankInfoCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 4876;
    explicit ReqRankInfoCntPtl(std::int32_t type) : BinRequest(COMMAND_ID) { body_.writeInt(type); }
};

struct ReturnRankInfoSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 4875;
    explicit ReturnRankInfoSrvPtl(platform::ByteArray& body);
    std::vector<RankElem> elems;
    std::int32_t rankId = 0, myvalue = 0, myrank = 0;
};

}  // namespace arena
