/*
 * Builds the tutorial's proxy and mediator around the same step runner, so the steps the proxy
 * starts and the dialogue box the mediator hides belong to one object.
 */
#include "client/NoviceGuid/NoviceGuidCommand.h"

#include "client/GameLogic/guide/GuideManager.h"
#include "client/GameLogic/protocols/guide/NoviceGuidProtocols.h"
#include "client/NoviceGuid/NoviceGuidMediator.h"
#include "client/NoviceGuid/NoviceGuidProxy.h"
#include "platform/loop/Ports.h"
#include "platform/loop/Services.h"

namespace NoviceGuid {

std::shared_ptr<guide::GuideManager> NoviceGuidCommand::runner() const {
    // Called for its check alone: without a runner it throws, so share is not reached.
    run_.need<guide::GuideManager>();
    return run_.share<guide::GuideManager>();
}

std::shared_ptr<basic::BasicProxy> NoviceGuidCommand::createProxy() {
    registerNoviceGuidProtocols();
    return std::make_shared<NoviceGuidProxy>(runner(), run_.ensure<platform::Ports>());
}

std::shared_ptr<basic::BasicMediator> NoviceGuidCommand::createMediator(com::RecordPtr body) {
    return std::make_shared<NoviceGuidMediator>(std::move(body), runner());
}

}  // namespace NoviceGuid
