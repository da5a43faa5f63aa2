/*
 * Answers the port's stage lookup by passing the id to the store unchanged.
 */
#include "client/normalRaid/CampaignStages.h"

#include "client/GameLogic/NormalRaid/NormalRaidManager.h"

namespace normalRaid {

std::optional<std::pair<int, int>> CampaignStages::stagePosition(int stageId) const {
    return store_.getChapterNumber(stageId);
}

}  // namespace normalRaid
