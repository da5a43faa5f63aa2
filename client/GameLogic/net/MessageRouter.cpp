#include "client/GameLogic/net/MessageRouter.h"

#include <exception>

#include "client/Const.h"
#include "client/GameLogic/net/SocketHeadInfo.h"
#include "client/GameLogic/net/SocketImpl.h"
#include "client/basic/Module.h"
#include "platform/bytes/DecodeBudget.h"
#include "platform/core/Error.h"

namespace GameLogic {

namespace {

constexpr std::string_view kWho = "socket";

// Whether a listener or message entry of the id is already held under the key
// (an empty key never matches: such entries may be added any number of times).
template <class Entries>
bool holdsKey(const Entries& entries, std::int32_t cmdID, const platform::ListenerKey& key) {
    if (key.empty()) return false;
    const auto it = entries.find(cmdID);
    if (it == entries.end()) return false;
    for (const auto& e : it->second)
        if (!e->route && e->key == key) return true;
    return false;
}

}  // namespace

MessageRouter::MessageRouter(std::function<SocketImpl&()> socket) : socket_(std::move(socket)) {}

MessageRouter::~MessageRouter() = default;

void MessageRouter::add(std::int32_t cmdID, EntryPtr entry) {
    auto& list = entries_[cmdID];
    if (list.empty())
        socket_().addCmdListener(cmdID, platform::ListenerKey(this),
                                 [this, cmdID](SocketEvent& e) { deliver(cmdID, e); });
    list.push_back(std::move(entry));
}

bool MessageRouter::allowed(std::int32_t cmdID, const basic::FeatureModule* feature, basic::MessageEntry entry) {
    if (!feature || feature->lists(cmdID, entry)) return true;
    static constexpr std::string_view kKinds[] = {"a frame listener", "a message reader", "a notification route"};
    platform::logError(std::string(feature->name) + " registers message " + std::to_string(cmdID) + " as " +
                       std::string(kKinds[static_cast<int>(entry)]) +
                       ", which its descriptor does not list; the entry is refused");
    return false;
}

bool MessageRouter::addListener(std::int32_t cmdID, const platform::ListenerKey& key, Listener listener,
                                const basic::FeatureModule* feature) {
    if (!allowed(cmdID, feature, basic::MessageEntry::frame)) return false;
    if (holdsKey(entries_, cmdID, key)) return true;
    auto entry = std::make_shared<Entry>();
    entry->key = key;
    entry->listener = std::move(listener);
    add(cmdID, std::move(entry));
    return true;
}

void MessageRouter::addMessage(std::int32_t cmdID, const platform::ListenerKey& key, MessageSink sink) {
    if (holdsKey(entries_, cmdID, key)) return;
    auto entry = std::make_shared<Entry>();
    entry->key = key;
    entry->sink = std::move(sink);
    add(cmdID, std::move(entry));
}

bool MessageRouter::addNotification(std::int32_t cmdID, std::string name, std::string type, MessageFactory make,
                                    const basic::FeatureModule* feature) {
    if (!allowed(cmdID, feature, basic::MessageEntry::route)) return false;
    auto it = entries_.find(cmdID);
    if (it != entries_.end())
        for (const auto& e : it->second)
            if (e->route && e->names.notifiyName == name) return false;
    auto entry = std::make_shared<Entry>();
    entry->route = true;
    entry->names = {std::move(name), std::move(type)};
    entry->make = std::move(make);
    entry->sink = [route = entry.get()](const MessagePtr& message) {
        utils::Module::SendNotification(route->names.notifiyName, std::any(message), route->names.notifiyTarget);
    };
    add(cmdID, std::move(entry));
    return true;
}

void MessageRouter::remove(std::int32_t cmdID, const platform::ListenerKey& key) {
    auto it = entries_.find(cmdID);
    if (it == entries_.end()) return;
    auto& list = it->second;
    for (auto e = list.begin(); e != list.end();) {
        if (!(*e)->route && (*e)->key == key) {
            (*e)->removed = true;
            e = list.erase(e);
        } else {
            ++e;
        }
    }
    if (list.empty()) {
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
    for (auto& [id, list] : entries_)
        for (auto& e : list) e->removed = true;
    entries_.clear();
}

// Runs one entry's reading or handling under the message budget of the socket;
// false (after the warning) when it failed.
template <class Fn>
bool MessageRouter::guarded(std::int32_t cmdID, Fn&& fn) {
    try {
        platform::DecodeBudget budget(budget_);
        platform::DecodeBudget::Scope scope(budget);
        fn();
        return true;
    } catch (const platform::RangeError& err) {
        client::Const::TRACE("收到数据和本地数据不匹配，请检查版本", cmdID, "RangeError", err.what());
        dropMessage(cmdID, kWho, err.what());
    } catch (const std::exception& err) {
        client::Const::TRACE("抱歉! 程序在执行过程中出错了！", cmdID, "Error", err.what());
        dropMessage(cmdID, kWho, err.what());
    }
    return false;
}

MessageRouter::MessagePtr MessageRouter::readMessage(const MessageFactory& make, SocketEvent& frame,
                                                     std::int32_t cmdID) {
    MessagePtr message = make ? make(cmdID) : nullptr;
    if (!message) {
        dropMessage(cmdID, kWho, "no message class for the id");
        return nullptr;
    }
    message->id = cmdID;
    if (frame.data) frame.data->setPosition(0);
    message->setData(frame.data ? std::any(frame.data) : std::any());
    if (!guarded(cmdID, [&] { message->getData(); })) return nullptr;
    return message;
}

void MessageRouter::deliver(std::int32_t cmdID, SocketEvent& frame) {
    auto it = entries_.find(cmdID);
    if (it == entries_.end()) return;
    // A copy: entries may be added or removed while the frame is delivered.
    const std::vector<EntryPtr> entries = it->second;
    budget_ = socket_().messageBudget();
    MessagePtr shared;
    bool sharedRead = false;
    for (const EntryPtr& entry : entries) {
        if (entry->removed) continue;
        if (entry->listener) {
            guarded(cmdID, [&] { entry->listener(frame); });
            continue;
        }
        MessagePtr message;
        if (entry->make) {
            message = readMessage(entry->make, frame, cmdID);
        } else {
            if (!sharedRead) {
                sharedRead = true;
                client::Const::TRACE("onRecievedDataHandler", " " + SocketHeadInfo::hexId(cmdID));
                shared = readMessage(registry_, frame, cmdID);
            }
            message = shared;
        }
        if (message) guarded(cmdID, [&] { entry->sink(message); });
    }
}

}  // namespace GameLogic
