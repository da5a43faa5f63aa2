#pragma once
// The expedition road's messages (binary style, little-endian; a string is an
// int32 byte count and its UTF-8 bytes; a reward list is utils::CommonAward):
//
// requests                                      body
//   5224 ReqExpeditionCntPtl                    -        (the road state)
//   5228 ReqExpeditionRebornCntPtl              -        (spend a revive)
//   5231 ReqGetExpeditionAwardCntPtl            int32 station id
//   5235 ReqResetExpeditionCntPtl               -
//   (5230, the station fight, goes out through the battle router)
// replies and pushes
//   5225 ReturnExpeditionInfoSrvPtl             current, ExpeditionCardsInfo, int32 n, n x ExpeditionGuarder,
//                                               rebornTime, resetTime, canReceive
//   5226 ReturnNextGuarderInfoSrvPtl            current, ExpeditionPlayerInfo
//   5232 ReturnGetExpeditionAwardSrvPtl         id, state, then a reward list only when state is 2
//   5233 ReturnUpdateExpeditionMyInfoSrvPtl     ExpeditionCardsInfo, rebornTime (shared with the guild:
//                                               client/GameLogic/protocols/expedition)
//   5234 ReturnUpdateExpeditionHpInfoSrvPtl     current, int32 n, n x int32, int32 m, m x int32
// ExpeditionCardsInfo: int32 n, n x ExpeditionCard (id, star, level, quility, maxHp, hp), with 5233.
// ExpeditionPlayerInfo: string name, appr, level, fightScore, ExpeditionCardsInfo.
// ExpeditionGuarder: id, state, ExpeditionPlayerInfo only when state is 0 or 1,
//                    int32 n, n x (int32 item id, int32 count).
// Every reply reads its body from the first byte in its constructor; a short
// body, or a count the remaining bytes cannot hold, throws
// platform::RangeError.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/GameLogic/net/IClientBinProtocol.h"
#include "client/GameLogic/protocols/expedition/ExpeditionProtocols.h"
#include "client/utils/records/CommonAward.h"

namespace sarvekRoad {

using GameLogic::expedition::ExpeditionCard;
using GameLogic::expedition::ExpeditionCardsInfo;
using GameLogic::expedition::ReturnUpdateExpeditionMyInfoSrvPtl;

struct ExpeditionPlayerInfo {
    std::string name;
    std::int32_t appr = 0;
    std::int32_t level = 0;
    std::int32_t fightScore = 0;
    ExpeditionCardsInfo cards;
    void parserBinary(platform::ByteArray& body);
};

// One reward a station's box may give: an item id and its count.
struct ExpeditionAward {
    std::int32_t itemId = 0;
    std::int32_t count = 0;
};

struct ExpeditionGuarder {
    std::int32_t id = 0;
    std::int32_t state = 0;                      // 1 open, 0 passed, any other value locked
    std::optional<ExpeditionPlayerInfo> oppent;  // only for states 0 and 1
    std::vector<ExpeditionAward> randomAwards;
    void parserBinary(platform::ByteArray& body);
};

// ------------------------------------------------------------------ requests

template <std::int32_t Id>
class EmptyRoadRequest : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = Id;
    EmptyRoadRequest() : BinRequest(COMMAND_ID, false) {}
};

using ReqExpeditionCntPtl = EmptyRoadRequest<5224>;
using ReqExpeditionRebornCntPtl = EmptyRoadRequest<5228>;
using ReqResetExpeditionCntPtl = EmptyRoadRequest<5235>;

class ReqGetExpeditionAwardCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5231;
    explicit ReqGetExpeditionAwardCntPtl(std::int32_t id) : BinRequest(COMMAND_ID) { body_.writeInt(id); }
};

// ------------------------------------------------------------------ replies

struct ReturnExpeditionInfoSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5225;
    explicit ReturnExpeditionInfoSrvPtl(platform::ByteArray& body);
    std::int32_t current = 0;
    ExpeditionCardsInfo myInfo;
    std::vector<ExpeditionGuarder> guarders;
    std::int32_t rebornTime = 0;
    std::int32_t resetTime = 0;
    std::int32_t canReceive = 0;
};

struct ReturnNextGuarderInfoSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5226;
    explicit ReturnNextGuarderInfoSrvPtl(platform::ByteArray& body);
    std::int32_t current = 0;
    ExpeditionPlayerInfo oppent;
};

struct ReturnGetExpeditionAwardSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5232;
    static constexpr std::int32_t CLAIMED = 2;
    explicit ReturnGetExpeditionAwardSrvPtl(platform::ByteArray& body);
    std::int32_t id = 0;
    std::int32_t state = 0;
    utils::CommonAward award;  // empty unless state is 2
};

struct ReturnUpdateExpeditionHpInfoSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5234;
    explicit ReturnUpdateExpeditionHpInfoSrvPtl(platform::ByteArray& body);
    std::int32_t current = 0;
    std::vector<std::int32_t> redHps;
    std::vector<std::int32_t> blueHps;
};

}  // namespace sarvekRoad
