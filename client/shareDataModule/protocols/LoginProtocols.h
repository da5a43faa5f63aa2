#pragma once
// The game-server login messages.
//
// Requests (client to server): 4098 LoginCntPtl and 4112 ReqReconnectCntPtl
// carry seven fields: string server, string platform, int32 time, string code
// (the authorisation code, or the reconnect key), string channel, string imei,
// string token. 4111 serverToClientDataCntPtl has no body and asks for all
// player data.
//
// Replies (server to client) are parsed in their constructors from the frame
// body; a body shorter than its fields throws platform::RangeError, which
// drops the message.
#include <cstdint>
#include <string>

#include "client/GameLogic/net/IClientBinProtocol.h"
#include "platform/bytes/ByteArray.h"

namespace shareDataModule {

struct LoginFields {
    std::string server;
    std::string platform;
    std::int32_t time = 0;
    std::string code;
    std::string channel;
    std::string imei;
    std::string token;
};

class LoginCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 4098;
    explicit LoginCntPtl(const LoginFields& f, std::int32_t cmd = COMMAND_ID);
};

class ReqReconnectCntPtl : public LoginCntPtl {
public:
    static constexpr std::int32_t COMMAND_ID = 4112;
    explicit ReqReconnectCntPtl(const LoginFields& f) : LoginCntPtl(f, COMMAND_ID) {}
};

class serverToClientDataCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 4111;
    serverToClientDataCntPtl() : BinRequest(COMMAND_ID, false) {}
};

// 4099: bool success; when success string userName, string accessToken,
// string reconnectKey, bool first; otherwise int32 errcode.
struct LoginSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 4099;
    bool success = false;
    std::string userName;
    std::string accessToken;
    std::string reconnectKey;
    bool first = false;
    std::int32_t errcode = 0;
    explicit LoginSrvPtl(platform::ByteArray& body);
};

// 4108: int32 why, string userName.
struct ChooseSexSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 4108;
    std::int32_t why = 0;
    std::string userName;
    explicit ChooseSexSrvPtl(platform::ByteArray& body);
};

// 4931: int32 fighterId, string fighterName, string userName. Reading it
// reports the login-log step "9".
struct ReturnLoginRoleIdSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 4931;
    std::int32_t fighterId = 0;
    std::string fighterName;
    std::string userName;
    explicit ReturnLoginRoleIdSrvPtl(platform::ByteArray& body);
};

}  // namespace shareDataModule
