/*
 * Reads the team dungeon's records from a byte stream, where the order of the statements is the
 * wire order: exchanging two reads of the same type, such as level and count, would still run but
 * swap their values.
 */
#include "client/teamRaid/vo/TeamRaidRecords.h"

#include "platform/bytes/ByteArray.h"

namespace teamRaid {

TeamDuplicateInfo TeamDuplicateInfo::read(platform::ByteArray& bytes) {
    TeamDuplicateInfo r;
    r.id = bytes.readInt();
    r.status = bytes.readInt();
    return r;
}

TeamDuplicateSectionInfo TeamDuplicateSectionInfo::read(platform::ByteArray& bytes) {
    TeamDuplicateSectionInfo r;
    r.id = bytes.readInt();
    r.status = bytes.readInt();
    return r;
}

TeamDuplicateTeamInfo TeamDuplicateTeamInfo::read(platform::ByteArray& bytes) {
    TeamDuplicateTeamInfo r;
    r.leader = bytes.readString();
    r.leaderName = bytes.readString();
    r.level = bytes.readInt();
    r.count = bytes.readInt();
    r.appr = bytes.readInt();
    return r;
}

}  // namespace teamRaid
