#pragma once
// The gift packs' requests: the sign-in claim 4938 and the make-up sign-in
// 5060 (no body), the level-prize list 5191 (no body), a level prize 5194 and
// an online prize 4728 (int32 level or id).
#include <cstdint>

#include "client/GameLogic/net/IClientBinProtocol.h"

namespace libao {

struct LibaoRequestIds {
    static constexpr std::int32_t SIGN_IN = 4938;
    static constexpr std::int32_t COVER_SIGN = 5060;
    static constexpr std::int32_t LEVEL_PRIZES = 5191;
    static constexpr std::int32_t LEVEL_PRIZE = 5194;
    static constexpr std::int32_t ONLINE_PRIZE = 4728;
};

// A request without body bytes.
class EmptyLibaoRequest : public GameLogic::BinRequest {
public:
    explicit EmptyLibaoRequest(std::int32_t cmd) : GameLogic::BinRequest(cmd, false) {}
};

// A request of one int32.
class LibaoClaimRequest : public GameLogic::BinRequest {
public:
    LibaoClaimRequest(std::int32_t cmd, std::int32_t value) : GameLogic::BinRequest(cmd) { body_.writeInt(value); }
};

}  // namespace libao
