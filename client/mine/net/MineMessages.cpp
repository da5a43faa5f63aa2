/*
 * Reads the reply in wire order: the private slots, the public rooms, then two closing integers.
 * No record carries its own length, so MineVo::parse and MineRoomVo::parse must each consume
 * exactly their fields or everything after them shifts.
 */
#include "client/mine/net/MineMessages.h"

#include "client/GameLogic/Item/RecordCount.h"

namespace mine {

ReturnMineInfoSrvPtl::ReturnMineInfoSrvPtl(platform::ByteArray& b) {
    const std::size_t n = GameLogic::readCount(b, MineVo::MIN_BYTES, GameLogic::sharedBytes<MineVo>());
    privateMines.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        auto vo = std::make_shared<MineVo>();
        vo->parse(b);
        privateMines.push_back(std::move(vo));
    }
    const std::size_t m = GameLogic::readCount(b, MineRoomVo::MIN_BYTES, GameLogic::sharedBytes<MineRoomVo>());
    publicMines.reserve(m);
    for (std::size_t i = 0; i < m; ++i) {
        auto room = std::make_shared<MineRoomVo>();
        room->parse(b);
        publicMines.push_back(std::move(room));
    }
    assistantTime = b.readInt();
    times = b.readInt();
}

}  // namespace mine
