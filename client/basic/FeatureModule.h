#pragma once
// FeatureModule: what one feature module brings into a run, declared in one
// file of its own folder (`<Name>Feature.cpp`, defining `<namespace>::feature()`):
//
//  * the rows of the module catalog it claims (the one table,
//    client/runtime/moduleManager/ModuleCatalog.cpp, keeps them; a claim of a
//    row the table lacks stops the start);
//  * its commands with their factories, installed into the run's table of
//    command factories (basic::CommandFactories) when the run starts, unless
//    the table already has one of that name (a test's stand-in);
//  * its wiring when the run starts: the ports it takes and provides
//    (platform/loop/Ports.h), checked once every feature is wired.
//
// The build collects the feature libraries (`velmora_feature` in their
// CMakeLists.txt) into a generated list that the start-up reads
// (client/boot/Features.h); a new feature module is its folder and its
// catalog row.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/loop/Ports.h"
#include "platform/mvc/Facade.h"

namespace basic {

struct FeatureCommand {
    std::string_view command;
    platform::CommandFactory make;
};

// The ports of a run as one feature wires itself: what it takes is recorded
// under its name.
class FeatureWiring {
public:
    FeatureWiring(platform::Ports& ports, std::string_view feature) : ports_(ports), feature_(feature) {}
    template <platform::NamedPort P>
    void take() {
        ports_.take<P>(feature_);
    }
    platform::Ports& ports() { return ports_; }
    std::string_view feature() const { return feature_; }

private:
    platform::Ports& ports_;
    std::string_view feature_;
};

struct FeatureModule {
    // The feature's name in messages ("the result screen").
    std::string_view name;
    std::vector<std::string_view> rows;
    std::vector<FeatureCommand> commands;
    std::function<void(FeatureWiring&)> wire;
};

// A command factory of a command class.
template <class C>
platform::CommandFactory commandOf() {
    return [] { return std::unique_ptr<platform::Command>(std::make_unique<C>()); };
}

// One built feature: its library and its descriptor.
struct BuiltFeature {
    std::string_view library;
    const FeatureModule& (*descriptor)();
};

}  // namespace basic
