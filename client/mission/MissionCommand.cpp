/*
 * Builds the two parts of the task screen that a create command asks for.
 */
#include "client/mission/MissionCommand.h"

#include "client/basic/Module.h"
#include "client/mission/MissionMediator.h"
#include "client/mission/MissionProxy.h"
#include "client/ports/TutorialPort.h"
#include "platform/loop/Ports.h"
#include "platform/loop/Services.h"

namespace mission {

std::shared_ptr<basic::BasicProxy> MissionCommand::createProxy() {
    if (utils::Module::HasProxy(MissionProxy::NAME)) return nullptr;
    return std::make_shared<MissionProxy>();
}

std::shared_ptr<basic::BasicMediator> MissionCommand::createMediator(com::RecordPtr body) {
    // A run without Ports, or without a tutorial port in them, gives a null pointer here; the
    // mediator tests it before use.
    auto* ports = run_.find<platform::Ports>();
    return std::make_shared<MissionMediator>(
        std::move(body), ports && ports->has<client::TutorialPort>() ? ports->find<client::TutorialPort>() : nullptr);
}

}  // namespace mission
