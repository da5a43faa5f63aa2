#pragma once
// How the town's controls open feature modules. A module of this build opens
// (or toggles) through the module framework; a module whose command is not
// part of the build does nothing but leave one log line, so the town stays as
// it is and the player can go on using it.
#include <any>
#include <string_view>

#include "client/com/utils/Record.h"

namespace client {
class TownEntryPort;
}  // namespace client

namespace mainUI {

void openFeature(std::string_view moduleName, com::RecordPtr body = nullptr);
void toggleFeature(std::string_view moduleName, com::RecordPtr body = nullptr);

// A tap on a bar button that opens its module by itself: the declared entry
// of `control` opens (or toggles) its module with its body. A control no
// feature declares so opens nothing and leaves one log line naming `bar`.
void openFromBar(const client::TownEntryPort* entries, std::string_view bar, std::string_view control);

}  // namespace mainUI
