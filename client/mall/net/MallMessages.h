#pragma once
// The shop's own request (little-endian):
//   5067 ReqRedeemCodeCntPtl  string: the redeem code
// No message answers it: the server reports the outcome with its own warning
// or box. The catalogue requests are shared (client/GameLogic/protocols/shop).
#include <cstdint>
#include <string_view>

#include "client/GameLogic/net/IClientBinProtocol.h"

namespace mall {

class ReqRedeemCodeCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5067;
    explicit ReqRedeemCodeCntPtl(std::string_view code) : BinRequest(COMMAND_ID) { writeStr(code); }
};

}  // namespace mall

namespace mall {

// 5143: asks for the rebate state of the recharge packages (no body).
class ReqRechargeInfo : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5143;
    ReqRechargeInfo() : BinRequest(COMMAND_ID, false) {}
};

}  // namespace mall

#include <string>
#include <vector>

#include "platform/bytes/ByteArray.h"

namespace mall {

// 5144: int32 dailyRebate, int32 dailyLeftDay (days the month card still
// runs), int32 n, n x (int32 id, int32 rebate, bool first).
struct RechargeInofSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5144;
    struct Entry {
        std::int32_t id = 0;
        std::int32_t rebate = 0;
        bool first = false;
    };
    explicit RechargeInofSrvPtl(platform::ByteArray& body);
    std::int32_t dailyRebate = 0;
    std::int32_t dailyLeftDay = 0;
    std::vector<Entry> entries;
};

// 5117: string orderNum; an empty body carries none.
struct ReciveRecharqeOrderNumber {
    static constexpr std::int32_t COMMAND_ID = 5117;
    explicit ReciveRecharqeOrderNumber(platform::ByteArray& body);
    std::string orderNum;
};

}  // namespace mall
