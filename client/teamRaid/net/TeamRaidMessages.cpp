#include "client/teamRaid/net/TeamRaidMessages.h"

#include "client/GameLogic/Item/RecordCount.h"
#include "platform/bytes/ByteArray.h"

namespace teamRaid {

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

OpenTeamDuplicateAckSrvPtl::OpenTeamDuplicateAckSrvPtl(platform::ByteArray& b)
    : count(b.readInt()), money(b.readInt()), todayBuyCount(b.readInt()), infos(readList<TeamDuplicateInfo>(b)) {}

ChooseTeamDuplicateAckSrvPtl::ChooseTeamDuplicateAckSrvPtl(platform::ByteArray& b)
    : id(b.readInt()), sections(readList<TeamDuplicateSectionInfo>(b)) {}

QuerySectionAckSrvPtl::QuerySectionAckSrvPtl(platform::ByteArray& b)
    : duplicate(b.readInt()), section(b.readInt()), teamInfos(readList<TeamDuplicateTeamInfo>(b)) {}

CreateDuplicateTeamAckSrvPtl::CreateDuplicateTeamAckSrvPtl(platform::ByteArray& b) : success(b.readBoolean()) {
    if (success) memberInfo = TeamDuplicateTeamMemberInfo::read(b);
}

ResetTeamDuplicateSectionAckSrvPtl::ResetTeamDuplicateSectionAckSrvPtl(platform::ByteArray& b)
    : count(b.readInt()), success(b.readBoolean()) {
    if (!success) return;
    duplicate = b.readInt();
    section = b.readInt();
}

UpdateTeamDuplicatePlayerInfoSrvPtl::UpdateTeamDuplicatePlayerInfoSrvPtl(platform::ByteArray& b)
    : count(b.readInt()), resetMoney(b.readInt()) {}

}  // namespace teamRaid
