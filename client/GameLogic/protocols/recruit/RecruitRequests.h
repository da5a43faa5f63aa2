#pragma once
// The team-slot requests that the bag, the formation, the bonds and the item
// tips send on the game socket (little-endian; a string is an int32 byte count
// followed by the UTF-8 bytes; a bool is one byte, 1 for true). Each is built
// from its values; its command id and body are what goes on the wire.
#include <cstdint>
#include <string_view>

#include "client/GameLogic/net/IClientBinProtocol.h"

namespace GameLogic::recruit {

// 4371: put a fighter card of the bag into a team slot.
class SetFighterToReelCntPtl : public BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 4371;
    SetFighterToReelCntPtl(std::string_view guid, std::int32_t reel);
};

// 5120 and 5121: put a pet on a team slot, take it off.
class PetReelRequest : public BinRequest {
public:
    static constexpr std::int32_t USE = 5120;
    static constexpr std::int32_t UNDOWN = 5121;
    PetReelRequest(std::int32_t cmd, std::string_view guid, std::int32_t reel);
};

// 4368: swap two team slots (panel indexes 0 to 2).
class SwapZhenweiCntPtl : public BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 4368;
    SwapZhenweiCntPtl(std::int32_t from, std::int32_t to);
};

// 4370: the team slot at the server's position `pos` sorties in a mode
// (0 climbing tower, 1 team dungeon).
class SetReelOnBoardCntPtl : public BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 4370;
    static constexpr std::int32_t MODE_TOWER = 0;
    static constexpr std::int32_t MODE_TEAM_DUNGEON = 1;
    SetReelOnBoardCntPtl(std::int32_t mode, std::int32_t pos);
};

// 5207: ask for the player's bond slots (no body).
class ReqJibanInfoCntPtl : public BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5207;
    ReqJibanInfoCntPtl() : BinRequest(COMMAND_ID, false) {}
};

// 5209: put a fighter card into a bond slot (0 to 5), or take it out.
class ReqEquipJibanCntPtl : public BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5209;
    ReqEquipJibanCntPtl(std::int32_t slot, std::string_view guid, bool put);
};

}  // namespace GameLogic::recruit
