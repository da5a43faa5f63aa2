#pragma once
// Puts back the class-wide values a client run still leaves behind, after the
// run itself (ClientStart) has been destroyed: the archive manager, the symbol
// table, the resource folders and the settings kept in Const. What belongs to
// the run's services (the facade core, the layers, the loading overlays, the
// extension bridge, the sockets, loads and their caches, the open modules, the
// module ids and display names, the command factories) goes with its loop.
// Start-up tests call it from their tear-down so the next test starts from a
// fresh process state.
#include <string>

#include "client/Const.h"
#include "client/com/file/LoadURL.h"
#include "client/com/load/ZipManager.h"
#include "client/com/utils/PlatformType.h"
#include "platform/movie/SymbolTable.h"

namespace testing_support {

inline void resetClientRun() {
    using namespace client;
    com::ZipManager::resetInstance();
    platform::SymbolTable::shared().clear();
    com::LoadURL::setPackageDirectory({});
    com::LoadURL::deviceType = 0;
    com::PlatformType::type = 0;
    Const::DEVICE_TYPE = 0;
    Const::platform = "test";
    Const::StageWidth = 1136;
    Const::StageHeight = 640;
    Const::SCALExy = 0;
    Const::isFB = false;
    Const::isSelected = false;
    Const::loginName.clear();
    Const::loginPassWord.clear();
    Const::authorizationCode.clear();
    Const::sdkInitSuccess = false;
}

}  // namespace testing_support
