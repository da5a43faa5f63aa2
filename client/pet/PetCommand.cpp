/*
 * Supplies the proxy and mediator for opening the pet screen, handing the mediator the tutorial
 * port when the run has one and null otherwise.
 */
#include "client/pet/PetCommand.h"

#include "client/basic/Module.h"
#include "client/pet/PetMediator.h"
#include "client/pet/PetProxy.h"
#include "client/ports/TutorialPort.h"
#include "platform/loop/Ports.h"
#include "platform/loop/Services.h"

namespace pet {

std::shared_ptr<basic::BasicProxy> PetCommand::createProxy() {
    // A proxy already registered under this name is kept, and null signals that there is none to
    // add.
    if (utils::Module::HasProxy(PetProxy::NAME)) return nullptr;
    return std::make_shared<PetProxy>();
}

std::shared_ptr<basic::BasicMediator> PetCommand::createMediator(com::RecordPtr body) {
    auto* ports = run_.find<platform::Ports>();
    return std::make_shared<PetMediator>(
        std::move(body), ports && ports->has<client::TutorialPort>() ? ports->find<client::TutorialPort>() : nullptr);
}

}  // namespace pet
