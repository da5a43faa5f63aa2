#pragma once
// What the result screen needs of the campaign, the story module, the
// tutorial and the player's data; the start-up provides it. A call that is
// missing counts as "none" (no story, no player). The battle itself (its kind,
// stage, award, leaving it) is the run's battle flow port
// (client/ports/BattleFlowPort.h).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/display/Geometry.h"

namespace platform {
class DisplayObjectContainer;
}

namespace FightResult {

struct FightResultServices {
    static constexpr std::string_view SERVICE_NAME = "fight result";

    // The stage's end story id (0 none) and whether a story has been seen.
    std::function<int(int raidId)> stageEndStory;
    std::function<bool(int dramaId)> dramaCompleted;
    std::function<int()> roleId;
    std::function<bool()> inInitialBattle;
    // The lead fighter's star level and skill ids.
    std::function<int()> leadStarLevel;
    std::function<std::vector<int>()> leadSkillIds;
    // The player's level and experience within it.
    std::function<int()> playerLevel;
    std::function<long long()> playerExp;
    std::function<long long()> playerMaxExp;
    // The player's damage to the world boss, as last reported by the server.
    std::function<long long()> totalHurtBossBlood;
    // The five conditions of the defeat tips (index 0 is tip 1).
    std::function<std::array<bool, 5>()> failTipConditions;
    std::function<std::string(int textId)> text;
    // Asks the server for all player data (message 4111).
    std::function<void()> requestAllPlayerData;

    // The tutorial runner: a screen registers under its guide name with the
    // handler of its steps (the step's sub-step label), and unregisters; the
    // runner advances, resumes a paused tutorial, and dims the parent but for
    // a window (in the parent's coordinates).
    std::function<void(const std::string& instanceName, std::function<void(const std::string& subSeq)> onStep)>
        guideRegister;
    std::function<void(const std::string& instanceName)> guideUnregister;
    std::function<void()> guideNextStep;
    std::function<void()> guideResume;
    std::function<void(platform::DisplayObjectContainer& parent, const platform::Rectangle& window, double alpha,
                       std::uint32_t colour)>
        guideShowMask;
};

// The tip icon pictures of the defeat panel, kept for the run and released
// whenever a battle is left (the battle flow calls `dispose`). The defeat
// tips draw no pictures of their own, so the list stays empty.
struct FailTipItem {
    static constexpr std::string_view SERVICE_NAME = "defeat tip icons";
    std::vector<std::shared_ptr<platform::BitmapData>> bmpDatas;
    void dispose() {
        for (auto& b : bmpDatas)
            if (b) b->dispose();
        bmpDatas.clear();
    }
};

}  // namespace FightResult
