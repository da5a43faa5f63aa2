/*
 * Stores the latest spin result until the view picks it up. The socket listener lives from
 * registration to removal or destruction, and listen() keeps its adding and removing paired.
 */
#include "client/bigWheel/BigWheelProxy.h"

#include "client/GameLogic/net/SocketConnection.h"
#include "client/NetManager/NetManagerMediator.h"
#include "client/bigWheel/BigWheelFeature.h"
#include "client/bigWheel/net/BigWheelMessages.h"
#include "platform/mvc/Facade.h"

namespace bigWheel {

using GameLogic::SocketConnection;

BigWheelProxy::~BigWheelProxy() { listen(false); }

void BigWheelProxy::onRegister() {
    basic::BasicProxy::onRegister();
    listen(true);
    // Registered under this object's address, the key onRemove() uses to take the observer off
    // again.
    facade().registerObserver(std::string(NetManager::NetManagerMediator::GAME_LOGOUT), this,
                              [this](platform::Notification&) {
                                  resultId = 0;
                                  award.reset();
                              });
}

void BigWheelProxy::onRemove() {
    listen(false);
    // Without a facade there is no observer list to leave, so the step is skipped.
    if (hasFacade()) facade().removeObserver(std::string(NetManager::NetManagerMediator::GAME_LOGOUT), this);
    basic::BasicProxy::onRemove();
}

void BigWheelProxy::listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    if (on)
        SocketConnection::addCmdListener<ReturnTurnTableResult>(feature(), {this, &BigWheelProxy::onResult});
    else
        SocketConnection::removeCmdListener(this, &BigWheelProxy::onResult);
}

void BigWheelProxy::onResult(ReturnTurnTableResult& msg) {
    // Overwrites the previous result and announces nothing; the view reads both fields when a
    // wheel record arrives.
    resultId = msg.result;
    award = msg.award;
}

}  // namespace bigWheel
