#pragma once
// One route entry: the notification to send for a routed command id, and the
// type to send it with.
#include <string>

namespace NetManager {

struct NotifiyStruct {
    std::string notifiyName;
    std::string notifiyTarget;  // the notification type; "" by default
};

}  // namespace NetManager
