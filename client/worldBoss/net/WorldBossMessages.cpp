/*
 * Decodes the world boss's server messages by taking each field off the byte stream in turn; no
 * read names its offset, so moving one shifts the values after it.
 */
#include "client/worldBoss/net/WorldBossMessages.h"

#include "client/GameLogic/Item/RecordList.h"
#include "platform/bytes/ByteArray.h"

namespace worldBoss {

using GameLogic::readList;

ReturnWorldBossInfoSrvPtl::ReturnWorldBossInfoSrvPtl(platform::ByteArray& b) {
    isActivity = b.readBoolean();
    leftBeginTime = b.readInt();
    buff = b.readInt();
    totalAtt = b.readInt();
    myRank = b.readInt();
    canAward = b.readBoolean();
    isDeath = b.readBoolean();
    leftBornTime = b.readInt();
    rankArr = readList<WorldBossRankVo>(b);
    bossArr = readList<WorldBossVo>(b);
    attpercent = readPercent(b);
    curDamge = b.readInt();
}

// Members initialise in the order the struct declares them, not as listed here, so bossArr must
// stay declared before rankArr.
ReturnWorldBossHpSrvPtl::ReturnWorldBossHpSrvPtl(platform::ByteArray& b)
    : bossArr(readList<WorldBossVo>(b)), rankArr(readList<WorldBossRankVo>(b)) {}

ReturnDamageFloatSrvPtl::ReturnDamageFloatSrvPtl(platform::ByteArray& b) : name(b.readString()), damage(b.readInt()) {}

}  // namespace worldBoss
