/*
 * Builds the hall's proxy and mediator when the base command asks for them.
 */
#include "client/clawCard/ClawCardCommand.h"

#include "client/GameLogic/guide/GuideManager.h"
#include "client/basic/Module.h"
#include "client/clawCard/ClawCardMediator.h"
#include "client/clawCard/ClawCardProxy.h"
#include "platform/loop/Services.h"

namespace clawCard {

std::shared_ptr<basic::BasicProxy> ClawCardCommand::createProxy() {
    // Null means that no new proxy is needed. The registered one stays, together with the cooldown
    // timer the mediator uses.
    if (utils::Module::HasProxy(ClawCardProxy::NAME)) return nullptr;
    return std::make_shared<ClawCardProxy>();
}

std::shared_ptr<basic::BasicMediator> ClawCardCommand::createMediator(com::RecordPtr body) {
    std::shared_ptr<guide::GuideManager> guides;
    // Without a run, or without this service in it, guides stays null and is passed on as such.
    if (run_ && run_->has<guide::GuideManager>()) guides = run_->share<guide::GuideManager>();
    return std::make_shared<ClawCardMediator>(std::move(body), std::move(guides));
}

}  // namespace clawCard
