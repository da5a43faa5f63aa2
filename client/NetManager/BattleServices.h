#pragma once
// What the connection layer needs of the battle engine, the story and the
// guides: a service of the run (platform/loop/Services.h) that the battle
// subsystem provides. Until it does there is no battle (isFighting() is false)
// and the other calls are refused, announced once in the log.
#include <functional>
#include <string_view>

#include "platform/loop/Services.h"

namespace NetManager {

struct BattleServices {
    static constexpr std::string_view SERVICE_NAME = "battle";

    // Whether a battle is being fought (BattleTrigger.fighting).
    std::function<bool()> fighting;
    // Leaves the battle without its normal exit (BattleProgress.exitBattle(false)).
    std::function<void()> leaveBattle;
    // BattleTrigger.isReqFightInBattle = false.
    std::function<void()> clearReqFightInBattle;
    // BattleTrigger.failedEnterBattle: hides the spinner and loading picture,
    // clears the battle-running flag, hides the guide's screen mask.
    std::function<void()> failedEnterBattle;
    // BattlePlayer.playerMode, read and set (set also creates the battle flow).
    std::function<bool()> playerMode;
    std::function<void()> enterPlayerMode;
    // MainStoryProxy.inInitialBattle = true.
    std::function<void()> markInitialBattle;

    static bool isFighting() {
        const BattleServices* s = platform::findService<BattleServices>();
        return s && s->fighting && s->fighting();
    }
    static bool isPlayerMode() {
        const BattleServices* s = platform::findService<BattleServices>();
        return s && s->playerMode && s->playerMode();
    }
};

}  // namespace NetManager
