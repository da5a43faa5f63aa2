#pragma once
// MessageRouter: the one way a server message comes in on a framed connection.
//
// Every entry is kept under the command id of its message class (the class's
// own constant, basic::commandIdOf) and is one of two kinds:
//   * a reader: the message object goes to a function of its own;
//   * a notification route: the message object (a class of the registry
//     style, GameLogic::ClientProtocol) is sent as the body of a notification
//     (name and type) for the mediators that listen to it.
// A frame's body is read once per message class: every entry of the id that
// takes that class is handed the very same object. A binary class is read by
// `Msg::parse(bytes)` where it has one, else by its constructor `Msg(bytes)`;
// a class of the registry style is made with the id and parsed by getData.
//
// The entries of an id run in their turn (basic::MessageTurn: the shared
// store's first, then the features'), and within one turn in the order they
// were added. Each class is read, and its entries run, under one message
// budget of the connection (platform::DecodeBudget, set when the connection is
// made). A body that does not hold what it announces (RangeError, FormatError),
// or any other fault while it is read, drops the message for every entry of
// that class with one counted warning, and the entries' `dropped` calls run; a
// failing entry drops it for that entry the same way. The entries of other
// classes still run. A reader fails before its entry stores anything, so a
// faulty body is never stored in part.
//
// An entry names the descriptor of its feature (basic::FeatureModule), which
// must list it (`basic::reads<Msg>()`, `basic::routes<Msg>(name)`) and gives
// its turn; an entry it does not list is refused with an error naming the
// feature, the id and the kind. One entry is held once: a reader by its key, a
// route by its name (the type given first stays). Entries added during a
// frame's delivery run from the next frame; entries removed during it do not
// run any more.
//
// The router subscribes one listener per id to its socket, so a frame reaches
// the router once however many entries its id has.
#include <any>
#include <concepts>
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
#include "client/GameLogic/net/SocketEvent.h"
#include "client/basic/FeatureModule.h"
#include "platform/bytes/ByteArray.h"
#include "platform/events/EventDispatcher.h"

namespace GameLogic {

class SocketImpl;

// One notification route: the notification to send for a routed id and the
// type to send it with ("" by default).
struct NotificationRoute {
    std::string notifiyName;
    std::string notifiyTarget;
};

// A binary message class read from a body: `Msg::parse(bytes)` where it has
// one, else its constructor `Msg(bytes)`; either throws RangeError (or
// FormatError) on a body that does not hold the message.
template <class Msg>
Msg readBody(platform::ByteArray& bytes) {
    if constexpr (requires { Msg::parse(bytes); })
        return Msg::parse(bytes);
    else
        return Msg(bytes);
}

// What a reader entry does with its message: the key it is held by, the
// function that takes the message (by reference, or shared where it keeps the
// object) and what to run after a message was dropped (to take down what
// waited for the answer, such as the loading spinner).
template <class Msg>
struct MessageHandler {
    template <class C>
    MessageHandler(C* object, void (C::*method)(Msg&), void (C::*onDropped)() = nullptr)
        : key(static_cast<const C*>(object), method), take([object, method](Msg& m) { (object->*method)(m); }) {
        if (onDropped) dropped = [object, onDropped] { (object->*onDropped)(); };
    }
    MessageHandler(platform::ListenerKey k, std::function<void(Msg&)> fn, std::function<void()> onDropped = {})
        : key(std::move(k)), take(std::move(fn)), dropped(std::move(onDropped)) {}
    MessageHandler(platform::ListenerKey k, std::function<void(const std::shared_ptr<Msg>&)> fn,
                   std::function<void()> onDropped = {})
        : key(std::move(k)), keep(std::move(fn)), dropped(std::move(onDropped)) {}

    platform::ListenerKey key;
    std::function<void(Msg&)> take;
    std::function<void(const std::shared_ptr<Msg>&)> keep;
    std::function<void()> dropped;
};

class MessageRouter {
public:
    // `socket` gives the connection's socket (made on first use); `connection`
    // names the connection in the drop warning.
    explicit MessageRouter(std::function<SocketImpl&()> socket, std::string_view connection = "socket");
    ~MessageRouter();
    MessageRouter(const MessageRouter&) = delete;
    MessageRouter& operator=(const MessageRouter&) = delete;

    // A reader of message Msg for the feature `who`, whose descriptor must
    // list `basic::reads<Msg>()`. False when refused.
    template <basic::ServerMessage Msg>
    bool listen(const basic::FeatureModule& who, MessageHandler<Msg> handler) {
        const basic::FeatureMessage* listed = allowed<Msg>(who, basic::MessageEntry::reader, {});
        if (!listed || holdsKey(listed->id, handler.key)) return listed != nullptr;
        auto entry = std::make_shared<Entry>();
        entry->key = std::move(handler.key);
        entry->type = listed->type;
        entry->turn = listed->turn;
        entry->read = &readAs<Msg>;
        entry->who = who.name;
        entry->handle = [take = std::move(handler.take),
                         keep = std::move(handler.keep)](const std::shared_ptr<void>& object) {
            auto message = std::static_pointer_cast<Msg>(object);
            if (keep)
                keep(message);
            else
                take(*message);
        };
        entry->dropped = std::move(handler.dropped);
        add(listed->id, std::move(entry));
        return true;
    }

    // A notification route of message Msg (a class of the registry style) to
    // `name` (with `type`), for the feature `who`, whose descriptor must list
    // `basic::routes<Msg>(name)`. False when the id already routes to that
    // name, or when refused.
    template <basic::ServerMessage Msg>
    requires std::derived_from<Msg, ClientProtocol>
    bool route(const basic::FeatureModule& who, std::string name, std::string type = {}) {
        const basic::FeatureMessage* listed = allowed<Msg>(who, basic::MessageEntry::route, name);
        if (!listed || routesTo(listed->id, name)) return false;
        auto entry = std::make_shared<Entry>();
        entry->route = true;
        entry->type = listed->type;
        entry->turn = listed->turn;
        entry->read = &readAs<Msg>;
        entry->who = who.name;
        entry->names = {std::move(name), std::move(type)};
        entry->handle = [names = &entry->names](const std::shared_ptr<void>& object) {
            sendRoute(*names, std::static_pointer_cast<Msg>(object));
        };
        add(listed->id, std::move(entry));
        return true;
    }

    // Removes the readers of that key (routes stay).
    void remove(std::int32_t cmdID, const platform::ListenerKey& key);
    // Whether the id has an entry of any kind.
    bool has(std::int32_t cmdID) const;
    // The notification routes of an id, in the order they run (empty when none).
    std::vector<NotificationRoute> routesOf(std::int32_t cmdID) const;

    // What the readers of one message may allocate (bytes): the connection's
    // budget, set when the connection is made.
    static constexpr std::size_t DEFAULT_MESSAGE_BUDGET = std::size_t{4} << 20;
    std::size_t messageBudget() const { return budget_; }
    void setMessageBudget(std::size_t bytes) { budget_ = bytes; }

    // Delivers one frame of that id to the id's entries. Called by the socket.
    void deliver(std::int32_t cmdID, SocketEvent& frame);

    // Forgets every entry (the socket they were subscribed to is gone).
    void clear();

private:
    using Read = std::shared_ptr<void> (*)(const std::shared_ptr<platform::ByteArray>& body, std::int32_t cmdID);
    struct Entry {
        platform::ListenerKey key;
        const void* type = nullptr;
        basic::MessageTurn turn = basic::MessageTurn::feature;
        Read read = nullptr;
        std::string_view who;
        std::function<void(const std::shared_ptr<void>&)> handle;
        std::function<void()> dropped;
        bool route = false;
        NotificationRoute names;
        bool removed = false;
    };
    using EntryPtr = std::shared_ptr<Entry>;

    template <class Msg>
    static std::shared_ptr<void> readAs(const std::shared_ptr<platform::ByteArray>& body, std::int32_t cmdID) {
        if constexpr (std::derived_from<Msg, ClientProtocol>) {
            auto message = std::make_shared<Msg>(cmdID);
            message->id = cmdID;
            message->setData(body ? std::any(body) : std::any());
            message->getData();
            return message;
        } else {
            platform::ByteArray empty;
            platform::ByteArray& bytes = body ? *body : empty;
            bytes.setPosition(0);
            return std::make_shared<Msg>(readBody<Msg>(bytes));
        }
    }
    template <class Msg>
    static const basic::FeatureMessage* allowed(const basic::FeatureModule& who, basic::MessageEntry kind,
                                                std::string_view route) {
        const basic::FeatureMessage* listed = who.find(kind, basic::messageClassOf<Msg>(), route);
        if (!listed) refuse(who, basic::commandIdOf<Msg>(), kind, route);
        return listed;
    }
    static void refuse(const basic::FeatureModule& who, std::int32_t cmdID, basic::MessageEntry kind,
                       std::string_view route);
    static void sendRoute(const NotificationRoute& names, std::shared_ptr<ClientProtocol> message);

    bool holdsKey(std::int32_t cmdID, const platform::ListenerKey& key) const;
    bool routesTo(std::int32_t cmdID, std::string_view name) const;
    void add(std::int32_t cmdID, EntryPtr entry);
    void drop(std::int32_t cmdID, const Entry& entry, std::string_view why) const;

    std::function<SocketImpl&()> socket_;
    std::string connection_;
    std::map<std::int32_t, std::vector<EntryPtr>> entries_;
    std::size_t budget_ = DEFAULT_MESSAGE_BUDGET;
};

}  // namespace GameLogic
