#include "client/boot/BattleViewWiring.h"

#include "client/FightResult/FightResultServices.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/NormalRaid/NormalRaidManager.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/battle/BattleProgress.h"
#include "client/battle/BattleTrigger.h"
#include "client/battle/view/BattleViewServices.h"
#include "client/normalRaid/NormalRaidServices.h"
#include "client/runtime/moduleManager/BattleEntryServices.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/shareDataModule/protocols/LoginProtocols.h"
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

std::shared_ptr<GameLogic::Fighter> leadFighter() {
    auto player = utils::CommonUtils::GetPlayer();
    return player ? player->reelFighter : nullptr;
}

}  // namespace

std::optional<std::string> BattleViewWiring::chapterLabel(int triggerType) {
    if (triggerType != battle::BattleTrigger::BATTLE_IN_NORMALFUBEN) return std::nullopt;
    auto proxy = shareData();
    auto* store = platform::findService<GameLogic::NormalRaidManager>();
    if (!proxy || !store) return std::nullopt;
    const auto at = store->getChapterNumber(proxy->curDupId);
    // A stage the table does not know keeps the label as the art has it.
    if (!at) return std::string();
    return std::to_string(at->first + 1) + "-" + std::to_string(at->second + 1);
}

std::string BattleViewWiring::tutorialRedName() {
    auto proxy = shareData();
    auto* store = platform::findService<GameLogic::NormalRaidManager>();
    auto* guide = platform::findService<runtime::BattleEntryServices>();
    if (!proxy || !store || !guide || !guide->guideCurrentStep) return {};
    if (store->getChapterNumber(proxy->curDupId) != std::optional<std::pair<int, int>>({0, 3})) return {};
    if (guide->guideCurrentStep() != TUTORIAL_NAME_STEP) return {};
    auto info = baseInfo();
    return info ? info->name : std::string();
}

std::array<bool, 5> BattleViewWiring::failTipConditions() {
    auto proxy = shareData();
    if (!proxy) return {};
    return {!proxy->isCardUpgradToMax(), !proxy->isCardAdvanceToMax(), !proxy->isFullEquip(),
            !proxy->isEquipStrengthToMax(), proxy->hasStrongerEquipInBag()};
}

BattleViewWiring::BattleViewWiring(battle::BattleProgress& flow) {
    auto& services = platform::Services::current();
    auto views = std::make_shared<battle::BattleViewServices>();
    views->vipLevel = [] { return baseInfo() ? baseInfo()->vip : 0; };
    views->roleLevel = [] { return baseInfo() ? baseInfo()->level : 0; };
    views->triggerType = [&flow] { return flow.trigger.triggerType; };
    views->isReplay = [&flow] { return flow.replay; };
    views->exitBattle = [&flow] { flow.exitBattle(); };
    views->battleReplay = [] { utils::Module::SendNotification(shareDataModule::ShareDataProxy::BATTLE_REPLAY); };
    views->chapterLabel = [&flow] { return chapterLabel(flow.trigger.triggerType); };
    views->openWarning = [](int id) { GameLogic::mathext::openWarning(id); };
    views->tutorialRedName = [] { return tutorialRedName(); };
    services.provide(std::move(views));

    auto result = std::make_shared<FightResult::FightResultServices>();
    result->triggerType = [&flow] { return flow.trigger.triggerType; };
    result->raidId = [&flow] { return flow.raidId; };
    result->setRaidId = [&flow](int id) { flow.raidId = id; };
    result->award = [&flow] { return flow.fightResultAward; };
    result->stageEndStory = [](int raid) {
        auto* store = platform::findService<GameLogic::NormalRaidManager>();
        auto info = store ? store->getRaidInfoById(raid) : nullptr;
        // A stage the table does not know has no end story.
        return info ? static_cast<int>(info->dramaend) : 0;
    };
    result->leadStarLevel = [] {
        auto lead = leadFighter();
        return lead ? lead->starlv : 0;
    };
    result->leadSkillIds = [] {
        auto lead = leadFighter();
        return lead ? lead->skillIdVec : std::vector<int>{};
    };
    result->failTipConditions = [] { return failTipConditions(); };
    result->text = [](int id) {
        auto tip = utils::CommonUtils::GetUiTips(id);
        return tip ? tip->notice : std::string();
    };
    result->requestAllPlayerData = [] {
        shareDataModule::serverToClientDataCntPtl all;
        GameLogic::SocketConnection::sendBin(all);
    };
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

    auto campaign = std::make_shared<normalRaid::NormalRaidServices>();
    campaign->setRaidId = [&flow](int id) { flow.raidId = id; };
    services.provide(std::move(campaign));
}

BattleViewWiring::~BattleViewWiring() {
    if (auto* services = platform::Services::currentOrNull()) {
        services->withdraw<normalRaid::NormalRaidServices>();
        services->withdraw<FightResult::FightResultServices>();
        services->withdraw<battle::BattleViewServices>();
    }
}

}  // namespace client
