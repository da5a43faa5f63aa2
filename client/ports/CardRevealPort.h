#pragma once
// The item tips' card reveal as the other parts of the run see it: the town
// tutorial's step that presents the fighter of the first team slot. The item
// tips implement it over their card picture panel (client/tip/CardReveal)
// and provide it for the run; the town takes it.
#include <functional>
#include <memory>
#include <string_view>

#include "platform/loop/Ports.h"

namespace platform {
class DisplayObjectContainer;
}
namespace GameLogic {
class Fighter;
}

namespace client {

class CardRevealPort {
public:
    static constexpr std::string_view PORT_NAME = "card reveal";
    virtual ~CardRevealPort() = default;

    // Puts the fighter's card picture onto the layer over a dark backdrop and
    // starts its reveal. Returns the call that takes it away again (stops the
    // reveal, takes the card and its backdrop off the layer and frees them),
    // or an empty call when no card could be shown.
    virtual std::function<void()> show(const std::shared_ptr<GameLogic::Fighter>& fighter,
                                       platform::DisplayObjectContainer& layer) = 0;
};

}  // namespace client
