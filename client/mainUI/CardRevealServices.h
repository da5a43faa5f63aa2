#pragma once
// What the town's tutorial needs of the item tips: the card reveal of the
// step that presents the fighter of the first team slot. A service of the run
// (platform/loop/Services.h) that the start-up provides over the tips' card
// picture panel; tests provide their own.
#include <functional>
#include <memory>
#include <string_view>

namespace platform {
class DisplayObjectContainer;
}
namespace GameLogic {
class Fighter;
}

namespace mainUI {

struct CardRevealServices {
    static constexpr std::string_view SERVICE_NAME = "town card reveal";
    // Puts the fighter's card picture onto the layer over a dark backdrop and
    // starts its reveal. Returns the call that takes it away again (stops the
    // reveal, takes the card and its backdrop off the layer and frees them),
    // or an empty call when no card could be shown.
    std::function<std::function<void()>(const std::shared_ptr<GameLogic::Fighter>& fighter,
                                        platform::DisplayObjectContainer& layer)>
        show;
};

}  // namespace mainUI
