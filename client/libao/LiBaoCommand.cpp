/*
 * Builds the proxy and the mediator of the gift-pack window for the base command.
 */
#include "client/libao/LiBaoCommand.h"

#include "client/basic/Module.h"
#include "client/libao/LiBaoMediator.h"
#include "client/libao/LiBaoProxy.h"

namespace libao {

std::shared_ptr<basic::BasicProxy> LiBaoCommand::createProxy() {
    // Gives null when the proxy is already registered, so no second one is built.
    if (utils::Module::HasProxy(LiBaoProxy::NAME)) return nullptr;
    return std::make_shared<LiBaoProxy>();
}

std::shared_ptr<basic::BasicMediator> LiBaoCommand::createMediator(com::RecordPtr body) {
    return std::make_shared<LiBaoMediator>(std::move(body));
}

}  // namespace libao
