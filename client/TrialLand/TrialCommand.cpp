/*
 * Supplies the proxy and mediator of this module, passing the mediator the battle flow port if the
 * run has one.
 */
#include "client/TrialLand/TrialCommand.h"

#include "client/TrialLand/TrialMediator.h"
#include "client/TrialLand/TrialProxy.h"
#include "client/basic/Module.h"
#include "client/ports/BattleFlowPort.h"
#include "platform/loop/Ports.h"
#include "platform/loop/Services.h"

namespace TrialLand {

std::shared_ptr<basic::BasicProxy> TrialCommand::createProxy() {
    // An already registered proxy is kept, so the state it holds outlives reopening.
    if (utils::Module::HasProxy(TrialProxy::NAME)) return nullptr;
    return std::make_shared<TrialProxy>();
}

std::shared_ptr<basic::BasicMediator> TrialCommand::createMediator(com::RecordPtr body) {
    auto* ports = run_.find<platform::Ports>();
    // flow is null without ports or without this port.
    auto* flow = ports && ports->has<client::BattleFlowPort>() ? ports->find<client::BattleFlowPort>() : nullptr;
    return std::make_shared<TrialMediator>(std::move(body), flow);
}

}  // namespace TrialLand
