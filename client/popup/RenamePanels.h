#pragma once
// The rename panel port of the run (client/ports/ChangeNamePort.h): panels
// made over the caller's art, closed through `release`.
#include "client/ports/ChangeNamePort.h"

namespace popup {

class RenamePanels final : public client::ChangeNamePort {
public:
    std::shared_ptr<ChangeNamePanel> open(std::shared_ptr<platform::DisplayObjectContainer> art, Send send,
                                          int maxChars, std::function<void(ChangeNamePanel*)> onClosed,
                                          platform::DisplayObjectContainer* parent) override;
    void release(ChangeNamePanel& panel) override;
};

}  // namespace popup
