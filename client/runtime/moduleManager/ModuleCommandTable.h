#pragma once
// ModuleCommandTable: the module manager's commands and their factories.
#include <optional>
#include <string_view>
#include <vector>

#include "platform/mvc/Facade.h"

namespace platform {
class Services;
}

namespace runtime {

// The feature commands that the manager registers on first open: the commands
// of the module catalog (ModuleCatalog); a feature sets its command factory
// when it lands, in the run's one table of factories (basic::CommandFactories). A name
// without a factory registers nothing.
class ModuleCommandTable {
public:
    static const std::vector<std::string_view>& names();
    static bool contains(std::string_view commandName);
    static void setFactory(std::string_view commandName, platform::CommandFactory factory);
    // The factory in the run's table (the current run's without one).
    static platform::CommandFactory factory(const platform::Services& run, std::string_view commandName);
    static platform::CommandFactory factory(std::string_view commandName);
    // The module id mapped when the command is registered, if any.
    static std::optional<int> moduleIdOf(std::string_view commandName);
    // Whether this client builds a module: its command is registered or has a
    // factory. A module of the catalog with a command that is not built never
    // opens (the module manager logs one info line and leaves the screen as it is).
    static bool isBuilt(const platform::Services& run, std::string_view moduleName);
    static bool isBuilt(std::string_view moduleName);
};

}  // namespace runtime
