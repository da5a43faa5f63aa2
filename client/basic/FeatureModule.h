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
//  * the server messages it registers on a connection's router, each id with
//    the kind of its entry. The feature's entries name the descriptor when
//    they are added (GameLogic::MessageRouter), and an entry the list does not
//    hold is refused with an error, so the list is what the feature hears.
//
// The build collects the feature libraries (`velmora_feature` in their
// CMakeLists.txt) into a generated list that the start-up reads
// (client/boot/Features.h); a new feature module is its folder and its
// catalog row.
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

namespace basic {

// Makes a command of a feature for the run whose services it is given.
using FeatureCommandFactory = std::function<std::unique_ptr<platform::Command>(platform::Services& run)>;

struct FeatureCommand {
    std::string_view command;
    FeatureCommandFactory make;
};

// The port implementations the features provide for a run: each is provided
// when its feature is wired and withdrawn (the latest first) and released when
// this goes, before the run's services do.
class FeaturePorts {
public:
    explicit FeaturePorts(platform::Ports& ports) : ports_(ports) {}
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

private:
    struct Held {
        std::shared_ptr<void> impl;
        std::function<void()> withdraw;
    };
    platform::Ports& ports_;
    std::vector<Held> held_;
};

// The run as one feature wires itself: the ports it takes are recorded under
// its name, the ones it provides are kept by the run's FeaturePorts, and a
// service of the start-up it cannot run without is taken here (and handed to
// what it makes), so a missing one stops the start.
class FeatureWiring {
public:
    FeatureWiring(platform::Services& run, std::string_view feature, FeaturePorts* provided = nullptr)
        : run_(run), ports_(run.ensure<platform::Ports>()), feature_(feature), provided_(provided) {}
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
    std::string_view feature() const { return feature_; }
    // The run's art, the symbol table what the feature makes for the run
    // (a port's panels) is made from.
    platform::SymbolTable& art() { return run_.ensure<platform::SymbolTable>(); }

private:
    platform::Services& run_;
    platform::Ports& ports_;
    std::string_view feature_;
    FeaturePorts* provided_;
};

// The kind of a router entry: a listener that reads the frame itself, a
// binary message class read by the router (readOrDrop), or a notification
// route for the mediators.
enum class MessageEntry { frame, reader, route };

struct FeatureMessage {
    std::int32_t id;
    MessageEntry entry;
};

struct FeatureModule {
    // The feature's name in messages ("the result screen").
    std::string_view name;
    std::vector<std::string_view> rows;
    std::vector<FeatureCommand> commands;
    std::function<void(FeatureWiring&)> wire;
    std::vector<FeatureMessage> messages = {};

    bool lists(std::int32_t id, MessageEntry entry) const {
        return std::any_of(messages.begin(), messages.end(),
                           [&](const FeatureMessage& m) { return m.id == id && m.entry == entry; });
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
