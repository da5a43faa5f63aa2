/*
 * Reads two guild war replies, the past reports with their ranking and the member ranking with an
 * optional own entry, sharing readGuildGroups() for the groups that end both.
 */
#include "client/guild/net/GuildWarMessages.h"

#include "client/GameLogic/Item/RecordCount.h"

namespace guild {

GuildBattlePastReportInfoSrvPtl::GuildBattlePastReportInfoSrvPtl(platform::ByteArray& b) {
    // The reports are held through shared pointers, so the memory charge uses heldBytes() instead
    // of a plain sizeof.
    const std::size_t n = GameLogic::readCount(b, GuildFightReportUnit::WIRE_BYTES,
                                               GameLogic::heldBytes<std::shared_ptr<GuildFightReportUnit>>());
    reportVec.reserve(n);
    for (std::size_t i = 0; i < n; ++i) reportVec.push_back(GuildFightReportUnit::read(b));
    rankVec = readGuildGroups(b);
}

GuildGroupMemberRankInfoSrvPtl::GuildGroupMemberRankInfoSrvPtl(platform::ByteArray& b) {
    join = b.readBoolean();
    // The own entry is on the wire only when `join` is set; the ranks follow in both cases.
    if (join) myInfo = std::make_shared<GuildGroup>(GuildGroup::read(b));
    ranks = readGuildGroups(b);
}

}  // namespace guild
