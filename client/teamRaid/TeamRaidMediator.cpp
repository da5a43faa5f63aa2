#include "client/teamRaid/TeamRaidMediator.h"

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/shareDataModule/state/ShopState.h"
#include "client/teamRaid/TeamRaidProxy.h"
#include "client/teamRaid/TeamRaidView.h"
#include "client/teamRaid/net/TeamRaidMessages.h"
#include "client/teamRaid/ui/TeamRaidMap.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"
#include "platform/mvc/Notification.h"

namespace teamRaid {

using GameLogic::SocketConnection;
using shareDataModule::ShareDataProxy;
using utils::Module;
using P = TeamRaidProxy;

namespace {

std::shared_ptr<ShareDataProxy> store() {
    return std::dynamic_pointer_cast<ShareDataProxy>(Module::RetrieveProxy(ShareDataProxy::NAME));
}

template <class R>
void sendBin(R request) {
    SocketConnection::sendBin(request);
}

const com::Record* recordOf(platform::Notification& n) {
    const auto* r = n.bodyAs<com::RecordPtr>();
    return r && *r ? r->get() : nullptr;
}

}  // namespace

TeamRaidMediator::TeamRaidMediator(com::RecordPtr body)
    : basic::BasicMediator(std::string(NAME), body), openBody_(std::move(body)) {}

TeamRaidMediator::~TeamRaidMediator() = default;

std::shared_ptr<TeamRaidView> TeamRaidMediator::screen() const { return std::dynamic_pointer_cast<TeamRaidView>(view); }

std::shared_ptr<TeamRaidProxy> TeamRaidMediator::raidProxy() const {
    return std::dynamic_pointer_cast<TeamRaidProxy>(Module::RetrieveProxy(P::NAME));
}

void TeamRaidMediator::onRegister() {
    // The proxy stays when the screen closes: it follows the leader into a fight.
    isRemoveCommand = false;
    basic::BasicMediator::onRegister();
    auto art = picker ? picker->getSprite("teamRaid_ui") : nullptr;
    if (art)
        art->setName("teamRaid_ui");
    else
        platform::logWarning("team dungeon: the art has no teamRaid_ui; the entrances show an empty screen");
    TeamRaidActions actions;
    actions.chooseDungeon = [](std::int32_t id) { sendBin(ReqChooseTeamDuplicateCntPtl(id)); };
    actions.openFormation = [] { Module::OpenModule(utils::ModuleDefined::HireModule); };
    actions.askShop = [] { sendBin(shareDataModule::ReqRandomShopCntPtl(SHOP_TYPE)); };
    actions.buyReset = [] { sendBin(ReqBuyTeamDuplicateCountCntPtl()); };
    actions.buyAllowance = [] {
        auto p = utils::CommonUtils::GetPlayer();
        const auto vo = ShareDataProxy::getVipVOByLevel(p && p->baseInfo ? p->baseInfo->vip : 0);
        return vo ? vo->teamDuplicateRefreshCount : 0;
    };
    actions.resetPrice = [] {
        auto p = std::dynamic_pointer_cast<P>(Module::RetrieveProxy(P::NAME));
        return p ? p->resetCost : 0;
    };
    view = basic::BasicView::create<TeamRaidView>(shared_from_this(), art, std::move(actions));
    if (layer) layer->addChild(view);
    showScreen(false);
    utils::LoadingBar::show();
    sendBin(ReqOpenTeamDuplicateCntPtl());
}

void TeamRaidMediator::onRemove() {
    releaseMap();
    if (auto v = screen()) v->release();
    basic::BasicMediator::onRemove();
}

void TeamRaidMediator::showScreen(bool on) {
    if (auto v = screen())
        if (v->ui()) v->ui()->setVisible(on);
}

void TeamRaidMediator::releaseMap() {
    if (!map_) return;
    map_->release();
    map_.reset();
}

std::vector<std::string> TeamRaidMediator::listNotificationInterests() const {
    return {std::string(P::OPEN_TEAMDUP),      std::string(P::OPEN_RAIDMAP),
            std::string(P::RESET_TEAMDUP),     std::string(P::UPDATE_TEAMRAID_RESET),
            std::string(P::CLOSE_TEAMRAID_UI), std::string(ShareDataProxy::PROTOCOL_TEAMRAID_INVITE)};
}

void TeamRaidMediator::handleNotification(platform::Notification& n) {
    const std::string& name = n.name();
    if (name == P::OPEN_TEAMDUP) {
        if (const auto* r = recordOf(n)) onOpenReply(*r);
        return;
    }
    if (name == P::OPEN_RAIDMAP) {
        if (const auto* r = recordOf(n)) onMap(*r);
    } else if (name == P::RESET_TEAMDUP) {
        if (const auto* r = recordOf(n)) {
            if (auto v = screen()) v->updateRsetNum(r->value<std::int32_t>("count"));
            if (r->value<bool>("success") && map_ && map_->visible())
                map_->resetDupSeaction(r->value<std::int32_t>("duplicate"), r->value<std::int32_t>("section"));
        }
    } else if (name == P::UPDATE_TEAMRAID_RESET) {
        if (const auto* r = recordOf(n))
            if (auto v = screen()) v->updateRsetNum(r->value<std::int32_t>("reset"));
    } else if (name == P::CLOSE_TEAMRAID_UI) {
        if (const auto* what = n.bodyAs<std::string>()) onClose(*what);
    } else if (name == ShareDataProxy::PROTOCOL_TEAMRAID_INVITE) {
        updateInviteButton();
    }
    utils::LoadingBar::hide();
}

void TeamRaidMediator::onOpenReply(const com::Record& r) {
    if (auto v = screen()) {
        const auto* infos = r.get<std::vector<TeamDuplicateInfo>>("infos");
        v->updateData(infos ? *infos : std::vector<TeamDuplicateInfo>{}, r.value<std::int32_t>("reset"),
                      r.value<std::int32_t>("buyNum"));
    }
    utils::LoadingBar::hide();
    // The open body counts at the first open reply of an opening only.
    const com::RecordPtr body = std::move(openBody_);
    openBody_.reset();
    auto s = store();
    if (body && body->has("isJoin")) {
        dungeon_ = body->value<std::int32_t>("duplicate");
        section_ = body->value<std::int32_t>("section");
        if (body->value<int>("isJoin") == 2) {
            // Joined from a chat link: the room is asked for again, by the same leader.
            utils::LoadingBar::show();
            sendBin(ReqJoinDuplicateTeamCntPtl(dungeon_, section_, body->text("leader")));
        } else {
            Module::CloseModule(utils::ModuleDefined::TeamInviteModule);
        }
        // The map under the room: its reply may have come before this screen was there.
        sendBin(ReqChooseTeamDuplicateCntPtl(dungeon_));
        openMediator();
        showScreen(true);
        return;
    }
    if (s && s->teamBattleDuplicate > 0) {
        // The leader back from the team fight goes to the map of the dungeon fought.
        utils::LoadingBar::show();
        dungeon_ = s->teamBattleDuplicate;
        section_ = s->teamBattleSecion;
        sendBin(ReqChooseTeamDuplicateCntPtl(dungeon_));
        s->teamBattleDuplicate = 0;
        s->teamBattleSecion = 0;
        return;
    }
    openMediator();
    showScreen(true);
}

void TeamRaidMediator::onMap(const com::Record& r) {
    if (!map_) {
        auto art = picker ? picker->getSprite("teamraid_map") : nullptr;
        if (!art) {
            platform::logWarning("team dungeon: the art has no teamraid_map; the section map is not shown");
            return;
        }
        art->setName("teamraid_map");
        TeamRaidMap::Actions actions;
        actions.point.challenge = [](std::int32_t d, std::int32_t s) { sendBin(ReqQuerySectionCntPtl(d, s)); };
        actions.point.reset = [](std::int32_t d, std::int32_t s) { sendBin(ReqResetTeamDuplicateSectionCntPtl(d, s)); };
        actions.point.buyReset = [] { sendBin(ReqBuyTeamDuplicateCountCntPtl()); };
        actions.point.resetsLeft = [] {
            auto p = std::dynamic_pointer_cast<P>(Module::RetrieveProxy(P::NAME));
            return p ? p->resetNum : 0;
        };
        actions.point.resetPrice = [] {
            auto p = std::dynamic_pointer_cast<P>(Module::RetrieveProxy(P::NAME));
            return p ? p->resetCost : 0;
        };
        actions.tip = [](const std::shared_ptr<GameLogic::Item>& item) {
            Module::SendNotification(ShareDataProxy::CONST_CLICK_BAGGRID,
                                     com::makeRecord({{"item", item}, {"fromType", TIP_FROM_MAP}}));
        };
        actions.invite = [] { Module::OpenModule(utils::ModuleDefined::TeamInviteModule); };
        actions.closed = [] { Module::SendNotification(P::CLOSE_TEAMRAID_UI, std::string("map")); };
        // A new map hides its invitation button until the next invitation push.
        map_ = std::make_unique<TeamRaidMap>(art, std::move(actions));
    }
    dungeon_ = r.value<std::int32_t>("id");
    const auto* infos = r.get<std::vector<TeamDuplicateSectionInfo>>("infos");
    static const std::vector<TeamDuplicateSectionInfo> none;
    const auto& sections = infos ? *infos : none;
    if (!sections.empty()) section_ = sections.front().id;
    map_->updateData(sections, dungeon_);
    if (!map_->visible())
        if (auto v = screen()) map_->setParent(*v);
    openMediator();
    showScreen(false);
}

void TeamRaidMediator::onClose(const std::string& what) {
    if (what == "map") {
        showScreen(true);
        releaseMap();
    }
}

void TeamRaidMediator::updateInviteButton() {
    auto s = store();
    if (map_) map_->updateTeamInviteState(!s || s->isJoinDupeEmpty);
}

}  // namespace teamRaid
