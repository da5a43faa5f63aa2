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
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "client/GameLogic/net/ClientProtocol.h"
#include "client/GameLogic/net/IClientBinProtocol.h"
#include "client/GameLogic/net/IClientProtocol.h"
#include "client/GameLogic/net/MessageRouter.h"
#include "client/GameLogic/net/SocketImpl.h"

namespace client {
struct ConstValues;
}

namespace GameLogic {

// What one connection takes from its server: the debug trace, the caps on an
// inflated body (the battle record's own, where it has one: 0 for none) and
// the budget of what one message's readers may allocate. Each connection has
// its own, from the run's settings.
struct ConnectionLimits {
    bool debugTrace = false;
    std::size_t maxInflatedBody = std::size_t{1} << 20;
    std::size_t battleRecordMaxInflatedBody = 0;
    std::size_t messageBudget = MessageRouter::DEFAULT_MESSAGE_BUDGET;

    // The game server's (server.maxInflatedBytes, server.battleRecordMaxInflatedBytes,
    // server.messageBudgetBytes) and the server list's
    // (server.serverListMessageBudgetBytes, the same inflate cap, no record).
    static ConnectionLimits gameServer(const client::ConstValues& values);
    static ConnectionLimits serverList(const client::ConstValues& values);
};

class SocketHolder {
public:
    // The battle record, the one kind whose body may need megabytes.
    static constexpr std::int32_t BATTLE_RECORD_CMD = 4387;

    // `name` names the connection in its warnings.
    SocketHolder(std::string_view name, ConnectionLimits limits);
    SocketHolder(const SocketHolder&) = delete;
    SocketHolder& operator=(const SocketHolder&) = delete;

    // The connection's limits: the router's budget at once, the socket's caps
    // for the socket made next (and the one in use).
    void configure(const ConnectionLimits& limits);
    const ConnectionLimits& limits() const { return limits_; }

    // The socket; created on first use (on the current loop) with the debug
    // switch and the body caps of the connection's limits.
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
    void applyCaps(SocketImpl& socket) const;

    ConnectionLimits limits_;
    std::unique_ptr<SocketImpl> socket_;
    MessageRouter router_;
};

}  // namespace GameLogic
