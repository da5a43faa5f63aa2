#pragma once
// What the result screen needs of the player's data and the texts; the
// start-up provides it. A call that is missing counts as "none" (no player).
// The battle itself (its kind, stage, award, leaving it), the story and the
// tutorial are ports of the run (client/ports/).
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/BitmapData.h"

namespace FightResult {

struct FightResultServices {
    static constexpr std::string_view SERVICE_NAME = "fight result";

    std::function<int()> roleId;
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
