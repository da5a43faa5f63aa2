/*
 * Writes the request and decodes the answer, with fields in wire order; the count is checked and
 * charged to the decode budget before the entries are read.
 */
#include "client/Strategy/net/StrategyMessages.h"

#include "platform/bytes/ByteArray.h"
#include "platform/bytes/DecodeBudget.h"
#include "platform/core/Error.h"

namespace Strategy {

ReqBossStrategyCntPtl::ReqBossStrategyCntPtl(std::int32_t chapter, std::int32_t raidId)
    : GameLogic::BinRequest(COMMAND_ID) {
    body_.writeInt(chapter);
    body_.writeInt(raidId);
}

ReturnBossStrategySrvPtl::ReturnBossStrategySrvPtl(platform::ByteArray& body) {
    const std::int32_t n = body.readInt();
    // The sign test comes first, since a negative count would turn huge in the cast. Dividing the
    // bytes avoids an overflowing product: with 40 bytes left, 40 / 16 allows 2 entries, so a
    // count of 3 throws.
    if (n < 0 || static_cast<std::size_t>(n) > body.bytesAvailable() / MIN_ENTRY_BYTES)
        throw platform::RangeError("strategy list of " + std::to_string(n) + " entries with " +
                                   std::to_string(body.bytesAvailable()) + " bytes left");
    platform::DecodeBudget::chargeCurrent(static_cast<std::size_t>(n), sizeof(StrategyRankVo), "strategy list");
    std::vector<StrategyRankVo> entries;
    entries.reserve(static_cast<std::size_t>(n));
    for (std::int32_t i = 0; i < n; ++i) {
        StrategyRankVo vo;
        vo.playerName = body.readString();
        vo.star = body.readInt();
        vo.lv = body.readInt();
        vo.seqId = body.readString();
        entries.push_back(std::move(vo));
    }
    list = std::move(entries);
}

}  // namespace Strategy
