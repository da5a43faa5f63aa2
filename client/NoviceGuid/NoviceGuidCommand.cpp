#include "client/NoviceGuid/NoviceGuidCommand.h"

#include "client/NoviceGuid/NoviceGuidMediator.h"
#include "client/NoviceGuid/NoviceGuidProxy.h"
#include "client/NoviceGuid/net/NoviceGuidProtocols.h"

namespace NoviceGuid {

std::unique_ptr<platform::Command> NoviceGuidCommand::make() { return std::make_unique<NoviceGuidCommand>(); }

std::shared_ptr<basic::BasicProxy> NoviceGuidCommand::createProxy() {
    registerNoviceGuidProtocols();
    return std::make_shared<NoviceGuidProxy>();
}

std::shared_ptr<basic::BasicMediator> NoviceGuidCommand::createMediator(com::RecordPtr body) {
    return std::make_shared<NoviceGuidMediator>(std::move(body));
}

}  // namespace NoviceGuid
