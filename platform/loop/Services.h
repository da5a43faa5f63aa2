#pragma once
// Services: the named services of one run, kept by its event loop. A service
// is an object of a type that names itself:
//
//     struct SoundServices {
//         static constexpr std::string_view SERVICE_NAME = "sound";
//         std::function<void()> stopAllSound;
//     };
//
// The start-up provides every service once; a library reaches the services of
// the run it is part of the way it reaches its timers, through the current
// loop (`Services::current()`, or the free `findService<T>()` and
// `needService<T>()`). A test builds its own loop, so it starts with no
// services and provides only those it means to use.
//
// A service that is needed and missing is never a silent no-op: `need` throws
// a MissingService naming it, and `find` logs one warning per service and
// registry ("... refused") before returning nullptr. `lookup` is for services
// whose absence has a sound default.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace platform {

class EventLoop;

template <class T>
concept NamedService = requires {
    { T::SERVICE_NAME } -> std::convertible_to<std::string_view>;
};

class MissingService : public std::logic_error {
public:
    explicit MissingService(std::string_view name)
        : std::logic_error("the service \"" + std::string(name) + "\" is not provided") {}
    // The same, naming the part that cannot run without it.
    MissingService(std::string_view name, std::string_view taker)
        : std::logic_error("the service \"" + std::string(name) + "\" is not provided; needed by " +
                           std::string(taker)) {}
};

class Services {
public:
    Services() = default;
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    // The services of the current loop's run; std::logic_error when no loop is
    // installed on this thread.
    static Services& current();
    static Services* currentOrNull();

    // The loop whose run these services are: what code given the run sets its
    // timers and frame listeners on, whichever loop is current when it calls
    // (std::logic_error for services that belong to no loop).
    EventLoop& loop() const {
        if (!loop_) throw std::logic_error("these services belong to no event loop");
        return *loop_;
    }
    // Used by the loop that holds them.
    explicit Services(EventLoop& owner) : loop_(&owner) {}

    // Provides (or replaces) the service of type T.
    template <NamedService T>
    void provide(std::shared_ptr<T> service) {
        const std::type_index key(typeid(T));
        if (!service) {
            entries_.erase(key);
            return;
        }
        entries_[key] = std::move(service);
        warned_.erase(key);
    }
    // The service of type T, provided empty first when there is none (for the
    // start-up and fixtures that fill a service member by member).
    template <NamedService T>
    T& ensure() {
        const std::type_index key(typeid(T));
        auto it = entries_.find(key);
        if (it == entries_.end()) {
            it = entries_.emplace(key, std::make_shared<T>()).first;
            warned_.erase(key);
        }
        return *static_cast<T*>(it->second.get());
    }
    // The same, shared: for the owner of a run, which holds the run's state
    // as members (adopting what was made on first use before it came). A
    // service that cannot be made empty (one made with what it is given) is
    // shared only when provided: MissingService otherwise.
    template <NamedService T>
    std::shared_ptr<T> share() {
        const std::type_index key(typeid(T));
        auto it = entries_.find(key);
        if (it == entries_.end()) {
            if constexpr (std::is_default_constructible_v<T>) {
                it = entries_.emplace(key, std::make_shared<T>()).first;
                warned_.erase(key);
            } else {
                throw MissingService(T::SERVICE_NAME);
            }
        }
        return std::static_pointer_cast<T>(it->second);
    }
    // Takes the service of type T back (nothing when none is provided).
    template <NamedService T>
    void withdraw() {
        entries_.erase(std::type_index(typeid(T)));
    }
    // Takes back the service that is this very object (nothing when another
    // object has replaced it since): for the owner of what it provided.
    void withdraw(const void* service) {
        std::erase_if(entries_, [service](const auto& entry) { return entry.second.get() == service; });
    }

    template <NamedService T>
    bool has() const {
        return entries_.contains(std::type_index(typeid(T)));
    }
    // The service, or nullptr after one warning per service that its calls are
    // refused.
    template <NamedService T>
    T* find() {
        const std::type_index key(typeid(T));
        const auto it = entries_.find(key);
        if (it != entries_.end()) return static_cast<T*>(it->second.get());
        if (warned_.insert(key).second) warnMissing(T::SERVICE_NAME);
        return nullptr;
    }
    // The service, or nullptr without a word: for services whose absence has a
    // sound default.
    template <NamedService T>
    T* lookup() const {
        const auto it = entries_.find(std::type_index(typeid(T)));
        return it == entries_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    // The service; MissingService when it is not provided.
    template <NamedService T>
    T& need() const {
        const auto it = entries_.find(std::type_index(typeid(T)));
        if (it == entries_.end()) throw MissingService(T::SERVICE_NAME);
        return *static_cast<T*>(it->second.get());
    }

private:
    static void warnMissing(std::string_view name);

    std::unordered_map<std::type_index, std::shared_ptr<void>> entries_;
    std::unordered_set<std::type_index> warned_;
    EventLoop* loop_ = nullptr;
};

// The service T of the current run, or nullptr (with one warning) when it, or
// the loop, is missing.
template <NamedService T>
T* findService() {
    Services* services = Services::currentOrNull();
    return services ? services->find<T>() : nullptr;
}

// The service T of the current run, or nullptr without a word.
template <NamedService T>
T* lookupService() {
    Services* services = Services::currentOrNull();
    return services ? services->lookup<T>() : nullptr;
}

// The service T of the current run; MissingService when it is not provided,
// std::logic_error when no loop is installed.
template <NamedService T>
T& needService() {
    return Services::current().need<T>();
}

// Calls a function member of the service T of the current run with args;
// nothing when the service is missing (announced once, as find does) or the
// member is empty.
template <NamedService T, class F, class... Args>
void callService(F T::*member, Args&&... args) {
    T* service = findService<T>();
    if (service && service->*member) (service->*member)(std::forward<Args>(args)...);
}

}  // namespace platform
