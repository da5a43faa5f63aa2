/*
 * Receives the friends' socket replies and passes each on as a notification, so the window's
 * mediator never deals with the socket messages behind them. Replies that carry a list become a
 * record, while single results travel as a bare person, guid or bool. The type sent here has to
 * match the type the mediator asks for, or the mediator sees no body. Listening starts in
 * onRegister and ends in onRemove or the destructor, whichever comes first.
 */
#include "client/friends/FriendProxy.h"

#include "client/GameLogic/net/SocketConnection.h"
#include "client/NetManager/NetManagerMediator.h"
#include "client/basic/Module.h"
#include "client/com/utils/Record.h"
#include "client/friends/FriendsFeature.h"
#include "client/friends/net/FriendMessages.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "platform/mvc/Facade.h"

namespace friends {

using GameLogic::SocketConnection;
using shareDataModule::ShareDataProxy;
using utils::Module;

// Covers a proxy destroyed without onRemove, as the socket listeners are bound to this object.
// After onRemove it finds listening_ false and does nothing.
FriendProxy::~FriendProxy() { listen(false); }

void FriendProxy::onRegister() {
    basic::BasicProxy::onRegister();
    listen(true);
    // The VIP row is the player's: a logout forgets it.
    facade().registerObserver(std::string(NetManager::NetManagerMediator::GAME_LOGOUT), this,
                              [this](platform::Notification&) { vip.reset(); });
}

void FriendProxy::onRemove() {
    // The observer's lambda captures this, so it has to go before the proxy does. The check allows
    // for a proxy that has no facade at this point.
    if (hasFacade()) facade().removeObserver(std::string(NetManager::NetManagerMediator::GAME_LOGOUT), this);
    listen(false);
    basic::BasicProxy::onRemove();
}

// A call that repeats the current state does nothing, so handlers are not added twice or removed
// twice. Removal goes by object and member pointer: a handler added in the first branch needs its
// twin in the second.
void FriendProxy::listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    if (on) {
        SocketConnection::addCmdListener<ReturnAckStautsChangeSrvPtl>(feature(), {this, &FriendProxy::onChanged});
        SocketConnection::addCmdListener<ReturnAddFriendFeedBackSrvPtl>(feature(), {this, &FriendProxy::onAdded});
        SocketConnection::addCmdListener<ReturnDelFriendFeedBackSrvPtl>(feature(), {this, &FriendProxy::onDeleted});
        SocketConnection::addCmdListener<ReturnFriendApplySrvPtl>(feature(), {this, &FriendProxy::onApplications});
        SocketConnection::addCmdListener<ReturnGetStrangersSrvPtl>(feature(), {this, &FriendProxy::onStrangers});
        SocketConnection::addCmdListener<ReturnIgnoreFriendApplySrvPtl>(feature(), {this, &FriendProxy::onIgnored});
        SocketConnection::addCmdListener<ReturnVigourGivedFeedBackSrvPtl>(feature(), {this, &FriendProxy::onGiven});
        SocketConnection::addCmdListener<ReturnGetVigourInfoSrvPtl>(feature(), {this, &FriendProxy::onVigourList});
        SocketConnection::addCmdListener<ReturnOneKeyAddFriendInfoSrvPtl>(feature(), {this, &FriendProxy::onAcceptAll});
    } else {
        SocketConnection::removeCmdListener(this, &FriendProxy::onChanged);
        SocketConnection::removeCmdListener(this, &FriendProxy::onAdded);
        SocketConnection::removeCmdListener(this, &FriendProxy::onDeleted);
        SocketConnection::removeCmdListener(this, &FriendProxy::onApplications);
        SocketConnection::removeCmdListener(this, &FriendProxy::onStrangers);
        SocketConnection::removeCmdListener(this, &FriendProxy::onIgnored);
        SocketConnection::removeCmdListener(this, &FriendProxy::onGiven);
        SocketConnection::removeCmdListener(this, &FriendProxy::onVigourList);
        SocketConnection::removeCmdListener(this, &FriendProxy::onAcceptAll);
    }
}

namespace {
// Copies the list out of the message, which is only lent to the handler, so the record can outlive
// it. The page is stored as an int because the mediator reads it back as one.
com::RecordPtr listOf(const Persons& persons, int page) {
    return com::makeRecord({{"persons", std::make_shared<Persons>(persons)}, {"page", page}});
}
}  // namespace

// Page 1 is the strangers' tab, the same number FriendView::selectTab uses when it asks for this
// list.
void FriendProxy::onStrangers(ReturnGetStrangersSrvPtl& msg) {
    Module::SendNotification(ShareDataProxy::EVENT_UPDATE_LIST, listOf(msg.persons, 1));
}
// Page 2 is the applications' tab; the view shows the list only while that tab is selected.
void FriendProxy::onApplications(ReturnFriendApplySrvPtl& msg) {
    Module::SendNotification(ShareDataProxy::EVENT_UPDATE_LIST, listOf(msg.persons, 2));
}
// The body is the person itself, not a record; the mediator needs the guid to drop the row.
void FriendProxy::onAdded(ReturnAddFriendFeedBackSrvPtl& msg) {
    Module::SendNotification(PROTOCOL_ADDFRIEND_FEEDBACK, msg.person);
}
void FriendProxy::onChanged(ReturnAckStautsChangeSrvPtl& msg) {
    Module::SendNotification(PROTOCOL_ACKSTAUTS_CHANGE, msg.person);
}
// Here and in the next two handlers the body is the bare guid, by which the view finds the row.
void FriendProxy::onIgnored(ReturnIgnoreFriendApplySrvPtl& msg) {
    Module::SendNotification(PROTOCOL_IGNOREFRIENDAPPLY, msg.guid);
}
void FriendProxy::onDeleted(ReturnDelFriendFeedBackSrvPtl& msg) {
    Module::SendNotification(PROTOCOL_DELFRIEND_FEEDBACK, msg.guid);
}
void FriendProxy::onGiven(ReturnVigourGivedFeedBackSrvPtl& msg) {
    Module::SendNotification(PROTOCOL_VIGOURGIVED_FEEDBACK, msg.guid);
}
// The bool is sent for both outcomes: true makes the view offer more slots, false makes it adjust
// the friend count.
void FriendProxy::onAcceptAll(ReturnOneKeyAddFriendInfoSrvPtl& msg) {
    Module::SendNotification(PROTOCOL_OneKeyAddFriendInfo, msg.isFull);
}
// Carries no page, unlike the other lists; the mediator supplies tab 3. It reads reciveTime as
// std::int32_t, so the two types must stay alike.
void FriendProxy::onVigourList(ReturnGetVigourInfoSrvPtl& msg) {
    Module::SendNotification(
        PROTOCOL_GETVIGOURINFO,
        com::makeRecord({{"persons", std::make_shared<Persons>(msg.persons)}, {"reciveTime", msg.reciveTime}}));
}

}  // namespace friends
