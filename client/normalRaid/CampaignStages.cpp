#include "client/normalRaid/CampaignStages.h"

#include "client/GameLogic/NormalRaid/NormalRaidManager.h"
#include "platform/loop/Services.h"

namespace normalRaid {

std::optional<std::pair<int, int>> CampaignStages::stagePosition(int stageId) const {
    auto* store = platform::findService<GameLogic::NormalRaidManager>();
    return store ? store->getChapterNumber(stageId) : std::nullopt;
}

}  // namespace normalRaid
