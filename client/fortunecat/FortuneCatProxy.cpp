/*
 * Drops the held state on the logout notification; the observer captures this proxy, so it lives
 * only between onRegister and onRemove.
 */
#include "client/fortunecat/FortuneCatProxy.h"

#include "client/NetManager/NetManagerMediator.h"
#include "platform/mvc/Facade.h"

namespace fortunecat {

void FortuneCatProxy::onRegister() {
    basic::BasicProxy::onRegister();
    facade().registerObserver(std::string(NetManager::NetManagerMediator::GAME_LOGOUT), this,
                              [this](platform::Notification&) { catInfo.reset(); });
}

void FortuneCatProxy::onRemove() {
    // Goes before the base removal; without a facade nothing needs unhooking.
    if (hasFacade()) facade().removeObserver(std::string(NetManager::NetManagerMediator::GAME_LOGOUT), this);
    basic::BasicProxy::onRemove();
}

}  // namespace fortunecat
