/*
 * Publishes table look-ups for the battle views and the defeat tips' icons as services of the run,
 * and takes them back on destruction.
 */
#include "client/boot/BattleViewWiring.h"

#include <memory>
#include <optional>

#include "client/FightResult/FightResultServices.h"
#include "client/battle/view/BattleViewServices.h"
#include "client/utils/ConfigResManager.h"
#include "platform/loop/Services.h"

namespace client {

BattleViewWiring::BattleViewWiring(platform::Services& run, utils::ConfigResManager& tables) : run_(run) {
    auto views = std::make_shared<battle::BattleViewServices>();
    // The look-ups hold the tables by reference and read them at each call. An id without a row
    // gives nullopt, which keeps a missing icon distinct from icon 0.
    views->skillIconId = [&tables](int id) -> std::optional<int> {
        auto cfg = tables.getSkillCfgById(id);
        return cfg ? std::optional<int>(cfg->icon) : std::nullopt;
    };
    views->petSkillIconId = [&tables](int id) -> std::optional<int> {
        auto row = tables.getPetSkillIcon(id);
        return row ? std::optional<int>(row->petskillIcon) : std::nullopt;
    };
    views->creatureHeight = [&tables](int appr) { return tables.getBodyHeightByAppr(appr); };
    run_.provide(std::move(views));
    run_.provide(std::make_shared<FightResult::FailTipItem>());
}

// Withdraws by type, in the reverse of the order in which they were provided.
BattleViewWiring::~BattleViewWiring() {
    run_.withdraw<FightResult::FailTipItem>();
    run_.withdraw<battle::BattleViewServices>();
}

}  // namespace client
