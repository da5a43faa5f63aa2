/*
 * Decodes guild, member, applicant and skill records from a message body. Fields carry no tags, so
 * the order of the reads is the format: moving or dropping one shifts everything after it.
 */
#include "client/guild/vo/GuildRecords.h"

#include "client/GameLogic/Item/RecordCount.h"
#include "client/utils/CommonUtils.h"

namespace guild {

GuildMemento GuildMemento::read(platform::ByteArray& b) {
    GuildMemento g;
    g.guid = b.readString();
    g.place = b.readInt();
    g.name = b.readString();
    g.guildMaster = b.readString();
    g.notice = b.readString();
    // Read unsigned, so a score above 2147483647 does not turn negative.
    g.fightScore = b.readUnsignedInt();
    g.memberCount = b.readInt();
    g.maxMemberCount = b.readInt();
    g.applyed = b.readBoolean();
    g.level = b.readInt();
    g.appr = b.readInt();
    g.levelLimit = b.readInt();
    return g;
}

GuildMember GuildMember::read(platform::ByteArray& b) {
    GuildMember m;
    m.guid = b.readString();
    m.name = b.readString();
    // The braced list is walked left to right, so its order is the wire order of these eight
    // int32.
    for (std::int32_t* f :
         {&m.appr, &m.level, &m.fighterId, &m.place, &m.score, &m.contribution, &m.post, &m.loginTime})
        *f = b.readInt();
    m.online = b.readBoolean();
    // `friend` comes before `dayContribution`.
    for (std::int32_t* f : {&m.canWorship, &m.friendFlag, &m.dayContribution}) *f = b.readInt();
    return m;
}

// An officer (post 2) gets the text of row 84052.
std::string GuildMember::duty() const { return utils::CommonUtils::GetUiTipsText(dutyRow()); }

GuildApplyPlayer GuildApplyPlayer::read(platform::ByteArray& b) {
    GuildApplyPlayer a;
    a.guid = b.readString();
    a.name = b.readString();
    for (std::int32_t* f : {&a.appr, &a.level, &a.fighting, &a.place}) *f = b.readInt();
    a.online = b.readBoolean();
    return a;
}

GuildSkillType GuildSkillType::read(platform::ByteArray& b) {
    GuildSkillType t;
    t.type = b.readInt();
    // The 8 is the wire size of one unit, two int32; the count is taken through readCount before
    // any memory is reserved for it.
    const std::size_t n = GameLogic::readCount(b, 8, sizeof(GuildSkillUnit));
    t.list.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        GuildSkillUnit u;
        u.id = b.readInt();
        u.level = b.readInt();
        t.list.push_back(u);
    }
    return t;
}

}  // namespace guild
