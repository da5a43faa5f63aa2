#pragma once
// The services of the battle views and the result screen, filled from the
// player's data and the tables; provided while the object lives.
#include <array>
#include <optional>
#include <string>

namespace client {

class BattleViewWiring {
public:
    BattleViewWiring();
    ~BattleViewWiring();
    BattleViewWiring(const BattleViewWiring&) = delete;
    BattleViewWiring& operator=(const BattleViewWiring&) = delete;

    // The head-up display's stage label for a battle kind: none outside the
    // campaign, "chapter-stage" of the current stage, or "" to keep the art's
    // text when the stage table does not know the stage.
    static std::optional<std::string> chapterLabel(int triggerType);
    // The role name the tutorial shows for the red fighter, or "".
    static constexpr int TUTORIAL_NAME_STEP = 140;
    static std::string tutorialRedName();
    // The five defeat-tip conditions of the player's team (index 0 is tip 1).
    static std::array<bool, 5> failTipConditions();
};

}  // namespace client
