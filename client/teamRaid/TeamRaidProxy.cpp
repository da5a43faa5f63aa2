/*
 * Caches the reset count and price from the server's messages and passes those messages on as
 * module notifications for the screens. Registration attaches one socket listener per message type
 * plus two facade observers, and removal or destruction detaches the socket listeners again. A
 * single timer, startWait_, runs beside this: a logout, a battle's start, removal or destruction
 * cancels it, and if it fires the team dungeon is opened again. Handlers that keep a value store
 * it before they notify, so a receiver that reads the proxy finds the new one.
 */
#include "client/teamRaid/TeamRaidProxy.h"

#include <memory>

#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/NetManager/NetManagerMediator.h"
#include "client/basic/Module.h"
#include "client/com/utils/Record.h"
#include "client/ports/BattleFlowPort.h"
#include "client/teamRaid/TeamRaidFeature.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"
#include "platform/loop/Ports.h"
#include "platform/loop/Services.h"
#include "platform/mvc/Facade.h"

namespace teamRaid {

using GameLogic::SocketConnection;
using utils::Module;

// The watch is revoked first, so a start wait callback that still ran would return before it
// touched a member. After onRemove the other two steps find nothing left to do.
TeamRaidProxy::~TeamRaidProxy() {
    alive_.revoke();
    cancelStartWait();
    listen(false);
}

void TeamRaidProxy::onRegister() {
    basic::BasicProxy::onRegister();
    listen(true);
    // Both observers are keyed by name and this; onRemove has to pass the same pair to take them
    // off.
    facade().registerObserver(std::string(NetManager::NetManagerMediator::GAME_LOGOUT), this,
                              [this](platform::Notification&) {
                                  // The socket listeners stay on through a logout, so the next
                                  // role's messages refill both values.
                                  resetNum = resetCost = 0;
                                  cancelStartWait();
                              });
    facade().registerObserver(std::string(Module::ENTER_BATTLE), this,
                              [this](platform::Notification&) { cancelStartWait(); });
}

void TeamRaidProxy::onRemove() {
    // Without a facade there is no observer list to leave, but the timer and the socket listeners
    // still have to go.
    if (hasFacade()) {
        facade().removeObserver(std::string(NetManager::NetManagerMediator::GAME_LOGOUT), this);
        facade().removeObserver(std::string(Module::ENTER_BATTLE), this);
    }
    cancelStartWait();
    listen(false);
    basic::BasicProxy::onRemove();
}

// Zero means no timer is pending, so a repeated call does nothing.
void TeamRaidProxy::cancelStartWait() {
    if (startWait_ != 0) run_.loop().clearTimer(startWait_);
    startWait_ = 0;
}

// Arming again drops the pending wait and counts the full 15000 ms anew, so two waits never run
// side by side.
void TeamRaidProxy::armStartWait() {
    cancelStartWait();
    startWait_ = run_.loop().setTimeout(START_WAIT_MS, [this, alive = alive_.watch()] {
        // This test comes before any member is used: the lambda holds a plain this, and only the
        // watch tells whether the proxy still lives.
        if (alive.expired()) return;
        // The timer has fired, so its id is dropped before the module opens; startWaiting() is
        // then already false for whatever the opening triggers.
        startWait_ = 0;
        // If the screen is already back, the wait ends without touching the battle flow or the
        // spinner.
        if (Module::IsOpenModule(utils::ModuleDefined::TeamRaidModule)) return;
        platform::logInfo("team dungeon: the room's fight did not begin; the team dungeon opens again");
        // The battle flow handles the failed entry when the run has one; otherwise the spinner is
        // taken down here.
        if (auto* flow = run_.ensure<platform::Ports>().find<client::BattleFlowPort>())
            flow->failedEnterBattle();
        else
            utils::LoadingBar::hide();
        Module::OpenModule(utils::ModuleDefined::TeamRaidModule);
    });
}

// listening_ makes the call idempotent: registering twice does not deliver a message twice, and
// the destructor may follow onRemove. A handler added to one list belongs in the other too, since
// removal goes by method pointer.
void TeamRaidProxy::listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    using P = TeamRaidProxy;
    const auto& f = feature();
    if (on) {
        SocketConnection::addCmdListener<OpenTeamDuplicateAckSrvPtl>(f, {this, &P::onOpen});
        SocketConnection::addCmdListener<ChooseTeamDuplicateAckSrvPtl>(f, {this, &P::onMap});
        SocketConnection::addCmdListener<QuerySectionAckSrvPtl>(f, {this, &P::onRooms});
        SocketConnection::addCmdListener<CreateDuplicateTeamAckSrvPtl>(f, {this, &P::onCreated});
        SocketConnection::addCmdListener<ResetTeamDuplicateSectionAckSrvPtl>(f, {this, &P::onReset});
        SocketConnection::addCmdListener<LeaveDuplicateTeamSrvPtl>(f, {this, &P::onLeft});
        SocketConnection::addCmdListener<StartFightTeamDuplicateSrvPtl>(f, {this, &P::onFight});
        SocketConnection::addCmdListener<OutDuplicateTeamMemberAckSrvPtl>(f, {this, &P::onRemoved});
        SocketConnection::addCmdListener<UpdateTeamDuplicatePlayerInfoSrvPtl>(f, {this, &P::onResetState});
    } else if (SocketConnection::hasSocket()) {
        SocketConnection::removeCmdListener(this, &P::onOpen);
        SocketConnection::removeCmdListener(this, &P::onMap);
        SocketConnection::removeCmdListener(this, &P::onRooms);
        SocketConnection::removeCmdListener(this, &P::onCreated);
        SocketConnection::removeCmdListener(this, &P::onReset);
        SocketConnection::removeCmdListener(this, &P::onLeft);
        SocketConnection::removeCmdListener(this, &P::onFight);
        SocketConnection::removeCmdListener(this, &P::onRemoved);
        SocketConnection::removeCmdListener(this, &P::onResetState);
    }
}

// The list is moved into the record, so msg.infos must not be read afterwards. The record carries
// no price; that is kept in resetCost.
void TeamRaidProxy::onOpen(OpenTeamDuplicateAckSrvPtl& msg) {
    resetNum = msg.count;
    resetCost = msg.money;
    Module::SendNotification(
        OPEN_TEAMDUP,
        com::makeRecord({{"infos", std::move(msg.infos)}, {"reset", msg.count}, {"buyNum", msg.todayBuyCount}}));
}

void TeamRaidProxy::onMap(ChooseTeamDuplicateAckSrvPtl& msg) {
    Module::SendNotification(OPEN_RAIDMAP, com::makeRecord({{"infos", std::move(msg.sections)}, {"id", msg.id}}));
}

// Dungeon and section travel with the rooms, so a receiver can tell which section the list answers
// for.
void TeamRaidProxy::onRooms(QuerySectionAckSrvPtl& msg) {
    Module::SendNotification(
        QUERY_SECTION,
        com::makeRecord({{"infos", std::move(msg.teamInfos)}, {"dupId", msg.duplicate}, {"sectionId", msg.section}}));
}

void TeamRaidProxy::onCreated(CreateDuplicateTeamAckSrvPtl& msg) {
    // The optional is tested as well as the flag, because it is dereferenced on the next line.
    if (msg.success && msg.memberInfo) {
        Module::SendNotification(CREAT_TEAMRAID, com::makeRecord({{"memberInfo", *msg.memberInfo}}));
        return;
    }
    // A refusal sends no notification, so the spinner has to be hidden here.
    platform::logInfo("team dungeon: the server refused to open a room");
    utils::LoadingBar::hide();
}

void TeamRaidProxy::onReset(ResetTeamDuplicateSectionAckSrvPtl& msg) {
    // The count is valid on a refusal too, so it is stored before success is looked at.
    resetNum = msg.count;
    if (!msg.success) platform::logInfo("team dungeon: the server refused the section reset");
    // Sent for both outcomes; after a refusal dungeon and section are 0 and name no section.
    Module::SendNotification(RESET_TEAMDUP, com::makeRecord({{"count", msg.count},
                                                             {"success", msg.success},
                                                             {"duplicate", msg.success ? msg.duplicate : 0},
                                                             {"section", msg.success ? msg.section : 0}}));
}

// Differs from onRemoved only in the warning; both close the panel named by the string.
void TeamRaidProxy::onLeft(LeaveDuplicateTeamSrvPtl&) {
    GameLogic::mathext::openWarning(WARNING_LEFT_ROOM);
    Module::SendNotification(CLOSE_TEAMRAID_UI, std::string("buildroom"));
}

// The message has no body, so the battle request gets its kind, 28, and an empty parameter list.
void TeamRaidProxy::onFight(StartFightTeamDuplicateSrvPtl&) {
    Module::SendNotification(Module::ReqEnterWar, com::makeRecord({{"type", BATTLE_IN_TEAMRAID_FOLLOR},
                                                                   {"params", std::vector<std::any>{}}}));
}

void TeamRaidProxy::onRemoved(OutDuplicateTeamMemberAckSrvPtl&) {
    Module::SendNotification(CLOSE_TEAMRAID_UI, std::string("buildroom"));
}

// Unlike onReset this also renews the price, and the record carries it as "money".
void TeamRaidProxy::onResetState(UpdateTeamDuplicatePlayerInfoSrvPtl& msg) {
    resetNum = msg.count;
    resetCost = msg.resetMoney;
    Module::SendNotification(UPDATE_TEAMRAID_RESET, com::makeRecord({{"reset", msg.count}, {"money", msg.resetMoney}}));
}

}  // namespace teamRaid
