#pragma once
// What the item tips take of the start-up: the longest new name of the
// change-name panel (the setting tips.renameMaxChars). A service of the run
// (platform/loop/Services.h); the screens around the tips are the run's port
// client/ports/ItemScreensPort.h, the tutorial client/ports/TutorialPort.h;
// the way their requests leave is handed to the tip command (TipSend.h).
#include <string_view>

namespace tip {

struct TipServices {
    static constexpr std::string_view SERVICE_NAME = "item tips";

    // The longest new name (in characters) the change-name panel sends.
    int renameMaxChars = 12;
};

}  // namespace tip
