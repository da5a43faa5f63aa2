#pragma once
// ModuleManagerModule: the module manager as a module.

namespace platform {
class Services;
}

namespace runtime {

// Never shown; constructing it registers ModuleManagerCommand (without a
// type) for the run, which must outlive the command.
class ModuleManagerModule {
public:
    explicit ModuleManagerModule(platform::Services& run);
};

}  // namespace runtime
