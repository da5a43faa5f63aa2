#pragma once
// The card-draw hall's messages (little-endian):
//   5068 ReqClawCardInfoCntPtl   no body: asks for the hall's prices and countdown
//                                (answered by 5080, which the shared data hears)
//   5069 ReqBeginClawCardCntPtl  int32 draw type (DrawCardType)
//   5070 ReturnClawCardResSrvPtl int32 count, then that many item records, in
//                                the server's order
// A short or malformed 5070 throws platform::RangeError from its constructor.
#include <cstdint>
#include <vector>

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/net/IClientBinProtocol.h"
#include "platform/bytes/ByteArray.h"

namespace clawCard {

// The draw types of 5069.
struct DrawCardType {
    static constexpr std::int32_t DRAWCARD_FREE_FRIENDPT = 0;
    static constexpr std::int32_t DRAWCARD_FREE_GOLD = 1;
    static constexpr std::int32_t DRAWCARD_USE_FRIENDPT = 2;
    static constexpr std::int32_t DRAWCARD_USE_GOLD = 3;
    static constexpr std::int32_t DRAWCARD_USE_10GOLD = 4;
    static constexpr std::int32_t DRAWCARD_USE_TICKET = 5;
    static constexpr std::int32_t DRAWCARD_USE_10TICKET = 5;
};

class ReqClawCardInfoCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5068;
    ReqClawCardInfoCntPtl() : BinRequest(COMMAND_ID, false) {}
};

class ReqBeginClawCardCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5069;
    explicit ReqBeginClawCardCntPtl(std::int32_t type) : BinRequest(COMMAND_ID) { body_.writeInt(type); }
};

struct ReturnClawCardResSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5070;
    explicit ReturnClawCardResSrvPtl(platform::ByteArray& body);
    std::vector<GameLogic::ItemPtr> items;
};

}  // namespace clawCard
