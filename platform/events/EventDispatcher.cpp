#include "platform/events/EventDispatcher.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <string>

#include "platform/core/Log.h"

namespace platform {
namespace {

// Atomic only so that a test's helper thread with dispatchers of its own (a
// loopback server) cannot race the main thread here.
std::atomic<ListenerId> g_nextListenerId{1};

}  // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() { alive_.revoke(); }

ListenerId EventDispatcher::addEventListener(std::string_view type, Listener listener, bool useCapture, int priority) {
    return insert(type, ListenerKey(), std::move(listener), useCapture, priority);
}

ListenerId EventDispatcher::addEventListener(std::string_view type, const ListenerKey& key, Listener listener,
                                             bool useCapture, int priority) {
    if (!key.empty()) {
        auto it = lists_.find(type);
        if (it != lists_.end()) {
            for (const auto& e : *it->second) {
                if (!e->removed && e->capture == useCapture && e->key == key) return e->id;
            }
        }
    }
    return insert(type, key, std::move(listener), useCapture, priority);
}

ListenerId EventDispatcher::insert(std::string_view type, const ListenerKey& key, Listener listener, bool capture,
                                   int priority) {
    if (!listener) return 0;
    auto entry = std::make_shared<Entry>();
    entry->id = g_nextListenerId.fetch_add(1, std::memory_order_relaxed);
    entry->key = key;
    entry->capture = capture;
    entry->priority = priority;
    entry->fn = std::move(listener);

    auto it = lists_.find(type);
    if (it == lists_.end()) it = lists_.emplace(std::string(type), std::make_shared<List>()).first;
    List& list = writableList(it->second);
    // After every listener of the same or a higher priority.
    auto pos = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e->priority < priority; });
    const ListenerId id = entry->id;
    list.insert(pos, std::move(entry));
    listenersChanged(type);
    return id;
}

EventDispatcher::List& EventDispatcher::writableList(std::shared_ptr<List>& slot) {
    // A dispatch in progress holds its own reference to the list it iterates;
    // leave that one untouched and work on a copy.
    if (slot.use_count() > 1) slot = std::make_shared<List>(*slot);
    return *slot;
}

void EventDispatcher::eraseWhere(std::string_view type, const std::function<bool(const Entry&)>& match) {
    auto it = lists_.find(type);
    if (it == lists_.end()) return;
    if (std::none_of(it->second->begin(), it->second->end(), [&](const auto& e) { return match(*e); })) return;
    List& list = writableList(it->second);
    std::erase_if(list, [&](const std::shared_ptr<Entry>& e) {
        if (!match(*e)) return false;
        e->removed = true;  // a dispatch holding an older copy skips it from now on
        return true;
    });
    if (list.empty()) {
        lists_.erase(it);
        listenersChanged(type);
    }
}

void EventDispatcher::removeEventListener(ListenerId id) {
    if (id == 0) return;
    for (auto& [type, list] : lists_) {
        for (const auto& e : *list) {
            if (e->id == id) {
                std::string key = type;  // eraseWhere may erase the map node
                eraseWhere(key, [id](const Entry& x) { return x.id == id; });
                return;
            }
        }
    }
}

void EventDispatcher::removeEventListener(std::string_view type, const ListenerKey& key, bool useCapture) {
    if (key.empty()) return;
    eraseWhere(type, [&](const Entry& x) { return x.capture == useCapture && x.key == key; });
}

void EventDispatcher::removeEventListenersOf(const void* owner) {
    if (owner == nullptr) return;
    std::vector<std::string> types;
    for (const auto& [type, list] : lists_) types.push_back(type);
    for (const auto& type : types) eraseWhere(type, [owner](const Entry& x) { return x.key.owner() == owner; });
}

void EventDispatcher::removeAllEventListeners() {
    for (auto& [type, list] : lists_) {
        for (const auto& e : *list) e->removed = true;
    }
    lists_.clear();
    listenersChanged({});
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return !lists_.empty() && lists_.find(type) != lists_.end();
}

bool EventDispatcher::hasEventListener(std::string_view type, const ListenerKey& key, bool useCapture) const {
    auto it = lists_.find(type);
    if (it == lists_.end() || key.empty()) return false;
    return std::any_of(it->second->begin(), it->second->end(),
                       [&](const auto& e) { return e->capture == useCapture && e->key == key; });
}

std::size_t EventDispatcher::listenerCount(std::string_view type) const {
    auto it = lists_.find(type);
    return it == lists_.end() ? 0 : it->second->size();
}

bool EventDispatcher::dispatchEvent(Event& event) {
    if (event.target() != nullptr) {
        // Re-dispatching an event that already travelled: send a fresh copy.
        std::unique_ptr<Event> copy = event.clone();
        return dispatchEvent(*copy);
    }
    event.setTarget(this);
    event.setEventPhase(EventPhase::AtTarget);
    invokeListeners(event, false);
    return !event.isDefaultPrevented();
}

bool EventDispatcher::invokeListeners(Event& event, bool capture) {
    auto it = lists_.find(std::string_view(event.type()));
    if (it == lists_.end()) return true;
    // Hold this snapshot (and our own liveness flag) for the whole dispatch:
    // listeners may add, remove, or destroy this dispatcher.
    std::shared_ptr<List> snapshot = it->second;
    const LifeGuard::Watch alive = alive_.watch();
    event.setCurrentTarget(this);
    for (const auto& entry : *snapshot) {
        if (entry->removed || entry->capture != capture) continue;
        try {
            entry->fn(event);
        } catch (const std::exception& e) {
            logError(std::string("uncaught error in a \"") + event.type() + "\" listener: " + e.what());
        } catch (...) {
            logError(std::string("uncaught error in a \"") + event.type() + "\" listener");
        }
        if (alive.expired()) return false;
        if (event.immediatePropagationStopped()) break;
        event.setCurrentTarget(this);  // a nested dispatch of the same event object may have moved it
    }
    return true;
}

}  // namespace platform
