#pragma once
// What the battle's views need of the player's data and the tables; the
// start-up provides it. The battle itself (its kind, replay, leaving it, the
// refused skip) is the run's battle flow port (client/ports/BattleFlowPort.h).
// Without it the replay button does nothing.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace battle {

struct BattleViewServices {
    static constexpr std::string_view SERVICE_NAME = "battle views";
    std::function<int()> vipLevel;
    std::function<int()> roleLevel;
    // The stage label ("3-5") of the battle: nullopt hides the label, "" shows
    // it with the art's own text.
    std::function<std::optional<std::string>()> chapterLabel;
    // The player's role name while the tutorial shows it for the red fighter
    // (the fourth stage of the first chapter at tutorial step 140); "" otherwise.
    std::function<std::string()> tutorialRedName;
    // The tower floor reached (the label of a tower fight), or nullopt.
    std::function<std::optional<int>()> towerFloor;
    // The picture of a skill (its configuration's icon) and of a pet skill
    // (its row's icon); nullopt when the configuration has no such row.
    std::function<std::optional<int>(int skillId)> skillIconId;
    std::function<std::optional<int>(int petSkillId)> petSkillIconId;
    // The configured height of an appearance (the fight configuration's
    // "高度"); 0 when the configuration has none.
    std::function<int(int appr)> creatureHeight;
    std::function<void()> battleReplay;
};

}  // namespace battle
