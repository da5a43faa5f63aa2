#pragma once
// How the town's controls open feature modules. A module of this build opens
// (or toggles) through the module framework; a module whose command is not
// part of the build does nothing but leave one log line, so the town stays as
// it is and the player can go on using it.
#include <any>
#include <string_view>

#include "client/com/utils/Record.h"

namespace mainUI {

void openFeature(std::string_view moduleName, com::RecordPtr body = nullptr);
void toggleFeature(std::string_view moduleName, com::RecordPtr body = nullptr);

}  // namespace mainUI
