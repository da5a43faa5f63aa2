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
//
// A feature module names its descriptor when it adds an entry (EntryOwner):
// the descriptor lists the ids the feature registers with the kind of each
// entry, and an entry it does not list is refused with an error naming the
// feature, the id and the kind.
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
#include "client/basic/FeatureModule.h"
#include "platform/events/EventDispatcher.h"

namespace GameLogic {

class SocketImpl;

// One notification route: the notification to send for a routed id and the
// type to send it with ("" by default).
struct NotificationRoute {
    std::string notifiyName;
    std::string notifiyTarget;
};

// Who adds an entry: the reader's name in the drop warning and, for a feature
// module, its descriptor, which must list the entry. Only for the call that
// adds the entry (it keeps a view of the name).
class EntryOwner {
public:
    EntryOwner(std::string_view who) : who_(who) {}
    EntryOwner(const char* who) : who_(who) {}
    EntryOwner(const basic::FeatureModule& feature) : who_(feature.name), feature_(&feature) {}
    std::string_view who() const { return who_; }
    const basic::FeatureModule* feature() const { return feature_; }

private:
    std::string_view who_;
    const basic::FeatureModule* feature_ = nullptr;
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

    // A frame listener: reads the body itself. False when refused (an entry
    // its feature's descriptor does not list).
    bool addListener(std::int32_t cmdID, const platform::ListenerKey& key, Listener listener,
                     const basic::FeatureModule* feature = nullptr);
    // A binary message read from the body (readBody: Msg::parse(ByteArray&) or
    // Msg(ByteArray&)); `who` names the reader in the drop warning, and
    // `dropped`, when given, runs after a message was dropped (to take down
    // what waited for the answer, such as the loading spinner).
    template <class Msg, class Fn>
    bool addReader(std::int32_t cmdID, const platform::ListenerKey& key, EntryOwner owner, Fn fn,
                   std::function<void()> dropped = {}) {
        if (!allowed(cmdID, owner.feature(), basic::MessageEntry::reader)) return false;
        return addListener(
            cmdID, key,
            [who = std::string(owner.who()), fn = std::move(fn), dropped = std::move(dropped)](SocketEvent& e) mutable {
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
    // notification. False when the id already routes to that name, or when
    // refused (a route its feature's descriptor does not list).
    bool addNotification(std::int32_t cmdID, std::string name, std::string type = {}, MessageFactory make = {},
                         const basic::FeatureModule* feature = nullptr);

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
    // Whether the feature's descriptor lists the entry (always, for entries
    // of no feature); an error names what it lacks.
    static bool allowed(std::int32_t cmdID, const basic::FeatureModule* feature, basic::MessageEntry entry);
    MessagePtr readMessage(const MessageFactory& make, SocketEvent& frame, std::int32_t cmdID);
    template <class Fn>
    bool guarded(std::int32_t cmdID, Fn&& fn);

    std::function<SocketImpl&()> socket_;
    std::map<std::int32_t, std::vector<EntryPtr>> entries_;
    MessageFactory registry_;
    std::size_t budget_ = 0;  // the socket's message budget, for the frame being delivered
};

}  // namespace GameLogic
