#pragma once
// The rename request (4105) and its reply (4104).
#include <cstdint>
#include <string_view>

#include "client/GameLogic/net/IClientBinProtocol.h"

namespace popup {

// 4105: the new name, as typed.
class RequestChangeNamePtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 4105;
    explicit RequestChangeNamePtl(std::string_view name) : BinRequest(COMMAND_ID) { writeStr(name); }
};

// 4104: the result of a rename: 2 done, 1 and 0 / -1 refused.
class ReciveChangeNamePtl {
public:
    static constexpr std::int32_t COMMAND_ID = 4104;
    // Reads int32 result; a body shorter than that throws platform::RangeError.
    explicit ReciveChangeNamePtl(platform::ByteArray& body);
    std::int32_t why = 0;
};

}  // namespace popup
