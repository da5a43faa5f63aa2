/*
 * Turns the tower's server replies into notifications, so that the screen never listens to the
 * socket itself. listen() adds and removes the ten reply listeners as one set, tied to the proxy's
 * registration. Most handlers only pass the message on, but the floor state also leaves its floor
 * in curReachTowerLayer, and the refused fight and the reset answer send no notification.
 */
#include "client/lostTower/LostTowerProxy.h"

#include "client/GameLogic/net/SocketConnection.h"
#include "client/basic/Module.h"
#include "client/lostTower/LostTowerFeature.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"

namespace lostTower {

using GameLogic::SocketConnection;
using utils::Module;

// The listeners hold this object's address, so they must be gone before it is. After onRemove()
// this call does nothing.
LostTowerProxy::~LostTowerProxy() { listen(false); }

// Calling it twice with the same value changes nothing, so no reply is heard twice. A listener
// added in the first half needs its counterpart in the second.
void LostTowerProxy::listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    using P = LostTowerProxy;
    const auto& f = feature();
    if (on) {
        SocketConnection::addCmdListener<ReturnCurClimbLevelStateSrvPtl>(f, {this, &P::onClimbInfo});
        SocketConnection::addCmdListener<ReturnSwitchClimbUIStateSrvPtl>(f, {this, &P::onSwitchState});
        SocketConnection::addCmdListener<ReturnClimbNextTowerResultSrvPtl>(f, {this, &P::onClimbResult});
        SocketConnection::addCmdListener<ReturnClimbTowerAwardInfoSrvPtl>(f, {this, &P::onAwardInfo});
        SocketConnection::addCmdListener<ReturnClimbTowerRankSrvPtl>(f, {this, &P::onRank});
        SocketConnection::addCmdListener<ReturnClimbNextTowerFailSrvPtl>(f, {this, &P::onFightFailed});
        SocketConnection::addCmdListener<ReturnQuickClimbTowerStopSrvPtl>(f, {this, &P::onQuickStop});
        SocketConnection::addCmdListener<ReturnAutoClimbTowerStopSrvPtl>(f, {this, &P::onAutoStop});
        SocketConnection::addCmdListener<ReturnAutoClimbTowerStateSrvPtl>(f, {this, &P::onAutoState});
        SocketConnection::addCmdListener<ReturnResetClimbTowerResultSrvPtl>(f, {this, &P::onResetResult});
    } else if (SocketConnection::hasSocket()) {
        // Reached only while a socket exists. Without one there is nothing to take off, and
        // listening_ is already false by then.
        SocketConnection::removeCmdListener(this, &P::onClimbInfo);
        SocketConnection::removeCmdListener(this, &P::onSwitchState);
        SocketConnection::removeCmdListener(this, &P::onClimbResult);
        SocketConnection::removeCmdListener(this, &P::onAwardInfo);
        SocketConnection::removeCmdListener(this, &P::onRank);
        SocketConnection::removeCmdListener(this, &P::onFightFailed);
        SocketConnection::removeCmdListener(this, &P::onQuickStop);
        SocketConnection::removeCmdListener(this, &P::onAutoStop);
        SocketConnection::removeCmdListener(this, &P::onAutoState);
        SocketConnection::removeCmdListener(this, &P::onResetResult);
    }
}

void LostTowerProxy::onRegister() {
    basic::BasicProxy::onRegister();
    listen(true);
}

void LostTowerProxy::onRemove() {
    listen(false);
    basic::BasicProxy::onRemove();
}

void LostTowerProxy::onClimbInfo(ReturnCurClimbLevelStateSrvPtl& msg) {
    // Copied out before the message is moved into the shared object below.
    curReachTowerLayer = msg.curlevel;
    Module::SendNotification(PROTOCOL_UPDATECLIMBINFO,
                             std::make_shared<ReturnCurClimbLevelStateSrvPtl>(std::move(msg)));
}

void LostTowerProxy::onSwitchState(ReturnSwitchClimbUIStateSrvPtl& msg) {
    Module::SendNotification(PROTOCOL_SWITCHUISTATE, msg.state);
}

void LostTowerProxy::onClimbResult(ReturnClimbNextTowerResultSrvPtl& msg) {
    Module::SendNotification(PROTOCOL_CLIMBTOWERRES,
                             std::make_shared<ReturnClimbNextTowerResultSrvPtl>(std::move(msg)));
}

// Sends only the award list, moved out of the message, so msg must not be read for it afterwards.
void LostTowerProxy::onAwardInfo(ReturnClimbTowerAwardInfoSrvPtl& msg) {
    Module::SendNotification(PROTOCOL_CLIMBAWARDINFO, std::move(msg.climbAwards));
}

void LostTowerProxy::onRank(ReturnClimbTowerRankSrvPtl&) { Module::SendNotification(PROTOCOL_CLIMBTOWERRANK); }

// Ends in the log: no notification tells the screen.
void LostTowerProxy::onFightFailed(ReturnClimbNextTowerFailSrvPtl& msg) {
    platform::logInfo("tower: the server refused the floor fight (result " + std::to_string(msg.rst) + ")");
}

void LostTowerProxy::onQuickStop(ReturnQuickClimbTowerStopSrvPtl&) {
    Module::SendNotification(PROTOCOL_STOPQUICKTOWER);
}

void LostTowerProxy::onAutoStop(ReturnAutoClimbTowerStopSrvPtl&) {
    Module::SendNotification(PROTOCOL_STOPAUTOCLIMBTOWER);
}

// Unlike onClimbInfo() this copies the message, so msg stays whole for the caller.
void LostTowerProxy::onAutoState(ReturnAutoClimbTowerStateSrvPtl& msg) {
    platform::logDebug("tower: auto climb, " + std::to_string(msg.lefttime) + " s left");
    Module::SendNotification(PROTOCOL_UPDATEAUTOINFO, std::make_shared<ReturnAutoClimbTowerStateSrvPtl>(msg));
}

// Ends the spinner that the view showed with the request. The new floor is not taken from here but
// from the next onClimbInfo().
void LostTowerProxy::onResetResult(ReturnResetClimbTowerResultSrvPtl& msg) {
    platform::logDebug("tower: reset answered (result " + std::to_string(msg.rst) + ")");
    utils::LoadingBar::hide();
}

}  // namespace lostTower
