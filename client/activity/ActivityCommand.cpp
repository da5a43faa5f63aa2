/*
 * Builds the hub's mediator; has() is asked before share(), so a run without a GuideManager passes
 * null, which the view tests before each use.
 */
#include "client/activity/ActivityCommand.h"

#include "client/GameLogic/guide/GuideManager.h"
#include "client/activity/ActivityMediator.h"
#include "platform/loop/Services.h"

namespace activity {

std::shared_ptr<basic::BasicMediator> ActivityCommand::createMediator(com::RecordPtr body) {
    std::shared_ptr<guide::GuideManager> guides;
    if (run_.has<guide::GuideManager>()) guides = run_.share<guide::GuideManager>();
    return std::make_shared<ActivityMediator>(std::move(body), std::move(guides));
}

}  // namespace activity
