#pragma once
// What the connection layer's shared data needs of the story when the server
// confirms a new role: a service of the run (platform/loop/Services.h) that
// the start-up provides. The battle flow itself is a port
// (client/ports/BattleFlowPort.h).
#include <functional>
#include <string_view>

namespace NetManager {

struct BattleServices {
    static constexpr std::string_view SERVICE_NAME = "battle";

    // MainStoryProxy.inInitialBattle = true.
    std::function<void()> markInitialBattle;
};

}  // namespace NetManager
