/*
 * Decodes the server's message bodies in wire order. Initializers run in the order the header
 * declares the members, so moving a field there changes which bytes it receives.
 */
#include "client/teamRaid/net/TeamRaidMessages.h"

#include "client/GameLogic/Item/RecordList.h"
#include "platform/bytes/ByteArray.h"

namespace teamRaid {

using GameLogic::readList;

OpenTeamDuplicateAckSrvPtl::OpenTeamDuplicateAckSrvPtl(platform::ByteArray& b)
    : count(b.readInt()), money(b.readInt()), todayBuyCount(b.readInt()), infos(readList<TeamDuplicateInfo>(b)) {}

ChooseTeamDuplicateAckSrvPtl::ChooseTeamDuplicateAckSrvPtl(platform::ByteArray& b)
    : id(b.readInt()), sections(readList<TeamDuplicateSectionInfo>(b)) {}

QuerySectionAckSrvPtl::QuerySectionAckSrvPtl(platform::ByteArray& b)
    : duplicate(b.readInt()), section(b.readInt()), teamInfos(readList<TeamDuplicateTeamInfo>(b)) {}

// success is read first and decides whether a member record follows; after a refusal memberInfo
// stays empty.
CreateDuplicateTeamAckSrvPtl::CreateDuplicateTeamAckSrvPtl(platform::ByteArray& b) : success(b.readBoolean()) {
    if (success) memberInfo = TeamDuplicateTeamMemberInfo::read(b);
}

ResetTeamDuplicateSectionAckSrvPtl::ResetTeamDuplicateSectionAckSrvPtl(platform::ByteArray& b)
    : count(b.readInt()), success(b.readBoolean()) {
    // The count has already been read here, so a refusal still delivers it, while duplicate and
    // section keep their 0.
    if (!success) return;
    duplicate = b.readInt();
    section = b.readInt();
}

UpdateTeamDuplicatePlayerInfoSrvPtl::UpdateTeamDuplicatePlayerInfoSrvPtl(platform::ByteArray& b)
    : count(b.readInt()), resetMoney(b.readInt()) {}

}  // namespace teamRaid
