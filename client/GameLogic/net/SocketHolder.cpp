#include "client/GameLogic/net/SocketHolder.h"

#include "client/Const.h"

namespace GameLogic {

SocketImpl& SocketHolder::mainSocket() {
    if (!socket_) {
        socket_ = std::make_unique<SocketImpl>(client::Const::isDebug);
        socket_->setMaxInflatedBody(client::Const::maxInflatedBody);
        socket_->setMaxInflatedBodyFor(BATTLE_RECORD_CMD, client::Const::battleRecordMaxInflatedBody);
        socket_->setMessageBudget(client::Const::messageBudget);
    }
    return *socket_;
}

void SocketHolder::sendBin(IClientBinProtocol& request) {
    SocketImpl& socket = mainSocket();
    if (!socket.connected()) return;
    platform::ByteArray* body = request.data();
    platform::ByteArray empty;
    socket.sendData(request.cmdID(), body ? *body : empty);
}

void SocketHolder::send(const IClientProtocol& request) {
    SocketImpl& socket = mainSocket();
    if (!socket.connected()) return;
    const std::optional<std::string> json = request.json();
    platform::ByteArray body = platform::ByteArray::fromString(json ? *json : std::string("{}"));
    socket.sendData(request.cmdID(), body);
}

void SocketHolder::release() {
    if (!socket_) return;
    socket_->close();
    socket_->destroy();
    socket_.reset();
}

}  // namespace GameLogic
