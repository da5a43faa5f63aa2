#pragma once
// The services of the result screen. What it needs of the battle (its kind,
// stage, award, leaving it), the story, the tutorial and the player are ports
// of the run (client/ports/).
#include <memory>
#include <string_view>
#include <vector>

#include "platform/display/BitmapData.h"

namespace FightResult {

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
