#pragma once
// The rename panel as the other parts of the run see it (the item tips open
// it for the rename item). The level-up popup's package implements it
// (client/popup/RenamePanels) and provides it for the run; the item tips
// take it.
#include <functional>
#include <memory>
#include <string_view>

#include "platform/loop/Ports.h"

namespace platform {
class DisplayObjectContainer;
}
namespace GameLogic {
class IClientBinProtocol;
}
namespace popup {
class ChangeNamePanel;
}

namespace client {

class ChangeNamePort {
public:
    static constexpr std::string_view PORT_NAME = "change name panel";
    using Send = std::function<void(GameLogic::IClientBinProtocol&)>;
    virtual ~ChangeNamePort() = default;

    // Makes the panel over `art` (names of at most `maxChars` characters, sent
    // with `send`), calls `onClosed` with it once when it closes, and puts it
    // on `parent` when one is given.
    virtual std::shared_ptr<popup::ChangeNamePanel> open(std::shared_ptr<platform::DisplayObjectContainer> art,
                                                         Send send, int maxChars,
                                                         std::function<void(popup::ChangeNamePanel*)> onClosed,
                                                         platform::DisplayObjectContainer* parent) = 0;
    // Closes a panel that `open` made.
    virtual void release(popup::ChangeNamePanel& panel) = 0;
};

}  // namespace client
