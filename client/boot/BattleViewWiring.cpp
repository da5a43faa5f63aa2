#include "client/boot/BattleViewWiring.h"

#include <memory>
#include <optional>

#include "client/FightResult/FightResultServices.h"
#include "client/basic/Module.h"
#include "client/battle/view/BattleViewServices.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/ConfigResManager.h"
#include "platform/loop/Services.h"

namespace client {

BattleViewWiring::BattleViewWiring() {
    auto& services = platform::Services::current();
    auto views = std::make_shared<battle::BattleViewServices>();
    views->battleReplay = [] { utils::Module::SendNotification(shareDataModule::ShareDataProxy::BATTLE_REPLAY); };
    views->skillIconId = [](int id) -> std::optional<int> {
        auto cfg = utils::ConfigResManager::instance().getSkillCfgById(id);
        return cfg ? std::optional<int>(cfg->icon) : std::nullopt;
    };
    views->petSkillIconId = [](int id) -> std::optional<int> {
        auto row = utils::ConfigResManager::instance().getPetSkillIcon(id);
        return row ? std::optional<int>(row->petskillIcon) : std::nullopt;
    };
    views->creatureHeight = [](int appr) { return utils::ConfigResManager::instance().getBodyHeightByAppr(appr); };
    services.provide(std::move(views));
    services.provide(std::make_shared<FightResult::FailTipItem>());
}

BattleViewWiring::~BattleViewWiring() {
    if (auto* services = platform::Services::currentOrNull()) {
        services->withdraw<FightResult::FailTipItem>();
        services->withdraw<battle::BattleViewServices>();
    }
}

}  // namespace client
