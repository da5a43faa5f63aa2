#include "client/worldBoss/net/WorldBossMessages.h"

#include "client/GameLogic/Item/RecordCount.h"
#include "platform/bytes/ByteArray.h"

namespace worldBoss {

namespace {

// A list of records: its count is checked against the bytes left and charged
// to the message's memory budget before anything is allocated.
template <class Record>
std::vector<Record> readList(platform::ByteArray& b) {
    const std::size_t n = GameLogic::readCount(b, Record::MIN_BYTES, GameLogic::heldBytes<Record>());
    std::vector<Record> out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) out.push_back(Record::read(b));
    return out;
}

}  // namespace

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

ReturnWorldBossHpSrvPtl::ReturnWorldBossHpSrvPtl(platform::ByteArray& b)
    : bossArr(readList<WorldBossVo>(b)), rankArr(readList<WorldBossRankVo>(b)) {}

ReturnDamageFloatSrvPtl::ReturnDamageFloatSrvPtl(platform::ByteArray& b) : name(b.readString()), damage(b.readInt()) {}

}  // namespace worldBoss
