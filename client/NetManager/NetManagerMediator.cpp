/*
 * Keeps the connection to the game server: opens it, retries it, and decides what follows when it
 * stands, breaks or is given up. Notifications enter at handleNotification; start and
 * reconnectSocket lead to sendConnect, whose interval calls reConnect until onConnect stops it or
 * the attempts run out. A box answer goes to comfirmReconnect, which notifies this same mediator
 * to reconnect. reconnectType_ carries the reason for a connection to onConnect, reconnectTime_
 * counts its attempts, and the flags for refusal, logout and kick-off decide which boxes and
 * screens appear.
 */
#include "client/NetManager/NetManagerMediator.h"

#include "client/Const.h"
#include "client/GameLogic/net/ServerListSocket.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/NetManager/KickOffSrvPtl.h"
#include "client/NetManager/NetManagerProxy.h"
#include "client/basic/Module.h"
#include "client/com/utils/PlatformType.h"
#include "client/ports/BattleFlowPort.h"
#include "client/ports/SoundPort.h"
#include "client/ports/StorePurchasePort.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"
#include "platform/loop/Services.h"
#include "platform/mvc/Notification.h"

namespace NetManager {

using client::Const;
using GameLogic::SocketConnection;
using GameLogic::SocketEvent;
using utils::Module;
using utils::ModuleDefined;

namespace {

// Notifications are matched by their text, so the spelling must stay exactly as the receivers have
// it.
constexpr std::string_view NOVICE_GUIDE_DESTROY = "NoviceGuidMediator_distory";
constexpr std::string_view FUNCTION_GUIDE_DESTROY = "FunctionControlerMediator_DESDROY";

}  // namespace

NetManagerMediator::NetManagerMediator(platform::Services& run, com::RecordPtr viewComponent)
    : basic::BasicMediator(std::string(ModuleDefined::NetManagerMediator), std::move(viewComponent)), run_(run) {}

client::BattleFlowPort* NetManagerMediator::battleFlow() {
    // Can be null when no battle flow is provided; callers test the result.
    return run_.ensure<platform::Ports>().find<client::BattleFlowPort>();
}

NetManagerMediator::~NetManagerMediator() {
    // Revoked before the timer is stopped: stopRetryTimer leaves the interval alone on a foreign
    // loop, and a tick that still comes must find the watch expired.
    alive_.revoke();
    stopRetryTimer();
}

std::vector<std::string> NetManagerMediator::listNotificationInterests() const {
    // handleNotification has one branch for each of these names; a name added here needs its
    // branch there, and the reverse.
    return {std::string(ModuleDefined::INIT_SOCKETMODULE),
            std::string(ModuleDefined::DESTROY_SOCKETMODULE),
            std::string(NetManagerProxy::RECONNECT_SOCKET),
            std::string(ModuleDefined::OPEN_SOCKET_CLOSE),
            std::string(ModuleDefined::SEND_PROTOCOL),
            std::string(NetManagerProxy::REQUEST_TIMEOUT),
            std::string(GAME_LOGOUT)};
}

void NetManagerMediator::onRegister() {
    // Set before the base class registers, so its onRegister runs with these values in place.
    keepMode = true;
    inModuleManager = true;
    isRemoveCommand = false;
    basic::BasicMediator::onRegister();
}

void NetManagerMediator::onRemove() {
    stopRetryTimer();
    basic::BasicMediator::onRemove();
}

void NetManagerMediator::handleNotification(platform::Notification& n) {
    const std::string& name = n.name();
    if (name == ModuleDefined::INIT_SOCKETMODULE) {
        // Type 0 marks a first connection, which onConnect treats differently from a reconnect.
        reconnectType_ = 0;
        reconnectTime_ = 0;
        loginRefused_ = false;
        loggedOut_ = false;
        start();
    } else if (name == ModuleDefined::DESTROY_SOCKETMODULE) {
        // The listeners go first, so a close event raised by the teardown cannot open the
        // closed-connection box.
        unsubscribeSocket();
        if (SocketConnection::hasSocket()) SocketConnection::mainSocket().destroy();
        stopRetryTimer();
    } else if (name == NetManagerProxy::RECONNECT_SOCKET) {
        // The type used when the notification has no record or the record has no type.
        std::int32_t type = RECONNECT_BACKFROM_CHUANGJIAN;
        if (auto* r = n.bodyAs<com::RecordPtr>(); r && *r) type = (*r)->value<int>("type", type);
        reconnectSocket(type);
    } else if (name == ModuleDefined::OPEN_SOCKET_CLOSE) {
        auto* r = n.bodyAs<com::RecordPtr>();
        if (!r || !*r || !(*r)->has("noticeId")) return;
        const int boxId = (*r)->value<int>("noticeId", 0);
        if (boxId == BOX_LOADING_TIMEOUT) platform::logWarning("net: the game server did not answer in time");
        openBox(boxId);
    } else if (name == ModuleDefined::SEND_PROTOCOL) {
        if (auto* p = n.bodyAs<std::shared_ptr<GameLogic::ClientProtocol>>(); p && *p) send(**p);
    } else if (name == NetManagerProxy::REQUEST_TIMEOUT) {
        // No box here: a request timeout reconnects without asking the player.
        comfirmReconnect(0);
    } else if (name == GAME_LOGOUT) {
        logout();
    }
}

// ------------------------------------------------------------------ connecting

void NetManagerMediator::start() {
    Const::DEBUG("初始化socket");
    utils::LoadingBar::show();
    // Before the connect, so that no early socket event is missed.
    subscribeSocket();
    sendConnect();
    inspector_ = std::make_shared<ProtocolInspector>();
    inspector_->regist();
}

void NetManagerMediator::subscribeSocket() {
    auto& socket = SocketConnection::mainSocket();
    socket.addEventListener(SocketEvent::CONNECT, this, &NetManagerMediator::onConnect);
    socket.addEventListener(SocketEvent::CLOSE, this, &NetManagerMediator::onClose);
    socket.addEventListener(SocketEvent::ERROR, this, &NetManagerMediator::onIoError);
    socket.addEventListener(SocketEvent::SECURITY_ERROR, this, &NetManagerMediator::onSecurityError);
    socket.addEventListener(SocketEvent::OUTPUT_PROGRESS, this, &NetManagerMediator::onOutputProgress);
    SocketConnection::addCmdListener<KickOffSrvPtl>(messages(), {this, &NetManagerMediator::onKickOff});
}

void NetManagerMediator::unsubscribeSocket() {
    if (!SocketConnection::hasSocket()) return;
    auto& socket = SocketConnection::mainSocket();
    socket.removeEventListener(SocketEvent::CONNECT, this, &NetManagerMediator::onConnect);
    socket.removeEventListener(SocketEvent::CLOSE, this, &NetManagerMediator::onClose);
    socket.removeEventListener(SocketEvent::ERROR, this, &NetManagerMediator::onIoError);
    socket.removeEventListener(SocketEvent::SECURITY_ERROR, this, &NetManagerMediator::onSecurityError);
    socket.removeEventListener(SocketEvent::OUTPUT_PROGRESS, this, &NetManagerMediator::onOutputProgress);
}

void NetManagerMediator::sendConnect() {
    Const::TRACE(reconnectTime_, "次重连服务器。。");
    // Counted before the connect, so while an attempt runs the value is its own number, starting
    // at 1.
    ++reconnectTime_;
    SocketConnection::mainSocket().connect(Const::serverIP, Const::serverPort);
    // Each attempt replaces the interval of the one before; two running together would count
    // attempts twice as fast.
    stopRetryTimer();
    // Remembered because the id means something only to the loop that gave it; stopRetryTimer
    // compares against it.
    timerLoop_ = &platform::EventLoop::current();
    intervarId_ = timerLoop_->setInterval(TIME_BLOCK, [this, alive = alive_.watch()] {
        if (!alive.expired()) reConnect();
    });
}

void NetManagerMediator::reConnect() {
    const std::string server = Const::serverIP + ":" + std::to_string(Const::serverPort.get());
    // A count of 0 means reconnectSocket called directly and no attempt has timed out yet, so
    // there is nothing to report.
    if (reconnectTime_ > 0 && SocketConnection::mainSocket().tcp().connecting())
        platform::logWarning("net: the connection to the game server " + server + " did not complete within " +
                             std::to_string(static_cast<int>(TIME_BLOCK / 1000)) + " s (attempt " +
                             std::to_string(reconnectTime_) + " of " + std::to_string(MAX_ATTEMPTS) + ")");
    // The check precedes the next attempt, so the last one also gets its full TIME_BLOCK. If
    // MAX_ATTEMPTS were 3, reconnectSocket's direct call would make attempt 1, two ticks attempts
    // 2 and 3, and the third tick would give up.
    if (reconnectTime_ >= MAX_ATTEMPTS) {
        platform::logWarning("net: no connection to the game server " + server + " after " +
                             std::to_string(MAX_ATTEMPTS) + " attempts");
        Const::DEBUG("三次重连完毕");
        utils::LoadingBar::hide();
        // With the count back at 0, an interval left running would begin a new round at its next
        // tick.
        stopRetryTimer();
        reconnectTime_ = 0;
        GameLogic::mathext::openWarning(WARNING_NO_NETWORK);
        return;
    }
    utils::LoadingBar::show();
    sendConnect();
}

void NetManagerMediator::reconnectSocket(std::int32_t type) {
    // The player or a timeout asked for a new connection, so the boxes held back after a refused
    // login may open again.
    loginRefused_ = false;
    reconnectType_ = type;
    SocketConnection::mainSocket().close();
    // Must be 0 before reConnect; a count left from a finished round could make it give up at
    // once.
    reconnectTime_ = 0;
    reConnect();
}

void NetManagerMediator::stopRetryTimer() {
    // The stored loop is only compared until it proves to be the current one, since a loop that
    // has ended must not be called. The id is forgotten either way, so calling this repeatedly
    // does no harm.
    if (intervarId_ && timerLoop_ && platform::EventLoop::currentOrNull() == timerLoop_)
        timerLoop_->clearTimer(intervarId_);
    intervarId_ = 0;
}

// ------------------------------------------------------------------ socket events

void NetManagerMediator::onConnect(SocketEvent&) {
    stopRetryTimer();
    // Read once, so a receiver of the notifications below that changes reconnectType_ cannot alter
    // the choice made here.
    const std::int32_t type = reconnectType_;
    auto sendLogin = [](com::RecordPtr body) {
        Module::SendNotification(SHARE_DATA_COMMAND, body ? std::any(body) : std::any(), REQ_LOGIN);
    };
    if (loggedOut_) {
        // Nobody is logged in any more: a reconnect of the old session would
        // log the last player in again. The next login starts on the login screen.
        loggedOut_ = false;
        utils::LoadingBar::hide();
        Module::OpenModule(ModuleDefined::LoginModule);
    } else if (Const::platform == com::PlatformType::DEFAULT) {
        // On the default platform a first connection or a RECONNECT_BACKFROM_CHUANGJIAN one ends
        // at the login screen. A battle still running is left and the login is sent directly
        // instead, as it is for other types.
        if (type == 0 || type == RECONNECT_BACKFROM_CHUANGJIAN) {
            utils::LoadingBar::hide();
            if (auto* flow = battleFlow(); flow && flow->fighting()) {
                flow->exitBattle(false);
                sendLogin(nullptr);
            } else {
                Module::OpenModule(ModuleDefined::LoginModule);
            }
        } else {
            sendLogin(nullptr);
        }
    } else {
        leaveBattleIfFighting();
        // Only a reconnect carries the isReconnect mark; a first connection sends the login with
        // no body.
        sendLogin(type == 0 ? nullptr : com::makeRecord({{"isReconnect", true}}));
    }
    Module::SendNotification(NET_ONLINE);
    // A store purchase whose report got no answer goes again now that the network is back.
    if (auto* ports = run_.lookup<platform::Ports>(); ports && ports->has<client::StorePurchasePort>())
        ports->find<client::StorePurchasePort>()->reportKept();
    reconnectType_ = 0;
    // The kick-off is over once a connection stands; left set, it would keep the next lost
    // connection from showing its box.
    isKickOff_ = false;
}

void NetManagerMediator::onClose(SocketEvent&) {
    Const::DEBUG("连接失败，socket关闭！");
    // The retries end here; a new round begins when the player answers the box.
    stopRetryTimer();
    Module::SendNotification(NET_OFFLINE);
    // After a kick-off its own box is already open, and the close that follows must not add a
    // second one.
    if (!isKickOff_) openBox(BOX_CLOSED);
}

void NetManagerMediator::onIoError(SocketEvent&) {
    Const::DEBUG("连接出错，socket error！");
    // Ends the retries but opens no box; that is left to onClose.
    stopRetryTimer();
}

void NetManagerMediator::onSecurityError(SocketEvent& e) {
    Const::TRACE("踢人了。。。。onSecurityError", e.type());
    stopRetryTimer();
    // Tries again at once instead of waiting for the interval. After attempts 1 and 2 another
    // follows; after attempt 3 it stops.
    if (reconnectTime_ < 3) sendConnect();
}

void NetManagerMediator::onOutputProgress(SocketEvent&) {}

void NetManagerMediator::onKickOff(KickOffSrvPtl& msg) {
    Const::TRACE("踢人了。。。。why?", msg.why);
    // Set before the box opens, so a close event arriving meanwhile already finds it.
    isKickOff_ = true;
    openBox(BOX_KICKOFF);
}

void NetManagerMediator::openBox(int boxId) {
    // After a refused login the self-reconnecting boxes stay shut until the
    // player starts a connection again.
    if (loginRefused_ && (boxId == BOX_LOADING_TIMEOUT || boxId == BOX_CLOSED)) return;
    // The box can outlive this mediator, so both of its callbacks hold a watch and do nothing once
    // it has expired.
    auto alive = alive_.watch();
    GameLogic::mathext::openMessageBox(
        boxId, std::nullopt, true,
        [this, alive](int id) {
            if (!alive.expired()) comfirmReconnect(id);
        },
        [this, alive] {
            if (!alive.expired()) cancelReconnect();
        });
}

void NetManagerMediator::onLoginRefused() {
    // Stays set until INIT_SOCKETMODULE or reconnectSocket clears it; openBox reads it.
    loginRefused_ = true;
    utils::LoadingBar::hide();
}

// ------------------------------------------------------------------ reconnect, logout

void NetManagerMediator::closeGuides() {
    Const::DEBUG("关掉新手引导");
    Module::SendNotification(NOVICE_GUIDE_DESTROY);
    Const::DEBUG("关掉功能引导");
    Module::SendNotification(FUNCTION_GUIDE_DESTROY);
}

void NetManagerMediator::leaveBattleIfFighting() {
    // A missing battle flow counts as not fighting.
    if (auto* flow = battleFlow(); flow && flow->fighting()) flow->exitBattle(false);
}

void NetManagerMediator::comfirmReconnect(int /*boxId*/) {
    utils::UiLoadingBar::hide();
    Const::DEBUG("确定重连服务器");
    // With a player in the game, guides, battle and modules are closed first and the type sends
    // the login straight after connecting. Without one, the other type leads to the login screen
    // on the default platform.
    if (client::battlePlayerMode() && utils::CommonUtils::GetPlayer()) {
        closeGuides();
        leaveBattleIfFighting();
        if (auto* flow = battleFlow()) flow->clearReqFightInBattle();
        Module::CloseAllModules();
        Module::SendNotification(NetManagerProxy::RECONNECT_SOCKET, com::makeRecord({{"type", RECONNECT_FROM_MAINUI}}));
    } else {
        Module::SendNotification(NetManagerProxy::RECONNECT_SOCKET,
                                 com::makeRecord({{"type", RECONNECT_BACKFROM_CHUANGJIAN}}));
    }
}

// Cancelling does the same as confirming: either answer to the box reconnects.
void NetManagerMediator::cancelReconnect(int /*boxId*/) { comfirmReconnect(0); }

void NetManagerMediator::logout() {
    // Set first, so a connection that completes from now on opens the login screen instead of
    // logging in the last player.
    loggedOut_ = true;
    // The battle is left once, before the connection closes: what its exit
    // sends (the first battle's record, 4946) still reaches the server.
    if (Module::HasCommand(ModuleDefined::MainUICommand)) closeGuides();
    leaveBattleIfFighting();
    if (auto* flow = battleFlow()) flow->clearReqFightInBattle();
    GameLogic::ServerListSocket::release();
    SocketConnection::mainSocket().close();
    Module::CloseAllModules();
    if (auto* sound = client::soundOf(run_)) {
        sound->stopAllSound();
        sound->stopBackgroundMusic();
    }
    // Comes last, so that whatever the battle exit and the closing modules run can still read the
    // shared data.
    sendNotification(std::string(CLEAR_SHARED_DATA));
}

// ------------------------------------------------------------------ registry routes

void NetManagerMediator::send(GameLogic::ClientProtocol& message) { SocketConnection::send(message); }

const basic::FeatureModule& NetManagerMediator::messages() {
    // Built once, on the first call, and shared by all mediators. It declares the messages this
    // module reads, so a listener added in subscribeSocket needs its type here.
    static const basic::FeatureModule module{"connection", {}, {}, {}, {basic::reads<KickOffSrvPtl>()}};
    return module;
}

GameLogic::MessageRouter& NetManagerMediator::gameRouter() { return SocketConnection::router(); }

std::vector<NotifiyStruct> NetManagerMediator::routesOf(std::int32_t cmdID) {
    // Asks the connection's shared router; the mediator keeps no routes of its own.
    return SocketConnection::router().routesOf(cmdID);
}

}  // namespace NetManager
