#pragma once
// The task screen's request: the claim of a finished task's reward, 4428
// (int32 task id). It has no reply of its own: the server's task pushes
// (4423, 4425 to 4427), which the shared data store keeps, change the lists.
#include <cstdint>

#include "client/GameLogic/net/IClientBinProtocol.h"

namespace mission {

class ReqFulfillTaskCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 4428;
    explicit ReqFulfillTaskCntPtl(std::int32_t taskId) : GameLogic::BinRequest(COMMAND_ID) { body_.writeInt(taskId); }
};

}  // namespace mission
