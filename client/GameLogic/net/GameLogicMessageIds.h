#pragma once
// Command ids of the registry-style requests that the game-logic helpers send
// themselves (the message-box helpers' vigour purchase). The connection's table
// of command ids (NetManager::ProtocolConst) names them from here, so the
// helpers need nothing of the connection's mediator.
#include <cstdint>

namespace GameLogic {

struct GameLogicMessageIds {
    static constexpr std::int32_t ToSrvBuyVigourMSGID = 4448;
};

}  // namespace GameLogic
