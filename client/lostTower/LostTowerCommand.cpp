/*
 * Builds the tower's proxy and mediator, the proxy only if none is registered yet.
 */
#include "client/lostTower/LostTowerCommand.h"

#include "client/basic/Module.h"
#include "client/lostTower/LostTowerMediator.h"
#include "client/lostTower/LostTowerProxy.h"
#include "client/ports/RoleBarPort.h"
#include "client/ports/TutorialPort.h"
#include "platform/loop/Ports.h"
#include "platform/loop/Services.h"

namespace lostTower {

std::shared_ptr<basic::BasicProxy> LostTowerCommand::createProxy() {
    // Null signals that a proxy already exists, which keeps the tower's state when the screen
    // opens again.
    if (utils::Module::HasProxy(LostTowerProxy::NAME)) return nullptr;
    return std::make_shared<LostTowerProxy>();
}

std::shared_ptr<basic::BasicMediator> LostTowerCommand::createMediator(com::RecordPtr body) {
    // A run without Ports, or without one of the two, gives the mediator a null pointer for it.
    auto* ports = run_.find<platform::Ports>();
    auto* roleBars = ports && ports->has<client::RoleBarPort>() ? ports->find<client::RoleBarPort>() : nullptr;
    auto* tutorial = ports && ports->has<client::TutorialPort>() ? ports->find<client::TutorialPort>() : nullptr;
    return std::make_shared<LostTowerMediator>(std::move(body), roleBars, tutorial);
}

}  // namespace lostTower
