#pragma once
// FeatureModule: what one feature module brings into a run, declared in one
// file of its own folder (`<Name>Feature.cpp`, defining `<namespace>::feature()`):
//
//  * the rows of the module catalog it claims (the one table,
//    client/runtime/moduleManager/ModuleCatalog.cpp, keeps them; a claim of a
//    row the table lacks stops the start);
//  * its commands with their factories, installed into the run's table of
//    command factories (basic::CommandFactories) when the run starts, unless
//    the table already has one of that name (a test's stand-in); a factory is
//    given the run's services, so a command that takes them hands what its
//    proxy and mediator use of the run to them when it makes them;
//  * its wiring when the run starts: the ports it takes and the ones it
//    provides (platform/loop/Ports.h; the run keeps what it provides until
//    it ends), checked once every feature is wired, and the services of the
//    run its port implementations are made over (`need`: a missing one stops
//    the start);
//  * the services of the run it owns and makes (`serves`: the campaign
//    screen's campaign store, the tutorial's step runner, ...), provided for
//    every feature before any is wired and withdrawn when the run ends;
//  * what it registers on the facade with the core modules (`registers`: a
//    proxy of its own that outlives its screens);
//  * the server messages it hears, each by its class (`reads<Msg>()`,
//    `routes<Msg>(name)`: the id is the class's own constant, so it is written
//    once and a class that is no message cannot be listed). The feature's
//    entries name the descriptor when they are added (GameLogic::MessageRouter),
//    which takes their turn from it, and an entry the list does not hold is
//    refused with an error, so the list is what the feature hears.
//
// The build collects the feature libraries (`velmora_feature` in their
// CMakeLists.txt) into a generated list that the start-up reads
// (client/boot/Features.h); the start-up includes no other header of a
// feature. A new feature module is its folder, with what scripts/new-feature
// writes beside it (its tests, fuzz target and stand-in answers).
#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/loop/Ports.h"
#include "platform/movie/SymbolTable.h"
#include "platform/mvc/Facade.h"

namespace platform {
class Settings;
}

namespace basic {

// Makes a command of a feature for the run whose services it is given.
using FeatureCommandFactory = std::function<std::unique_ptr<platform::Command>(platform::Services& run)>;

struct FeatureCommand {
    std::string_view command;
    FeatureCommandFactory make;
};

// The port implementations and the services the features provide for a run:
// each is provided when its feature is wired and withdrawn (the latest first)
// and released when this goes, before the run's services do.
class FeaturePorts {
public:
    explicit FeaturePorts(platform::Ports& ports) : ports_(ports) {}
    // With the run's services, for the features that make services of the run.
    explicit FeaturePorts(platform::Services& run) : ports_(run.ensure<platform::Ports>()), services_(&run) {}
    ~FeaturePorts() {
        for (auto it = held_.rbegin(); it != held_.rend(); ++it) it->withdraw();
    }
    FeaturePorts(const FeaturePorts&) = delete;
    FeaturePorts& operator=(const FeaturePorts&) = delete;

    template <platform::NamedPort P, std::derived_from<P> Impl>
    void provide(std::shared_ptr<Impl> impl) {
        P& port = *impl;
        ports_.provide<P>(port);
        held_.push_back({std::move(impl), [&ports = ports_, &port] { ports.withdraw<P>(port); }});
    }
    // Provides `service` as the run's T until this goes (std::logic_error
    // without the run's services, or when the run has a T already: a service
    // has one maker).
    template <platform::NamedService T>
    void serve(std::shared_ptr<T> service, std::string_view feature) {
        if (!services_)
            throw std::logic_error(std::string(feature) + " provides the service \"" + std::string(T::SERVICE_NAME) +
                                   "\" outside a run");
        if (services_->has<T>())
            throw std::logic_error(std::string(feature) + " provides the service \"" + std::string(T::SERVICE_NAME) +
                                   "\", which the run has already");
        const void* held = service.get();
        services_->provide<T>(service);
        held_.push_back({std::move(service), [services = services_, held] { services->withdraw(held); }});
    }

    // Keeps `held` (what the feature made for the run and undoes when it
    // goes: a wiring of its messages) until this goes, released at its turn
    // among the ports and services.
    void keep(std::shared_ptr<void> held) {
        held_.push_back({nullptr, [held = std::move(held)]() mutable { held.reset(); }});
    }

private:
    struct Held {
        std::shared_ptr<void> impl;
        std::function<void()> withdraw;
    };
    platform::Ports& ports_;
    platform::Services* services_ = nullptr;
    std::vector<Held> held_;
};

// The run as one feature wires itself: the ports it takes are recorded under
// its name, the ports and services it provides are kept by the run's
// FeaturePorts, and a service of the start-up it cannot run without is taken
// here (and handed to what it makes), so a missing one stops the start.
class FeatureWiring {
public:
    FeatureWiring(platform::Services& run, std::string_view feature, FeaturePorts* provided = nullptr,
                  const platform::Settings* settings = nullptr)
        : run_(run),
          ports_(run.ensure<platform::Ports>()),
          feature_(feature),
          provided_(provided),
          settings_(settings) {}
    template <platform::NamedPort P>
    void take() {
        ports_.take<P>(feature_);
    }
    // The feature serves the port P with `impl` for the run (std::logic_error
    // when the wiring keeps no provided ports, or when P has a provider).
    template <platform::NamedPort P, std::derived_from<P> Impl>
    void provide(std::shared_ptr<Impl> impl) {
        if (!provided_)
            throw std::logic_error(std::string(feature_) + " provides the port \"" + std::string(P::PORT_NAME) +
                                   "\" outside a run");
        provided_->provide<P>(std::move(impl));
    }
    // The feature makes the service T of the run (what it owns: a store, a
    // step runner), kept until the run ends; given in the descriptor's
    // `serves`, which runs for every feature before any is wired, so another
    // feature's wiring finds it (`need`).
    template <platform::NamedService T>
    void serve(std::shared_ptr<T> service) {
        if (!provided_)
            throw std::logic_error(std::string(feature_) + " provides the service \"" + std::string(T::SERVICE_NAME) +
                                   "\" outside a run");
        provided_->serve<T>(std::move(service), feature_);
    }
    // The feature keeps `held` for the run until it ends (std::logic_error
    // when the wiring keeps nothing).
    void keep(std::shared_ptr<void> held) {
        if (!provided_) throw std::logic_error(std::string(feature_) + " keeps a part of the run outside a run");
        provided_->keep(std::move(held));
    }
    // A service of the run the feature cannot work without
    // (platform::MissingService naming it and the feature, which stops the
    // start, when it is missing).
    template <platform::NamedService T>
    T& need() {
        if (T* service = run_.lookup<T>()) return *service;
        throw platform::MissingService(T::SERVICE_NAME, feature_);
    }
    // The same, shared with the run (for an implementation that keeps it).
    template <platform::NamedService T>
    std::shared_ptr<T> needShared() {
        need<T>();
        return run_.share<T>();
    }
    platform::Ports& ports() { return ports_; }
    platform::Services& services() { return run_; }
    std::string_view feature() const { return feature_; }
    // The run's art, the symbol table what the feature makes for the run
    // (a port's panels) is made from.
    platform::SymbolTable& art() { return run_.ensure<platform::SymbolTable>(); }
    // The run's settings (nullptr where the run is wired without them: a test).
    const platform::Settings* settings() const { return settings_; }

private:
    platform::Services& run_;
    platform::Ports& ports_;
    std::string_view feature_;
    FeaturePorts* provided_;
    const platform::Settings* settings_;
};

// The kind of a router entry: a message class read by the router and handed
// to a function (`reads<Msg>()`), or a notification route for the mediators,
// whose body is the message object (`routes<Msg>(name)`).
enum class MessageEntry { reader, route };

// The turn of an entry among the entries of its id: the shared store's state
// is written first (`MessageTurn::store`), then the features read it and the
// routes reach the mediators (`MessageTurn::feature`); entries of one turn run
// in the order they were added.
enum class MessageTurn : std::uint8_t { store, feature };

// A server message class: its command id is the constant `COMMAND_ID` of the
// class, written there once.
template <class Msg>
concept ServerMessage = requires {
    { Msg::COMMAND_ID } -> std::convertible_to<std::int32_t>;
};

template <ServerMessage Msg>
constexpr std::int32_t commandIdOf() {
    return static_cast<std::int32_t>(Msg::COMMAND_ID);
}

// The identity of a message class (one address per class in the program).
template <class Msg>
inline constexpr char kMessageClassTag = 0;
template <class Msg>
constexpr const void* messageClassOf() {
    return &kMessageClassTag<Msg>;
}

// One entry of a descriptor: the class it reads, so its id is the class's own.
struct FeatureMessage {
    std::int32_t id;
    MessageEntry entry;
    const void* type;             // messageClassOf<Msg>()
    std::string_view route = {};  // the notification a route sends
    MessageTurn turn = MessageTurn::feature;
};

// The feature reads message Msg (handed to a function of its own).
template <ServerMessage Msg>
constexpr FeatureMessage reads(MessageTurn turn = MessageTurn::feature) {
    return {commandIdOf<Msg>(), MessageEntry::reader, messageClassOf<Msg>(), {}, turn};
}
// The feature routes message Msg to the notification `name`.
template <ServerMessage Msg>
constexpr FeatureMessage routes(std::string_view name, MessageTurn turn = MessageTurn::feature) {
    return {commandIdOf<Msg>(), MessageEntry::route, messageClassOf<Msg>(), name, turn};
}

struct FeatureModule {
    // The feature's name in messages ("the result screen").
    std::string_view name;
    std::vector<std::string_view> rows;
    std::vector<FeatureCommand> commands;
    std::function<void(FeatureWiring&)> wire;
    std::vector<FeatureMessage> messages = {};
    // The services of the run it makes (`run.serve(...)`), run for every
    // feature before any feature is wired.
    std::function<void(FeatureWiring&)> serves = {};
    // What it registers on the run's facade with the core modules, before the
    // first screen opens (a proxy that outlives its screens).
    std::function<void(platform::Services& run)> registers = {};

    // The descriptor's entry of that kind, class and (for a route) name;
    // nullptr when it lists none.
    const FeatureMessage* find(MessageEntry entry, const void* type, std::string_view route = {}) const {
        auto it = std::find_if(messages.begin(), messages.end(), [&](const FeatureMessage& m) {
            return m.entry == entry && m.type == type && (entry != MessageEntry::route || m.route == route);
        });
        return it == messages.end() ? nullptr : &*it;
    }
};

// A command factory of a command class: made with the run's services when it
// takes them, else plain.
template <class C>
FeatureCommandFactory commandOf() {
    return [](platform::Services& run) -> std::unique_ptr<platform::Command> {
        if constexpr (std::is_constructible_v<C, platform::Services&>)
            return std::make_unique<C>(run);
        else
            return std::make_unique<C>();
    };
}

// One built feature: its library and its descriptor.
struct BuiltFeature {
    std::string_view library;
    const FeatureModule& (*descriptor)();
};

}  // namespace basic
