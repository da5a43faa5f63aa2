/*
 * Makes the arena's proxy and mediator, registering the protocols on each proxy request, before
 * the test for an existing proxy.
 */
#include "client/arena/ArenaCommand.h"

#include "client/GameLogic/protocols/arena/ArenaProtocols.h"
#include "client/arena/ArenaMediator.h"
#include "client/arena/ArenaProxy.h"
#include "client/basic/Module.h"
#include "client/ports/TutorialPort.h"
#include "platform/loop/Ports.h"
#include "platform/loop/Services.h"

namespace arena {

std::shared_ptr<basic::BasicProxy> ArenaCommand::createProxy() {
    registerArenaProtocols();
    if (utils::Module::HasProxy(ArenaProxy::NAME)) return nullptr;
    return std::make_shared<ArenaProxy>();
}

std::shared_ptr<basic::BasicMediator> ArenaCommand::createMediator(com::RecordPtr body) {
    // The tutorial is optional: without ports, or without a tutorial among them, the mediator gets
    // nullptr.
    auto* ports = run_.find<platform::Ports>();
    return std::make_shared<ArenaMediator>(
        std::move(body), ports && ports->has<client::TutorialPort>() ? ports->find<client::TutorialPort>() : nullptr);
}

}  // namespace arena
