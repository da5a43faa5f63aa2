#pragma once
// The first-recharge screen's request: the gift's claim, 5145 (no body). It
// has no reply of its own: the next 5146, which the shared data store keeps
// (the gift's state and rewards), shows the claimed state.
#include <cstdint>

#include "client/GameLogic/net/IClientBinProtocol.h"

namespace income {

class ReqTakeFirstRechargeAward : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5145;
    ReqTakeFirstRechargeAward() : GameLogic::BinRequest(COMMAND_ID, false) {}
};

}  // namespace income
