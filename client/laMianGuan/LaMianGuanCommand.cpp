/*
 * Supplies the ramen shop's proxy and a new mediator when the shop is created.
 */
#include "client/laMianGuan/LaMianGuanCommand.h"

#include "client/basic/Module.h"
#include "client/laMianGuan/LaMianGuanMediator.h"
#include "client/laMianGuan/LaMianGuanProxy.h"

namespace laMianGuan {

std::shared_ptr<basic::BasicProxy> LaMianGuanCommand::createProxy() {
    // A proxy already registered under this name stays in use; null means there is none to add.
    if (utils::Module::HasProxy(LaMianGuanProxy::NAME)) return nullptr;
    return std::make_shared<LaMianGuanProxy>();
}

std::shared_ptr<basic::BasicMediator> LaMianGuanCommand::createMediator(com::RecordPtr body) {
    return std::make_shared<LaMianGuanMediator>(std::move(body));
}

}  // namespace laMianGuan
