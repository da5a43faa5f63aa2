#pragma once
// NetSockets: the two framed connections of a run, the game server's and the
// server list's. They are kept by the run's services, made on first use, so
// each socket goes with the loop it was made on and never outlives it (a
// process-wide holder would close its socket at exit, after the loop is gone).
#include <string_view>

#include "client/GameLogic/net/SocketHolder.h"

namespace GameLogic {

struct NetSockets {
    static constexpr std::string_view SERVICE_NAME = "sockets";

    SocketHolder game;
    SocketHolder serverList;
};

}  // namespace GameLogic
