#include "client/GameLogic/net/ServerListSocket.h"

namespace GameLogic {

SocketHolder& ServerListSocket::holder() {
    static SocketHolder h;
    return h;
}

}  // namespace GameLogic
