/*
 * Runs the inbox between the socket, the notifications and the view. onRegister builds the view
 * with the callbacks its tiles press, then asks for the list; lists and refusals come back as the
 * proxy's notifications. A join sends its request and notifies INVITE_TEAM_SUCCESS, whose handler
 * keeps the dungeon and section and starts the wait. The server's answer or the timeout ends that
 * wait, while JOIN_TEAMRAID, a separate notification, moves the player on to the team dungeon.
 */
#include "client/teamInvite/TeamInviteMediator.h"

#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/protocols/teamRaid/TeamRaidProtocols.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/shareDataModule/state/ArenaGuildTeamState.h"
#include "client/shareDataModule/state/TeamJoinWait.h"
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

TeamInviteMediator::TeamInviteMediator(com::RecordPtr body) : basic::TypedMediator(std::string(NAME), std::move(body)) {
    addHandlers();
}

TeamInviteMediator::~TeamInviteMediator() { listen(false); }

std::shared_ptr<TeamInviteView> TeamInviteMediator::screen() const {
    return std::dynamic_pointer_cast<TeamInviteView>(view);
}

void TeamInviteMediator::listen(bool on) {
    // A repeated call does nothing, so onRemove and then the destructor unregister the listener
    // once. The flag changes even when no socket is left to remove the listener from.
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
    // The callback is the one place that sets the view's pending flag, so the start of a join, its
    // answer and its timeout all switch the buttons the same way. It looks the view up on each
    // call and does nothing without one.
    if (!joinWait_)
        joinWait_ = std::make_unique<shareDataModule::TeamJoinWait>(
            run().loop(), utils::LoadingBar::TIME_OUT,
            "team invitations: no answer to the join came; the joins are enabled again", [this](bool pending) {
                if (auto v = screen()) v->setJoinPending(pending);
            });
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
    // Holds the picker itself, not the mediator, since the view keeps this function. A null result
    // tells the view to stop listing.
    actions.makeRow = [pick] {
        auto row = pick ? pick->getSprite("teaminvite_tile") : nullptr;
        if (row) row->setName("teaminvite_tile");
        return row;
    };
    actions.tile.join = [](const InvitatedJoinTeamDuplicateInfo& i) {
        ReqConfirmJoinTeamDuplicateCntPtl request(i.guid, i.duplicate, i.section, true);
        SocketConnection::sendBin(request);
        // Notified before the spinner is shown, because handleNotification hides the spinner for
        // each notification this mediator hears, this one included.
        Module::SendNotification(P::INVITE_TEAM_SUCCESS,
                                 com::makeRecord({{"duplicate", i.duplicate}, {"section", i.section}}));
        utils::LoadingBar::show();
    };
    actions.tile.refuse = [](const InvitatedJoinTeamDuplicateInfo& i) {
        ReqConfirmJoinTeamDuplicateCntPtl request(i.guid, i.duplicate, i.section, false);
        SocketConnection::sendBin(request);
    };
    // The view must exist before the request goes out: the list handler drops a list that finds no
    // screen.
    view = basic::BasicView::create<TeamInviteView>(shared_from_this(), art, std::move(actions));
    if (layer) layer->addChild(view);
    utils::LoadingBar::show();
    ReqGetInvitateJoinTeamDuplicateInfoCntPtl request;
    SocketConnection::sendBin(request);
    openMediator();
}

void TeamInviteMediator::onRemove() {
    // Listening stops first, so no answer arrives during the teardown. The wait ends while the
    // view is still there to be told, and the view is released before the base class removes it.
    listen(false);
    setJoinPending(false);
    if (auto v = screen()) v->release();
    basic::BasicMediator::onRemove();
}

void TeamInviteMediator::setJoinPending(bool on) {
    if (joinWait_) joinWait_->set(on);
}

void TeamInviteMediator::onJoinAnswer(shareDataModule::JoinDuplicateTeamAckSrvPtl& msg) {
    // An answer counts only while a join from this inbox waits. Success and refusal both end the
    // wait; on success the dungeon is opened by the JOIN_TEAMRAID handler, not here.
    if (!screen() || !screen()->joinPending()) return;
    if (!msg.success) platform::logInfo("team invitations: the server refused the join; the invitation stays");
    setJoinPending(false);
}

void TeamInviteMediator::handleNotification(platform::Notification& n) {
    // Every answer the inbox hears ends the spinner.
    utils::LoadingBar::hide();
    basic::TypedMediator::handleNotification(n);
}

void TeamInviteMediator::addHandlers() {
    on<std::shared_ptr<std::vector<InvitatedJoinTeamDuplicateInfo>>>(P::INVITED_JOIN_TEAMDUP, [this](const auto& list) {
        // The view takes its own copy, as the shared vector may have other readers.
        if (auto v = screen(); v && list) v->updateData(*list);
    });
    on<com::RecordPtr>(P::UPDATE_REFUSE_INVITED, [this](const com::RecordPtr& r) {
        if (auto v = screen(); v && r) v->delTeamTile(r->text("guid"));
    });
    on<com::RecordPtr>(P::INVITE_TEAM_SUCCESS, [this](const com::RecordPtr& r) {
        if (!r) return;
        // JOIN_TEAMRAID is handled without a body, so the target is kept here: a join of dungeon
        // 3, section 2 later opens the module with duplicate 3, section 2 and isJoin 1.
        _duplicate = r->value<std::int32_t>("duplicate");
        _section = r->value<std::int32_t>("section");
        setJoinPending(true);
    });
    on(shareDataModule::ArenaGuildTeamState::JOIN_TEAMRAID, [this] {
        utils::LoadingBar::show();
        Module::OpenModule(utils::ModuleDefined::TeamRaidModule,
                           com::makeRecord({{"duplicate", _duplicate}, {"section", _section}, {"isJoin", 1}}));
        teamRaid::ReqChooseTeamDuplicateCntPtl choose(_duplicate);
        SocketConnection::sendBin(choose);
        // Closing comes last, because it takes this mediator down and the lines above still read
        // its fields.
        Module::CloseModule(utils::ModuleDefined::TeamInviteModule);
    });
}

}  // namespace teamInvite
