#include "client/teamInvite/TeamInviteMediator.h"

#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/protocols/teamRaid/TeamRaidProtocols.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/shareDataModule/state/ArenaGuildTeamState.h"
#include "client/teamInvite/TeamInviteFeature.h"
#include "client/teamInvite/TeamInviteProxy.h"
#include "client/teamInvite/TeamInviteView.h"
#include "client/teamInvite/net/TeamInviteMessages.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"
#include "platform/display/Sprite.h"
#include "platform/loop/EventLoop.h"
#include "platform/mvc/Notification.h"

namespace teamInvite {

using GameLogic::SocketConnection;
using utils::Module;
using P = TeamInviteProxy;

TeamInviteMediator::TeamInviteMediator(com::RecordPtr body)
    : basic::BasicMediator(std::string(NAME), std::move(body)) {}

TeamInviteMediator::~TeamInviteMediator() {
    alive_.revoke();
    listen(false);
}

std::shared_ptr<TeamInviteView> TeamInviteMediator::screen() const {
    return std::dynamic_pointer_cast<TeamInviteView>(view);
}

void TeamInviteMediator::listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    if (on)
        SocketConnection::addCmdListener<shareDataModule::JoinDuplicateTeamAckSrvPtl>(
            feature(), {this, &TeamInviteMediator::onJoinAnswer});
    else if (SocketConnection::hasSocket())
        SocketConnection::removeCmdListener(this, &TeamInviteMediator::onJoinAnswer);
}

void TeamInviteMediator::onRegister() {
    // The proxy stays when the inbox closes.
    isRemoveCommand = false;
    basic::BasicMediator::onRegister();
    listen(true);
    auto art = picker ? picker->getSprite("teaminvite_ui") : nullptr;
    if (art) {
        art->setName("teaminvite_ui");
    } else {
        platform::logWarning("team invitations: the art has no teaminvite_ui; the inbox shows an empty screen");
        art = std::make_shared<platform::Sprite>();
    }
    TeamInviteView::Actions actions;
    auto pick = picker;
    actions.makeRow = [pick] {
        auto row = pick ? pick->getSprite("teaminvite_tile") : nullptr;
        if (row) row->setName("teaminvite_tile");
        return row;
    };
    actions.tile.join = [](const InvitatedJoinTeamDuplicateInfo& i) {
        ReqConfirmJoinTeamDuplicateCntPtl request(i.guid, i.duplicate, i.section, true);
        SocketConnection::sendBin(request);
        Module::SendNotification(P::INVITE_TEAM_SUCCESS,
                                 com::makeRecord({{"duplicate", i.duplicate}, {"section", i.section}}));
        utils::LoadingBar::show();
    };
    actions.tile.refuse = [](const InvitatedJoinTeamDuplicateInfo& i) {
        ReqConfirmJoinTeamDuplicateCntPtl request(i.guid, i.duplicate, i.section, false);
        SocketConnection::sendBin(request);
    };
    view = basic::BasicView::create<TeamInviteView>(shared_from_this(), art, std::move(actions));
    if (layer) layer->addChild(view);
    utils::LoadingBar::show();
    ReqGetInvitateJoinTeamDuplicateInfoCntPtl request;
    SocketConnection::sendBin(request);
    openMediator();
}

void TeamInviteMediator::onRemove() {
    listen(false);
    setJoinPending(false);
    if (auto v = screen()) v->release();
    basic::BasicMediator::onRemove();
}

void TeamInviteMediator::setJoinPending(bool on) {
    if (auto v = screen()) v->setJoinPending(on);
    auto* loop = platform::EventLoop::currentOrNull();
    if (joinWait_ != 0 && loop) loop->clearTimer(joinWait_);
    joinWait_ = 0;
    if (!on || !loop) return;
    joinWait_ = loop->setTimeout(utils::LoadingBar::TIME_OUT, [this, alive = alive_.watch()] {
        if (alive.expired()) return;
        joinWait_ = 0;
        platform::logInfo("team invitations: no answer to the join came; the joins are enabled again");
        if (auto v = screen()) v->setJoinPending(false);
    });
}

void TeamInviteMediator::onJoinAnswer(shareDataModule::JoinDuplicateTeamAckSrvPtl& msg) {
    if (!screen() || !screen()->joinPending()) return;
    if (!msg.success) platform::logInfo("team invitations: the server refused the join; the invitation stays");
    setJoinPending(false);
}

std::vector<std::string> TeamInviteMediator::listNotificationInterests() const {
    return {std::string(shareDataModule::ArenaGuildTeamState::JOIN_TEAMRAID), std::string(P::INVITE_TEAM_SUCCESS),
            std::string(P::UPDATE_REFUSE_INVITED), std::string(P::INVITED_JOIN_TEAMDUP)};
}

void TeamInviteMediator::handleNotification(platform::Notification& n) {
    utils::LoadingBar::hide();
    const std::string& name = n.name();
    auto v = screen();
    if (name == P::INVITED_JOIN_TEAMDUP) {
        const auto* list = n.bodyAs<std::shared_ptr<std::vector<InvitatedJoinTeamDuplicateInfo>>>();
        if (v && list && *list) v->updateData(**list);
    } else if (name == P::UPDATE_REFUSE_INVITED) {
        const auto* r = n.bodyAs<com::RecordPtr>();
        if (v && r && *r) v->delTeamTile((*r)->text("guid"));
    } else if (name == P::INVITE_TEAM_SUCCESS) {
        const auto* r = n.bodyAs<com::RecordPtr>();
        if (!r || !*r) return;
        _duplicate = (*r)->value<std::int32_t>("duplicate");
        _section = (*r)->value<std::int32_t>("section");
        setJoinPending(true);
    } else if (name == shareDataModule::ArenaGuildTeamState::JOIN_TEAMRAID) {
        utils::LoadingBar::show();
        Module::OpenModule(utils::ModuleDefined::TeamRaidModule,
                           com::makeRecord({{"duplicate", _duplicate}, {"section", _section}, {"isJoin", 1}}));
        teamRaid::ReqChooseTeamDuplicateCntPtl choose(_duplicate);
        SocketConnection::sendBin(choose);
        Module::CloseModule(utils::ModuleDefined::TeamInviteModule);
    }
}

}  // namespace teamInvite
