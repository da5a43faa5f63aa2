#pragma once
// The replies of the forge family (little-endian; a bool is one byte, 0 false
// and anything else true; a string is an int32 byte count and UTF-8 bytes).
// Each parses from the body's start; a short body throws platform::RangeError,
// and a count that the remaining bytes cannot hold throws before anything is
// allocated.
#include <cstdint>
#include <string>
#include <vector>

#include "client/GameLogic/Item/EquipItem.h"
#include "client/GameLogic/Item/property/PlusProperty.h"
#include "platform/bytes/ByteArray.h"

namespace GameLogic::smithy {

// A reply that carries one int32 result code (or an amount of money).
template <std::int32_t Id>
struct ResultReply {
    static constexpr std::int32_t COMMAND_ID = Id;
    std::int32_t result = 0;
    static ResultReply parse(platform::ByteArray& bytes) { return ResultReply{bytes.readInt()}; }
};

using ReturnStrengthEquipmentRstSrvPtl = ResultReply<4479>;  // strengthening: 0 success, 1 failure
using ReturnBaptizeItemRstSrvPtl = ResultReply<4410>;        // refine: 0 success
using ReturnDecomposeRstSrvPrtl = ResultReply<4417>;         // decompose: 0 success
using ReturnPreViewSplitInfoSrvPtl = ResultReply<4378>;      // the coin a decomposition returns
using ReturnPunchingItemResultSrvPtl = ResultReply<5015>;    // socket opened
using ReturnSetGemToEquipResultSrvPtl = ResultReply<5014>;   // gem set
using ReturnRemoveGemResultSrvPtl = ResultReply<5017>;       // gem taken out
using ReturnLevelUpGemResultSrvPtl = ResultReply<5019>;      // gems combined: 0 success, 1 failure
using ReturnEchantCntPtl = ResultReply<5273>;                // gem enchanted
using CastEquipmentResSrvPtl = ResultReply<5277>;            // god-cast: 0 success, 1 failure
using ForgeEquipmentResSrvPtl = ResultReply<5275>;           // casting

// 4421: int32 next level, int32 money, int32 success rate, float32 attack,
// float32 defence, int32 hit points (the bonus as attribute codes 34, 36, 30).
struct ReturnStrengthPreviewInfoSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 4421;
    std::int32_t level = 0;
    std::int32_t money = 0;
    std::int32_t rate = 0;
    ItemStrengthProp propetys;
    static ReturnStrengthPreviewInfoSrvPtl parse(platform::ByteArray& bytes);
};

// 5223: int32 level, int32 money: what strengthening in one go reaches and costs.
struct ReturnOneKeyStrengthNeedMoneySrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5223;
    std::int32_t level = 0;
    std::int32_t money = 0;
    static ReturnOneKeyStrengthNeedMoneySrvPtl parse(platform::ByteArray& bytes);
};

// 4413, the save of a refine: one bool; an empty body reads as not saved.
// One class, read once for both of its readers: the single refine's save and
// the batch popup's save.
struct ReturnSaveBaptizeItemRstSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 4413;
    bool saved = false;
    static ReturnSaveBaptizeItemRstSrvPtl parse(platform::ByteArray& bytes);
};

// One roll of a batch refine: int32 m, then m properties of 16 bytes.
struct BaptizeItemProps {
    std::vector<PlusProperty> props;
    // Replaces `props` with the record at the current position.
    void parseBinary(platform::ByteArray& bytes);
};

// 5134: int32 n, then n rolls.
struct ReturnBatchBaptizeInfo {
    static constexpr std::int32_t COMMAND_ID = 5134;
    std::vector<BaptizeItemProps> props;
    static ReturnBatchBaptizeInfo parse(platform::ByteArray& bytes);
};

// 5154: string guid, int32 max, int32 now.
struct ReturnLevelUpElemInfo {
    static constexpr std::int32_t COMMAND_ID = 5154;
    std::string guid;
    std::int32_t max = 0;
    std::int32_t now = 0;
    static ReturnLevelUpElemInfo parse(platform::ByteArray& bytes);
};

}  // namespace GameLogic::smithy
