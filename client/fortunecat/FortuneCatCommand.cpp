/*
 * Creates the fortune cat's proxy and mediator when the base command asks for them. The mediator
 * gets its outside services as plain pointers looked up in the run.
 */
#include "client/fortunecat/FortuneCatCommand.h"

#include "client/basic/Module.h"
#include "client/fortunecat/FortuneCatMediator.h"
#include "client/fortunecat/FortuneCatProxy.h"
#include "client/fortunecat/net/FortuneCatMessages.h"
#include "client/ports/SoundPort.h"
#include "client/ports/TutorialPort.h"
#include "platform/loop/Ports.h"
#include "platform/loop/Services.h"

namespace fortunecat {

std::shared_ptr<basic::BasicProxy> FortuneCatCommand::createProxy() {
    // Stands before the early return, so the protocols are registered even when the proxy already
    // exists.
    registerFortuneCatProtocols();
    if (utils::Module::HasProxy(FortuneCatProxy::NAME)) return nullptr;
    return std::make_shared<FortuneCatProxy>();
}

std::shared_ptr<basic::BasicMediator> FortuneCatCommand::createMediator(com::RecordPtr body) {
    auto* ports = run_.find<platform::Ports>();
    // A port the run does not have is passed on as null, and the mediator checks the sound port
    // before playing.
    auto* tutorial = ports && ports->has<client::TutorialPort>() ? ports->find<client::TutorialPort>() : nullptr;
    auto* sound = ports && ports->has<client::SoundPort>() ? ports->find<client::SoundPort>() : nullptr;
    return std::make_shared<FortuneCatMediator>(std::move(body), tutorial, sound);
}

}  // namespace fortunecat
