#pragma once
// 4109: the role-creation request; int32 sex (0 male, 1 female), int32 fighter
// (40000 plus the fighter id), string name.
#include <string>

#include "client/GameLogic/net/IClientBinProtocol.h"

namespace chuangJian1 {

class ChooseSexCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 4109;
    ChooseSexCntPtl(std::int32_t sex, std::int32_t fighter, const std::string& name) : BinRequest(COMMAND_ID) {
        body_.writeInt(sex);
        body_.writeInt(fighter);
        writeStr(name);
    }
};

}  // namespace chuangJian1
