#pragma once
// The hot-spring pool's requests (little-endian, none with a body):
//   5041 ReqExpPoolCntPtl        ask for the pool state
//   5042 ReqSwinInExpPoolCntPtl  start a bath
//   5043 ReqLeftExpPoolCntPtl    leave the pool and collect its experience
// Each is answered by the pool state 5044 (ExpPoolInfoSrvPtl), which the
// shared data store reads and announces as "protocol_trainingroom_info".
#include <cstdint>

#include "client/GameLogic/net/IClientBinProtocol.h"

namespace training {

template <std::int32_t Id>
class EmptyPoolRequest : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = Id;
    EmptyPoolRequest() : BinRequest(COMMAND_ID, false) {}
};

using ReqExpPoolCntPtl = EmptyPoolRequest<5041>;
using ReqSwinInExpPoolCntPtl = EmptyPoolRequest<5042>;
using ReqLeftExpPoolCntPtl = EmptyPoolRequest<5043>;

}  // namespace training
