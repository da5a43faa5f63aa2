#pragma once
// The player's own expedition cards (little-endian):
//   ExpeditionCard       id, star, level, quility, maxHp, hp (six int32)
//   ExpeditionCardsInfo  int32 n, n x ExpeditionCard
//   5233 ReturnUpdateExpeditionMyInfoSrvPtl  ExpeditionCardsInfo, int32 rebornTime
// The push is read once for every library that hears it: the expedition road
// shows the cards and revives left, the guild answers its arrival. A short
// body, or a count the remaining bytes cannot hold, throws
// platform::RangeError before anything is allocated.
#include <cstdint>
#include <vector>

#include "platform/bytes/ByteArray.h"

namespace GameLogic::expedition {

struct ExpeditionCard {
    std::int32_t id = 0;
    std::int32_t star = 0;
    std::int32_t level = 0;
    std::int32_t quility = 0;
    std::int32_t maxHp = 0;
    std::int32_t hp = 0;
    void parserBinary(platform::ByteArray& body);
};

struct ExpeditionCardsInfo {
    std::vector<ExpeditionCard> cards;
    void parserBinary(platform::ByteArray& body);
};

struct ReturnUpdateExpeditionMyInfoSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5233;
    explicit ReturnUpdateExpeditionMyInfoSrvPtl(platform::ByteArray& body);
    ExpeditionCardsInfo myInfo;
    std::int32_t rebornTime = 0;
};

}  // namespace GameLogic::expedition
