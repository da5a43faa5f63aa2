/*
 * Supplies the shop's proxy and mediator to the base command. A proxy already registered under the
 * name is kept, and null is returned instead of a second one.
 */
#include "client/festivalShop/FestivalShopCommand.h"

#include "client/basic/Module.h"
#include "client/festivalShop/FestivalShopMediator.h"
#include "client/festivalShop/FestivalShopProxy.h"
#include "client/ports/PurchasePort.h"
#include "platform/loop/Ports.h"
#include "platform/loop/Services.h"

namespace festivalShop {

std::shared_ptr<basic::BasicProxy> FestivalShopCommand::createProxy() {
    if (utils::Module::HasProxy(FestivalShopProxy::NAME)) return nullptr;
    return std::make_shared<FestivalShopProxy>();
}

std::shared_ptr<basic::BasicMediator> FestivalShopCommand::createMediator(com::RecordPtr body) {
    // The purchase road may be missing (a test, a run without the account API).
    auto* ports = run_.find<platform::Ports>();
    // A null port is passed on as it is: the mediator tests it when a real-money purchase starts,
    // so the shop still opens without one.
    auto* purchases = ports && ports->has<client::PurchasePort>() ? ports->find<client::PurchasePort>() : nullptr;
    return std::make_shared<FestivalShopMediator>(std::move(body), purchases);
}

}  // namespace festivalShop
