#pragma once
// What the story needs of the battle flow: whether a battle is in progress
// and leaving it. The start-up provides it (client/boot/BattleViewWiring);
// without it no battle counts as running and leaving is refused (logged once).
#include <functional>
#include <string_view>

namespace mainStory {

struct MainStoryServices {
    static constexpr std::string_view SERVICE_NAME = "story";

    // inBattle of BattleProgress.
    std::function<bool()> inBattle;
    // exitBattle of BattleProgress (true: the normal exit with "EXIT_BATTLE").
    std::function<void(bool isNormalExit)> exitBattle;
};

}  // namespace mainStory
