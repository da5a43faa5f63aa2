/*
 * Builds the proxy and the mediator for an opening of the VIP screen.
 */
#include "client/vip/VIPCommand.h"

#include "client/basic/Module.h"
#include "client/vip/VIPMediator.h"
#include "client/vip/VIPProxy.h"

namespace vip {

std::shared_ptr<basic::BasicProxy> VIPCommand::createProxy() {
    // Null when already registered, so its curPage is not lost.
    if (utils::Module::HasProxy(VIPProxy::NAME)) return nullptr;
    return std::make_shared<VIPProxy>();
}

std::shared_ptr<basic::BasicMediator> VIPCommand::createMediator(com::RecordPtr body) {
    return std::make_shared<VIPMediator>(std::move(body));
}

}  // namespace vip
