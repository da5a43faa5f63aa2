#pragma once
// The notification facade: one registry of commands, proxies and mediators per
// key (a multiton: Facade::getInstance("MainFacade") is the same object every
// time), and the delivery of notifications to them.
//
// Delivery is synchronous: sendNotification returns when every listener of the
// name has run. The listeners of a name are the mediators interested in it, the
// command registered under it and any plain observers, called in the order in
// which they were registered. Handlers may register, remove and send during a
// delivery: a listener registered during a delivery hears the next
// notification, not the one in progress; a listener removed during a delivery
// is not called afterwards. A handler that throws is logged; the others still
// run.
//
// A second registration under a name in use is refused with a warning; the
// first stays.
#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/mvc/Command.h"
#include "platform/mvc/Mediator.h"
#include "platform/mvc/Notification.h"
#include "platform/mvc/Proxy.h"

namespace platform {

using CommandFactory = std::function<std::unique_ptr<Command>()>;
using Observer = std::function<void(Notification&)>;

class Facade : public std::enable_shared_from_this<Facade> {
public:
    // The facade of a key, created on first use. A subclass facade is created with
    // getInstance<MyFacade>(key); MyFacade needs a constructor taking the key.
    // Returns nullptr when the key is held by a facade of another class.
    static std::shared_ptr<Facade> getInstance(const std::string& key) { return getInstance<Facade>(key); }
    template <class F>
    static std::shared_ptr<F> getInstance(const std::string& key);
    static bool hasCore(const std::string& key);
    // The facade of a key when one exists (never creates one).
    static std::shared_ptr<Facade> findCore(const std::string& key);
    // Forgets the facade of a key (its registrations are dropped without callbacks).
    static void removeCore(const std::string& key);

    explicit Facade(std::string key);
    virtual ~Facade();
    Facade(const Facade&) = delete;
    Facade& operator=(const Facade&) = delete;

    const std::string& multitonKey() const { return key_; }

    // --- commands ---
    bool registerCommand(const std::string& name, CommandFactory factory);
    template <class C>
    bool registerCommand(const std::string& name) {
        return registerCommand(name, [] { return std::unique_ptr<Command>(std::make_unique<C>()); });
    }
    void removeCommand(const std::string& name);
    bool hasCommand(const std::string& name) const;

    // --- proxies ---
    bool registerProxy(std::shared_ptr<Proxy> proxy);
    std::shared_ptr<Proxy> retrieveProxy(const std::string& name) const;
    template <class P>
    std::shared_ptr<P> retrieveProxy(const std::string& name) const {
        return std::dynamic_pointer_cast<P>(retrieveProxy(name));
    }
    // Returns the removed proxy (after its onRemove), or nullptr.
    std::shared_ptr<Proxy> removeProxy(const std::string& name);
    bool hasProxy(const std::string& name) const;

    // --- mediators ---
    bool registerMediator(std::shared_ptr<Mediator> mediator);
    std::shared_ptr<Mediator> retrieveMediator(const std::string& name) const;
    template <class M>
    std::shared_ptr<M> retrieveMediator(const std::string& name) const {
        return std::dynamic_pointer_cast<M>(retrieveMediator(name));
    }
    std::shared_ptr<Mediator> removeMediator(const std::string& name);
    bool hasMediator(const std::string& name) const;

    // --- plain observers (a function per name, identified by a context) ---
    void registerObserver(const std::string& name, const void* context, Observer fn);
    void removeObserver(const std::string& name, const void* context);

    // --- notifications ---
    void sendNotification(std::string name, std::any body = {}, std::string type = {});
    void notifyObservers(Notification& notification);

protected:
    // Runs once, right after getInstance created the facade: subclasses register
    // their start-up commands here.
    virtual void initializeFacade() {}

private:
    struct Listener {
        enum class Kind { Command, Mediator, Plain } kind;
        std::string owner;              // command name or mediator name
        const void* context = nullptr;  // plain observers
        std::shared_ptr<Mediator> mediator;
        Observer fn;
        bool removed = false;
    };
    using List = std::vector<std::shared_ptr<Listener>>;

    void addListener(const std::string& name, std::shared_ptr<Listener> listener);
    void removeListeners(const std::string& name, const std::function<bool(const Listener&)>& match);
    void executeCommand(const std::string& name, Notification& notification);
    static std::map<std::string, std::shared_ptr<Facade>>& cores();

    std::string key_;
    std::unordered_map<std::string, CommandFactory> commands_;
    std::unordered_map<std::string, std::shared_ptr<Proxy>> proxies_;
    struct MediatorEntry {
        std::shared_ptr<Mediator> mediator;
        std::vector<std::string> interests;  // as listed at registration
    };
    std::unordered_map<std::string, MediatorEntry> mediators_;
    std::unordered_map<std::string, std::shared_ptr<List>> listeners_;
};

template <class F>
std::shared_ptr<F> Facade::getInstance(const std::string& key) {
    auto& all = cores();
    auto it = all.find(key);
    if (it != all.end()) return std::dynamic_pointer_cast<F>(it->second);
    auto facade = std::make_shared<F>(key);
    all.emplace(key, facade);
    static_cast<Facade&>(*facade).initializeFacade();
    return facade;
}

}  // namespace platform
