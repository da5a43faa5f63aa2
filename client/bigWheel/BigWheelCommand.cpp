/*
 * Builds the proxy and the mediator of the big wheel for the basic command.
 */
#include "client/bigWheel/BigWheelCommand.h"

#include "client/basic/Module.h"
#include "client/bigWheel/BigWheelMediator.h"
#include "client/bigWheel/BigWheelProxy.h"

namespace bigWheel {

std::shared_ptr<basic::BasicProxy> BigWheelCommand::createProxy() {
    // Gives null while a proxy of this name is registered, so its last result is kept.
    if (utils::Module::HasProxy(BigWheelProxy::NAME)) return nullptr;
    return std::make_shared<BigWheelProxy>();
}

std::shared_ptr<basic::BasicMediator> BigWheelCommand::createMediator(com::RecordPtr body) {
    return std::make_shared<BigWheelMediator>(std::move(body));
}

}  // namespace bigWheel
