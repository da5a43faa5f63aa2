#pragma once
// SocketFacade: the static members through which the client reaches one of the
// run's two framed connections (NetSockets): its socket, the two front doors of
// its router (per-id listeners here, notification routes through
// NetManager::NetManagerMediator::addProtocolNotifiy) and the one send.
// SocketConnection and ServerListSocket are its two instances.
#include <concepts>
#include <cstdint>
#include <string_view>

#include "client/GameLogic/net/NetSockets.h"
#include "platform/loop/Services.h"

namespace GameLogic {

template <SocketHolder NetSockets::*Which>
class SocketFacade {
public:
    static constexpr std::int32_t NO_CONNECTION = 0;
    static constexpr std::int32_t WIFI_CONNECTION = 1;
    static constexpr std::int32_t GPRS_CONNECTION = 2;

    static SocketImpl& mainSocket() { return holder().mainSocket(); }
    static bool hasSocket() {
        const NetSockets* sockets = platform::lookupService<NetSockets>();
        return sockets && (sockets->*Which).hasSocket();
    }
    static MessageRouter& router() { return holder().router(); }

    // A listener of the frames of an id, reading the body itself. The same key
    // added twice for one id is one listener. A feature module names its
    // descriptor, which must list the entry.
    static void addCmdListener(std::int32_t cmdID, const platform::ListenerKey& key, SocketImpl::CmdListener fn,
                               const basic::FeatureModule* feature = nullptr) {
        router().addListener(cmdID, key, std::move(fn), feature);
    }
    template <class C>
    static void addCmdListener(std::int32_t cmdID, C* object, void (C::*method)(SocketEvent&)) {
        router().addListener(cmdID, platform::ListenerKey(static_cast<const C*>(object), method),
                             [object, method](SocketEvent& e) { (object->*method)(e); });
    }
    // A listener of a binary message, read from the body by the router
    // (readBody); a faulty body is dropped with one counted warning naming
    // `who`: a name, or the descriptor of the feature module that listens,
    // which must list the entry.
    template <class Msg, class C>
    requires(!std::same_as<Msg, SocketEvent>) static void addCmdListener(std::int32_t cmdID, C* object,
                                                                         void (C::*method)(Msg&), EntryOwner who) {
        router().template addReader<Msg>(cmdID, platform::ListenerKey(static_cast<const C*>(object), method), who,
                                         [object, method](Msg& msg) { (object->*method)(msg); });
    }
    // A listener of a binary message under a key of the caller's, with what to
    // do after a message was dropped (nothing when empty).
    template <class Msg, class Fn>
    requires(!std::same_as<Msg, SocketEvent>) static void addCmdListener(std::int32_t cmdID,
                                                                         const platform::ListenerKey& key,
                                                                         EntryOwner who, Fn fn,
                                                                         std::function<void()> dropped = {}) {
        router().template addReader<Msg>(cmdID, key, who, std::move(fn), std::move(dropped));
    }
    // The same, with a member that runs after a message was dropped.
    template <class Msg, class C>
    requires(!std::same_as<Msg, SocketEvent>) static void addCmdListener(std::int32_t cmdID, C* object,
                                                                         void (C::*method)(Msg&), EntryOwner who,
                                                                         void (C::*dropped)()) {
        router().template addReader<Msg>(
            cmdID, platform::ListenerKey(static_cast<const C*>(object), method), who,
            [object, method](Msg& msg) { (object->*method)(msg); }, [object, dropped] { (object->*dropped)(); });
    }
    static void removeCmdListener(std::int32_t cmdID, const platform::ListenerKey& key) {
        if (hasSocket()) router().remove(cmdID, key);
    }
    template <class C, class Arg>
    static void removeCmdListener(std::int32_t cmdID, C* object, void (C::*method)(Arg&)) {
        removeCmdListener(cmdID, platform::ListenerKey(static_cast<const C*>(object), method));
    }
    static bool hasCmdListener(std::int32_t cmdID) { return hasSocket() && mainSocket().hasCmdListener(cmdID); }

    // The one send of the connection, for each request style (see SocketHolder).
    static void sendBin(IClientBinProtocol& request) { holder().sendBin(request); }
    static void send(const IClientProtocol& request) { holder().send(request); }
    static void send(ClientProtocol& message) { holder().send(message); }
    // A registry message sent as JSON would lose its body.
    static void send(const ClientProtocol&) = delete;
    static void release() {
        if (NetSockets* sockets = platform::lookupService<NetSockets>()) (sockets->*Which).release();
    }

protected:
    // The connection's holder of the current run.
    static SocketHolder& holder() { return platform::Services::current().ensure<NetSockets>().*Which; }
};

}  // namespace GameLogic
