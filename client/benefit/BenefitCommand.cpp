/*
 * Builds the proxy and the mediator of the rebate screen for the basic command.
 */
#include "client/benefit/BenefitCommand.h"

#include "client/basic/Module.h"
#include "client/benefit/BenefitMediator.h"
#include "client/benefit/BenefitProxy.h"

namespace benefit {

std::shared_ptr<basic::BasicProxy> BenefitCommand::createProxy() {
    // Gives null while a proxy of this name is registered, so no second one is built.
    if (utils::Module::HasProxy(BenefitProxy::NAME)) return nullptr;
    return std::make_shared<BenefitProxy>();
}

std::shared_ptr<basic::BasicMediator> BenefitCommand::createMediator(com::RecordPtr body) {
    return std::make_shared<BenefitMediator>(std::move(body));
}

}  // namespace benefit
