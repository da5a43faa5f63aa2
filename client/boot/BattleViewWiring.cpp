#include "client/boot/BattleViewWiring.h"

#include "client/FightResult/FightResultServices.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/NormalRaid/NormalRaidManager.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/battle/TowerFloorSource.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/NoviceGuid/guide/GuideManager.h"
#include "client/basic/Module.h"
#include "client/battle/BattleTrigger.h"
#include "client/battle/view/BattleViewServices.h"
#include "client/ports/BattleFlowPort.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/shareDataModule/protocols/LoginProtocols.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ConfigResManager.h"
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

guide::GuideManager* guideRunner() { return platform::findService<guide::GuideManager>(); }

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
    auto* runner = guideRunner();
    if (!proxy || !store || !runner) return {};
    if (store->getChapterNumber(proxy->curDupId) != std::optional<std::pair<int, int>>({0, 3})) return {};
    const guide::GuideStep* step = runner->currentStepData();
    if (!step || step->sequence != TUTORIAL_NAME_STEP) return {};
    auto info = baseInfo();
    return info ? info->name : std::string();
}

std::array<bool, 5> BattleViewWiring::failTipConditions() {
    auto proxy = shareData();
    if (!proxy) return {};
    return {!proxy->isCardUpgradToMax(), !proxy->isCardAdvanceToMax(), !proxy->isFullEquip(),
            !proxy->isEquipStrengthToMax(), proxy->hasStrongerEquipInBag()};
}

BattleViewWiring::BattleViewWiring() {
    auto& services = platform::Services::current();
    auto views = std::make_shared<battle::BattleViewServices>();
    views->vipLevel = [] { return baseInfo() ? baseInfo()->vip : 0; };
    views->roleLevel = [] { return baseInfo() ? baseInfo()->level : 0; };
    views->battleReplay = [] { utils::Module::SendNotification(shareDataModule::ShareDataProxy::BATTLE_REPLAY); };
    views->chapterLabel = [] {
        const auto* flow = platform::findPort<client::BattleFlowPort>();
        return chapterLabel(flow ? flow->triggerType() : 0);
    };
    views->tutorialRedName = [] { return tutorialRedName(); };
    views->skillIconId = [](int id) -> std::optional<int> {
        auto cfg = utils::ConfigResManager::instance().getSkillCfgById(id);
        return cfg ? std::optional<int>(cfg->icon) : std::nullopt;
    };
    views->petSkillIconId = [](int id) -> std::optional<int> {
        auto row = utils::ConfigResManager::instance().getPetSkillIcon(id);
        return row ? std::optional<int>(row->petskillIcon) : std::nullopt;
    };
    // The tower's data, once the tower provides it.
    views->towerFloor = []() -> std::optional<int> {
        auto* tower = platform::lookupService<battle::TowerFloorSource>();
        if (!tower || !tower->curReachTowerLayer) return std::nullopt;
        return tower->curReachTowerLayer();
    };
    views->creatureHeight = [](int appr) { return utils::ConfigResManager::instance().getBodyHeightByAppr(appr); };
    services.provide(std::move(views));

    auto result = std::make_shared<FightResult::FightResultServices>();
    result->leadStarLevel = [] {
        auto lead = leadFighter();
        return lead ? lead->starlv : 0;
    };
    result->leadSkillIds = [] {
        auto lead = leadFighter();
        return lead ? lead->skillIdVec : std::vector<int>{};
    };
    result->failTipConditions = [] { return failTipConditions(); };
    result->totalHurtBossBlood = [] {
        auto proxy = shareData();
        return proxy ? static_cast<long long>(proxy->totalHurtBossBlood) : 0LL;
    };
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
    services.provide(std::move(result));
    services.provide(std::make_shared<FightResult::FailTipItem>());
}

BattleViewWiring::~BattleViewWiring() {
    if (auto* services = platform::Services::currentOrNull()) {
        services->withdraw<FightResult::FightResultServices>();
        services->withdraw<FightResult::FailTipItem>();
        services->withdraw<battle::BattleViewServices>();
    }
}

}  // namespace client
