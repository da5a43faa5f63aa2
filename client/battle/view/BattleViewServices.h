#pragma once
// What the battle's views need of the tables and the module framework; the
// start-up provides it. The battle itself (its kind, replay, leaving it, the
// refused skip), the player, the campaign and the tutorial are ports of the
// run (client/ports/). Without it the replay button does nothing.
#include <functional>
#include <optional>
#include <string_view>

namespace battle {

struct BattleViewServices {
    static constexpr std::string_view SERVICE_NAME = "battle views";
    // The picture of a skill (its configuration's icon) and of a pet skill
    // (its row's icon); nullopt when the configuration has no such row.
    std::function<std::optional<int>(int skillId)> skillIconId;
    std::function<std::optional<int>(int petSkillId)> petSkillIconId;
    // The configured height of an appearance (the fight configuration's
    // "高度"); 0 when the configuration has none.
    std::function<int(int appr)> creatureHeight;
    // Asks for the battle's record again ("BattleMediator_battleReplay").
    std::function<void()> battleReplay;
};

}  // namespace battle
