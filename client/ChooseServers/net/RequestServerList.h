#pragma once
// 20481: the server-list request; four strings: platform (channel), game id,
// version, key.
#include <string>

#include "client/GameLogic/net/IClientBinProtocol.h"

namespace ChooseServers {

class RequestServerList : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 20481;
    RequestServerList(const std::string& platform, const std::string& gameId, const std::string& version,
                      const std::string& key);
};

}  // namespace ChooseServers
