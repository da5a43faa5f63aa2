#pragma once
// The tip module's one way to the game socket and to its neighbours' state:
// through the run's TipServices.
#include <optional>

#include "client/GameLogic/net/IClientBinProtocol.h"
#include "client/tip/TipServices.h"

namespace tip {

// Sends the request through TipServices::send; a missing service or send
// refuses it with one warning line.
void sendRequest(GameLogic::IClientBinProtocol& request);
// The services, or nullptr without a word.
const TipServices* services();

}  // namespace tip
