#pragma once
// What the connection layer needs of the battle engine, the story and the
// guides. The battle subsystem installs these when it starts; until then there
// is no battle (fighting() is false) and the other calls do nothing.
#include <functional>

namespace NetManager {

struct BattleServices {
    // Whether a battle is being fought (BattleTrigger.fighting).
    static inline std::function<bool()> fighting;
    // Leaves the battle without its normal exit (BattleProgress.exitBattle(false)).
    static inline std::function<void()> leaveBattle;
    // BattleTrigger.isReqFightInBattle = false.
    static inline std::function<void()> clearReqFightInBattle;
    // BattleTrigger.failedEnterBattle: hides the spinner and loading picture,
    // clears the battle-running flag, hides the guide's screen mask.
    static inline std::function<void()> failedEnterBattle;
    // BattlePlayer.playerMode, read and set (set also creates the battle flow).
    static inline std::function<bool()> playerMode;
    static inline std::function<void()> enterPlayerMode;
    // MainStoryProxy.inInitialBattle = true.
    static inline std::function<void()> markInitialBattle;

    static bool isFighting() { return fighting && fighting(); }
    static bool isPlayerMode() { return playerMode && playerMode(); }
    static void call(const std::function<void()>& fn) {
        if (fn) fn();
    }
};

}  // namespace NetManager
