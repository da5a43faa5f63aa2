#include "client/shareDataModule/protocols/LoginProtocols.h"

#include "client/GameLogic/net/LoginLog.h"

namespace shareDataModule {

LoginCntPtl::LoginCntPtl(const LoginFields& f, std::int32_t cmd) : BinRequest(cmd) {
    writeStr(f.server);
    writeStr(f.platform);
    body_.writeInt(f.time);
    writeStr(f.code);
    writeStr(f.channel);
    writeStr(f.imei);
    writeStr(f.token);
}

LoginSrvPtl::LoginSrvPtl(platform::ByteArray& body) {
    success = body.readBoolean();
    if (success) {
        userName = body.readString();
        accessToken = body.readString();
        reconnectKey = body.readString();
        first = body.readBoolean();
    } else {
        errcode = body.readInt();
    }
}

ChooseSexSrvPtl::ChooseSexSrvPtl(platform::ByteArray& body) {
    why = body.readInt();
    userName = body.readString();
}

ReturnLoginRoleIdSrvPtl::ReturnLoginRoleIdSrvPtl(platform::ByteArray& body) {
    fighterId = body.readInt();
    fighterName = body.readString();
    userName = body.readString();
    GameLogic::LoginLog::writeLoginLog("9");
}

}  // namespace shareDataModule
