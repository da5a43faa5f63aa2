/*
 * Creates the proxy and the mediator for the seven-day login when the base command asks for them.
 */
#include "client/SevenLogin/SevenLoginCommand.h"

#include "client/SevenLogin/SevenLoginMediator.h"
#include "client/SevenLogin/SevenLoginProxy.h"
#include "client/basic/Module.h"

namespace SevenLogin {

std::shared_ptr<basic::BasicProxy> SevenLoginCommand::createProxy() {
    // Null tells the caller there is no new proxy, as one is registered already.
    if (utils::Module::HasProxy(SevenLoginProxy::NAME)) return nullptr;
    return std::make_shared<SevenLoginProxy>();
}

std::shared_ptr<basic::BasicMediator> SevenLoginCommand::createMediator(com::RecordPtr body) {
    return std::make_shared<SevenLoginMediator>(std::move(body));
}

}  // namespace SevenLogin
