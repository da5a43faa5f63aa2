#pragma once
// What the campaign screen needs of the battle flow and the story module: the
// start-up provides it (client/boot/BattleViewWiring). Without `setRaidId` no
// stage is recorded; without `dramaCompleted` no opening story can be shown,
// so a challenge fights at once.
#include <functional>
#include <string_view>

namespace normalRaid {

struct NormalRaidServices {
    static constexpr std::string_view SERVICE_NAME = "campaign screen";

    // The battle flow's stage of the coming fight (raidId of BattleProgress).
    std::function<void(int stageId)> setRaidId;
    // Whether the player has seen a story (the story proxy's completed dramas).
    std::function<bool(int dramaId)> dramaCompleted;
};

}  // namespace normalRaid
