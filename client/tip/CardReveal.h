#pragma once
// The card reveal port of the run (client/ports/CardRevealPort.h) over the
// tips' card picture panel (tip::revealCard).
#include "client/ports/CardRevealPort.h"
#include "client/tip/view/TipsSingleCardPanel.h"

namespace tip {

class CardReveal final : public client::CardRevealPort {
public:
    std::function<void()> show(const std::shared_ptr<GameLogic::Fighter>& fighter,
                               platform::DisplayObjectContainer& layer) override {
        return revealCard(fighter, layer);
    }
};

}  // namespace tip
