#include "client/clawCard/ClawCardCommand.h"

#include "client/basic/Module.h"
#include "client/clawCard/ClawCardMediator.h"
#include "client/clawCard/ClawCardProxy.h"

namespace clawCard {

std::shared_ptr<basic::BasicProxy> ClawCardCommand::createProxy() {
    if (utils::Module::HasProxy(ClawCardProxy::NAME)) return nullptr;
    return std::make_shared<ClawCardProxy>();
}

std::shared_ptr<basic::BasicMediator> ClawCardCommand::createMediator(com::RecordPtr body) {
    return std::make_shared<ClawCardMediator>(std::move(body));
}

}  // namespace clawCard
