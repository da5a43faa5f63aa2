#pragma once
// MessageRouter: the one way a server message comes in on a framed connection.
//
// Every entry is kept under the command id of its message and says two things:
// how the frame's body is read and where the message goes.
//   * a frame listener reads the body itself (SocketEvent, or a binary message
//     class constructed from the body: readOrDrop);
//   * a message entry takes the message object of the registry style: the
//     frame's body is given to an object of the id's class (the registry's, or
//     the entry's own) and parsed once, before any entry sees it; the object goes
//     to a function or, for a notification route, is sent as the body of a
//     notification (name and type) for the mediators that listen to it. All the
//     entries of one frame that take the registry's object share that object.
// The entries of an id run in the order they were added, each under its own
// message budget; a body that does not hold what it announces (RangeError) or a
// failing entry drops the message for that entry with one counted warning, and
// the entries after it still run. A reader fails before its entry stores
// anything, so a faulty body is never stored in part.
//
// One entry is held once: a listener by its key (an entry without a key is
// always added), a notification route by its name (the type given first
// stays). Entries added during a frame's delivery run from the next frame;
// entries removed during it do not run any more.
//
// The router subscribes one listener per id to its socket, so a frame reaches
// the router once however many entries its id has.
#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "client/GameLogic/net/ClientProtocol.h"
#include "client/GameLogic/net/ReadOrDrop.h"
#include "client/GameLogic/net/SocketEvent.h"
#include "platform/events/EventDispatcher.h"

namespace GameLogic {

class SocketImpl;

// One notification route: the notification to send for a routed id and the
// type to send it with ("" by default).
struct NotificationRoute {
    std::string notifiyName;
    std::string notifiyTarget;
};

class MessageRouter {
public:
    using Listener = std::function<void(SocketEvent&)>;
    using MessagePtr = std::shared_ptr<ClientProtocol>;
    using MessageSink = std::function<void(const MessagePtr&)>;
    // Makes the message object of an id (nullptr when the id has no class).
    using MessageFactory = std::function<MessagePtr(std::int32_t id)>;

    // `socket` gives the connection's socket (made on first use).
    explicit MessageRouter(std::function<SocketImpl&()> socket);
    ~MessageRouter();
    MessageRouter(const MessageRouter&) = delete;
    MessageRouter& operator=(const MessageRouter&) = delete;

    // A frame listener: reads the body itself.
    void addListener(std::int32_t cmdID, const platform::ListenerKey& key, Listener listener);
    // A binary message read from the body (readBody: Msg::parse(ByteArray&) or
    // Msg(ByteArray&)); `who` names the reader in the drop warning, and
    // `dropped`, when given, runs after a message was dropped (to take down
    // what waited for the answer, such as the loading spinner).
    template <class Msg, class Fn>
    void addReader(std::int32_t cmdID, const platform::ListenerKey& key, std::string_view who, Fn fn,
                   std::function<void()> dropped = {}) {
        addListener(cmdID, key,
                    [who = std::string(who), fn = std::move(fn), dropped = std::move(dropped)](SocketEvent& e) mutable {
                        if (!readOrDrop<Msg>(e, who, fn) && dropped) dropped();
                    });
    }
    // The registry's message object of the id, parsed, to `sink`.
    void addMessage(std::int32_t cmdID, const platform::ListenerKey& key, MessageSink sink);
    // The same for one class: an object of another class does not reach `fn`.
    template <class Msg, class Fn>
    requires std::is_base_of_v<ClientProtocol, Msg>
    void addMessage(std::int32_t cmdID, const platform::ListenerKey& key, Fn fn) {
        addMessage(cmdID, key, [fn = std::move(fn)](const MessagePtr& message) mutable {
            if (auto typed = std::dynamic_pointer_cast<Msg>(message)) fn(*typed);
        });
    }
    // A notification route: the registry's message object of the id (or, with
    // `make`, an object of the route's own class), parsed, as the body of the
    // notification. False when the id already routes to that name.
    bool addNotification(std::int32_t cmdID, std::string name, std::string type = {}, MessageFactory make = {});

    // Removes the listeners and message entries of that key (routes stay).
    void remove(std::int32_t cmdID, const platform::ListenerKey& key);
    // Whether the id has an entry of any kind.
    bool has(std::int32_t cmdID) const;
    // The notification routes of an id, in order (empty when none).
    std::vector<NotificationRoute> routesOf(std::int32_t cmdID) const;

    // The registry of message classes (NetManager's ProtocolInspector); without
    // one, the entries that take the registry's object are not reached (the
    // frame is dropped for them). Notifications go through the run's facade.
    void setRegistry(MessageFactory registry) { registry_ = std::move(registry); }
    bool hasRegistry() const { return static_cast<bool>(registry_); }

    // Delivers one frame of that id to the id's entries. Called by the socket.
    void deliver(std::int32_t cmdID, SocketEvent& frame);

    // Forgets every entry (the socket they were subscribed to is gone).
    void clear();

private:
    struct Entry {
        platform::ListenerKey key;
        Listener listener;
        MessageSink sink;
        MessageFactory make;  // message entries of their own class
        bool route = false;   // a notification route
        NotificationRoute names;
        bool removed = false;
    };
    using EntryPtr = std::shared_ptr<Entry>;

    void add(std::int32_t cmdID, EntryPtr entry);
    MessagePtr readMessage(const MessageFactory& make, SocketEvent& frame, std::int32_t cmdID);
    template <class Fn>
    bool guarded(std::int32_t cmdID, Fn&& fn);

    std::function<SocketImpl&()> socket_;
    std::map<std::int32_t, std::vector<EntryPtr>> entries_;
    MessageFactory registry_;
    std::size_t budget_ = 0;  // the socket's message budget, for the frame being delivered
};

}  // namespace GameLogic
