#include "client/TrialLand/TrialCommand.h"

#include "client/TrialLand/TrialMediator.h"
#include "client/TrialLand/TrialProxy.h"
#include "client/basic/Module.h"

namespace TrialLand {

std::shared_ptr<basic::BasicProxy> TrialCommand::createProxy() {
    if (utils::Module::HasProxy(TrialProxy::NAME)) return nullptr;
    return std::make_shared<TrialProxy>();
}

std::shared_ptr<basic::BasicMediator> TrialCommand::createMediator(com::RecordPtr body) {
    return std::make_shared<TrialMediator>(std::move(body));
}

}  // namespace TrialLand
