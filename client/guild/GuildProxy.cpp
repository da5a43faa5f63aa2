/*
 * Receives the guild's server messages and passes them on as notifications, so views need not know
 * the socket. What is read again later, such as the details, the applications and the war state,
 * is stored here before the notification goes out; lists needed once travel only in its body. The
 * listeners are active from onRegister to onRemove. A logout clears the stored data but leaves the
 * listeners on, so the same proxy can serve the next login.
 */
#include "client/guild/GuildProxy.h"

#include "client/GameLogic/net/SocketConnection.h"
#include "client/NetManager/NetManagerMediator.h"
#include "client/basic/Module.h"
#include "client/com/utils/Record.h"
#include "client/guild/GuildFeature.h"
#include "client/shareDataModule/state/ArenaGuildTeamState.h"
#include "platform/mvc/Facade.h"

namespace guild {

using GameLogic::SocketConnection;
using utils::Module;

namespace {
// The four member changes share one notification and differ by type. The kept details are not
// altered here; the mediator's handler does that.
void memberUpdate(const std::string& guid, int type) {
    Module::SendNotification(GuildProxy::PROTOCOL_UPDATE_MEMBER, com::makeRecord({{"guid", guid}, {"type", type}}));
}
// Tells the lobby which guild's tile to change, and whether the application was made or withdrawn.
void applyState(const std::string& guid, int type) {
    Module::SendNotification(GuildProxy::PROTOCOL_APPLYED_STATE, com::makeRecord({{"guid", guid}, {"type", type}}));
}
}  // namespace

// Covers a proxy destroyed without onRemove; after onRemove the flag makes it a no-op.
GuildProxy::~GuildProxy() { listen(false); }

// Adds or removes all the message listeners together. They hold a raw this, so a handler added in
// the first branch needs its counterpart in the second.
void GuildProxy::listen(bool on) {
    // A repeated call with the same value is ignored, which keeps a handler from being added
    // twice.
    if (on == listening_) return;
    listening_ = on;
    using P = GuildProxy;
    const auto& f = feature();
    if (on) {
        SocketConnection::addCmdListener<ReturnGuildInfoSrvPtl>(f, {this, &P::onInfo});
        SocketConnection::addCmdListener<ReturnAddSoldierSrvPtl>(f, {this, &P::onAddSoldier});
        SocketConnection::addCmdListener<GuildListSrvPtl>(f, {this, &P::onList});
        SocketConnection::addCmdListener<ReturnGuildApplyListSrvPtl>(f, {this, &P::onApplyList});
        SocketConnection::addCmdListener<PermitApplyResSrvPtl>(f, {this, &P::onPermit});
        SocketConnection::addCmdListener<RefuseApplySrvPtl>(f, {this, &P::onRefuse});
        SocketConnection::addCmdListener<ApplyGuildSrvPtl>(f, {this, &P::onApplied});
        SocketConnection::addCmdListener<CancelApplyGuildResSrvPtl>(f, {this, &P::onWithdrawn});
        SocketConnection::addCmdListener<ReturnChangeGuildMasterSrvPtl>(f, {this, &P::onLeader});
        SocketConnection::addCmdListener<PromoteOfficerResSrvPtl>(f, {this, &P::onPromoted});
        SocketConnection::addCmdListener<RemoveOfficerResSrvPtl>(f, {this, &P::onDemoted});
        SocketConnection::addCmdListener<RemoveMemberSrvPtl>(f, {this, &P::onRemoved});
        SocketConnection::addCmdListener<NoticeChangedResSrvPtl>(f, {this, &P::onNotice});
        SocketConnection::addCmdListener<ExitGuildAckSrvPtl>(f, {this, &P::onExit});
        SocketConnection::addCmdListener<GuildSkillInfoSrvPtl>(f, {this, &P::onSkills});
        SocketConnection::addCmdListener<GuildBeWorshipInfoSrvPtl>(f, {this, &P::onBeWorship});
        // Takes a second callback, for a message that arrives without a readable body.
        SocketConnection::addCmdListener<ReturnUpdateExpeditionMyInfoSrvPtl>(
            f, {this, &P::onExpedition, &P::onExpeditionArrived});
        SocketConnection::addCmdListener<GuildSignUpInfoSrvPtl>(f, {this, &P::onWarState});
        SocketConnection::addCmdListener<GuildBattlePastReportInfoSrvPtl>(f, {this, &P::onPastReport});
        SocketConnection::addCmdListener<GuildGroupMemberRankInfoSrvPtl>(f, {this, &P::onMemberRank});
    } else if (SocketConnection::hasSocket()) {
        SocketConnection::removeCmdListener(this, &P::onInfo);
        SocketConnection::removeCmdListener(this, &P::onAddSoldier);
        SocketConnection::removeCmdListener(this, &P::onList);
        SocketConnection::removeCmdListener(this, &P::onApplyList);
        SocketConnection::removeCmdListener(this, &P::onPermit);
        SocketConnection::removeCmdListener(this, &P::onRefuse);
        SocketConnection::removeCmdListener(this, &P::onApplied);
        SocketConnection::removeCmdListener(this, &P::onWithdrawn);
        SocketConnection::removeCmdListener(this, &P::onLeader);
        SocketConnection::removeCmdListener(this, &P::onPromoted);
        SocketConnection::removeCmdListener(this, &P::onDemoted);
        SocketConnection::removeCmdListener(this, &P::onRemoved);
        SocketConnection::removeCmdListener(this, &P::onNotice);
        SocketConnection::removeCmdListener(this, &P::onExit);
        SocketConnection::removeCmdListener(this, &P::onSkills);
        SocketConnection::removeCmdListener(this, &P::onBeWorship);
        SocketConnection::removeCmdListener(this, &P::onExpedition);
        SocketConnection::removeCmdListener(this, &P::onWarState);
        SocketConnection::removeCmdListener(this, &P::onPastReport);
        SocketConnection::removeCmdListener(this, &P::onMemberRank);
    }
}

void GuildProxy::onRegister() {
    basic::BasicProxy::onRegister();
    listen(true);
    // The observer captures this and is registered under it; onRemove uses the same key to take it
    // off.
    facade().registerObserver(std::string(NetManager::NetManagerMediator::GAME_LOGOUT), this,
                              [this](platform::Notification&) { forget(); });
}

void GuildProxy::onRemove() {
    // The facade is tested first because the proxy may no longer be attached to one.
    if (hasFacade()) facade().removeObserver(std::string(NetManager::NetManagerMediator::GAME_LOGOUT), this);
    listen(false);
    basic::BasicProxy::onRemove();
}

// Empties everything tied to the account, so the next player to log in does not see the last one's
// guild. Resetting a shared pointer drops only this reference; a holder elsewhere keeps its
// object.
void GuildProxy::forget() {
    guildInfo.reset();
    applies.clear();
    guildBattleInfo.reset();
    rankVec.clear();
    replayed.forget();
    // These lists are shared and outlive the proxy, so they have to be cleared by name.
    auto& lists = shareDataModule::GuildReportLists::run();
    lists.guildReportVec.clear();
    lists.worldReportVec.clear();
    lists.playerReportVec.clear();
}

void GuildProxy::onInfo(ReturnGuildInfoSrvPtl& msg) {
    // Each answer becomes a new object that takes over the message's content, so whoever still
    // holds the former details does not see them change.
    guildInfo = std::make_shared<ReturnGuildInfoSrvPtl>(std::move(msg));
    Module::SendNotification(PROTOCOL_GUILDINFO, guildInfo);
}

void GuildProxy::onAddSoldier(ReturnAddSoldierSrvPtl& msg) {
    if (!guildInfo) return;  // no details to add to
    guildInfo->members.push_back(std::move(msg.soldier));
    // Counted from the list after the addition, so 29 members plus one gives 30 whatever the field
    // held before.
    guildInfo->memberCount = static_cast<std::int32_t>(guildInfo->members.size());
    // Sends the same notification as a full answer, so the member list is redrawn the same way.
    Module::SendNotification(PROTOCOL_GUILDINFO, guildInfo);
}

void GuildProxy::onList(GuildListSrvPtl& msg) {
    // The list is moved out and not kept. The mediator's handler names this exact shared_ptr type,
    // so the two must be changed together.
    Module::SendNotification(PROTOCOL_GUILDLIST, std::make_shared<std::vector<GuildMemento>>(std::move(msg.guilds)));
}

void GuildProxy::onApplyList(ReturnGuildApplyListSrvPtl& msg) {
    // Stored before sending, because the notification has no body and the handler reads the list
    // from here.
    applies = std::move(msg.applies);
    Module::SendNotification(PROTOCOL_GUILDAPPLYLIST);
}

// The entry is still in applies at this point; the mediator's handler removes it by guid, for a
// refusal as well.
void GuildProxy::onPermit(PermitApplyResSrvPtl& msg) { Module::SendNotification(PROTOCOL_UPDATE_GALIST, msg.guid); }
void GuildProxy::onRefuse(RefuseApplySrvPtl& msg) { Module::SendNotification(PROTOCOL_UPDATE_GALIST, msg.guid); }
void GuildProxy::onApplied(ApplyGuildSrvPtl& msg) { applyState(msg.guid, APPLIED); }
void GuildProxy::onWithdrawn(CancelApplyGuildResSrvPtl& msg) { applyState(msg.guid, WITHDRAWN); }
void GuildProxy::onLeader(ReturnChangeGuildMasterSrvPtl& msg) { memberUpdate(msg.guid, BECAME_LEADER); }
void GuildProxy::onPromoted(PromoteOfficerResSrvPtl& msg) { memberUpdate(msg.guid, PROMOTED); }
void GuildProxy::onDemoted(RemoveOfficerResSrvPtl& msg) { memberUpdate(msg.guid, DEMOTED); }
void GuildProxy::onRemoved(RemoveMemberSrvPtl& msg) { memberUpdate(msg.guid, REMOVED); }
void GuildProxy::onNotice(NoticeChangedResSrvPtl& msg) { Module::SendNotification(PROTOCOL_NOTICE_CHANGE, msg.notice); }
// Carries no body: the mediator drops the membership record and returns to the lobby.
void GuildProxy::onExit(ExitGuildAckSrvPtl&) { Module::SendNotification(PROTOCOL_EXIT_GUILD); }

void GuildProxy::onSkills(GuildSkillInfoSrvPtl& msg) {
    Module::SendNotification(PROTOCOL_SHOW_GUILDSKILL,
                             std::make_shared<std::vector<GuildSkillType>>(std::move(msg.list)));
}

void GuildProxy::onBeWorship(GuildBeWorshipInfoSrvPtl& msg) {
    // The mediator reads the two values back by these key names and as these types.
    Module::SendNotification(PROTOCOL_BEWORSHIPINFO, com::makeRecord({{"has", msg.has}, {"award", msg.award}}));
}

// The content is not used, so both callbacks end in the same request.
void GuildProxy::onExpedition(ReturnUpdateExpeditionMyInfoSrvPtl&) { onExpeditionArrived(); }

// Its arrival is what counts: a body the road cannot read is answered too.
void GuildProxy::onExpeditionArrived() {
    ReqChangeFightTeamCntPtl request;
    SocketConnection::sendBin(request);
}

void GuildProxy::onWarState(GuildSignUpInfoSrvPtl& msg) {
    // Replaced before the notification is sent, since the mediator reads the war state from the
    // proxy and not from the body.
    guildBattleInfo = std::make_shared<GuildBattleInfo>(std::move(msg.info));
    Module::SendNotification(PROTOCOL_GUILDBATTLSIGNUPINFO, guildBattleInfo);
}

void GuildProxy::onPastReport(GuildBattlePastReportInfoSrvPtl& msg) {
    // The ranking is kept for later reading, while the reports go out only with the notification.
    rankVec = std::move(msg.rankVec);
    Module::SendNotification(
        PROTOCOL_GUILDPASTREPORT,
        std::make_shared<std::vector<std::shared_ptr<GuildFightReportUnit>>>(std::move(msg.reportVec)));
}

void GuildProxy::onMemberRank(GuildGroupMemberRankInfoSrvPtl& msg) {
    // The whole message is moved into a shared object, so the record can carry it after msg is
    // gone.
    Module::SendNotification(
        PROTOCOL_SHOW_GUILDRANK,
        com::makeRecord({{"rankInfo", std::make_shared<GuildGroupMemberRankInfoSrvPtl>(std::move(msg))}, {"type", 1}}));
}

}  // namespace guild
