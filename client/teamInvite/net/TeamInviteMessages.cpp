/*
 * Decodes the two server messages, each constructor reading its fields in wire order.
 */
#include "client/teamInvite/net/TeamInviteMessages.h"

#include "client/GameLogic/Item/RecordCount.h"
#include "platform/bytes/ByteArray.h"

namespace teamInvite {

InvitatedJoinTeamDuplicateSrvPtl::InvitatedJoinTeamDuplicateSrvPtl(platform::ByteArray& b) {
    using Info = InvitatedJoinTeamDuplicateInfo;
    const std::size_t n = GameLogic::readCount(b, Info::MIN_BYTES, GameLogic::heldBytes<Info>());
    infos.reserve(n);
    for (std::size_t i = 0; i < n; ++i) infos.push_back(Info::read(b));
}

// Members are initialised in the order the struct declares them, so result must stay declared
// before guid to match the wire.
UpdateRefuseTeamDuplicateInvitateSrvPtl::UpdateRefuseTeamDuplicateInvitateSrvPtl(platform::ByteArray& b)
    : result(b.readBoolean()), guid(b.readString()) {}

}  // namespace teamInvite
