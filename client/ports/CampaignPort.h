#pragma once
// The campaign as the other parts of the run see it: where a stage lies in
// the chapters. The campaign module implements it over the run's campaign
// store (client/normalRaid/CampaignStages) and provides it for the run; the
// battle takes it.
#include <optional>
#include <string_view>
#include <utility>

#include "platform/loop/Ports.h"

namespace client {

class CampaignPort {
public:
    static constexpr std::string_view PORT_NAME = "campaign";
    virtual ~CampaignPort() = default;

    // The chapter and the stage within it (both from 0) of a stage of the
    // merged stage lists; nullopt for a stage the lists lack.
    virtual std::optional<std::pair<int, int>> stagePosition(int stageId) const = 0;
};

}  // namespace client
