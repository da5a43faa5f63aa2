#pragma once
// ServerListSocket: the second framed connection, used only to fetch the list
// of game servers. Same members and behaviour as SocketConnection, each acting
// on its own socket; release runs at every logout.
#include <cstdint>

#include "client/GameLogic/net/SocketHolder.h"

namespace GameLogic {

class ServerListSocket {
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

private:
    // The server-list socket's holder of the current run (see NetSockets).
    static SocketHolder& holder();
};

}  // namespace GameLogic
