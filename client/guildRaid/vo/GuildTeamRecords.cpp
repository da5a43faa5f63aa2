/*
 * Reads one monster or member record from the stream, leaving the position at the next record.
 */
#include "client/guildRaid/vo/GuildTeamRecords.h"

namespace guildRaid {

GuildTeamMonster GuildTeamMonster::read(platform::ByteArray& b) {
    GuildTeamMonster m;
    m.totalHp = b.readInt();
    m.leftHp = b.readInt();
    return m;
}

GuildTeamPlayer GuildTeamPlayer::read(platform::ByteArray& b) {
    GuildTeamPlayer p;
    p.guid = b.readString();
    p.name = b.readString();
    // The braced list is walked left to right, so its order is the wire order.
    for (std::int32_t* f : {&p.appr, &p.level, &p.count, &p.damage}) *f = b.readInt();
    p.percent = static_cast<float>(b.readFloat());
    return p;
}

}  // namespace guildRaid
