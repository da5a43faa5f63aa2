#pragma once
// The network module's proxy: no data, only its notification names.
#include <string_view>

#include "client/basic/BasicProxy.h"
#include "client/utils/ModuleDefined.h"

namespace NetManager {

class NetManagerProxy : public basic::BasicProxy {
public:
    static constexpr std::string_view RECONNECT_SOCKET = "SocketManagerProxy_reConnectSocket";
    static constexpr std::string_view REQUEST_TIMEOUT = "NetManagerProxy_requestTimeout";

    NetManagerProxy() : basic::BasicProxy(std::string(utils::ModuleDefined::NetManagerProxy)) {}
};

}  // namespace NetManager
