/*
 * Receives the boss's socket messages and passes each on as a notification that owns the data.
 * Constructing it only makes the timer; onRegister starts the listening through listen, and
 * onRemove or the destructor ends it. The timer is filled and read from outside through cdTimer.
 */
#include "client/worldBoss/WorldBossProxy.h"

#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/utils/CooldownTimer.h"
#include "client/NetManager/NetManagerMediator.h"
#include "client/basic/Module.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/worldBoss/WorldBossFeature.h"
#include "platform/mvc/Facade.h"

namespace worldBoss {

using GameLogic::SocketConnection;
using utils::Module;

WorldBossProxy::WorldBossProxy()
    : basic::BasicProxy(std::string(NAME)), cdTimer_(std::make_unique<GameLogic::CooldownTimer>()) {}

// Ends the listening for a proxy destroyed without onRemove; after onRemove the listen call does
// nothing.
WorldBossProxy::~WorldBossProxy() {
    listen(false);
    if (cdTimer_) cdTimer_->destroy();
}

void WorldBossProxy::onRegister() {
    basic::BasicProxy::onRegister();
    listen(true);
    facade().registerObserver(std::string(NetManager::NetManagerMediator::GAME_LOGOUT), this,
                              [this](platform::Notification&) {
                                  // Walks a copy of the names, because removeCD changes the
                                  // timer's countdowns during the loop.
                                  for (const auto& name : std::vector<std::string>(cdTimer_->names()))
                                      cdTimer_->removeCD(name);
                              });
}

void WorldBossProxy::onRemove() {
    // The observer was registered with this object as its key and captures it, so it has to go
    // before the proxy does.
    if (hasFacade()) facade().removeObserver(std::string(NetManager::NetManagerMediator::GAME_LOGOUT), this);
    listen(false);
    cdTimer_->destroy();
    basic::BasicProxy::onRemove();
}

// The flag keeps the listeners from being added twice. Without a socket there is nothing to take
// them off, so only the flag changes.
void WorldBossProxy::listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    using P = WorldBossProxy;
    const auto& f = feature();
    if (on) {
        SocketConnection::addCmdListener<ReturnWorldBossInfoSrvPtl>(f, {this, &P::onInfo});
        SocketConnection::addCmdListener<ReturnWorldBossHpSrvPtl>(f, {this, &P::onHp});
        SocketConnection::addCmdListener<ReturnDamageFloatSrvPtl>(f, {this, &P::onDamage});
    } else if (SocketConnection::hasSocket()) {
        SocketConnection::removeCmdListener(this, &P::onInfo);
        SocketConnection::removeCmdListener(this, &P::onHp);
        SocketConnection::removeCmdListener(this, &P::onDamage);
    }
}

void WorldBossProxy::onInfo(ReturnWorldBossInfoSrvPtl& msg) {
    if (auto store = std::dynamic_pointer_cast<shareDataModule::ShareDataProxy>(
            Module::RetrieveProxy(shareDataModule::ShareDataProxy::NAME)))
        store->totalHurtBossBlood = msg.curDamge;
    Module::SendNotification(PROTOCOL_WORLDBOSS_INFO, std::make_shared<ReturnWorldBossInfoSrvPtl>(std::move(msg)));
}

void WorldBossProxy::onHp(ReturnWorldBossHpSrvPtl& msg) {
    Module::SendNotification(PROTOCOL_WORLDBOSS_HP, std::make_shared<ReturnWorldBossHpSrvPtl>(std::move(msg)));
}

void WorldBossProxy::onDamage(ReturnDamageFloatSrvPtl& msg) {
    Module::SendNotification(PROTOCOL_DAMAGE_FLOAT, std::make_shared<ReturnDamageFloatSrvPtl>(std::move(msg)));
}

}  // namespace worldBoss
