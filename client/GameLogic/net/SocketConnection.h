#pragma once
// SocketConnection: the one way every part of the client reaches the game
// server's socket (the one send of requests, the router's per-id listeners),
// and the network check.
#include <cstdint>

#include "client/GameLogic/net/SocketFacade.h"

namespace GameLogic {

class SocketConnection : public SocketFacade<&NetSockets::game> {
public:
    // The kind of network: WIFI_CONNECTION or GPRS_CONNECTION for the first
    // active interface named "wifi" or "mobile" (any case), whose hardware
    // address is stored in Const::macStr; otherwise warning 150 and
    // NO_CONNECTION. Without an interface list (no device in the run's
    // services, or the platform offers none): NO_CONNECTION at once, without a
    // warning.
    static std::int32_t checkConnction();
};

}  // namespace GameLogic
