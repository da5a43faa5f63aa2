/*
 * Reads the bodies of the guild replies that carry lists or optional parts, field by field from
 * the byte array. Each read moves the position on, so the statements must keep the order of the
 * wire. Lists take their count through readCount() before reserving, then let the record type read
 * each element.
 */
#include "client/guild/net/GuildMessages.h"

#include "client/GameLogic/Item/RecordCount.h"
#include "client/utils/records/CommonAward.h"

namespace guild {

GuildListSrvPtl::GuildListSrvPtl(platform::ByteArray& b) {
    const std::size_t n = GameLogic::readCount(b, GuildMemento::WIRE_BYTES, sizeof(GuildMemento));
    guilds.reserve(n);
    for (std::size_t i = 0; i < n; ++i) guilds.push_back(GuildMemento::read(b));
    page = b.readInt();
    next = b.readBoolean();
}

ReturnGuildInfoSrvPtl::ReturnGuildInfoSrvPtl(platform::ByteArray& b) {
    guid = b.readString();
    place = b.readInt();
    appr = b.readInt();
    name = b.readString();
    fightScore = b.readUnsignedInt();
    contribution = b.readUnsignedInt();
    notice = b.readString();
    const std::size_t n = GameLogic::readCount(b, GuildMember::WIRE_BYTES, sizeof(GuildMember));
    // The body has no separate member count; it is the length of the list, so the two agree after
    // reading.
    memberCount = static_cast<std::int32_t>(n);
    members.reserve(n);
    for (std::size_t i = 0; i < n; ++i) members.push_back(GuildMember::read(b));
    // These two fields come after the variable-length member list, so they can be reached only
    // once every member has been read.
    maxMemberCount = b.readInt();
    hasHongdian = b.readBoolean();
}

ReturnGuildApplyListSrvPtl::ReturnGuildApplyListSrvPtl(platform::ByteArray& b) {
    const std::size_t n = GameLogic::readCount(b, GuildApplyPlayer::WIRE_BYTES, sizeof(GuildApplyPlayer));
    applies.reserve(n);
    for (std::size_t i = 0; i < n; ++i) applies.push_back(GuildApplyPlayer::read(b));
}

GuildSkillInfoSrvPtl::GuildSkillInfoSrvPtl(platform::ByteArray& b) {
    const std::size_t n = GameLogic::readCount(b, GuildSkillType::WIRE_BYTES, sizeof(GuildSkillType));
    list.reserve(n);
    for (std::size_t i = 0; i < n; ++i) list.push_back(GuildSkillType::read(b));
}

GuildBeWorshipInfoSrvPtl::GuildBeWorshipInfoSrvPtl(platform::ByteArray& b) {
    has = b.readBoolean();
    // Without a reward the body ends at the flag, so reading on would run past it; `award` stays
    // null.
    if (!has) return;
    award = std::make_shared<utils::CommonAward>();
    award->parserBinary(b);
}

}  // namespace guild
