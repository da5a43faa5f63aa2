#pragma once
// One route entry: the notification to send for a routed command id, and the
// type to send it with ("" by default). The routes are kept by the game
// connection's router.
#include "client/GameLogic/net/MessageRouter.h"

namespace NetManager {

using NotifiyStruct = GameLogic::NotificationRoute;

}  // namespace NetManager
