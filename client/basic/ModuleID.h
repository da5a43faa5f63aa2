#pragma once
// The map between numeric module ids and module names, and the current run's
// map from module id to the function's display name (kept by its services).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Services;
}  // namespace platform

namespace utils {

class ModuleID {
public:
    // Enters or replaces the module name of an id.
    void setModuleNameIDMap(int id, std::string name);
    // Whether the id has a module name.
    bool hasID(int id) const;
    // The module name of the id, or none.
    std::optional<std::string> getModuleNameByID(int id) const;

    // The id -> module name map itself (IDS).
    const std::map<int, std::string>& IDS() const { return ids_; }

    // Display names of the functions by module id, the current run's (filled at
    // start-up; std::logic_error outside a run). Adding an existing id replaces
    // its name.
    static std::map<int, std::string>& IDToInstanceName();
    // The id whose display name is the given text (the display names are all
    // different), or none.
    static std::optional<int> idOfInstanceName(std::string_view displayName);

    // The run's display names: a member of the run (client::ClientRun); a
    // loop without one makes it on first use.
    struct RunState;
    static std::shared_ptr<RunState> shareRunState(platform::Services& run);

private:
    std::map<int, std::string> ids_;
};

}  // namespace utils
