#pragma once
// SocketFacade: the static members through which the client reaches one of the
// run's two framed connections (NetSockets): its socket, the front door of its
// router (typed entries of a descriptor; notification routes through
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

    // The one front door for listening: a reader of message Msg for the
    // feature `who` (a descriptor listing `basic::reads<Msg>()`, which gives
    // the entry its turn), with its handler:
    //   addCmdListener<Msg>(feature(), {this, &C::onMsg})            a member
    //   addCmdListener<Msg>(feature(), {this, &C::onMsg, &C::onDrop}) with what runs after a drop
    //   addCmdListener<Msg>(feature(), {key, [](Msg&) {...}})          a function under a key
    // The router reads the body once per class for all the id's entries; a
    // faulty body is dropped with one counted warning. Routes to the
    // mediators' notifications go through NetManagerMediator::addProtocolNotifiy.
    template <basic::ServerMessage Msg>
    static bool addCmdListener(const basic::FeatureModule& who, MessageHandler<Msg> handler) {
        return router().listen(who, std::move(handler));
    }
    static void removeCmdListener(std::int32_t cmdID, const platform::ListenerKey& key) {
        if (hasSocket()) router().remove(cmdID, key);
    }
    template <basic::ServerMessage Msg, class C>
    static void removeCmdListener(C* object, void (C::*method)(Msg&)) {
        removeCmdListener(basic::commandIdOf<Msg>(), platform::ListenerKey(static_cast<const C*>(object), method));
    }
    static bool hasCmdListener(std::int32_t cmdID) { return hasSocket() && router().has(cmdID); }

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
