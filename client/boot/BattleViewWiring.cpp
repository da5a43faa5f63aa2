#include "client/boot/BattleViewWiring.h"

#include "client/FightResult/FightResultServices.h"
#include "client/GameLogic/Player/Player.h"
#include "client/battle/BattleProgress.h"
#include "client/battle/view/BattleViewServices.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/Module.h"
#include "platform/loop/Services.h"

namespace client {

namespace {

std::shared_ptr<GameLogic::PlayerBaseInfo> baseInfo() {
    auto player = utils::CommonUtils::GetPlayer();
    return player ? player->baseInfo : nullptr;
}

std::shared_ptr<shareDataModule::ShareDataProxy> shareData() {
    return std::dynamic_pointer_cast<shareDataModule::ShareDataProxy>(
        utils::Module::RetrieveProxy(shareDataModule::ShareDataProxy::NAME));
}

}  // namespace

BattleViewWiring::BattleViewWiring(battle::BattleProgress& flow) {
    auto& services = platform::Services::current();
    auto views = std::make_shared<battle::BattleViewServices>();
    views->vipLevel = [] { return baseInfo() ? baseInfo()->vip : 0; };
    views->roleLevel = [] { return baseInfo() ? baseInfo()->level : 0; };
    views->triggerType = [&flow] { return flow.trigger.triggerType; };
    views->isReplay = [&flow] { return flow.replay; };
    views->exitBattle = [&flow] { flow.exitBattle(); };
    views->battleReplay = [] { utils::Module::SendNotification(shareDataModule::ShareDataProxy::BATTLE_REPLAY); };
    services.provide(std::move(views));

    auto result = std::make_shared<FightResult::FightResultServices>();
    result->triggerType = [&flow] { return flow.trigger.triggerType; };
    result->raidId = [&flow] { return flow.raidId; };
    result->setRaidId = [&flow](int id) { flow.raidId = id; };
    result->award = [&flow] { return flow.fightResultAward; };
    result->roleId = [] {
        auto proxy = shareData();
        return proxy ? static_cast<int>(proxy->roleId) : 0;
    };
    result->playerLevel = [] { return baseInfo() ? baseInfo()->level : 0; };
    result->playerExp = [] { return baseInfo() ? static_cast<long long>(baseInfo()->exp) : 0LL; };
    result->playerMaxExp = [] { return baseInfo() ? static_cast<long long>(baseInfo()->maxExp) : 0LL; };
    result->exitBattle = [&flow](bool notify) { flow.exitBattle(notify); };
    result->clearFighting = [&flow] { flow.trigger.fighting = false; };
    services.provide(std::move(result));
}

BattleViewWiring::~BattleViewWiring() {
    if (auto* services = platform::Services::currentOrNull()) {
        services->withdraw<FightResult::FightResultServices>();
        services->withdraw<battle::BattleViewServices>();
    }
}

}  // namespace client
