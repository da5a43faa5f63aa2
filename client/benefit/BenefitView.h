#pragma once
// BenefitView: the recharge rebate over "mc_benefitPanel": the player's row
// of the rebate table, read once when the view is built: the diamonds
// recharged ("num1", right-aligned in a field of seven digits 35 points
// wide), the VIP experience ("num2") and the month cards ("num3"); the three
// rewards "item0".."item2" (gold, the month card 30406, VIP experience) with
// their texts "itemNum0tf".."itemNum2tf"; the claim button "getBtn", always
// enabled.
#include <array>
#include <memory>
#include <optional>

#include "client/GameLogic/ui/compent/NumberBitmapRanger.h"
#include "client/basic/BasicView.h"

namespace GameLogic {
class ItemLabel;
}
namespace utils {
class BenefitUserVo;
}

namespace benefit {

class BenefitView : public basic::BasicView {
public:
    static constexpr int FIELD_DIGITS = 7;
    static constexpr double DIGIT_WIDTH = 35;
    static constexpr int MONTH_CARD = 30406;

    BenefitView(std::shared_ptr<basic::BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> ui);
    ~BenefitView() override;

    void initialize() override;
    // Fills the view from a rebate row (none: the art's defaults stay).
    void getUserState(const std::shared_ptr<utils::BenefitUserVo>& row);
    void release();
    // The shift of "num1" to the right for a charge.
    static double chargeShift(int charge);

    const std::shared_ptr<platform::DisplayObject>& getBtn() const { return getBtn_; }
    GameLogic::ItemLabel* item(int i) const { return items_[static_cast<std::size_t>(i)].get(); }

private:
    std::array<std::unique_ptr<GameLogic::ItemLabel>, 3> items_;
    std::array<std::optional<GameLogic::NumberBitmapRanger>, 3> nums_;
    std::shared_ptr<platform::DisplayObject> getBtn_;
    platform::ListenerId getId_ = 0;
    bool released_ = false;
};

}  // namespace benefit
