#pragma once
// The table look-ups of the battle's views; the start-up provides them over
// the run's configuration tables. The battle itself (its kind, replay, asking
// for the record again, leaving it, the refused skip), the player, the
// campaign and the tutorial are ports of the run (client/ports/).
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
};

}  // namespace battle
