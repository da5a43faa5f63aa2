#pragma once
// ChangeNameServices: the rename panel for the screens that offer it (the item
// tips open it for the rename item). The start-up provides the popup's own
// (makeChangeNameServices()).
#include <functional>
#include <memory>
#include <string_view>

namespace platform {
class DisplayObjectContainer;
}
namespace GameLogic {
class IClientBinProtocol;
}

namespace popup {

class ChangeNamePanel;

struct ChangeNameServices {
    static constexpr std::string_view SERVICE_NAME = "change name panel";
    using Send = std::function<void(GameLogic::IClientBinProtocol&)>;

    // Makes the panel over `art` (names of at most `maxChars` characters, sent
    // with `send`), calls `onClosed` with it once when it closes, and puts it
    // on `parent` when one is given.
    std::function<std::shared_ptr<ChangeNamePanel>(std::shared_ptr<platform::DisplayObjectContainer> art, Send send,
                                                   int maxChars, std::function<void(ChangeNamePanel*)> onClosed,
                                                   platform::DisplayObjectContainer* parent)>
        open;
    // Closes a panel that `open` made.
    std::function<void(ChangeNamePanel&)> release;
};

std::shared_ptr<ChangeNameServices> makeChangeNameServices();

}  // namespace popup
