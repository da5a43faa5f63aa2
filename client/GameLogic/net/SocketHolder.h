#pragma once
// SocketHolder: one framed connection, the socket with the router of its
// messages. The socket is created on first use and reused for every later
// connection until released. SocketConnection (the game server) and
// ServerListSocket (the server list) are two instances, so the two
// connections never share listeners or reader state.
//
// Every request of the connection leaves through send(cmdID, body), whatever
// its style: a byte body (IClientBinProtocol), JSON text (IClientProtocol) or a
// message object of the registry style (ClientProtocol).
#include <cstdint>
#include <memory>

#include "client/GameLogic/net/ClientProtocol.h"
#include "client/GameLogic/net/IClientBinProtocol.h"
#include "client/GameLogic/net/IClientProtocol.h"
#include "client/GameLogic/net/MessageRouter.h"
#include "client/GameLogic/net/SocketImpl.h"

namespace GameLogic {

class SocketHolder {
public:
    // The battle record, the one kind whose body may need megabytes.
    static constexpr std::int32_t BATTLE_RECORD_CMD = 4387;

    SocketHolder();
    SocketHolder(const SocketHolder&) = delete;
    SocketHolder& operator=(const SocketHolder&) = delete;

    // The socket; created on first use (on the current loop) with the debug
    // switch, the body caps and the message budget of Const.
    SocketImpl& mainSocket();
    bool hasSocket() const { return socket_ != nullptr; }
    // The router of the connection's messages.
    MessageRouter& router() { return router_; }

    // The one send: one frame with that id and body while connected (the body
    // is emptied, so a request is sent once); otherwise nothing happens.
    void send(std::int32_t cmdID, platform::ByteArray& body);
    // A byte body (an empty body when the request has none).
    void sendBin(IClientBinProtocol& request);
    // The UTF-8 of json() ("{}" when none, an empty body for "").
    void send(const IClientProtocol& request);
    // A registry-style message: the body its getData leaves (empty when none).
    void send(ClientProtocol& message);
    // Closes the socket, unsubscribes it from the TCP notifications and drops
    // it with its listeners; the next use creates a new one.
    void release();

private:
    std::unique_ptr<SocketImpl> socket_;
    MessageRouter router_;
};

}  // namespace GameLogic
