/*
 * Keeps the road's state current from five server messages and tells the screen about the changes
 * it draws. Each handler stores the message first and sends its notification last, so listeners
 * read finished state from the proxy. Registration creates the countdown timer and starts
 * listening; removal undoes both, and the destructor repeats the clean-up for a proxy that was
 * never removed. The message objects are handed over by reference, and their lists are moved out
 * rather than copied.
 */
#include "client/sarvekRoad/SarvekRoadProxy.h"

#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/utils/CooldownTimer.h"
#include "client/basic/Module.h"
#include "client/sarvekRoad/SarvekRoadFeature.h"
#include "platform/core/Log.h"

namespace sarvekRoad {

using GameLogic::SocketConnection;
using utils::Module;

SarvekRoadProxy::SarvekRoadProxy() : basic::BasicProxy(std::string(NAME)) {}

SarvekRoadProxy::~SarvekRoadProxy() {
    listen(false);
    if (cdTimer_) cdTimer_->destroy();
}

void SarvekRoadProxy::listen(bool on) {
    // Makes repeated calls harmless: onRemove followed by the destructor reaches the removal code
    // once, and a second registration adds no duplicate listeners.
    if (on == listening_) return;
    listening_ = on;
    using P = SarvekRoadProxy;
    const auto& f = feature();
    if (on) {
        SocketConnection::addCmdListener<ReturnExpeditionInfoSrvPtl>(f, {this, &P::onInfo});
        SocketConnection::addCmdListener<ReturnGetExpeditionAwardSrvPtl>(f, {this, &P::onAward});
        SocketConnection::addCmdListener<ReturnUpdateExpeditionHpInfoSrvPtl>(f, {this, &P::onHp});
        SocketConnection::addCmdListener<ReturnUpdateExpeditionMyInfoSrvPtl>(f, {this, &P::onMyInfo});
        SocketConnection::addCmdListener<ReturnNextGuarderInfoSrvPtl>(f, {this, &P::onNextGuarder});
    } else if (SocketConnection::hasSocket()) {
        SocketConnection::removeCmdListener(this, &P::onInfo);
        SocketConnection::removeCmdListener(this, &P::onAward);
        SocketConnection::removeCmdListener(this, &P::onHp);
        SocketConnection::removeCmdListener(this, &P::onMyInfo);
        SocketConnection::removeCmdListener(this, &P::onNextGuarder);
    }
}

void SarvekRoadProxy::onRegister() {
    basic::BasicProxy::onRegister();
    // An existing timer is kept, so registering again does not lose a running countdown.
    if (!cdTimer_) cdTimer_ = std::make_unique<GameLogic::CooldownTimer>();
    listen(true);
}

void SarvekRoadProxy::onRemove() {
    listen(false);
    if (cdTimer_) cdTimer_->destroy();
    cdTimer_.reset();
    basic::BasicProxy::onRemove();
}

ExpeditionGuarder* SarvekRoadProxy::getGuarderById(std::int32_t id) {
    for (auto& g : guarders)
        if (g.id == id) return &g;
    return nullptr;
}

void SarvekRoadProxy::onInfo(ReturnExpeditionInfoSrvPtl& msg) {
    currentID = msg.current;
    myInfo = std::move(msg.myInfo);
    guarders = std::move(msg.guarders);
    rebornTime = msg.rebornTime;
    resetTime = msg.resetTime;
    canReceive = msg.canReceive;
    Module::SendNotification(PROTOCOL_EXPED_INFO);
}

void SarvekRoadProxy::onNextGuarder(ReturnNextGuarderInfoSrvPtl& msg) {
    currentID = msg.current;
    // The id is stored even when it lies past the last station. A current of 16 therefore sets
    // currentID to 16 and returns, leaving every station's opponent as it was.
    if (currentID > LAST_STATION) return;
    if (auto* g = getGuarderById(currentID))
        g->oppent = std::move(msg.oppent);
    else
        platform::logInfo("expedition road: the next guard names station " + std::to_string(currentID) +
                          ", which the road does not hold");
}

void SarvekRoadProxy::onAward(ReturnGetExpeditionAwardSrvPtl& msg) {
    if (msg.state != ReturnGetExpeditionAwardSrvPtl::CLAIMED) {
        platform::logInfo("expedition road: the claim of station " + std::to_string(msg.id) + " was refused (state " +
                          std::to_string(msg.state) + ")");
        // A refusal leaves the stations, currentID and canReceive untouched; only the id goes out.
        Module::SendNotification(PROTOCOL_EXPED_AWARD_REFUSED, msg.id);
        return;
    }
    if (auto* g = getGuarderById(msg.id))
        g->state = 0;
    else
        platform::logInfo("expedition road: the claim names station " + std::to_string(msg.id) +
                          ", which the road does not hold");
    // A claim moves the road on locally, without a new road state. Claiming station 4 sets its
    // state to 0, currentID to 5 and station 5's state to 1. Claiming station 15 has no successor,
    // so currentID keeps its value.
    if (msg.id < LAST_STATION) {
        currentID = msg.id + 1;
        if (auto* next = getGuarderById(currentID)) next->state = 1;
    }
    canReceive = 0;
    Module::SendNotification(PROTOCOL_GetExpedAward, msg.id);
}

void SarvekRoadProxy::onMyInfo(ReturnUpdateExpeditionMyInfoSrvPtl& msg) {
    myInfo = std::move(msg.myInfo);
    rebornTime = msg.rebornTime;
    Module::SendNotification(PROTOCOL_UPDATE_EXPED);
}

void SarvekRoadProxy::onHp(ReturnUpdateExpeditionHpInfoSrvPtl&) {}

}  // namespace sarvekRoad
