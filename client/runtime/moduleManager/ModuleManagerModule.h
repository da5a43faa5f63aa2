#pragma once
// ModuleManagerModule: the module manager as a module.

namespace runtime {

// Never shown; constructing it registers ModuleManagerCommand (without a type).
class ModuleManagerModule {
public:
    ModuleManagerModule();
};

}  // namespace runtime
