#pragma once
// PetBatchFeedPanel: the batch feed popup ("BatchFeedPanel2"): feeding from
// every free contract cell at once, the free way (f1Btn) or for 100 gold a
// cell (f2Btn, which the server checks). Feeding hides it; the house keeps it
// for its next showing and releases it when it closes.
#include <memory>

#include "client/GameLogic/ui/compent/PopupView.h"

namespace zek {
class TouchButton;
}

namespace pet {

class PetMediator;

class PetBatchFeedPanel : public GameLogic::PopupView {
public:
    static constexpr int PER_CONTACT_COST_GOLD = 100;
    // Null when the house's art has no "BatchFeedPanel2".
    static std::shared_ptr<PetBatchFeedPanel> create(PetMediator& mediator);
    PetBatchFeedPanel(std::shared_ptr<platform::DisplayObjectContainer> panel, PetMediator& mediator);
    ~PetBatchFeedPanel() override;

    using GameLogic::PopupView::setParent;
    void setParent(const std::shared_ptr<platform::DisplayObjectContainer>& layer);
    void setEmptyContractNumber(int n);
    void feed(bool isGold);
    void release() override;

private:
    PetMediator& mediator_;
    std::shared_ptr<zek::TouchButton> free_, gold_;
    bool released_ = false;
};

}  // namespace pet
