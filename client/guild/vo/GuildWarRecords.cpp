/*
 * Decodes the guild war's state, the player's fighters and the rank lists, each record reading its
 * nested ones in turn. Some parts are on the wire only when an earlier flag or state says so, so
 * those must be read first.
 */
#include "client/guild/vo/GuildWarRecords.h"

#include "client/GameLogic/Item/RecordCount.h"

namespace guild {

GuildCardBaseInfo GuildCardBaseInfo::read(platform::ByteArray& b) {
    GuildCardBaseInfo c;
    for (std::int32_t* f : {&c.fightId, &c.appr, &c.level, &c.quility}) *f = b.readInt();
    return c;
}

std::vector<GuildGroup> readGuildGroups(platform::ByteArray& b) {
    const std::size_t n = GameLogic::readCount(b, GuildGroup::WIRE_BYTES, sizeof(GuildGroup));
    std::vector<GuildGroup> out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) out.push_back(GuildGroup::read(b));
    return out;
}

GuildGroupRankInfo GuildGroupRankInfo::read(platform::ByteArray& b) {
    GuildGroupRankInfo r;
    r.type = b.readInt();
    r.join = b.readBoolean();
    // When `join` is false no own entry follows and `myInfo` stays null; the next bytes are
    // already the rank list's count.
    if (r.join) r.myInfo = std::make_shared<GuildGroup>(GuildGroup::read(b));
    r.rankInfo = readGuildGroups(b);
    return r;
}

GuildBattleInfo GuildBattleInfo::read(platform::ByteArray& b) {
    GuildBattleInfo m;
    for (std::int32_t* f : {&m.state, &m.startTime, &m.endTime, &m.endWarTime}) *f = b.readInt();
    m.isApply = b.readBoolean();
    if (m.isApply) {
        const std::size_t n = GameLogic::readCount(b, GuildCardBaseInfo::WIRE_BYTES, sizeof(GuildCardBaseInfo));
        m.reels.reserve(n);
        for (std::size_t i = 0; i < n; ++i) m.reels.push_back(GuildCardBaseInfo::read(b));
    }
    // In the sign-up stage not even a count is sent. With state 1 and `isApply` false, the 17
    // bytes read so far are followed directly by the four totals, 33 bytes in all.
    if (m.state != SIGN_UP) {
        const std::size_t n = GameLogic::readCount(b, GuildGroupRankInfo::WIRE_BYTES, sizeof(GuildGroupRankInfo));
        m.rankVec.reserve(n);
        for (std::size_t i = 0; i < n; ++i) m.rankVec.push_back(GuildGroupRankInfo::read(b));
    }
    for (std::int32_t* f : {&m.allNum, &m.guildNum, &m.minNum, &m.maxWin}) *f = b.readInt();
    return m;
}

}  // namespace guild
