#pragma once
// ServerListSocket: the second framed connection, used only to fetch the list
// of game servers. Same members and behaviour as SocketConnection, each acting
// on its own socket and router; release runs at every logout.
#include "client/GameLogic/net/SocketFacade.h"

namespace GameLogic {

class ServerListSocket : public SocketFacade<&NetSockets::serverList> {};

}  // namespace GameLogic
