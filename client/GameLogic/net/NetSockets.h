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

    // Each connection's limits from the run's settings (the start-up hands
    // them on once it has read the settings, before either socket is made).
    void configure(const client::ConstValues& values) {
        game.configure(ConnectionLimits::gameServer(values));
        serverList.configure(ConnectionLimits::serverList(values));
    }

    // Until configured: the built-in limits of each (the record's cap is the game's).
    SocketHolder game{"socket", {false, std::size_t{1} << 20, std::size_t{4} << 20, std::size_t{4} << 20}};
    SocketHolder serverList{"server list", {false, std::size_t{1} << 20, 0, std::size_t{1} << 20}};
};

}  // namespace GameLogic
