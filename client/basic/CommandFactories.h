#pragma once
// CommandFactories: the command factories of a run, by command name, in one
// table: the core modules' that the start-up registers (ModulesRegist) and the
// feature modules' that the module manager registers on first open
// (runtime::ModuleCommandTable); the archive manager registers the guide
// commands from it once the tables arrive. Each run (each test's loop) starts
// with an empty table. An entry set to an empty factory stands for a module
// that is not part of the build.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/loop/Services.h"
#include "platform/mvc/Facade.h"

namespace basic {

struct CommandFactories {
    static constexpr std::string_view SERVICE_NAME = "command factories";

    std::map<std::string, platform::CommandFactory, std::less<>> byName;
    // What the player sees of each module a feature claims, by module name:
    // the feature's name ("the login screen", "the town"), for the log.
    std::map<std::string, std::string, std::less<>> screenNames;

    // The name of a module's screen in the run's table; `fallback` when none is known.
    static std::string screenName(const platform::Services& run, std::string_view moduleName,
                                  std::string_view fallback) {
        const CommandFactories* table = run.lookup<CommandFactories>();
        if (table)
            if (auto it = table->screenNames.find(moduleName); it != table->screenNames.end()) return it->second;
        return std::string(fallback);
    }

    // The factory of a command in the run's table; empty when none is set.
    static platform::CommandFactory find(const platform::Services& run, std::string_view commandName) {
        const CommandFactories* table = run.lookup<CommandFactories>();
        if (!table) return {};
        auto it = table->byName.find(commandName);
        return it == table->byName.end() ? platform::CommandFactory{} : it->second;
    }
    // The same for the current run; empty outside a run.
    static platform::CommandFactory find(std::string_view commandName) {
        const platform::Services* run = platform::Services::currentOrNull();
        return run ? find(*run, commandName) : platform::CommandFactory{};
    }
};

}  // namespace basic
