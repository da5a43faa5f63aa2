#pragma once
// ModuleCatalog: one row per module the module manager knows, in one table:
// the module's name, the command the manager registers on its first open ("" for
// a module opened through another module's command), the module id mapped when
// that command is registered, its art file below the resource base (without the
// movie extension; "" for none) and whether its opening shows the full-screen
// loading picture with its wait. The manager's command list, id look-up and art
// look-up all read this table. Its module and command names are the constants
// of utils::ModuleDefined, so a name is written in one place.
#include <optional>
#include <span>
#include <string_view>

namespace runtime {

struct ModuleRow {
    std::string_view module;
    std::string_view command;
    std::optional<int> id;
    std::string_view art;
    bool picture = false;
};

class ModuleCatalog {
public:
    // Every row: first the modules with a command, in the order the commands
    // are listed, then the modules opened through another's command.
    static std::span<const ModuleRow> rows();
    // The row of a command or of a module name, or nullptr.
    static const ModuleRow* byCommand(std::string_view command);
    static const ModuleRow* byModule(std::string_view module);
};

}  // namespace runtime
