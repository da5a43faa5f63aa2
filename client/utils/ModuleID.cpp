/*
 * Keeps a module name per id in each object, and one separate id-to-name table shared by the whole
 * program.
 */
#include "client/utils/ModuleID.h"

namespace utils {

void ModuleID::setModuleNameIDMap(int id, std::string name) { ids_[id] = std::move(name); }

bool ModuleID::hasID(int id) const { return ids_.contains(id); }

std::optional<std::string> ModuleID::getModuleNameByID(int id) const {
    auto it = ids_.find(id);
    if (it == ids_.end()) return std::nullopt;
    return it->second;
}

std::map<int, std::string>& ModuleID::IDToInstanceName() {
    static std::map<int, std::string> names;
    return names;
}

std::optional<int> ModuleID::idOfInstanceName(std::string_view displayName) {
    // The map runs in ascending id order, so when two ids share a name the lower one is returned.
    for (const auto& [id, name] : IDToInstanceName())
        if (name == displayName) return id;
    return std::nullopt;
}

}  // namespace utils
