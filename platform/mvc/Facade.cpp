/*
 * Delivers named notifications to commands, mediators and plain observers, and keeps the facades
 * themselves in one static map by key. Registration puts an object in its own map by name and, for
 * commands and mediators, adds entries to the shared listener lists, so removal has to undo both.
 * Sending looks up the list for the name and walks it synchronously, with handler exceptions
 * caught one listener at a time. Lists are copied on write while a delivery holds them, but the
 * listener entries stay shared between the copies. Objects that send notifications reach their
 * facade through its key, looked up at each call.
 */
#include "platform/mvc/Facade.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "platform/core/Log.h"

namespace platform {
namespace {

// Wraps one handler call, so an exception ends that handler alone and the loop in notifyObservers
// goes on to the next listener.
template <class F>
void guarded(const std::string& notification, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        logError("uncaught error while handling the notification \"" + notification + "\": " + e.what());
    } catch (...) {
        logError("uncaught error while handling the notification \"" + notification + "\"");
    }
}

}  // namespace

// ---------------------------------------------------------------- Notifier

void Notifier::sendNotification(std::string name, std::any body, std::string type) {
    // Tested up front because facade() throws in both cases; here a sender that is unregistered,
    // or has outlived its facade, only causes a warning.
    if (key_.empty() || !Facade::hasCore(key_)) {
        logWarning("notification \"" + name + "\" sent by an object outside any facade; dropped");
        return;
    }
    facade().sendNotification(std::move(name), std::move(body), std::move(type));
}

Facade& Notifier::facade() const {
    if (key_.empty()) throw std::logic_error("this object is not registered with a facade");
    auto facade = Facade::findCore(key_);
    if (!facade) throw std::logic_error("the facade \"" + key_ + "\" no longer exists");
    return *facade;
}

bool Notifier::hasFacade() const { return !key_.empty() && Facade::hasCore(key_); }

// ---------------------------------------------------------------- Facade

std::map<std::string, std::shared_ptr<Facade>>& Facade::cores() {
    // Built on the first call, so it is usable however early another static object asks for a
    // facade.
    static std::map<std::string, std::shared_ptr<Facade>> all;
    return all;
}

bool Facade::hasCore(const std::string& key) { return cores().count(key) != 0; }

std::shared_ptr<Facade> Facade::findCore(const std::string& key) {
    auto it = cores().find(key);
    return it == cores().end() ? nullptr : it->second;
}

void Facade::removeCore(const std::string& key) {
    auto& all = cores();
    auto it = all.find(key);
    if (it == all.end()) return;
    // Keep the facade alive until the map no longer refers to it: its own
    // destruction must not run inside the map's erase.
    std::shared_ptr<Facade> keep = it->second;
    all.erase(it);
}

Facade::Facade(std::string key) : key_(std::move(key)) {}

Facade::~Facade() = default;

// Appends at the end, so delivery order is registration order.
void Facade::addListener(const std::string& name, std::shared_ptr<Listener> listener) {
    auto& slot = listeners_[name];
    if (!slot) slot = std::make_shared<List>();
    // A delivery in progress iterates its own reference: copy before changing.
    if (slot.use_count() > 1) slot = std::make_shared<List>(*slot);
    slot->push_back(std::move(listener));
}

void Facade::removeListeners(const std::string& name, const std::function<bool(const Listener&)>& match) {
    auto it = listeners_.find(name);
    if (it == listeners_.end()) return;
    auto& slot = it->second;
    // Looks for a match before touching the list, so a removal that matches nothing neither copies
    // nor changes it.
    if (std::none_of(slot->begin(), slot->end(), [&](const auto& l) { return match(*l); })) return;
    if (slot.use_count() > 1) slot = std::make_shared<List>(*slot);
    std::erase_if(*slot, [&](const std::shared_ptr<Listener>& l) {
        if (!match(*l)) return false;
        // A running delivery still walks the old list, which holds this same Listener object; the
        // flag is how it learns of the removal.
        l->removed = true;
        return true;
    });
    // An emptied list is dropped, so names without listeners don't pile up in the map. A running
    // delivery keeps its own reference to the old list.
    if (slot->empty()) listeners_.erase(it);
}

bool Facade::registerCommand(const std::string& name, CommandFactory factory) {
    if (!factory) return false;
    if (commands_.count(name) != 0) {
        logWarning("command \"" + name + "\" is already registered; the first stays");
        return false;
    }
    commands_.emplace(name, std::move(factory));
    auto listener = std::make_shared<Listener>();
    listener->kind = Listener::Kind::Command;
    listener->owner = name;
    addListener(name, std::move(listener));
    return true;
}

void Facade::removeCommand(const std::string& name) {
    if (commands_.erase(name) == 0) return;
    // Matching on the kind is enough: registerCommand refuses a second command under a name, so at
    // most one such listener exists here.
    removeListeners(name, [&](const Listener& l) { return l.kind == Listener::Kind::Command; });
}

bool Facade::hasCommand(const std::string& name) const { return commands_.count(name) != 0; }

// The factory is looked up when the listener's turn comes, not when the notification is sent. The
// command object is owned by this call and destroyed when it returns.
void Facade::executeCommand(const std::string& name, Notification& notification) {
    auto it = commands_.find(name);
    if (it == commands_.end()) return;
    // A new command object for every notification.
    std::unique_ptr<Command> command = it->second();
    if (!command) return;
    command->initializeNotifier(key_);
    command->execute(notification);
}

bool Facade::registerProxy(std::shared_ptr<Proxy> proxy) {
    if (!proxy) return false;
    const std::string name = proxy->proxyName();
    if (proxies_.count(name) != 0) {
        logWarning("proxy \"" + name + "\" is already registered; the first stays");
        return false;
    }
    // The key is handed over and the proxy stored before onRegister runs, so the callback can
    // already find the proxy by name in this facade.
    proxy->initializeNotifier(key_);
    proxies_.emplace(name, proxy);
    proxy->onRegister();
    return true;
}

std::shared_ptr<Proxy> Facade::retrieveProxy(const std::string& name) const {
    auto it = proxies_.find(name);
    return it == proxies_.end() ? nullptr : it->second;
}

std::shared_ptr<Proxy> Facade::removeProxy(const std::string& name) {
    auto it = proxies_.find(name);
    if (it == proxies_.end()) return nullptr;
    // Taken out of the map before onRemove, so the callback sees the name as free, while this
    // reference keeps the proxy alive for the callback and the caller.
    std::shared_ptr<Proxy> proxy = std::move(it->second);
    proxies_.erase(it);
    proxy->onRemove();
    return proxy;
}

bool Facade::hasProxy(const std::string& name) const { return proxies_.count(name) != 0; }

bool Facade::registerMediator(std::shared_ptr<Mediator> mediator) {
    if (!mediator) return false;
    const std::string name = mediator->mediatorName();
    if (mediators_.count(name) != 0) {
        logWarning("mediator \"" + name + "\" is already registered; the first stays");
        return false;
    }
    mediator->initializeNotifier(key_);
    std::vector<std::string> interests = mediator->listNotificationInterests();
    // std::unique only drops adjacent duplicates, hence the sort: {"B", "A", "B"} becomes {"A",
    // "B", "B"} and then {"A", "B"}.
    std::sort(interests.begin(), interests.end());
    interests.erase(std::unique(interests.begin(), interests.end()), interests.end());  // one call per name
    mediators_.emplace(name, MediatorEntry{mediator, interests});
    for (const auto& interest : interests) {
        auto listener = std::make_shared<Listener>();
        listener->kind = Listener::Kind::Mediator;
        listener->owner = name;
        listener->mediator = mediator;
        addListener(interest, std::move(listener));
    }
    // Runs after the listeners are in place, so a notification sent from onRegister can reach this
    // mediator too.
    mediator->onRegister();
    return true;
}

std::shared_ptr<Mediator> Facade::retrieveMediator(const std::string& name) const {
    auto it = mediators_.find(name);
    return it == mediators_.end() ? nullptr : it->second.mediator;
}

std::shared_ptr<Mediator> Facade::removeMediator(const std::string& name) {
    auto it = mediators_.find(name);
    if (it == mediators_.end()) return nullptr;
    std::shared_ptr<Mediator> mediator = std::move(it->second.mediator);
    // Uses the interests saved at registration, so the same names are cleaned up even if
    // listNotificationInterests would now answer differently.
    const std::vector<std::string> interests = std::move(it->second.interests);
    mediators_.erase(it);
    for (const auto& interest : interests) {
        removeListeners(
            interest, [&](const Listener& l) { return l.kind == Listener::Kind::Mediator && l.mediator == mediator; });
    }
    mediator->onRemove();
    return mediator;
}

bool Facade::hasMediator(const std::string& name) const { return mediators_.count(name) != 0; }

// Duplicates are not refused here: registering twice with the same name and context gives two
// calls per notification.
void Facade::registerObserver(const std::string& name, const void* context, Observer fn) {
    if (!fn) return;
    auto listener = std::make_shared<Listener>();
    listener->kind = Listener::Kind::Plain;
    listener->context = context;
    listener->fn = std::move(fn);
    addListener(name, std::move(listener));
}

// Removes every plain observer of the name with this context, compared by pointer value; a null
// context matches those registered with null.
void Facade::removeObserver(const std::string& name, const void* context) {
    removeListeners(name, [&](const Listener& l) { return l.kind == Listener::Kind::Plain && l.context == context; });
}

void Facade::sendNotification(std::string name, std::any body, std::string type) {
    Notification notification(std::move(name), std::move(body), std::move(type));
    notifyObservers(notification);
}

// Example: with listeners A, B, C, suppose A removes B and adds D. The removal copies the list to
// A, C and flags B; D joins that copy. This loop still walks A, B, C, skips B and runs C, and D is
// first called for the next notification. Handlers receive the same Notification object, so a body
// or type changed by one is seen by those after it.
void Facade::notifyObservers(Notification& notification) {
    auto it = listeners_.find(notification.name());
    if (it == listeners_.end()) return;
    // This facade and this list stay alive for the whole delivery, whatever the
    // handlers register, remove or send.
    std::shared_ptr<Facade> self = weak_from_this().lock();
    std::shared_ptr<List> snapshot = it->second;
    const std::string& name = notification.name();  // a notification's name never changes
    for (const auto& listener : *snapshot) {
        if (listener->removed) continue;
        switch (listener->kind) {
        case Listener::Kind::Command: guarded(name, [&] { executeCommand(listener->owner, notification); }); break;
        case Listener::Kind::Mediator:
            guarded(name, [&] { listener->mediator->handleNotification(notification); });
            break;
        case Listener::Kind::Plain: guarded(name, [&] { listener->fn(notification); }); break;
        }
    }
}

}  // namespace platform
