#pragma once
// ClawCardView: the card-draw hall over "drawCardMc". It wraps the same art in
// a CardDrawPanel (the draw buttons, prices and countdown), wires the
// recharge, catalogue and shop buttons, and shows every draw result: one item
// in the single-draw panel, any other count in the ten-draw panel, each made
// on first use and reused until the view is released.
#include <functional>
#include <memory>
#include <vector>

#include "client/GameLogic/Item/Item.h"
#include "client/basic/BasicView.h"
#include "platform/core/LifeGuard.h"

namespace zek {
class TouchButton;
}

namespace shareDataModule {
struct ReturnClawCardInfoSrvPtl;
}

namespace clawCard {

class CardDrawPanel;
class SingleCardPanel;
class MultipleCardPanel;

// What the view asks of its mediator.
struct ClawCardActions {
    std::function<void()> openShop;  // the spinner and 5055 with the hall's shop type
    std::function<int()> tickets;    // draw tickets in the bag
};

class ClawCardView : public basic::BasicView {
public:
    static constexpr double CENTRE_X = 568, CENTRE_Y = 320;  // the design stage's centre
    static constexpr double DESIGN_WIDTH = 1136;
    static constexpr double CATALOGUE_GAP = 40;
    static constexpr int IPAD_BUILD = 4;  // the build kind whose dimming mask is opaque

    ClawCardView(std::shared_ptr<basic::BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> art,
                 ClawCardActions actions);
    ~ClawCardView() override;

    void initialize() override;
    void updateClawCardInfo(const shareDataModule::ReturnClawCardInfoSrvPtl& msg);
    void updatePlayer();
    void gainItem(const std::vector<GameLogic::ItemPtr>& items, int drawType);
    void destroy();

    CardDrawPanel* drawPanel() const { return draw_.get(); }
    SingleCardPanel* singlePanel() const { return single_.get(); }
    MultipleCardPanel* multiplePanel() const { return multiple_.get(); }
    const GameLogic::ItemPtr& firstItem() const { return first_; }
    const std::vector<GameLogic::ItemPtr>& lastItems() const { return items_; }
    double dimAlpha() const { return maskAlpha; }

private:
    void wire(std::string_view name, std::function<void()> onClick);
    ClawCardActions actions_;
    std::unique_ptr<CardDrawPanel> draw_;
    std::unique_ptr<SingleCardPanel> single_;
    std::unique_ptr<MultipleCardPanel> multiple_;
    std::vector<std::shared_ptr<zek::TouchButton>> buttons_;
    GameLogic::ItemPtr first_;
    std::vector<GameLogic::ItemPtr> items_;
    bool destroyed_ = false;
    platform::LifeGuard alive_;
};

}  // namespace clawCard
