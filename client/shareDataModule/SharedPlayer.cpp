#include "client/shareDataModule/SharedPlayer.h"

#include <memory>

#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/basic/Module.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/shareDataModule/protocols/LoginProtocols.h"
#include "client/utils/CommonUtils.h"

namespace shareDataModule {

namespace {

std::shared_ptr<ShareDataProxy> store() {
    return std::dynamic_pointer_cast<ShareDataProxy>(utils::Module::RetrieveProxy(ShareDataProxy::NAME));
}

std::shared_ptr<GameLogic::PlayerBaseInfo> baseInfo() {
    auto player = utils::CommonUtils::GetPlayer();
    return player ? player->baseInfo : nullptr;
}

std::shared_ptr<GameLogic::Fighter> leadFighter() {
    auto player = utils::CommonUtils::GetPlayer();
    return player ? player->reelFighter : nullptr;
}

}  // namespace

int SharedPlayer::roleId() const {
    const auto s = store();
    return s ? static_cast<int>(s->roleId) : 0;
}

std::string SharedPlayer::roleName() const {
    const auto info = baseInfo();
    return info ? info->name : std::string();
}

int SharedPlayer::vipLevel() const {
    const auto info = baseInfo();
    return info ? info->vip : 0;
}

int SharedPlayer::level() const {
    const auto info = baseInfo();
    return info ? info->level : 0;
}

long long SharedPlayer::exp() const {
    const auto info = baseInfo();
    return info ? static_cast<long long>(info->exp) : 0LL;
}

long long SharedPlayer::maxExp() const {
    const auto info = baseInfo();
    return info ? static_cast<long long>(info->maxExp) : 0LL;
}

int SharedPlayer::leadStarLevel() const {
    const auto lead = leadFighter();
    return lead ? lead->starlv : 0;
}

std::vector<int> SharedPlayer::leadSkillIds() const {
    const auto lead = leadFighter();
    return lead ? lead->skillIdVec : std::vector<int>{};
}

long long SharedPlayer::bossDamage() const {
    const auto s = store();
    return s ? static_cast<long long>(s->totalHurtBossBlood) : 0LL;
}

std::array<bool, 5> SharedPlayer::failTipConditions() const {
    const auto s = store();
    if (!s) return {};
    return {!s->isCardUpgradToMax(), !s->isCardAdvanceToMax(), !s->isFullEquip(), !s->isEquipStrengthToMax(),
            s->hasStrongerEquipInBag()};
}

std::optional<int> SharedPlayer::currentStage() const {
    const auto s = store();
    if (!s) return std::nullopt;
    return static_cast<int>(s->curDupId);
}

double SharedPlayer::payDiscount(int discountId) const {
    auto s = store();
    return s ? s->getPayDiscount(discountId) : 1.0;
}

void SharedPlayer::requestAllData() {
    serverToClientDataCntPtl all;
    GameLogic::SocketConnection::sendBin(all);
}

}  // namespace shareDataModule
