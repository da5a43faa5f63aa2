#pragma once
// 20482: the server list. int32 count, then per server: ip, port (decimal
// text), name, index (strings), state (int32). A count of 0 or less gives no
// list. A body shorter than its fields throws platform::RangeError.
#include <optional>
#include <vector>

#include "client/ChooseServers/vo/SeverInfoData.h"
#include "platform/bytes/ByteArray.h"

namespace ChooseServers {

struct SeverListSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 20482;
    explicit SeverListSrvPtl(platform::ByteArray& body);
    std::optional<std::vector<SeverInfoData>> serverList;

    // A decimal port text; 0 when it is not a number in range.
    static std::int32_t portOf(const std::string& text);
};

}  // namespace ChooseServers
