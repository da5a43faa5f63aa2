#pragma once
// The world boss's messages (little-endian; records in
// client/worldBoss/vo/WorldBossRecords.h; a list is an int32 count and its
// records; a bool one byte, any value but 0 true):
//   5071 ReqWorldBossInfoCntPtl      no body: the whole state, answered by 5073
//   5073 ReturnWorldBossInfoSrvPtl   bool isActivity, int32 leftBeginTime, buff, totalAtt, myRank,
//                                    bool canAward, bool isDeath, int32 leftBornTime,
//                                    n x WorldBossRankVo rankArr, n x WorldBossVo bossArr,
//                                    float32 attpercent, int32 curDamge (the ranking before the bosses)
//   5074 ReqWorldBossPayTypeCntPtl   int32 type (2: revive at once, for gold)
//   5075 ReqWorldBossFightCntPtl     no body (client/GameLogic/protocols/teamRaid: the battle router sends it)
//   5081 ReturnWorldBossHpSrvPtl     n x WorldBossVo bossArr, n x WorldBossRankVo rankArr (the bosses first)
//   5116 ReturnDamageFloatSrvPtl     string name (who hit), int32 damage
// A server message reads its whole body in its constructor; a short body, or
// a count the remaining bytes cannot hold, throws platform::RangeError.
#include <cstdint>
#include <string>
#include <vector>

#include "client/GameLogic/net/IClientBinProtocol.h"
#include "client/GameLogic/protocols/teamRaid/TeamRaidProtocols.h"
#include "client/worldBoss/vo/WorldBossRecords.h"

namespace worldBoss {

class ReqWorldBossInfoCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5071;
    ReqWorldBossInfoCntPtl() : BinRequest(COMMAND_ID, false) {}
};

class ReqWorldBossPayTypeCntPtl : public GameLogic::BinRequest {
public:
    static constexpr std::int32_t COMMAND_ID = 5074;
    static constexpr std::int32_t REVIVE_FOR_GOLD = 2;
    explicit ReqWorldBossPayTypeCntPtl(std::int32_t type) : BinRequest(COMMAND_ID) { body_.writeInt(type); }
};

struct ReturnWorldBossInfoSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5073;
    explicit ReturnWorldBossInfoSrvPtl(platform::ByteArray& body);
    bool isActivity = false;
    std::int32_t leftBeginTime = 0;  // seconds: left of the event while it runs, else until it opens
    std::int32_t buff = 0;
    std::int32_t totalAtt = 0, myRank = 0;
    bool canAward = false;
    bool isDeath = false;
    std::int32_t leftBornTime = 0;  // seconds of the revive countdown (0: may fight)
    std::vector<WorldBossRankVo> rankArr;
    std::vector<WorldBossVo> bossArr;
    double attpercent = 0;  // percent
    std::int32_t curDamge = 0;
};

struct ReturnWorldBossHpSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5081;
    explicit ReturnWorldBossHpSrvPtl(platform::ByteArray& body);
    std::vector<WorldBossVo> bossArr;
    std::vector<WorldBossRankVo> rankArr;
};

struct ReturnDamageFloatSrvPtl {
    static constexpr std::int32_t COMMAND_ID = 5116;
    explicit ReturnDamageFloatSrvPtl(platform::ByteArray& body);
    std::string name;
    std::int32_t damage = 0;
};

}  // namespace worldBoss
