/*
 * Decodes the replies with the chapter list and with one chapter's state, field by field in wire
 * order. The reads have no tags to guide them, so moving one line shifts the meaning of what
 * follows it.
 */
#include "client/guildRaid/net/GuildRaidMessages.h"

#include "client/GameLogic/Item/RecordCount.h"

namespace guildRaid {

GuildTeamChapterInfo::GuildTeamChapterInfo(platform::ByteArray& b) {
    const std::size_t n = GameLogic::readCount(b, ChaptersInfo::WIRE_BYTES, sizeof(ChaptersInfo));
    chapterVec.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        ChaptersInfo c;
        c.id = b.readInt();
        c.section = b.readInt();
        c.allSection = b.readInt();
        c.open = b.readBoolean();
        c.pass = b.readBoolean();
        chapterVec.push_back(c);
    }
}

GuildTeamFightInfoSrvPtl::GuildTeamFightInfoSrvPtl(platform::ByteArray& b) {
    // Here pass comes before open, the reverse of the chapter list above.
    info.id = b.readInt();
    info.pass = b.readBoolean();
    info.open = b.readBoolean();
    // A passed chapter's body goes from the two flags straight to count, so these three fields are
    // skipped together and keep their defaults: 0, empty and false.
    if (!info.pass) {
        info.section = b.readInt();
        const std::size_t n =
            GameLogic::readCount(b, guildRaid::GuildTeamMonster::WIRE_BYTES, sizeof(guildRaid::GuildTeamMonster));
        info.monsters.reserve(n);
        for (std::size_t i = 0; i < n; ++i) info.monsters.push_back(guildRaid::GuildTeamMonster::read(b));
        info.lock = b.readBoolean();
    }
    info.count = b.readInt();
    const std::size_t awards = GameLogic::readCount(b, 2 * 4, sizeof(info.awards[0]));
    info.awards.reserve(awards);
    for (std::size_t i = 0; i < awards; ++i) {
        // The id goes into a local first because C++ leaves the order of argument evaluation open;
        // two reads inside one call could swap id and count.
        const std::int32_t id = b.readInt();
        info.awards.emplace_back(id, b.readInt());
    }
    const std::size_t players =
        GameLogic::readCount(b, guildRaid::GuildTeamPlayer::WIRE_BYTES, sizeof(guildRaid::GuildTeamPlayer));
    info.players.reserve(players);
    for (std::size_t i = 0; i < players; ++i) info.players.push_back(guildRaid::GuildTeamPlayer::read(b));
}

}  // namespace guildRaid
