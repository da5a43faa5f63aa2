/*
 * Keeps two separate maps keyed by module id: each ModuleID object owns its id-to-module-name map,
 * while the display names sit in one RunState held by the run's services. IDToInstanceName creates
 * that state when it is absent; the reverse search only looks it up, so asking for a name creates
 * nothing.
 */
#include "client/basic/ModuleID.h"

#include "platform/loop/Services.h"

namespace utils {

void ModuleID::setModuleNameIDMap(int id, std::string name) { ids_[id] = std::move(name); }

bool ModuleID::hasID(int id) const { return ids_.contains(id); }

std::optional<std::string> ModuleID::getModuleNameByID(int id) const {
    auto it = ids_.find(id);
    if (it == ids_.end()) return std::nullopt;
    return it->second;
}

// The display names of one run, kept by its services.
struct ModuleID::RunState {
    static constexpr std::string_view SERVICE_NAME = "module display names";
    std::map<int, std::string> names;
};

std::shared_ptr<ModuleID::RunState> ModuleID::shareRunState(platform::Services& run) { return run.share<RunState>(); }

namespace {

using InstanceNames = ModuleID::RunState;

}  // namespace

std::map<int, std::string>& ModuleID::IDToInstanceName() {
    return platform::Services::current().ensure<InstanceNames>().names;
}

std::optional<int> ModuleID::idOfInstanceName(std::string_view displayName) {
    const auto* run = platform::lookupService<InstanceNames>();
    if (!run) return std::nullopt;
    // The map is walked in ascending id order, so of two ids with equal names the lower would be
    // returned.
    for (const auto& [id, name] : run->names)
        if (name == displayName) return id;
    return std::nullopt;
}

}  // namespace utils
