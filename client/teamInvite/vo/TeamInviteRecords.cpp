/*
 * Reads one invitation off the wire; the fields must be read in exactly this order, since each
 * read moves the position on.
 */
#include "client/teamInvite/vo/TeamInviteRecords.h"

#include "platform/bytes/ByteArray.h"

namespace teamInvite {

InvitatedJoinTeamDuplicateInfo InvitatedJoinTeamDuplicateInfo::read(platform::ByteArray& bytes) {
    InvitatedJoinTeamDuplicateInfo r;
    r.guid = bytes.readString();
    r.name = bytes.readString();
    r.duplicate = bytes.readInt();
    r.section = bytes.readInt();
    r.appr = bytes.readInt();
    return r;
}

}  // namespace teamInvite
