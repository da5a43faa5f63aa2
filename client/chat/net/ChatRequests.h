#pragma once
// The chat's requests (registry style, little-endian; a string is an int32
// byte count and the UTF-8 bytes). The server answers neither: a sent line
// comes back as a chat line push (6914) like any other.
//   6913 RequestChat   int32 channel; string to; string message
//   4362 GMCommandReq  string command (the whole input, "@" included)
#include <cstdint>
#include <string_view>

#include "client/GameLogic/net/ClientProtocol.h"
#include "client/NetManager/ProtocolConst.h"

namespace chat {

class RequestChat : public GameLogic::ClientProtocol {
public:
    static constexpr std::int32_t COMMAND_ID = NetManager::ProtocolConst::RequestChat;
    RequestChat(std::int32_t channel, std::string_view to, std::string_view message);
    std::string className() const override { return "RequestChat"; }
};

class GMCommandReq : public GameLogic::ClientProtocol {
public:
    static constexpr std::int32_t COMMAND_ID = NetManager::ProtocolConst::RequestGm;
    explicit GMCommandReq(std::string_view command);
    std::string className() const override { return "GMCommandReq"; }
};

}  // namespace chat
