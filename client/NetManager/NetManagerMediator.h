#pragma once
// NetManagerMediator: owns the life of the game-server connection.
//
// It makes the first connection and retries it (every TIME_BLOCK ms, 4
// attempts, then warning 150), answers a close by the server with box 300 and
// a kick-off (4101) with box 301, reconnects and logs out. Its send and its
// routes are the game connection's: send is SocketConnection's one send, and a
// route is a notification entry of the connection's router, whose body is the
// message object of the registry (ProtocolInspector, given to the router at
// every INIT_SOCKETMODULE), read once before any mediator hears it.
//
// A reconnect after a logout ends on the login screen on every platform, so
// that the next login is the next player's and not the old session's.
//
// A refused game login (onLoginRefused) stops the automatic reconnects: the
// boxes 299 and 300 that would reconnect by themselves are not opened until
// the player starts a connection again (INIT_SOCKETMODULE or RECONNECT_SOCKET).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/GameLogic/net/ClientProtocol.h"
#include "client/GameLogic/net/MessageRouter.h"
#include "client/GameLogic/net/SocketEvent.h"
#include "client/NetManager/NotifiyStruct.h"
#include "client/NetManager/ProtocolInspector.h"
#include "client/basic/BasicMediator.h"

namespace platform {
class Services;
}

namespace client {
class BattleFlowPort;
}
#include "platform/core/LifeGuard.h"
#include "platform/loop/EventLoop.h"

namespace NetManager {

struct KickOffSrvPtl;

class NetManagerMediator : public basic::BasicMediator {
public:
    static constexpr double TIME_BLOCK = 5000;
    static constexpr int MAX_ATTEMPTS = 4;
    static constexpr std::int32_t RECONNECT_BACKFROM_CHUANGJIAN = 1;
    static constexpr std::int32_t RECONNECT_FROM_MAINUI = 2;
    static constexpr std::string_view NET_ONLINE = "NetManangerOnline";
    static constexpr std::string_view NET_OFFLINE = "NetManangerOffline";
    static constexpr std::string_view GAME_LOGOUT = "game_logout";
    // The login request: "ShareDataCommand" with this type.
    static constexpr std::string_view SHARE_DATA_COMMAND = "ShareDataCommand";
    static constexpr std::string_view REQ_LOGIN = "LoginMediator_reqLogin";
    // Sent last at logout: the shared data store clears the player's data.
    static constexpr std::string_view CLEAR_SHARED_DATA = "NetManager_clearSharedData";
    static constexpr int BOX_LOADING_TIMEOUT = 299;
    static constexpr int BOX_CLOSED = 300;
    static constexpr int BOX_KICKOFF = 301;
    static constexpr int WARNING_NO_NETWORK = 150;

    // The connection's mediator of the run, whose services must outlive it.
    explicit NetManagerMediator(platform::Services& run, com::RecordPtr viewComponent = nullptr);
    ~NetManagerMediator() override;

    std::vector<std::string> listNotificationInterests() const override;
    void handleNotification(platform::Notification& notification) override;
    void onRegister() override;
    void onRemove() override;

    // Sends a registry-style message while the game socket is connected.
    static void send(GameLogic::ClientProtocol& message);
    // Routes message Msg (a class of the registry style, read once per frame
    // for all the id's entries) to a notification (name, type) whose body is
    // the message object, parsed, for the feature `who`, whose descriptor must
    // list `basic::routes<Msg>(notifiyName)`. The same name for an id is added
    // once (its first type stays). Routes are never removed.
    template <basic::ServerMessage Msg>
    static void addProtocolNotifiy(const basic::FeatureModule& who, std::string notifiyName,
                                   std::string notifiyTarget = {}) {
        gameRouter().route<Msg>(who, std::move(notifiyName), std::move(notifiyTarget));
    }
    // The connection's own entries (the kick-off notice).
    static const basic::FeatureModule& messages();
    void logout();

    // Reconnect actions of the boxes 299/300/301.
    void comfirmReconnect(int boxId);
    void cancelReconnect(int boxId = 0);

    // The game server refused the login: stop reconnecting by itself.
    void onLoginRefused();
    bool loginRefused() const { return loginRefused_; }

    // State, for tests and diagnostics.
    std::int32_t reconnectTime() const { return reconnectTime_; }
    std::int32_t reconnectType() const { return reconnectType_; }
    bool isKickOff() const { return isKickOff_; }
    bool retryTimerRunning() const { return intervarId_ != 0; }
    const ProtocolInspector* inspector() const { return inspector_.get(); }
    static std::vector<NotifiyStruct> routesOf(std::int32_t cmdID);

private:
    void start();
    void sendConnect();
    void reConnect();
    void reconnectSocket(std::int32_t type);
    void stopRetryTimer();
    void openBox(int boxId);
    void closeGuides();
    void leaveBattleIfFighting();
    client::BattleFlowPort* battleFlow();

    void onConnect(GameLogic::SocketEvent& e);
    void onClose(GameLogic::SocketEvent& e);
    void onIoError(GameLogic::SocketEvent& e);
    void onSecurityError(GameLogic::SocketEvent& e);
    void onOutputProgress(GameLogic::SocketEvent& e);
    void onKickOff(KickOffSrvPtl& msg);
    static GameLogic::MessageRouter& gameRouter();
    void subscribeSocket();
    void unsubscribeSocket();

    platform::Services& run_;
    std::int32_t reconnectTime_ = 0;
    platform::TimerId intervarId_ = 0;
    platform::EventLoop* timerLoop_ = nullptr;
    std::int32_t reconnectType_ = 0;
    bool isKickOff_ = false;
    bool loginRefused_ = false;
    bool loggedOut_ = false;  // logged out, no connection started since
    std::shared_ptr<ProtocolInspector> inspector_;
    platform::LifeGuard alive_;
};

}  // namespace NetManager
