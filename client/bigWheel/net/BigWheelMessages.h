#pragma once
// The big wheel's own messages (little-endian):
//   5152 RequestGetIncomeAward   int32 6024, int32 kind (0 one spin, 1 ten), int32 0
//   5278 ReturnTurnTableResult   int32 result (the sector of a single spin, 1 to 12), reward list
// The event's record is the operations events' 5203.
#include <cstdint>
#include <memory>

#include "client/GameLogic/net/IClientBinProtocol.h"
#include "client/utils/records/CommonAward.h"
#include "platform/bytes/ByteArray.h"

namespace bigWheel {

class RequestGetIncomeAward : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5152;
    static constexpr std::int32_t WHEEL = 6024;
    explicit RequestGetIncomeAward(std::int32_t kind) : BinRequest(COMMAND_ID) {
        body_.writeInt(WHEEL);
        body_.writeInt(kind);
        body_.writeInt(0);
    }
};

struct ReturnTurnTableResult {
    static constexpr std::int32_t COMMAND_ID = 5278;
    static ReturnTurnTableResult parse(platform::ByteArray& b);
    std::int32_t result = 0;
    std::shared_ptr<utils::CommonAward> award;
};

}  // namespace bigWheel
