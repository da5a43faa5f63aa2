/*
 * Turns the inbox's two socket messages into notifications, so the mediator never handles those
 * messages itself. Listening starts after the base registration and ends before the base removal;
 * the flag in listen keeps a listener from being added or removed twice, also when the destructor
 * follows onRemove.
 */
#include "client/teamInvite/TeamInviteProxy.h"

#include <memory>

#include "client/GameLogic/net/SocketConnection.h"
#include "client/basic/Module.h"
#include "client/com/utils/Record.h"
#include "client/teamInvite/TeamInviteFeature.h"

namespace teamInvite {

using GameLogic::SocketConnection;
using utils::Module;

TeamInviteProxy::~TeamInviteProxy() { listen(false); }

void TeamInviteProxy::onRegister() {
    basic::BasicProxy::onRegister();
    listen(true);
}

void TeamInviteProxy::onRemove() {
    listen(false);
    basic::BasicProxy::onRemove();
}

void TeamInviteProxy::listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    using P = TeamInviteProxy;
    if (on) {
        SocketConnection::addCmdListener<InvitatedJoinTeamDuplicateSrvPtl>(feature(), {this, &P::onList});
        SocketConnection::addCmdListener<UpdateRefuseTeamDuplicateInvitateSrvPtl>(feature(), {this, &P::onRefused});
    } else if (SocketConnection::hasSocket()) {
        SocketConnection::removeCmdListener(this, &P::onList);
        SocketConnection::removeCmdListener(this, &P::onRefused);
    }
}

void TeamInviteProxy::onList(InvitatedJoinTeamDuplicateSrvPtl& msg) {
    // The list is moved out of the message, not copied, so msg.infos must not be read after this
    // call. The shared pointer keeps it alive for its receivers.
    Module::SendNotification(INVITED_JOIN_TEAMDUP,
                             std::make_shared<std::vector<InvitatedJoinTeamDuplicateInfo>>(std::move(msg.infos)));
}

void TeamInviteProxy::onRefused(UpdateRefuseTeamDuplicateInvitateSrvPtl& msg) {
    Module::SendNotification(UPDATE_REFUSE_INVITED, com::makeRecord({{"result", msg.result}, {"guid", msg.guid}}));
}

}  // namespace teamInvite
