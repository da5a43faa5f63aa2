#pragma once
// The card reveal port of the run (client/ports/CardRevealPort.h) over the
// tips' card picture panel (tip::revealCard), made from the art of the run
// the tips are wired in.
#include "client/ports/CardRevealPort.h"
#include "client/tip/view/TipsSingleCardPanel.h"

namespace tip {

class CardReveal final : public client::CardRevealPort {
public:
    explicit CardReveal(platform::SymbolTable& art) : art_(art) {}
    std::function<void()> show(const std::shared_ptr<GameLogic::Fighter>& fighter,
                               platform::DisplayObjectContainer& layer) override {
        return revealCard(art_, fighter, layer);
    }

private:
    platform::SymbolTable& art_;
};

}  // namespace tip
