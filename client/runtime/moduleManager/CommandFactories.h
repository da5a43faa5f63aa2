#pragma once
// CommandFactories: the command factories of a run, by command name, in one
// table: the core modules' that the start-up registers (ModulesRegist) and the
// feature modules' that the module manager registers on first open
// (ModuleCommandTable). Both set and read it through their own calls; each run
// (each test's loop) starts with an empty table. An entry set to an empty
// factory stands for a module that is not part of the build.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/loop/Services.h"
#include "platform/mvc/Facade.h"

namespace runtime {

struct CommandFactories {
    static constexpr std::string_view SERVICE_NAME = "command factories";

    std::map<std::string, platform::CommandFactory, std::less<>> byName;
};

}  // namespace runtime
