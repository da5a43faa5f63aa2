#pragma once
// What the display layers need of the UI kit: a service of the run
// (platform/loop/Services.h) that the start-up provides.
#include <functional>
#include <string_view>

namespace platform {
class DisplayObjectContainer;
}

namespace GameLogic {

struct LayerServices {
    static constexpr std::string_view SERVICE_NAME = "layers";

    // Made on the debug layer at setup while Const::isDebug is set (the frame
    // rate and memory overlay of the UI kit).
    std::function<void(platform::DisplayObjectContainer& debugLayer)> debugOverlay;
};

}  // namespace GameLogic
