#pragma once
// The requests the town sends: four without body bytes (announcements 5118,
// seven-day login 5236, level gifts 5191, open events 5157) and the package
// download address 5345 with the client's version.
#include <cstdint>
#include <string_view>

#include "client/GameLogic/net/IClientBinProtocol.h"

namespace mainUI {

// A request of the town without body bytes.
class EmptyTownRequest : public GameLogic::BinRequest {
public:
    explicit EmptyTownRequest(std::int32_t cmd) : GameLogic::BinRequest(cmd, false) {}
};

struct TownRequestIds {
    static constexpr std::int32_t GONGGAO = 5118;
    static constexpr std::int32_t SEVEN_LOGIN = 5236;
    static constexpr std::int32_t LEVEL_PRIZE = 5191;
    static constexpr std::int32_t OPEN_INCOME = 5157;
};

// 5345: string version (int32 byte count, UTF-8).
class ReqAPKUrlCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5345;
    explicit ReqAPKUrlCntPtl(std::string_view version) : GameLogic::BinRequest(COMMAND_ID) { writeStr(version); }
};

}  // namespace mainUI
