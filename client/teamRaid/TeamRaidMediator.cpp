#include "client/teamRaid/TeamRaidMediator.h"

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/utils/rolebag/FriendTipsPopupWindow.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/shareDataModule/state/ArenaGuildTeamState.h"
#include "client/shareDataModule/state/ShopState.h"
#include "client/shareDataModule/state/SocialState.h"
#include "client/teamRaid/TeamRaidFeature.h"
#include "client/teamRaid/TeamRaidProxy.h"
#include "client/teamRaid/TeamRaidView.h"
#include "client/teamRaid/net/TeamRaidMessages.h"
#include "client/teamRaid/ui/BuildTeamPanel.h"
#include "client/teamRaid/ui/CreatTeamPanel.h"
#include "client/teamRaid/ui/TeamFriendPanel.h"
#include "client/teamRaid/ui/TeamRaidMap.h"
#include "client/teamRaid/ui/TeamShopPanel.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/utils/records/SharedRecords.h"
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

TeamRaidMediator::~TeamRaidMediator() {
    alive_.revoke();
    listen(false);
}

void TeamRaidMediator::listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    if (on)
        SocketConnection::addCmdListener<shareDataModule::JoinDuplicateTeamAckSrvPtl>(
            feature(), {this, &TeamRaidMediator::onJoinAnswer});
    else if (SocketConnection::hasSocket())
        SocketConnection::removeCmdListener(this, &TeamRaidMediator::onJoinAnswer);
}

void TeamRaidMediator::setJoinPending(bool on) {
    if (roomList_) roomList_->setJoinPending(on);
    auto* loop = platform::EventLoop::currentOrNull();
    if (joinWait_ != 0 && loop) loop->clearTimer(joinWait_);
    joinWait_ = 0;
    if (!on || !loop) return;
    joinWait_ = loop->setTimeout(utils::LoadingBar::TIME_OUT, [this, alive = alive_.watch()] {
        if (alive.expired()) return;
        joinWait_ = 0;
        platform::logInfo("team dungeon: no answer to the join came; the rooms can be joined again");
        if (roomList_) roomList_->setJoinPending(false);
    });
}

void TeamRaidMediator::onJoinAnswer(shareDataModule::JoinDuplicateTeamAckSrvPtl& msg) {
    if (!roomList_ || !roomList_->joinPending()) return;
    if (!msg.success) platform::logInfo("team dungeon: the server refused the join; the room list stays");
    setJoinPending(false);
}

std::shared_ptr<TeamRaidView> TeamRaidMediator::screen() const { return std::dynamic_pointer_cast<TeamRaidView>(view); }

std::shared_ptr<TeamRaidProxy> TeamRaidMediator::raidProxy() const {
    return std::dynamic_pointer_cast<TeamRaidProxy>(Module::RetrieveProxy(P::NAME));
}

void TeamRaidMediator::onRegister() {
    // The proxy stays when the screen closes: it follows the leader into a fight.
    isRemoveCommand = false;
    basic::BasicMediator::onRegister();
    // The screen is back (a refused start reopens it): a leader's start waits no longer.
    if (auto p = std::dynamic_pointer_cast<P>(Module::RetrieveProxy(P::NAME))) p->cancelStartWait();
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
    listen(true);
    showScreen(false);
    utils::LoadingBar::show();
    sendBin(ReqOpenTeamDuplicateCntPtl());
}

void TeamRaidMediator::onRemove() {
    // Closing the module sends no leave: the room stays the server's.
    listen(false);
    setJoinPending(false);
    releaseRoomList();
    releaseRoom();
    releaseMap();
    if (friends_) {
        friends_->release();
        friends_.reset();
    }
    if (shop_) {
        shop_->release();
        shop_.reset();
    }
    if (personTips_) {
        personTips_->destroy();
        personTips_.reset();
    }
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

void TeamRaidMediator::releaseRoom() {
    if (!room_) return;
    room_->release();
    room_.reset();
}

void TeamRaidMediator::releaseRoomList() {
    if (!roomList_) return;
    roomList_->release();
    roomList_.reset();
}

void TeamRaidMediator::attach(GameLogic::PopupView& panel, bool toTop) {
    auto v = screen();
    if (!v || !panel.ui()) return;
    if (!panel.visible()) {
        panel.setParent(*v);
        return;
    }
    if (!toTop) return;
    if (panel.mask()) v->addChild(panel.mask());
    v->addChild(panel.ui());
}

BuildTeamPanel* TeamRaidMediator::ensureRoom() {
    if (!room_) {
        auto art = picker ? picker->getSprite("teamroom_ui") : nullptr;
        if (!art) {
            platform::logWarning("team dungeon: the art has no teamroom_ui; the room is not shown");
            return nullptr;
        }
        art->setName("teamroom_ui");
        BuildTeamPanel::Actions actions;
        actions.slot.up = [this](const std::string& leader, std::int32_t from, std::int32_t to) {
            sendBin(ReqChangeDuplicateTeamOrderCntPtl(leader, room_ ? room_->dungeon() : 0,
                                                      room_ ? room_->section() : 0, from, to));
        };
        actions.slot.kick = [this](const std::string& guid) {
            sendBin(ReqOutDuplicateTeamMemberCntPtl(guid, room_ ? room_->dungeon() : 0, room_ ? room_->section() : 0));
        };
        actions.slot.check = [](const std::string& guid) {
            sendBin(shareDataModule::ReqCheckPersonPropertyCntPtl(guid));
        };
        actions.leave = [](std::int32_t d, std::int32_t s, const std::string& leader) {
            sendBin(ReqLeaveDuplicateTeamCntPtl(d, s, leader));
        };
        actions.start = [](std::int32_t d, std::int32_t s) {
            if (auto st = store()) {
                st->teamBattleDuplicate = d;
                st->teamBattleSecion = s;
            }
            // The wait outlives this screen, which the fight's request closes.
            if (auto p = std::dynamic_pointer_cast<P>(Module::RetrieveProxy(P::NAME))) p->armStartWait();
            Module::SendNotification(Module::ReqEnterWar, com::makeRecord({{"type", BuildTeamPanel::BATTLE_IN_TEAMRAID},
                                                                           {"params", std::vector<std::any>{d, s}}}));
        };
        actions.openFormation = [] { Module::OpenModule(utils::ModuleDefined::HireModule); };
        actions.invite = [] { sendBin(shareDataModule::ReqFriendListCntPtl()); };
        actions.recruit = [](const std::string& line) { sendBin(ReqTeamRecruitChatCntPtl(line)); };
        actions.ownGuid = [] {
            auto p = utils::CommonUtils::GetPlayer();
            return p && p->baseInfo ? p->baseInfo->guid : std::string();
        };
        room_ = std::make_unique<BuildTeamPanel>(art, std::move(actions));
    } else if (room_->visible()) {
        // A shown room keeps the room the server joined, whatever map came since.
        return room_.get();
    }
    room_->setDupID(dungeon_, section_);
    return room_.get();
}

void TeamRaidMediator::showRoom() {
    if (!ensureRoom()) return;
    attach(*room_, true);
    releaseRoomList();
}

void TeamRaidMediator::onRooms(const com::Record& r) {
    if (!roomList_) {
        auto art = picker ? picker->getSprite("buildteam_ui") : nullptr;
        if (!art) {
            platform::logWarning("team dungeon: the art has no buildteam_ui; the room list is not shown");
            return;
        }
        art->setName("buildteam_ui");
        CreatTeamPanel::Actions actions;
        auto pick = picker;
        actions.makeRow = [pick] {
            auto row = pick ? pick->getSprite("dupTeam_tile") : nullptr;
            if (row) row->setName("dupTeam_tile");
            return row;
        };
        actions.create = [](std::int32_t d, std::int32_t s) { sendBin(ReqCreateDuplicateTeamCntPtl(d, s)); };
        actions.join = [this](std::int32_t d, std::int32_t s, const std::string& leader) {
            sendBin(ReqJoinDuplicateTeamCntPtl(d, s, leader));
            setJoinPending(true);
        };
        roomList_ = std::make_unique<CreatTeamPanel>(art, std::move(actions));
    }
    dungeon_ = r.value<std::int32_t>("dupId");
    section_ = r.value<std::int32_t>("sectionId");
    const auto* infos = r.get<std::vector<TeamDuplicateTeamInfo>>("infos");
    roomList_->updateData(infos ? *infos : std::vector<TeamDuplicateTeamInfo>{}, dungeon_, section_);
    attach(*roomList_, true);
}

void TeamRaidMediator::onFriends(const com::Record& r) {
    if (!friends_) {
        auto art = picker ? picker->getSprite("friendteam_mc") : nullptr;
        if (!art) {
            platform::logWarning("team dungeon: the art has no friendteam_mc; the friend list is not shown");
            return;
        }
        art->setName("friendteam_mc");
        TeamFriendPanel::Actions actions;
        auto pick = picker;
        actions.makeRow = [pick] {
            auto row = pick ? pick->getSprite("dupTeam_tile") : nullptr;
            if (row) row->setName("dupTeam_tile");
            return row;
        };
        actions.invite = [](const std::string& guid, std::int32_t d, std::int32_t s) {
            sendBin(ReqInvitateJoinTeamDupCntPtl(guid, d, s));
        };
        actions.closed = [] { Module::SendNotification(P::CLOSE_TEAMRAID_UI, std::string("teamfriend")); };
        friends_ = std::make_unique<TeamFriendPanel>(art, std::move(actions));
    }
    // The invitations name the room's dungeon and section.
    if (room_)
        friends_->setDupID(room_->dungeon(), room_->section());
    else
        friends_->setDupID(dungeon_, section_);
    using Persons = std::vector<std::shared_ptr<utils::PersonVO>>;
    const auto* persons = r.get<std::shared_ptr<Persons>>("persons");
    friends_->updateData(persons && *persons ? **persons : Persons{});
    attach(*friends_, true);
    if (room_) room_->remove();
}

std::vector<std::string> TeamRaidMediator::listNotificationInterests() const {
    return {std::string(P::QUERY_SECTION),
            std::string(P::CREAT_TEAMRAID),
            std::string(P::JOIN_TEAMRAID),
            std::string(P::UPDATE_TEAMDUP),
            std::string(ShareDataProxy::EVENT_UPDATE_LIST),
            std::string(P::OPEN_TEAMDUP),
            std::string(P::OPEN_RAIDMAP),
            std::string(P::RESET_TEAMDUP),
            std::string(P::UPDATE_TEAMRAID_RESET),
            std::string(P::CLOSE_TEAMRAID_UI),
            std::string(ShareDataProxy::PROTOCOL_TEAMRAID_INVITE),
            std::string(utils::ModuleDefined::PROTOCOL_CHECK_PERSON),
            std::string(ShareDataProxy::PROTOCOL_TEAMRAIDSHOP_RES),
            std::string(ShareDataProxy::PROTOCOL_BUYITEM_RES),
            std::string(ShareDataProxy::RESOURCE_TEAMRAID_CHANGE)};
}

void TeamRaidMediator::handleNotification(platform::Notification& n) {
    const std::string& name = n.name();
    if (name == P::OPEN_TEAMDUP) {
        if (const auto* r = recordOf(n)) onOpenReply(*r);
        return;
    }
    if (name == ShareDataProxy::RESOURCE_TEAMRAID_CHANGE) {
        if (shop_) shop_->updateTDScore();
        return;
    }
    if (name == P::OPEN_RAIDMAP) {
        if (const auto* r = recordOf(n)) onMap(*r);
    } else if (name == P::QUERY_SECTION) {
        if (const auto* r = recordOf(n)) onRooms(*r);
    } else if (name == P::CREAT_TEAMRAID) {
        const auto* r = recordOf(n);
        const auto* leader = r ? r->get<TeamDuplicateTeamMemberInfo>("memberInfo") : nullptr;
        if (leader && ensureRoom()) {
            room_->updateData(*leader);
            showRoom();
        }
    } else if (name == ShareDataProxy::EVENT_UPDATE_LIST) {
        if (const auto* r = recordOf(n)) onFriends(*r);
    } else if (name == P::JOIN_TEAMRAID) {
        showRoom();
    } else if (name == P::UPDATE_TEAMDUP) {
        const auto* list = n.bodyAs<std::shared_ptr<std::vector<TeamDuplicateTeamMemberInfo>>>();
        if (room_ && list && *list) room_->updateTiles(**list);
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
    } else if (name == utils::ModuleDefined::PROTOCOL_CHECK_PERSON) {
        popupPersonInfoTips(n);
    } else if (name == ShareDataProxy::PROTOCOL_TEAMRAIDSHOP_RES) {
        onShop(n);
    } else if (name == ShareDataProxy::PROTOCOL_BUYITEM_RES) {
        onBought(n);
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
            showRoom();
        } else {
            showRoom();
            Module::CloseModule(utils::ModuleDefined::TeamInviteModule);
            if (room_ && s && s->teamInfos) room_->updateTiles(*s->teamInfos);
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
    if (room_ && room_->visible()) attach(*room_, true);
    openMediator();
    showScreen(false);
}

void TeamRaidMediator::onClose(const std::string& what) {
    if (what == "map") {
        showScreen(true);
        releaseMap();
    } else if (what == "buildroom") {
        releaseRoom();
    } else if (what == "teamfriend" && room_) {
        attach(*room_, true);
    }
}

void TeamRaidMediator::popupPersonInfoTips(platform::Notification& n) {
    auto v = screen();
    auto* parent = v ? v->parent() : nullptr;
    if (!parent) return;
    auto p = utils::CommonUtils::GetPlayer();
    const int level = p && p->baseInfo ? p->baseInfo->level : 0;
    auto pick = picker;
    GameLogic::FriendTipsPopupWindow::showAnswer(
        personTips_,
        [pick]() -> std::shared_ptr<platform::DisplayObjectContainer> {
            auto art = pick ? pick->getSprite("Hire_FriendTips") : nullptr;
            if (art) art->setName("Hire_FriendTips");
            return art;
        },
        n, level, *parent);
}

void TeamRaidMediator::onShop(platform::Notification& n) {
    const auto* list = n.bodyAs<std::shared_ptr<shareDataModule::ReturnRandomShopResPtl>>();
    if (!list || !*list || (*list)->type != SHOP_TYPE) return;
    if (!shop_) {
        auto art = picker ? picker->getSprite("team_shop") : nullptr;
        if (!art) {
            platform::logWarning("team dungeon: the art has no team_shop; the shop is not shown");
            return;
        }
        art->setName("team_shop");
        TeamShopPanel::Actions actions;
        actions.tile.buy = [](std::int32_t pos) { sendBin(shareDataModule::ReqBuyInRandomShopCntPtl(SHOP_TYPE, pos)); };
        actions.tile.tip = [](const std::shared_ptr<GameLogic::Item>& item) {
            Module::SendNotification(
                ShareDataProxy::CONST_CLICK_BAGGRID,
                com::makeRecord(
                    {{"item", item}, {"fromType", GameLogic::ItemConst::FROM_TYPE_RANDOMSHOP}, {"fromPos", 0}}));
        };
        actions.score = [] {
            auto p = utils::CommonUtils::GetPlayer();
            return p && p->baseInfo ? p->baseInfo->teamDuplicateScore : 0;
        };
        shop_ = std::make_unique<TeamShopPanel>(art, std::move(actions));
    }
    attach(*shop_, true);
    shop_->updateData((*list)->items);
}

void TeamRaidMediator::onBought(platform::Notification& n) {
    const auto* reply = n.bodyAs<std::shared_ptr<shareDataModule::ReturnBuyRandomShopResSrvPtl>>();
    if (shop_ && reply && *reply && (*reply)->type == SHOP_TYPE) shop_->soldOutItem((*reply)->pos);
}

void TeamRaidMediator::updateInviteButton() {
    auto s = store();
    if (map_) map_->updateTeamInviteState(!s || s->isJoinDupeEmpty);
}

}  // namespace teamRaid
