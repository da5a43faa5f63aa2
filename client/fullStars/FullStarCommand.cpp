/*
 * Builds the popup's mediator, moving the opening body into it and passing the campaign store by
 * reference, not as a copy.
 */
#include "client/fullStars/FullStarCommand.h"

#include "client/GameLogic/NormalRaid/NormalRaidManager.h"
#include "client/fullStars/FullStarMediator.h"
#include "platform/loop/Services.h"

namespace fullStars {

std::shared_ptr<basic::BasicMediator> FullStarCommand::createMediator(com::RecordPtr body) {
    return std::make_shared<FullStarMediator>(std::move(body), run_.need<GameLogic::NormalRaidManager>());
}

}  // namespace fullStars
