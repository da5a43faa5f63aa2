/*
 * Supplies the proxy and mediator for the cultivation screen, and registers its message classes on
 * construction, ahead of either.
 */
#include "client/asgard/AsgardCommand.h"

#include "client/asgard/AsgardMediator.h"
#include "client/asgard/AsgardProxy.h"
#include "client/asgard/net/AsgardProtocols.h"
#include "client/basic/Module.h"
#include "client/ports/TutorialPort.h"
#include "platform/loop/Ports.h"
#include "platform/loop/Services.h"

namespace asgard {

AsgardCommand::AsgardCommand(platform::Services& run) : run_(run) { registerAsgardProtocols(); }

std::shared_ptr<basic::BasicProxy> AsgardCommand::createProxy() {
    // Null means a proxy is already registered; a second one would start without the state the
    // first has kept.
    if (utils::Module::HasProxy(AsgardProxy::NAME)) return nullptr;
    return std::make_shared<AsgardProxy>();
}

std::shared_ptr<basic::BasicMediator> AsgardCommand::createMediator(com::RecordPtr body) {
    auto* ports = run_.find<platform::Ports>();
    // The tutorial is optional: without ports or a tutorial port the mediator is handed null.
    auto* tutorial = ports && ports->has<client::TutorialPort>() ? ports->find<client::TutorialPort>() : nullptr;
    return std::make_shared<AsgardMediator>(std::move(body), tutorial);
}

}  // namespace asgard
