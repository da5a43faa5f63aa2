/*
 * Runs the team dungeon's screens: the player's actions go out as requests, and the replies and
 * pushes come back to handlers that make, fill, show or release the panels. A panel is made when
 * it is first needed and reused until it is released. The handlers share dungeon_ and section_,
 * the ids a new or hidden room takes over, so they have to be set before the room is shown.
 * onRegister lays the hidden entrance screen and sends the first request; the open reply then
 * chooses between entrance, room and map, and onRemove releases the panels.
 */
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
#include "client/shareDataModule/state/TeamJoinWait.h"
#include "client/teamRaid/TeamRaidFeature.h"
#include "client/teamRaid/TeamRaidProxy.h"
#include "client/teamRaid/TeamRaidView.h"
#include "client/teamRaid/net/TeamRaidMessages.h"
#include "client/teamRaid/view/BuildTeamPanel.h"
#include "client/teamRaid/view/CreatTeamPanel.h"
#include "client/teamRaid/view/TeamFriendPanel.h"
#include "client/teamRaid/view/TeamRaidMap.h"
#include "client/teamRaid/view/TeamShopPanel.h"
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

// Null when no such proxy is registered, so callers test the result before using it.
std::shared_ptr<ShareDataProxy> store() {
    return std::dynamic_pointer_cast<ShareDataProxy>(Module::RetrieveProxy(ShareDataProxy::NAME));
}

// Taking the request by value gives a temporary a name, so call sites can build the request inside
// the call.
template <class R>
void sendBin(R request) {
    SocketConnection::sendBin(request);
}

}  // namespace

// The base gets a copy of the pointer before the move into openBody_, because bases are
// initialised ahead of members. The socket listener is not added here but in onRegister.
TeamRaidMediator::TeamRaidMediator(com::RecordPtr body)
    : basic::TypedMediator(std::string(NAME), body), openBody_(std::move(body)) {
    addHandlers();
}

// Covers a mediator destroyed without onRemove; after onRemove this does nothing, since listening_
// is already false.
TeamRaidMediator::~TeamRaidMediator() { listen(false); }

void TeamRaidMediator::listen(bool on) {
    // Repeated calls with the same value do nothing, so the join listener is neither added twice
    // nor removed twice. Removal also needs a live socket, because the mediator may go after the
    // connection has.
    if (on == listening_) return;
    listening_ = on;
    if (on)
        SocketConnection::addCmdListener<shareDataModule::JoinDuplicateTeamAckSrvPtl>(
            feature(), {this, &TeamRaidMediator::onJoinAnswer});
    else if (SocketConnection::hasSocket())
        SocketConnection::removeCmdListener(this, &TeamRaidMediator::onJoinAnswer);
}

void TeamRaidMediator::setJoinPending(bool on) {
    // joinWait_ exists from onRegister on. Its callback passes the state to the room list, so the
    // wait and the list's buttons change through this one path.
    if (joinWait_) joinWait_->set(on);
}

void TeamRaidMediator::onJoinAnswer(shareDataModule::JoinDuplicateTeamAckSrvPtl& msg) {
    // An answer that no room list waits for is passed over. The join sent for a chat link is such
    // a case: it goes out without setJoinPending.
    if (!roomList_ || !roomList_->joinPending()) return;
    if (!msg.success) platform::logInfo("team dungeon: the server refused the join; the room list stays");
    // Success and refusal both end the wait; showing the room is left to the JOIN_TEAMRAID
    // handler.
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
    // Made once and kept if onRegister runs again. The callback looks at roomList_ when it fires,
    // so a wait that ends after the list was released touches no panel.
    if (!joinWait_)
        joinWait_ = std::make_unique<shareDataModule::TeamJoinWait>(
            run().loop(), utils::LoadingBar::TIME_OUT,
            "team dungeon: no answer to the join came; the rooms can be joined again", [this](bool pending) {
                if (roomList_) roomList_->setJoinPending(pending);
            });
    // The screen is back (a refused start reopens it): a leader's start waits no longer.
    if (auto p = std::dynamic_pointer_cast<P>(Module::RetrieveProxy(P::NAME))) p->cancelStartWait();
    // Without a picker or without the art the opening goes on: the view is made with null art, and
    // showScreen then finds no ui to switch.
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
    // A player without base info counts as VIP level 0, and a level without a row allows 0
    // purchases.
    actions.buyAllowance = [] {
        auto p = utils::CommonUtils::GetPlayer();
        const auto vo = ShareDataProxy::getVipVOByLevel(p && p->baseInfo ? p->baseInfo->vip : 0);
        return vo ? vo->teamDuplicateRefreshCount : 0;
    };
    // The price is read from the proxy at each call rather than stored here, so a cost that
    // changed after the screen opened is the one shown.
    actions.resetPrice = [] {
        auto p = std::dynamic_pointer_cast<P>(Module::RetrieveProxy(P::NAME));
        return p ? p->resetCost : 0;
    };
    view = basic::BasicView::create<TeamRaidView>(shared_from_this(), art, std::move(actions));
    if (layer) layer->addChild(view);
    // The listener is in place and the screen hidden before the request leaves. The entrance
    // therefore stays out of sight until onOpenReply has decided what to show, and the loading bar
    // covers the wait.
    listen(true);
    showScreen(false);
    utils::LoadingBar::show();
    sendBin(ReqOpenTeamDuplicateCntPtl());
}

void TeamRaidMediator::onRemove() {
    // Closing the module sends no leave: the room stays the server's.
    listen(false);
    // The wait ends before the room list is released, so its callback still finds the list and no
    // timeout stays armed for a closed screen.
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

// Switches only the entrance's ui and leaves the panels alone; a view without art is skipped.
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

// A hidden panel is added whatever toTop says; toTop matters for a panel already shown, which is
// then moved above its siblings.
void TeamRaidMediator::attach(GameLogic::PopupView& panel, bool toTop) {
    auto v = screen();
    if (!v || !panel.ui()) return;
    if (!panel.visible()) {
        panel.setParent(*v);
        return;
    }
    if (!toTop) return;
    // The mask goes first so that it ends directly below its panel: with the children mask, ui,
    // other, the first call gives ui, other, mask and the second other, mask, ui. Swapped, the
    // mask would cover the panel.
    if (panel.mask()) v->addChild(panel.mask());
    v->addChild(panel.ui());
}

// A room that is new or hidden takes dungeon_ and section_; a visible one returns early with its
// own ids. Null means there is no art, and callers must then leave room_ alone.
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
            // room_ is looked up when the button is pressed, not when the panel is made, so the
            // request carries the room's present ids, or 0 and 0 without a room.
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
            // The ids are left in the store because this mediator is closed by the fight. At a
            // later opening onOpenReply finds them and returns to the map of that dungeon.
            if (auto st = store()) {
                st->teamBattleDuplicate = d;
                st->teamBattleSecion = s;
            }
            // The wait outlives this screen, which the fight's request closes.
            if (auto p = std::dynamic_pointer_cast<P>(Module::RetrieveProxy(P::NAME))) p->armStartWait();
            // Sent last: the request closes this screen, so the ids and the start wait must be in
            // place before it.
            Module::SendNotification(Module::ReqEnterWar, com::makeRecord({{"type", BuildTeamPanel::BATTLE_IN_TEAMRAID},
                                                                           {"params", std::vector<std::any>{d, s}}}));
        };
        actions.openFormation = [] { Module::OpenModule(utils::ModuleDefined::HireModule); };
        // Asks for the friends and opens nothing itself; the list's arrival, EVENT_UPDATE_LIST,
        // makes onFriends show the panel.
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
    // Without the room's art the room list is kept, so the player is not left with neither panel.
    if (!ensureRoom()) return;
    attach(*room_, true);
    releaseRoomList();
}

void TeamRaidMediator::onRooms(const com::Record& r) {
    // The panel is made at the first reply and refilled by later ones. If its art is not there,
    // the return comes before dungeon_ and section_ change.
    if (!roomList_) {
        auto art = picker ? picker->getSprite("buildteam_ui") : nullptr;
        if (!art) {
            platform::logWarning("team dungeon: the art has no buildteam_ui; the room list is not shown");
            return;
        }
        art->setName("buildteam_ui");
        CreatTeamPanel::Actions actions;
        // The row maker holds its own copy of the picker instead of the mediator, so rows can be
        // made without reaching back into this object.
        auto pick = picker;
        actions.makeRow = [pick] {
            auto row = pick ? pick->getSprite("dupTeam_tile") : nullptr;
            if (row) row->setName("dupTeam_tile");
            return row;
        };
        actions.create = [](std::int32_t d, std::int32_t s) { sendBin(ReqCreateDuplicateTeamCntPtl(d, s)); };
        actions.join = [this](std::int32_t d, std::int32_t s, const std::string& leader) {
            sendBin(ReqJoinDuplicateTeamCntPtl(d, s, leader));
            // Blocks further joins until onJoinAnswer or the timeout ends the wait.
            setJoinPending(true);
        };
        roomList_ = std::make_unique<CreatTeamPanel>(art, std::move(actions));
    }
    // The current ids follow the list on show, so a room created or joined from it gets the same
    // dungeon and section through ensureRoom.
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
    // The entry may be absent or may hold a null pointer; both give an empty friend list.
    const auto* persons = r.get<std::shared_ptr<Persons>>("persons");
    friends_->updateData(persons && *persons ? **persons : Persons{});
    attach(*friends_, true);
    // The room is taken off the screen but not released, so its ids and tiles survive. Closing the
    // friend list sends "teamfriend", and onClose puts the room back.
    if (room_) room_->remove();
}

void TeamRaidMediator::addHandlers() {
    using utils::LoadingBar;
    // A record body: nothing is done with an empty one.
    auto withRecord = [this](void (TeamRaidMediator::*fn)(const com::Record&)) {
        // The loading bar is hidden even for an empty body, otherwise it would stay up after a
        // reply that carries nothing.
        return [this, fn](const com::RecordPtr& r) {
            if (r) (this->*fn)(*r);
            LoadingBar::hide();
        };
    };
    // Not wrapped in withRecord: onOpenReply may show the loading bar again for a follow-up
    // request, and the wrapper would hide it straight afterwards.
    on<com::RecordPtr>(P::OPEN_TEAMDUP, [this](const com::RecordPtr& r) {
        if (r) onOpenReply(*r);
    });
    on(ShareDataProxy::RESOURCE_TEAMRAID_CHANGE, [this] {
        if (shop_) shop_->updateTDScore();
    });
    on<com::RecordPtr>(P::OPEN_RAIDMAP, withRecord(&TeamRaidMediator::onMap));
    on<com::RecordPtr>(P::QUERY_SECTION, withRecord(&TeamRaidMediator::onRooms));
    on<com::RecordPtr>(P::CREAT_TEAMRAID, [this](const com::RecordPtr& r) {
        const auto* leader = r ? r->get<TeamDuplicateTeamMemberInfo>("memberInfo") : nullptr;
        // The room has to exist before the leader can be filled in, so ensureRoom runs here and
        // again inside showRoom, where it finds the same panel.
        if (leader && ensureRoom()) {
            room_->updateData(*leader);
            showRoom();
        }
        LoadingBar::hide();
    });
    on<com::RecordPtr>(ShareDataProxy::EVENT_UPDATE_LIST, withRecord(&TeamRaidMediator::onFriends));
    on(P::JOIN_TEAMRAID, [this] {
        showRoom();
        LoadingBar::hide();
    });
    on<std::shared_ptr<std::vector<TeamDuplicateTeamMemberInfo>>>(P::UPDATE_TEAMDUP, [this](const auto& list) {
        // Member updates without a room are dropped; they do not open one.
        if (room_ && list) room_->updateTiles(*list);
        LoadingBar::hide();
    });
    on<com::RecordPtr>(P::RESET_TEAMDUP, [this](const com::RecordPtr& r) {
        if (r) {
            // The remaining count is taken from failed resets too, while the section on the map
            // changes only after a success and only if the map is visible.
            if (auto v = screen()) v->updateRsetNum(r->value<std::int32_t>("count"));
            if (r->value<bool>("success") && map_ && map_->visible())
                map_->resetDupSeaction(r->value<std::int32_t>("duplicate"), r->value<std::int32_t>("section"));
        }
        LoadingBar::hide();
    });
    on<com::RecordPtr>(P::UPDATE_TEAMRAID_RESET, [this](const com::RecordPtr& r) {
        if (auto v = screen(); v && r) v->updateRsetNum(r->value<std::int32_t>("reset"));
        LoadingBar::hide();
    });
    on<std::string>(P::CLOSE_TEAMRAID_UI, [this](const std::string& what) {
        onClose(what);
        LoadingBar::hide();
    });
    on(ShareDataProxy::PROTOCOL_TEAMRAID_INVITE, [this] {
        updateInviteButton();
        LoadingBar::hide();
    });
    on(utils::ModuleDefined::PROTOCOL_CHECK_PERSON, [this](platform::Notification& n) {
        popupPersonInfoTips(n);
        LoadingBar::hide();
    });
    on(ShareDataProxy::PROTOCOL_TEAMRAIDSHOP_RES, [this](platform::Notification& n) {
        onShop(n);
        LoadingBar::hide();
    });
    on(ShareDataProxy::PROTOCOL_BUYITEM_RES, [this](platform::Notification& n) {
        onBought(n);
        LoadingBar::hide();
    });
}

// Has three outcomes: a joined room from the open body, the map after a team fight, or the plain
// entrance. The open body is tested first, so it wins over fight ids left in the store.
void TeamRaidMediator::onOpenReply(const com::Record& r) {
    if (auto v = screen()) {
        const auto* infos = r.get<std::vector<TeamDuplicateInfo>>("infos");
        v->updateData(infos ? *infos : std::vector<TeamDuplicateInfo>{}, r.value<std::int32_t>("reset"),
                      r.value<std::int32_t>("buyNum"));
    }
    // Hidden before the branches, because two of them show it again while they wait for another
    // reply.
    utils::LoadingBar::hide();
    // The open body counts at the first open reply of an opening only.
    const com::RecordPtr body = std::move(openBody_);
    openBody_.reset();
    auto s = store();
    if (body && body->has("isJoin")) {
        // Set before showRoom, since ensureRoom hands these ids to the room.
        dungeon_ = body->value<std::int32_t>("duplicate");
        section_ = body->value<std::int32_t>("section");
        // With isJoin 2 the join request is sent again and the room's members come with later
        // updates. With another value no join is sent, and the tiles are filled from the teamInfos
        // in the store.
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
        // The entrance is shown for the time being; when the map's reply comes, onMap hides it and
        // lifts the room above the map.
        openMediator();
        showScreen(true);
        return;
    }
    // A stored dungeon of 0 means no fight to return from. With 3 and 2 stored, dungeon_ becomes
    // 3, section_ becomes 2, and the map of 3 is asked for.
    if (s && s->teamBattleDuplicate > 0) {
        // The leader back from the team fight goes to the map of the dungeon fought.
        utils::LoadingBar::show();
        dungeon_ = s->teamBattleDuplicate;
        section_ = s->teamBattleSecion;
        sendBin(ReqChooseTeamDuplicateCntPtl(dungeon_));
        // Cleared so that the next opening shows the entrance instead of this map again.
        s->teamBattleDuplicate = 0;
        s->teamBattleSecion = 0;
        // Returns without opening the mediator or showing the entrance; onMap does the opening
        // when the reply arrives.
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
        // The reply to this query arrives as QUERY_SECTION and opens the room list in onRooms.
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
    // Static, so that the reference below can bind to it or to the record's own list without
    // copying either.
    static const std::vector<TeamDuplicateSectionInfo> none;
    const auto& sections = infos ? *infos : none;
    // The first section becomes the current one: a reply for dungeon 3 with sections 7 and 8 gives
    // 3 and 7. An empty reply changes dungeon_ but leaves section_ as it was.
    if (!sections.empty()) section_ = sections.front().id;
    map_->updateData(sections, dungeon_);
    // A map already shown is refilled in place and not raised, so it does not move over open
    // popups.
    if (!map_->visible())
        if (auto v = screen()) map_->setParent(*v);
    // A map just added lies above a room that was shown earlier, so the room is raised again.
    if (room_ && room_->visible()) attach(*room_, true);
    openMediator();
    showScreen(false);
}

void TeamRaidMediator::onClose(const std::string& what) {
    if (what == "map") {
        // onMap hid the entrance, so it has to return when the map goes.
        showScreen(true);
        releaseMap();
    } else if (what == "buildroom") {
        // Drops the room with its ids; the next ensureRoom builds a new one from dungeon_ and
        // section_.
        releaseRoom();
    } else if (what == "teamfriend" && room_) {
        attach(*room_, true);
    }
}

void TeamRaidMediator::popupPersonInfoTips(platform::Notification& n) {
    auto v = screen();
    // The tips go on the screen's parent so that they lie beside the screen, not inside it. A
    // screen that is not on a layer shows none.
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
    // Lists of other shops are dropped before a panel is made: type 5 passes, type 4 does not.
    if (!list || !*list || (*list)->type != SHOP_TYPE) return;
    if (!shop_) {
        auto art = picker ? picker->getSprite("team_shop") : nullptr;
        if (!art) {
            platform::logWarning("team dungeon: the art has no team_shop; the shop is not shown");
            return;
        }
        art->setName("team_shop");
        TeamShopPanel::Actions actions;
        // Names the goods by position. The purchase reply carries a position too, which onBought
        // uses to mark the tile as sold out.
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
    // A reply that arrives with no shop panel, or for another shop type, changes nothing.
    if (shop_ && reply && *reply && (*reply)->type == SHOP_TYPE) shop_->soldOutItem((*reply)->pos);
}

void TeamRaidMediator::updateInviteButton() {
    auto s = store();
    // Without the store the map is told the same as for an empty invitation list.
    if (map_) map_->updateTeamInviteState(!s || s->isJoinDupeEmpty);
}

}  // namespace teamRaid
