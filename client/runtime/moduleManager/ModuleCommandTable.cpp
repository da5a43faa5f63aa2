/*
 * Joins the fixed module catalog with the run's changeable table of command factories. The catalog
 * says which commands exist and which id they map; the factories, set by features at run time, say
 * which can be created. The overloads with a run read that run's table, the others the current
 * one.
 */
#include "client/runtime/moduleManager/ModuleCommandTable.h"

#include <stdexcept>
#include <string>

#include "client/basic/CommandFactories.h"
#include "client/basic/Module.h"
#include "client/runtime/moduleManager/ModuleCatalog.h"
#include "platform/loop/Services.h"

namespace runtime {

const std::vector<std::string_view>& ModuleCommandTable::names() {
    // Built on the first call and kept; the views point into the catalog's constants, so they stay
    // valid.
    static const std::vector<std::string_view> all = [] {
        std::vector<std::string_view> commands;
        for (const ModuleRow& row : ModuleCatalog::rows())
            if (!row.command.empty()) commands.push_back(row.command);
        return commands;
    }();
    return all;
}

bool ModuleCommandTable::contains(std::string_view commandName) {
    return ModuleCatalog::byCommand(commandName) != nullptr;
}

void ModuleCommandTable::setFactory(std::string_view commandName, platform::CommandFactory factory) {
    platform::Services* services = platform::Services::currentOrNull();
    if (!services && !factory) return;  // no run: nothing to take back
    if (!services) throw std::logic_error("a command factory is set outside a run: " + std::string(commandName));
    // Setting a factory again replaces the old one. An empty factory leaves an entry that isBuilt
    // counts as not built.
    services->ensure<basic::CommandFactories>().byName[std::string(commandName)] = std::move(factory);
}

platform::CommandFactory ModuleCommandTable::factory(std::string_view commandName) {
    return basic::CommandFactories::find(commandName);
}

platform::CommandFactory ModuleCommandTable::factory(const platform::Services& run, std::string_view commandName) {
    return basic::CommandFactories::find(run, commandName);
}

std::optional<int> ModuleCommandTable::moduleIdOf(std::string_view commandName) {
    const ModuleRow* row = ModuleCatalog::byCommand(commandName);
    return row ? row->id : std::nullopt;
}

bool ModuleCommandTable::isBuilt(std::string_view moduleName) {
    const std::string command = utils::Module::GetCommandNameByModuleName(moduleName);
    // A command already registered counts even if the factory table has no entry for it.
    return utils::Module::HasCommand(command) || static_cast<bool>(factory(command));
}

bool ModuleCommandTable::isBuilt(const platform::Services& run, std::string_view moduleName) {
    const std::string command = utils::Module::GetCommandNameByModuleName(moduleName);
    return utils::Module::HasCommand(command) || static_cast<bool>(factory(run, command));
}

}  // namespace runtime
