/*
 * Decodes slot and room records from the reply body and adds up a slot's mineral stacks. A room is
 * its id, a count and that many slots, each read by MineVo::parse.
 */
#include "client/mine/vo/MineVo.h"

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/Item/RecordCount.h"

namespace mine {

void MineVo::parse(platform::ByteArray& b) {
    id = b.readInt();
    empty = b.readBoolean();
    outputCoin = b.readInt();
    // An empty slot ends here on the wire; reading on would eat into the next record.
    if (empty) return;
    guid = b.readString();
    name = b.readString();
    fighterId = b.readInt();
    leftTime = b.readInt();
    level = b.readInt();
    output = std::make_shared<utils::CommonAward>();
    output->parserBinary(b);
}

std::int32_t MineVo::minerals() const {
    if (!output) return 0;
    std::int32_t sum = 0;
    for (const auto& item : output->itemAwards) {
        if (!item) continue;
        const int kind = item->ItemID();
        // Only these three item ids count: stacks of 3 and 5 under 12000 and 12040 give 8, and
        // other awards add nothing.
        if (kind == 12000 || kind == 12020 || kind == 12040) sum += item->Stack();
    }
    return sum;
}

void MineRoomVo::parse(platform::ByteArray& b) {
    roomId = b.readInt();
    const std::size_t n = GameLogic::readCount(b, MineVo::MIN_BYTES, GameLogic::sharedBytes<MineVo>());
    miners.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        auto vo = std::make_shared<MineVo>();
        vo->parse(b);
        miners.push_back(std::move(vo));
    }
}

}  // namespace mine
