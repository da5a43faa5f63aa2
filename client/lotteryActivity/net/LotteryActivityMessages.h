#pragma once
// The lucky wheel's own messages (little-endian):
//   5335 RequestGetDiamondAward   empty: one draw
//   5336 ReturnGetDiamondAward    int32 idx, the prize number of the draw counted from 1 (slot idx - 1)
// The wheel's record is the operations events' 5203 for 6025.
#include <cstdint>

#include "client/GameLogic/net/IClientBinProtocol.h"
#include "platform/bytes/ByteArray.h"

namespace lotteryActivity {

class RequestGetDiamondAward : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5335;
    RequestGetDiamondAward() : BinRequest(COMMAND_ID, false) {}
};

struct ReturnGetDiamondAward {
    static constexpr std::int32_t COMMAND_ID = 5336;
    static ReturnGetDiamondAward parse(platform::ByteArray& b);
    std::int32_t idx = 0;
};

}  // namespace lotteryActivity
