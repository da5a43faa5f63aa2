#pragma once
// What the module manager's switchboard needs of the battle engine and the
// tutorial: a service of the run (platform/loop/Services.h) that their owners
// provide through the start-up. Until then the battle notifications are
// refused, announced once in the log.
#include <any>
#include <functional>
#include <string_view>

#include "platform/bytes/ByteArray.h"

namespace runtime {

struct BattleEntryServices {
    static constexpr std::string_view SERVICE_NAME = "battle entry";

    // BattleTrigger.triggerBattle(kind, params).
    std::function<void(int kind, std::any params)> triggerBattle;
    // GuideManager.isSetUp and GuideManager.currentStep.
    std::function<bool()> guideIsSetUp;
    std::function<int()> guideCurrentStep;
    // The guide-step report (message 4437) through the connection manager.
    std::function<void(int step, bool cancel, bool prize)> reportGuideStep;
    // Parses the record into the battle list, stores it as the player's list
    // and starts the pre-load of its first battle.
    std::function<void(const platform::ByteArray& record)> startBattle;
    // BattleTrigger.exitBattle.
    std::function<void()> exitBattle;
    // Sets the battle flow's current stage id (raidId) to -1.
    std::function<void()> clearRaidId;
};

}  // namespace runtime
