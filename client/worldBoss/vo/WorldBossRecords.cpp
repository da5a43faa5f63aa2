/*
 * Reads one boss or ranking record from the stream's current position and leaves the stream at the
 * next, so records can follow back to back. The order of the statements is the layout.
 */
#include "client/worldBoss/vo/WorldBossRecords.h"

#include "platform/bytes/ByteArray.h"

namespace worldBoss {

// A share of 0.125 on the wire becomes 12.5.
double readPercent(platform::ByteArray& bytes) { return bytes.readFloat() * 100.0; }

WorldBossVo WorldBossVo::read(platform::ByteArray& b) {
    WorldBossVo r;
    r.bossId = b.readInt();
    r.bossName = b.readString();
    r.level = b.readInt();
    r.appr = b.readInt();
    r.totalHp = b.readInt();
    r.nowHp = b.readInt();
    r.sortId = b.readInt();
    r.state = b.readInt();
    r.tipsId = b.readInt();
    r.pos = b.readInt();
    r.combo = b.readInt();
    return r;
}

WorldBossRankVo WorldBossRankVo::read(platform::ByteArray& b) {
    WorldBossRankVo r;
    r.rank = b.readInt();
    r.playerName = b.readString();
    r.fightId = b.readInt();
    r.level = b.readInt();
    r.totalAtt = b.readInt();
    r.attpercent = readPercent(b);
    return r;
}

}  // namespace worldBoss
