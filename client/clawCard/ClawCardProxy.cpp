/*
 * Ties the draw-result listener and the shop countdown to the proxy's registration: registering
 * makes the timer and subscribes, removal undoes both, and each result goes out again as a
 * notification.
 */
#include "client/clawCard/ClawCardProxy.h"

#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/utils/CooldownTimer.h"
#include "client/basic/Module.h"
#include "client/clawCard/ClawCardFeature.h"
#include "client/clawCard/net/ClawCardMessages.h"

namespace clawCard {

using GameLogic::SocketConnection;

ClawCardProxy::ClawCardProxy() : basic::BasicProxy(std::string(NAME)) {}

ClawCardProxy::~ClawCardProxy() { listen(false); }

void ClawCardProxy::listen(bool on) {
    // A call that changes nothing returns here, so the destructor running after onRemove does not
    // remove the listener twice.
    if (on == listening_) return;
    listening_ = on;
    if (on)
        SocketConnection::addCmdListener<ReturnClawCardResSrvPtl>(feature(), {this, &ClawCardProxy::onResult});
    else
        SocketConnection::removeCmdListener(this, &ClawCardProxy::onResult);
}

void ClawCardProxy::onRegister() {
    basic::BasicProxy::onRegister();
    if (!timer_) timer_ = std::make_unique<GameLogic::CooldownTimer>();
    listen(true);
}

void ClawCardProxy::onRemove() {
    listen(false);
    // The timer is destroyed and released, so a later registration makes a new one.
    if (timer_) timer_->destroy();
    timer_.reset();
    basic::BasicProxy::onRemove();
}

void ClawCardProxy::onResult(ReturnClawCardResSrvPtl& msg) {
    utils::Module::SendNotification(PROTOCOL_CLAWCARD_RES, msg.items);
}

}  // namespace clawCard
