#pragma once
// SocketConnection: the one way every part of the client reaches the game
// server's socket (send requests, per-id listeners), and the network check.
#include <cstdint>

#include "client/GameLogic/net/SocketHolder.h"

namespace GameLogic {

class SocketConnection {
public:
    static constexpr std::int32_t NO_CONNECTION = 0;
    static constexpr std::int32_t WIFI_CONNECTION = 1;
    static constexpr std::int32_t GPRS_CONNECTION = 2;

    static SocketImpl& mainSocket() { return holder().mainSocket(); }
    static bool hasSocket();

    static void addCmdListener(std::int32_t cmdID, const platform::ListenerKey& key, SocketImpl::CmdListener fn) {
        holder().addCmdListener(cmdID, key, std::move(fn));
    }
    template <class C>
    static void addCmdListener(std::int32_t cmdID, C* object, void (C::*method)(SocketEvent&)) {
        holder().addCmdListener(cmdID, object, method);
    }
    static void removeCmdListener(std::int32_t cmdID, const platform::ListenerKey& key) {
        holder().removeCmdListener(cmdID, key);
    }
    template <class C>
    static void removeCmdListener(std::int32_t cmdID, C* object, void (C::*method)(SocketEvent&)) {
        holder().removeCmdListener(cmdID, object, method);
    }
    static bool hasCmdListener(std::int32_t cmdID) { return holder().hasCmdListener(cmdID); }

    static void sendBin(IClientBinProtocol& request) { holder().sendBin(request); }
    static void send(const IClientProtocol& request) { holder().send(request); }
    static void release();

    // The kind of network: WIFI_CONNECTION or GPRS_CONNECTION for the first
    // active interface named "wifi" or "mobile" (any case), whose hardware
    // address is stored in Const::macStr; otherwise warning 150 and
    // NO_CONNECTION. Without an interface list (no device in the run's
    // services, or the platform offers none): NO_CONNECTION at once, without a
    // warning.
    static std::int32_t checkConnction();

private:
    // The game socket's holder of the current run (see NetSockets).
    static SocketHolder& holder();
};

}  // namespace GameLogic
