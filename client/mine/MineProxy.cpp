/*
 * Receives the mine state from the socket, keeps its plunder times and passes the whole reply on
 * as a notification. The timer is created in onRegister, so cdTimer() must not be called before
 * that.
 */
#include "client/mine/MineProxy.h"

#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/utils/CooldownTimer.h"
#include "client/NetManager/NetManagerMediator.h"
#include "client/basic/Module.h"
#include "client/mine/MineFeature.h"
#include "platform/mvc/Facade.h"

namespace mine {

using GameLogic::SocketConnection;

MineProxy::MineProxy() : basic::BasicProxy(std::string(NAME)) {}

MineProxy::~MineProxy() { listen(false); }

// The flag makes repeated calls harmless, as when onRemove and then the destructor both stop
// listening. Without a socket only the flag changes.
void MineProxy::listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    if (on)
        SocketConnection::addCmdListener<ReturnMineInfoSrvPtl>(feature(), {this, &MineProxy::onMineInfo});
    else if (SocketConnection::hasSocket())
        SocketConnection::removeCmdListener(this, &MineProxy::onMineInfo);
}

void MineProxy::onRegister() {
    basic::BasicProxy::onRegister();
    if (!cdTimer_) cdTimer_ = std::make_unique<GameLogic::CooldownTimer>();
    listen(true);
    facade().registerObserver(std::string(NetManager::NetManagerMediator::GAME_LOGOUT), this,
                              [this](platform::Notification&) { plunderTimes = 0; });
}

void MineProxy::onRemove() {
    if (hasFacade()) facade().removeObserver(std::string(NetManager::NetManagerMediator::GAME_LOGOUT), this);
    listen(false);
    if (cdTimer_) cdTimer_->destroy();
    basic::BasicProxy::onRemove();
}

void MineProxy::onMineInfo(ReturnMineInfoSrvPtl& msg) {
    // Stored before the notification goes out, so its receivers find the new count here. The
    // message is then moved from, and the caller must not rely on its contents.
    plunderTimes = msg.times;
    utils::Module::SendNotification(PROTOCOL_MINEINFO, std::make_shared<ReturnMineInfoSrvPtl>(std::move(msg)));
}

}  // namespace mine
