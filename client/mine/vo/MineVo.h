#pragma once
// The silver mine's records: one slot (MineVo) and one public room
// (MineRoomVo), as the mine state (4953) carries them.
//
// MineVo: int32 id, bool empty, int32 outputCoin, and only when not empty:
// string guid, string name, int32 fighterId, int32 leftTime (s), int32 level,
// reward list output. An empty slot is those first 9 bytes.
// MineRoomVo: int32 roomId, int32 n, n x MineVo.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/utils/records/CommonAward.h"
#include "platform/bytes/ByteArray.h"

namespace mine {

struct MineVo {
    static constexpr std::size_t MIN_BYTES = 9;  // id, empty, outputCoin
    std::int32_t id = 0;
    bool empty = true;
    std::int32_t outputCoin = 0;
    std::string guid;
    std::string name;
    std::int32_t fighterId = 0;
    std::int32_t leftTime = 0;
    std::int32_t level = 0;
    // What the slot has produced; its silver grows on screen each whole minute.
    std::shared_ptr<utils::CommonAward> output;

    void parse(platform::ByteArray& b);
    // The harvestable silver (the reward list's -2).
    std::int32_t silver() const { return output ? output->silver : 0; }
    // The stacks of the mineral items 12000, 12020 and 12040 of the output.
    std::int32_t minerals() const;
};
using MineVoPtr = std::shared_ptr<MineVo>;

struct MineRoomVo {
    static constexpr std::size_t MIN_BYTES = 8;  // roomId, an empty count
    std::int32_t roomId = 0;
    std::vector<MineVoPtr> miners;

    void parse(platform::ByteArray& b);
};
using MineRoomVoPtr = std::shared_ptr<MineRoomVo>;

}  // namespace mine
