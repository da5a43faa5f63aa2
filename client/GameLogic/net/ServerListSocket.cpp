/*
 * Reaches the server-list connection through the run's services. Asking for the holder creates the
 * NetSockets service when it is missing, while hasSocket() and release() look it up and accept its
 * absence.
 */
#include "client/GameLogic/net/ServerListSocket.h"

#include "client/GameLogic/net/NetSockets.h"

namespace GameLogic {

SocketHolder& ServerListSocket::holder() { return platform::Services::current().ensure<NetSockets>().serverList; }

bool ServerListSocket::hasSocket() {
    const NetSockets* sockets = platform::lookupService<NetSockets>();
    return sockets && sockets->serverList.hasSocket();
}

void ServerListSocket::release() {
    if (NetSockets* sockets = platform::lookupService<NetSockets>()) sockets->serverList.release();
}

}  // namespace GameLogic
