/*
 * Makes the socket on demand, applies the connection's limits to it and turns three request styles
 * into one framed send. Each style ends in send(cmdID, body), which does nothing while the socket
 * is not connected. Releasing drops the listeners and the socket but keeps the limits, so the next
 * socket starts with the same ones.
 */
#include "client/GameLogic/net/SocketHolder.h"

#include "client/Const.h"

namespace GameLogic {

ConnectionLimits ConnectionLimits::gameServer(const client::ConstValues& values) {
    return {values.isDebug, values.maxInflatedBody, values.battleRecordMaxInflatedBody, values.messageBudget};
}

ConnectionLimits ConnectionLimits::serverList(const client::ConstValues& values) {
    return {values.isDebug, values.maxInflatedBody, 0, values.serverListMessageBudget};
}

// The router gets a callback instead of a socket, so after a release it reaches the new one.
SocketHolder::SocketHolder(std::string_view name, ConnectionLimits limits)
    : limits_(limits), router_([this]() -> SocketImpl& { return mainSocket(); }, name) {
    router_.setMessageBudget(limits_.messageBudget);
}

void SocketHolder::configure(const ConnectionLimits& limits) {
    limits_ = limits;
    router_.setMessageBudget(limits_.messageBudget);
    if (socket_) applyCaps(*socket_);
}

void SocketHolder::applyCaps(SocketImpl& socket) const {
    socket.setMaxInflatedBody(limits_.maxInflatedBody);
    if (limits_.battleRecordMaxInflatedBody > 0)
        socket.setMaxInflatedBodyFor(BATTLE_RECORD_CMD, limits_.battleRecordMaxInflatedBody);
}

SocketImpl& SocketHolder::mainSocket() {
    if (!socket_) {
        socket_ = std::make_unique<SocketImpl>(limits_.debugTrace);
        applyCaps(*socket_);
    }
    return *socket_;
}

void SocketHolder::send(std::int32_t cmdID, platform::ByteArray& body) {
    SocketImpl& socket = mainSocket();
    if (!socket.connected()) return;
    socket.sendData(cmdID, body);
}

void SocketHolder::sendBin(IClientBinProtocol& request) {
    platform::ByteArray* body = request.data();
    platform::ByteArray empty;
    send(request.cmdID(), body ? *body : empty);
}

void SocketHolder::send(const IClientProtocol& request) {
    const std::optional<std::string> json = request.json();
    platform::ByteArray body = platform::ByteArray::fromString(json ? *json : std::string("{}"));
    send(request.cmdID(), body);
}

void SocketHolder::send(ClientProtocol& message) {
    // Checked before getData(), so an unconnected message is not asked to build its body.
    if (!mainSocket().connected()) return;
    message.getData();
    if (!message.clientData) message.clientData = ClientProtocol::getEmpty();
    send(message.cmdID(), *message.clientData);
}

void SocketHolder::release() {
    // Cleared while the old socket still stands: the router's callback goes through mainSocket(),
    // which would create a new socket if none were left.
    router_.clear();
    if (!socket_) return;
    socket_->close();
    socket_->destroy();
    socket_.reset();
}

}  // namespace GameLogic
