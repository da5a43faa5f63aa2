/*
 * Keeps a message's body as a shared byte buffer and rewinds it before it is parsed.
 */
#include "client/GameLogic/net/ClientProtocol.h"

namespace GameLogic {

void ClientProtocol::setData(std::any value) {
    // The cast matches this exact type only: a raw pointer or a shared_ptr to const leaves no
    // body.
    if (auto* bytes = std::any_cast<std::shared_ptr<platform::ByteArray>>(&value))
        clientData = *bytes;
    else
        clientData.reset();
}

void ClientProtocol::getData() {
    if (clientData) clientData->setPosition(0);
}

platform::ByteArray* ClientProtocol::body() {
    if (!clientData) return nullptr;
    clientData->setPosition(0);
    return clientData.get();
}

std::shared_ptr<platform::ByteArray> ClientProtocol::getEmpty() {
    auto b = std::make_shared<platform::ByteArray>();
    b->setEndian(platform::Endian::Little);
    return b;
}

}  // namespace GameLogic
