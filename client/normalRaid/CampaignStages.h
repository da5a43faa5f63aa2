#pragma once
// The campaign port of the run (client/ports/CampaignPort.h) over the run's
// campaign store (GameLogic::NormalRaidManager, which must outlive it).
#include "client/ports/CampaignPort.h"

namespace GameLogic {
class NormalRaidManager;
}

namespace normalRaid {

class CampaignStages final : public client::CampaignPort {
public:
    explicit CampaignStages(const GameLogic::NormalRaidManager& store) : store_(store) {}
    std::optional<std::pair<int, int>> stagePosition(int stageId) const override;

private:
    const GameLogic::NormalRaidManager& store_;
};

}  // namespace normalRaid
