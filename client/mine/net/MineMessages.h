#pragma once
// The silver mine's messages (little-endian):
// requests
//   4952 ReqMineInfoCntPtl          -
//   4954 ReqStartMineCntPtl         int32 slot id (occupy)
//   4955 ReqFightMineCntPtl         int32 slot id (plunder; sent by the battle router, kind 5)
//   4956 ReqStopMineCntPtl          -        (harvest)
//   4958 ReqBuyPlunderTimesCntPtl   -
// reply
//   4953 ReturnMineInfoSrvPtl       int32 n, n x MineVo (the private list); int32 m, m x MineRoomVo
//                                   (the public rooms); int32 assistantTime (s); int32 times (plunder times)
// The reply reads its body from the first byte in its constructor; a short
// body or a count the body cannot hold throws platform::RangeError, and the
// message is dropped whole.
#include <cstdint>
#include <vector>

#include "client/GameLogic/net/IClientBinProtocol.h"
#include "client/mine/vo/MineVo.h"

namespace mine {

template <std::int32_t Id>
class EmptyMineRequest : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = Id;
    EmptyMineRequest() : BinRequest(COMMAND_ID, false) {}
};

template <std::int32_t Id>
class SlotMineRequest : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = Id;
    explicit SlotMineRequest(std::int32_t id) : BinRequest(COMMAND_ID) { body_.writeInt(id); }
};

using ReqMineInfoCntPtl = EmptyMineRequest<4952>;
using ReqStartMineCntPtl = SlotMineRequest<4954>;
using ReqFightMineCntPtl = SlotMineRequest<4955>;
using ReqStopMineCntPtl = EmptyMineRequest<4956>;
using ReqBuyPlunderTimesCntPtl = EmptyMineRequest<4958>;

struct ReturnMineInfoSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 4953;
    explicit ReturnMineInfoSrvPtl(platform::ByteArray& body);
    std::vector<MineVoPtr> privateMines;
    std::vector<MineRoomVoPtr> publicMines;
    std::int32_t assistantTime = 0;
    std::int32_t times = 0;
};

}  // namespace mine
