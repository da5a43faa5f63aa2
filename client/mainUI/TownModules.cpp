#include "client/mainUI/TownModules.h"

#include <string>

#include "client/basic/Module.h"
#include "client/ports/TownEntryPort.h"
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

void openFromBar(const client::TownEntryPort* entries, std::string_view bar, std::string_view control) {
    const client::TownEntry* e = entries ? entries->entry(control) : nullptr;
    if (!e || e->place != client::TownPlace::opensItself) {
        platform::logInfo(std::string(bar) + ": no feature declares " + std::string(control) +
                          " as a button that opens by itself; the tap opens nothing");
        return;
    }
    com::RecordPtr body = e->body ? e->body() : nullptr;
    if (e->open == client::TownOpen::toggle)
        toggleFeature(e->module, std::move(body));
    else
        openFeature(e->module, std::move(body));
}

}  // namespace mainUI
