#pragma once
// SocketHolder: holds one framed socket, created on first use and reused for
// every later connection until released. SocketConnection (the game server)
// and ServerListSocket (the server list) each hold their own, so the two
// connections never share listeners or reader state.
#include <cstdint>
#include <memory>

#include "client/GameLogic/net/IClientBinProtocol.h"
#include "client/GameLogic/net/IClientProtocol.h"
#include "client/GameLogic/net/SocketImpl.h"

namespace GameLogic {

class SocketHolder {
public:
    // The battle record, the one kind whose body may need megabytes.
    static constexpr std::int32_t BATTLE_RECORD_CMD = 4387;

    // The socket; created on first use (on the current loop) with the debug
    // switch, the body caps and the message budget of Const.
    SocketImpl& mainSocket();
    bool hasSocket() const { return socket_ != nullptr; }

    void addCmdListener(std::int32_t cmdID, const platform::ListenerKey& key, SocketImpl::CmdListener listener) {
        mainSocket().addCmdListener(cmdID, key, std::move(listener));
    }
    template <class C>
    void addCmdListener(std::int32_t cmdID, C* object, void (C::*method)(SocketEvent&)) {
        mainSocket().addCmdListener(cmdID, object, method);
    }
    void removeCmdListener(std::int32_t cmdID, const platform::ListenerKey& key) {
        mainSocket().removeCmdListener(cmdID, key);
    }
    template <class C>
    void removeCmdListener(std::int32_t cmdID, C* object, void (C::*method)(SocketEvent&)) {
        mainSocket().removeCmdListener(cmdID, object, method);
    }
    bool hasCmdListener(std::int32_t cmdID) { return mainSocket().hasCmdListener(cmdID); }

    // Sends one frame with the request's id and body (an empty body when it
    // has none) while connected; otherwise nothing happens.
    void sendBin(IClientBinProtocol& request);
    // Sends the UTF-8 of json() ("{}" when none, an empty body for "") while
    // connected; otherwise nothing happens.
    void send(const IClientProtocol& request);
    // Closes the socket, unsubscribes it from the TCP notifications and drops
    // it; the next use creates a new one.
    void release();

private:
    std::unique_ptr<SocketImpl> socket_;
};

}  // namespace GameLogic
