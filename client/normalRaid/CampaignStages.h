#pragma once
// The campaign port of the run (client/ports/CampaignPort.h) over the run's
// campaign store (GameLogic::NormalRaidManager, found at each call: without
// it no stage is known).
#include "client/ports/CampaignPort.h"

namespace normalRaid {

class CampaignStages final : public client::CampaignPort {
public:
    std::optional<std::pair<int, int>> stagePosition(int stageId) const override;
};

}  // namespace normalRaid
