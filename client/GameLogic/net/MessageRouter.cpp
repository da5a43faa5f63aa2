/*
 * Holds the entries of each command id in a sorted list and runs them when the socket hands over a
 * frame. An id is subscribed at the socket while its list has entries: add() subscribes with the
 * first one and remove() unsubscribes with the last. Entries are shared pointers, so deliver() can
 * walk a copy of the list while handlers add or remove entries, and a removed flag tells it which
 * ones to skip.
 */
#include "client/GameLogic/net/MessageRouter.h"

#include <algorithm>
#include <exception>

#include "client/Const.h"
#include "client/GameLogic/net/SocketHeadInfo.h"
#include "client/GameLogic/net/SocketImpl.h"
#include "client/basic/Module.h"
#include "platform/bytes/DecodeBudget.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace GameLogic {

// The socket function is only stored here; the first call comes with the first add().
MessageRouter::MessageRouter(std::function<SocketImpl&()> socket, std::string_view connection)
    : socket_(std::move(socket)), connection_(connection) {}

MessageRouter::~MessageRouter() = default;

void MessageRouter::refuse(const basic::FeatureModule& who, std::int32_t cmdID, basic::MessageEntry kind,
                           std::string_view route) {
    const std::string what = kind == basic::MessageEntry::reader
                                 ? std::string("a reader")
                                 : "a notification route to \"" + std::string(route) + "\"";
    platform::logError(std::string(who.name) + " registers message " + std::to_string(cmdID) + " as " + what +
                       " of a class its descriptor does not list; the entry is refused");
}

// The std::any holds exactly a shared_ptr<ClientProtocol>. A mediator must cast to that type first
// and then down to its message class, since any_cast does not convert to a derived type.
void MessageRouter::sendRoute(const NotificationRoute& names, std::shared_ptr<ClientProtocol> message) {
    utils::Module::SendNotification(names.notifiyName, std::any(std::move(message)), names.notifiyTarget);
}

// A reader with an empty key never counts as a duplicate, so several of them can be held under one
// id.
bool MessageRouter::holdsKey(std::int32_t cmdID, const platform::ListenerKey& key) const {
    if (key.empty()) return false;
    const auto it = entries_.find(cmdID);
    if (it == entries_.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(),
                       [&](const EntryPtr& e) { return !e->route && e->key == key; });
}

bool MessageRouter::routesTo(std::int32_t cmdID, std::string_view name) const {
    const auto it = entries_.find(cmdID);
    if (it == entries_.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(),
                       [&](const EntryPtr& e) { return e->route && e->names.notifiyName == name; });
}

void MessageRouter::add(std::int32_t cmdID, EntryPtr entry) {
    auto& list = entries_[cmdID];
    // Only the first entry of an id subscribes. The router's own address is the key, and remove()
    // needs the same key to unsubscribe.
    if (list.empty())
        socket_().addCmdListener(cmdID, platform::ListenerKey(this),
                                 [this, cmdID](SocketEvent& e) { deliver(cmdID, e); });
    // After every entry of its turn or an earlier one.
    const auto at = std::find_if(list.begin(), list.end(), [&](const EntryPtr& e) { return e->turn > entry->turn; });
    // With turns 0, 1, 1 in the list, a new entry of turn 0 lands at index 1 and a new one of turn
    // 1 at the end.
    list.insert(at, std::move(entry));
}

void MessageRouter::remove(std::int32_t cmdID, const platform::ListenerKey& key) {
    auto it = entries_.find(cmdID);
    if (it == entries_.end()) return;
    auto& list = it->second;
    for (auto e = list.begin(); e != list.end();) {
        // The flag is set before the erase because a running deliver() holds its own copy of the
        // list; the erase alone would not stop the entry there.
        if (!(*e)->route && (*e)->key == key) {
            (*e)->removed = true;
            e = list.erase(e);
        } else {
            ++e;
        }
    }
    if (list.empty()) {
        // Dropping the empty list makes the next add() for this id subscribe again. The list
        // reference is dangling from here on.
        entries_.erase(it);
        socket_().removeCmdListener(cmdID, platform::ListenerKey(this));
    }
}

bool MessageRouter::has(std::int32_t cmdID) const {
    auto it = entries_.find(cmdID);
    return it != entries_.end() && !it->second.empty();
}

std::vector<NotificationRoute> MessageRouter::routesOf(std::int32_t cmdID) const {
    std::vector<NotificationRoute> routes;
    auto it = entries_.find(cmdID);
    if (it == entries_.end()) return routes;
    for (const auto& e : it->second)
        if (e->route) routes.push_back(e->names);
    return routes;
}

void MessageRouter::clear() {
    // Nothing is unsubscribed here, as the listeners belong to the socket. Flagging the entries
    // also stops a delivery that is under way, and a later add() subscribes anew on whatever
    // socket the function then returns.
    for (auto& [id, list] : entries_)
        for (auto& e : list) e->removed = true;
    entries_.clear();
}

// The one warning of a dropped message, counted per connection and id.
void MessageRouter::drop(std::int32_t cmdID, const Entry& entry, std::string_view why) const {
    const std::string id = std::to_string(cmdID);
    client::Const::TRACE("收到数据和本地数据不匹配，请检查版本", cmdID, why);
    platform::logRepeated(
        platform::LogLevel::Warning, connection_ + " drop " + id,
        connection_ + ": message " + id + " dropped (" + std::string(entry.who) + "): " + std::string(why));
}

void MessageRouter::deliver(std::int32_t cmdID, SocketEvent& frame) {
    auto it = entries_.find(cmdID);
    if (it == entries_.end()) return;
    client::Const::TRACE("onRecievedDataHandler", " " + SocketHeadInfo::hexId(cmdID));
    // A copy: entries may be added or removed while the frame is delivered.
    const std::vector<EntryPtr> entries = it->second;
    // Each class read once, under its own budget; a class that failed to read
    // stays failed for the frame.
    struct ClassRead {
        const void* type;
        std::shared_ptr<platform::DecodeBudget> budget;
        std::shared_ptr<void> object;
        bool failed = false;
    };
    std::vector<ClassRead> reads;
    for (const EntryPtr& entry : entries) {
        // An entry that ran earlier in this frame may have removed this one.
        if (entry->removed) continue;
        auto read = std::find_if(reads.begin(), reads.end(), [&](const ClassRead& r) { return r.type == entry->type; });
        const bool first = read == reads.end();
        if (first) {
            // The budget is shared by pointer, so the read and the entries of this class all draw
            // on the same one, while another class gets a fresh one.
            reads.push_back({entry->type, std::make_shared<platform::DecodeBudget>(budget_), nullptr});
            read = reads.end() - 1;
        }
        // The warning was given when the read failed, so the further entries of the class only get
        // their dropped call.
        if (read->failed) {
            if (entry->dropped) entry->dropped();
            continue;
        }
        // The read object's slot may move while entries run: keep what is used.
        const std::shared_ptr<platform::DecodeBudget> budget = read->budget;
        const std::size_t slot = static_cast<std::size_t>(read - reads.begin());
        // Tells a failed read from a failed handler. If entries A and B take one class and C
        // another, a throw while reading for A drops the message for A and B and C still runs; a
        // throw in A's handler drops it for A alone.
        bool ok = false;
        try {
            platform::DecodeBudget::Scope scope(*budget);
            // The reader rewinds the shared body itself, so a second class parses the same bytes
            // from the start.
            if (first) reads[slot].object = entry->read(frame.data, cmdID);
            const std::shared_ptr<void> object = reads[slot].object;
            ok = true;
            entry->handle(object);
        } catch (const std::exception& err) {
            if (!ok) reads[slot].failed = true;
            drop(cmdID, *entry, err.what());
            if (entry->dropped) entry->dropped();
        }
    }
}

}  // namespace GameLogic
