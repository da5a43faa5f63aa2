/*
 * Supplies the proxy and the mediator; createProxy returns nullptr while a proxy of that name is
 * registered, so its timer and socket listeners are not set up twice.
 */
#include "client/worldBoss/WorldBossCommand.h"

#include "client/basic/Module.h"
#include "client/worldBoss/WorldBossMediator.h"
#include "client/worldBoss/WorldBossProxy.h"

namespace worldBoss {

std::shared_ptr<basic::BasicProxy> WorldBossCommand::createProxy() {
    if (utils::Module::HasProxy(WorldBossProxy::NAME)) return nullptr;
    return std::make_shared<WorldBossProxy>();
}

std::shared_ptr<basic::BasicMediator> WorldBossCommand::createMediator(com::RecordPtr body) {
    return std::make_shared<WorldBossMediator>(std::move(body));
}

}  // namespace worldBoss
