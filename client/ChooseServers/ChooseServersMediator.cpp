/*
 * Runs the server choice screen and fetches the list it shows over the shared server-list socket.
 * Registration builds the hidden view and opens it, and an opening whose record has isUpdate set
 * starts a connection and a repeating retry timer. Each connection sends the request, and the
 * reply stops the timer, fills the view and takes the listeners off again. serverList_ ties these
 * steps together: once it holds a list, later replies and socket failures are ignored until
 * onRemove clears it.
 */
#include "client/ChooseServers/ChooseServersMediator.h"
#include "client/ChooseServers/ChooseServersFeature.h"

#include "client/ChooseServers/ChooseServersView.h"
#include "client/ChooseServers/net/RequestServerList.h"
#include "client/ChooseServers/net/SeverListSrvPtl.h"
#include "client/Const.h"
#include "client/GameLogic/net/ServerListSocket.h"
#include "client/GameLogic/net/SocketEvent.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/basic/Module.h"
#include "client/com/load/LoadPicker.h"
#include "client/com/sound/SoundPlayer.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Sprite.h"
#include "platform/mvc/Notification.h"

namespace ChooseServers {

using client::Const;
using GameLogic::ServerListSocket;
using GameLogic::SocketEvent;
using utils::ModuleDefined;

ChooseServersMediator::ChooseServersMediator(com::RecordPtr record, platform::Storage* recent)
    : basic::BasicMediator(std::string(ModuleDefined::ChooseServersMediator), std::move(record)), recent_(recent) {}

// The retry timer's callback holds a bare this, so the timer must not outlive the mediator, even
// when onRemove was not run.
ChooseServersMediator::~ChooseServersMediator() { stopRetry(); }

std::vector<std::string> ChooseServersMediator::listNotificationInterests() const {
    return {"NativeLaunchGame", std::string(ModuleDefined::returnLogin)};
}

void ChooseServersMediator::handleNotification(platform::Notification& n) {
    if (n.name() == "NativeLaunchGame") com::SoundPlayer::playBackgroundMusic(ModuleDefined::ChooseServersMediator);
    if (n.name() == ModuleDefined::returnLogin) {
        // The player goes back to the login screen: this screen closes (its
        // server-list connection with it) and the login screen opens afresh,
        // so that its next login leads to the server choice again (the one
        // underneath has logged in once and would enter the game at once).
        // Its fields show the login the player just made.
        platform::logInfo("server choice: back to the login screen");
        utils::Module::CloseModule(ModuleDefined::ChooseServersModule);
        utils::Module::CloseModule(ModuleDefined::LoginModule);
        utils::Module::OpenModule(ModuleDefined::LoginModule, com::makeRecord({{"back", true}}));
    }
}

// Null while there is no view or it is of another type, so callers check the result.
std::shared_ptr<ChooseServersView> ChooseServersMediator::chooseView() const {
    return std::dynamic_pointer_cast<ChooseServersView>(view);
}

void ChooseServersMediator::onRegister() {
    basic::BasicMediator::onRegister();
    registered_ = true;
    std::shared_ptr<platform::DisplayObjectContainer> art = picker ? picker->getSprite("chooseservers_ui") : nullptr;
    if (!art) platform::logWarning("server choice: the module art has no symbol chooseservers_ui");
    // The view is made even when art is null; the missing symbol is only logged. shared_from_this
    // needs the mediator to be owned by a shared_ptr already, which rules out doing this in the
    // constructor.
    view = basic::BasicView::create<ChooseServersView>(shared_from_this(), art, picker, recent_);
    view->setVisible(false);
    if (layer) layer->addChild(view);
    shareDataModule::ShareDataProxy::run().notifiyQueue.clear();
    openMediator(viewComponents());
}

// Outside the span from onRegister to onRemove an opening reaches only the base class: no socket
// is touched and no view is shown.
void ChooseServersMediator::openMediator(com::RecordPtr body) {
    basic::BasicMediator::openMediator(body);
    if (!registered_) return;
    start(body);
    if (view) view->setVisible(true);
}

// May run on each opening, since listenSocket ignores a repeated true. Without a body, or without
// isUpdate in it, the screen listens but does not connect.
void ChooseServersMediator::start(const com::RecordPtr& body) {
    ServerListSocket::mainSocket().addSocketListener();
    listenSocket(true);
    if (body && body->value<bool>("isUpdate", false)) {
        utils::LoadingBar::show();
        reqServerInfo();
    }
}

void ChooseServersMediator::onRemove() {
    registered_ = false;
    // The timer and the listeners go before the socket is destroyed, so neither a retry nor a
    // socket event can come back into a mediator being taken down.
    stopRetry();
    serverList_.reset();
    listenSocket(false);
    if (ServerListSocket::hasSocket()) {
        ServerListSocket::mainSocket().destroy();
        ServerListSocket::removeCmdListener(SeverListSrvPtl::COMMAND_ID, platform::ListenerKey(this));
    }
    if (auto v = chooseView()) v->destroy();
    basic::BasicMediator::onRemove();
}

// Connects at once, then again every RETRY_MS. A second call while the timer runs reconnects but
// adds no second timer.
void ChooseServersMediator::reqServerInfo() {
    openDefaultServer();
    if (retry_ != 0) return;
    // The retries run on the loop of the mediator's own run.
    retryLoop_ = &run().loop();
    retry_ = retryLoop_->setInterval(RETRY_MS, [this] { openDefaultServer(); });
}

// Zero in retry_ means no timer, which makes repeated calls harmless. The timer is cleared on the
// loop it was set on, kept in retryLoop_.
void ChooseServersMediator::stopRetry() {
    if (retry_ == 0) return;
    if (retryLoop_) retryLoop_->clearTimer(retry_);
    retry_ = 0;
    retryLoop_ = nullptr;
}

void ChooseServersMediator::openDefaultServer() {
    auto& socket = ServerListSocket::mainSocket();
    // A retry also drops a connection that is up but has brought no list, so a silent server gets
    // a fresh request.
    if (socket.connected()) socket.close();
    socket.connect(Const::serverListHost, Const::serverListPort);
}

// listening_ keeps the three handlers from being added twice.
void ChooseServersMediator::listenSocket(bool on) {
    auto& socket = ServerListSocket::mainSocket();
    const platform::ListenerKey key(this);
    if (!on) {
        if (listening_) socket.removeEventListenersOf(this);
        listening_ = false;
        return;
    }
    if (listening_) return;
    listening_ = true;
    socket.addEventListener(SocketEvent::CONNECT, key, [this](platform::Event&) { onSocketConnect(); });
    socket.addEventListener(SocketEvent::CLOSE, key, [this](platform::Event&) { onSocketFailure(); });
    socket.addEventListener(SocketEvent::ERROR, key, [this](platform::Event&) { onSocketFailure(); });
}

void ChooseServersMediator::onSocketConnect() {
    // Every connection until a list has arrived carries the request, so a
    // connection that stayed silent does not leave the list missing.
    if (!ServerListSocket::hasCmdListener(SeverListSrvPtl::COMMAND_ID))
        ServerListSocket::addCmdListener<SeverListSrvPtl>(feature(),
                                                          {this, &ChooseServersMediator::doReceiveServerList});
    RequestServerList request(Const::sdkChannel, Const::gameId, Const::sdkVersion, Const::sdkkey);
    ServerListSocket::sendBin(request);
}

// Only warns the player; the next attempt comes from the interval timer, not from here.
void ChooseServersMediator::onSocketFailure() {
    if (serverList_) return;
    platform::logInfo("server choice: the server-list connection failed or closed; retrying");
    GameLogic::mathext::openWarning(150);
}

// A body without its count or short of its entries is dropped unread, and the
// next connection asks again.
void ChooseServersMediator::doReceiveServerList(SeverListSrvPtl& msg) {
    std::optional<std::vector<SeverInfoData>> list = std::move(msg.serverList);
    // Any reply that gets here ends the retries, one without a list included.
    stopRetry();
    if (!list) platform::logInfo("server choice: the server list is empty");
    if (!serverList_ && list) {
        serverList_ = std::move(list);
        // Listening stops before the view is filled, so a connection closing after delivery is not
        // reported as a failure.
        listenSocket(false);
        if (auto v = chooseView()) v->updateInfo(*serverList_);
    }
    utils::LoadingBar::hide();
    ServerListSocket::removeCmdListener(this, &ChooseServersMediator::doReceiveServerList);
}

}  // namespace ChooseServers
