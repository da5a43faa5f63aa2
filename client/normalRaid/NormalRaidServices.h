#pragma once
// What the campaign screen needs of the story module: the start-up provides
// it (client/boot/BattleViewWiring). Without `dramaCompleted` no opening story
// can be shown, so a challenge fights at once. The stage of the coming fight
// goes to the run's battle flow port (client/ports/BattleFlowPort.h).
#include <functional>
#include <string_view>

namespace normalRaid {

struct NormalRaidServices {
    static constexpr std::string_view SERVICE_NAME = "campaign screen";

    // Whether the player has seen a story (the story proxy's completed dramas).
    std::function<bool(int dramaId)> dramaCompleted;
};

}  // namespace normalRaid
