#include "client/mainUI/TownModules.h"

#include <string>

#include "client/basic/Module.h"
#include "client/runtime/moduleManager/ModuleManager.h"
#include "platform/core/Log.h"

namespace mainUI {

using utils::Module;

namespace {
bool built(std::string_view moduleName) {
    if (runtime::ModuleCommandTable::isBuilt(moduleName)) return true;
    platform::logInfo("town: " + std::string(moduleName) + " is not part of this build; nothing opens");
    return false;
}
}  // namespace

void openFeature(std::string_view moduleName, com::RecordPtr body) {
    if (built(moduleName)) Module::OpenModule(moduleName, std::move(body));
}

void toggleFeature(std::string_view moduleName, com::RecordPtr body) {
    if (!built(moduleName)) return;
    if (body)
        Module::OpenOrClose(moduleName, body);
    else
        Module::OpenOrClose(moduleName);
}

}  // namespace mainUI
