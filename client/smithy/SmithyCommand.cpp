/*
 * Makes the forge's proxy and its mediator, handing the registered proxy to the mediator so that
 * both work on one state.
 */
#include "client/smithy/SmithyCommand.h"

#include "client/ports/TutorialPort.h"
#include "client/smithy/SmithyMediator.h"
#include "client/smithy/SmithyProxy.h"
#include "platform/loop/Ports.h"
#include "platform/loop/Services.h"

namespace smithy {

std::shared_ptr<basic::BasicProxy> SmithyCommand::createProxy() { return std::make_shared<SmithyProxy>(); }

std::shared_ptr<basic::BasicMediator> SmithyCommand::createMediator(com::RecordPtr body) {
    auto forge = std::dynamic_pointer_cast<SmithyProxy>(proxy());
    if (!forge) forge = std::make_shared<SmithyProxy>();  // not registered: the forge still opens
    auto* ports = run_.find<platform::Ports>();
    // The tutorial port is optional: without Ports, or without that port among them, the mediator
    // gets nullptr.
    return std::make_shared<SmithyMediator>(
        std::move(body), std::move(forge),
        ports && ports->has<client::TutorialPort>() ? ports->find<client::TutorialPort>() : nullptr);
}

}  // namespace smithy
