#pragma once
// The strategy viewer's messages: the request for a stage's recorded fights
// (5064) and the server's list (5065).
#include <cstdint>
#include <vector>

#include "client/GameLogic/net/IClientBinProtocol.h"
#include "client/Strategy/vo/StrategyRankVo.h"

namespace Strategy {

// 5064: int32 chapter id; int32 stage id.
class ReqBossStrategyCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5064;
    ReqBossStrategyCntPtl(std::int32_t chapter, std::int32_t raidId);
};

// 5065: int32 count; count entries of text playerName, int32 star, int32 lv,
// text seqId. The count is checked against the bytes left before anything is
// allocated; a body cut short throws platform::RangeError.
struct ReturnBossStrategySrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5065;
    // Two empty texts and two ints.
    static constexpr std::size_t MIN_ENTRY_BYTES = 4 + 4 + 4 + 4;
    explicit ReturnBossStrategySrvPtl(platform::ByteArray& body);
    std::vector<StrategyRankVo> list;
};

}  // namespace Strategy
