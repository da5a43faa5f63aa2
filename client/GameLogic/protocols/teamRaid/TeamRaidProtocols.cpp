#include "client/GameLogic/protocols/teamRaid/TeamRaidProtocols.h"

#include "platform/bytes/ByteArray.h"

namespace teamRaid {

TeamDuplicateTeamMemberInfo TeamDuplicateTeamMemberInfo::read(platform::ByteArray& bytes) {
    TeamDuplicateTeamMemberInfo m;
    m.leader = bytes.readString();
    m.guid = bytes.readString();
    m.name = bytes.readString();
    m.family = bytes.readString();
    m.level = bytes.readInt();
    m.appr = bytes.readInt();
    return m;
}

}  // namespace teamRaid
