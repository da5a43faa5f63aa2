#include "client/GameLogic/net/SocketHolder.h"

#include "client/Const.h"

namespace GameLogic {

SocketHolder::SocketHolder() : router_([this]() -> SocketImpl& { return mainSocket(); }) {}

SocketImpl& SocketHolder::mainSocket() {
    if (!socket_) {
        socket_ = std::make_unique<SocketImpl>(client::Const::isDebug);
        socket_->setMaxInflatedBody(client::Const::maxInflatedBody);
        socket_->setMaxInflatedBodyFor(BATTLE_RECORD_CMD, client::Const::battleRecordMaxInflatedBody);
        socket_->setMessageBudget(client::Const::messageBudget);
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
    if (!mainSocket().connected()) return;
    message.getData();
    if (!message.clientData) message.clientData = ClientProtocol::getEmpty();
    send(message.cmdID(), *message.clientData);
}

void SocketHolder::release() {
    router_.clear();
    if (!socket_) return;
    socket_->close();
    socket_->destroy();
    socket_.reset();
}

}  // namespace GameLogic
