#pragma once
// The bond list 5208 (little-endian; a bool is one byte): an empty body, or
// int32 count and per bond slot int32 pos, int32 limitLv, bool has and, when
// `has`, the item record of the fighter card in it. An empty body reads as an
// empty list; a count beyond the remaining bytes or a short record throws
// platform::RangeError before anything is kept.
#include <cstdint>
#include <vector>

#include "client/GameLogic/Item/Item.h"
#include "platform/bytes/ByteArray.h"

namespace GameLogic::recruit {

// One bond slot.
struct JibanSlot {
    std::int32_t pos = 0;
    std::int32_t limitLv = 0;
    bool has = false;
    ItemPtr item;  // the fighter card, or none
};

struct JibanInfoSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5208;
    std::vector<JibanSlot> slots;
    static JibanInfoSrvPtl parse(platform::ByteArray& bytes);
};

}  // namespace GameLogic::recruit
