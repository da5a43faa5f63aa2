#pragma once
// IncomeView: the first-recharge gift over "income_ui": six reward slots
// "slot_0".."slot_5" (the first five with their name "nameTf"), the claim
// button "getAwardBtn" and the go-to-recharge button "gotoIncomeBtn". It
// shows the gift's first six rewards in display order and the button of the
// gift's state: 0 the recharge, 1 the claim, any other neither.
#include <array>
#include <memory>

#include "client/basic/BasicView.h"
#include "platform/core/LifeGuard.h"

namespace GameLogic {
class Item;
class ItemLabel;
}  // namespace GameLogic
namespace utils {
class CommonAward;
}

namespace income {

class IncomeView : public basic::BasicView {
public:
    static constexpr int SLOTS = 6;
    static constexpr int FROM_TYPE_EXCHANGERENKA = 11;

    IncomeView(std::shared_ptr<basic::BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> ui);
    ~IncomeView() override;

    void initialize() override;
    void drawAwards(const std::shared_ptr<utils::CommonAward>& awards, int state);
    void release();

    GameLogic::ItemLabel* slot(int i) const { return slots_[static_cast<std::size_t>(i)].get(); }
    const std::shared_ptr<platform::DisplayObject>& getAwardBtn() const { return getBtn_; }
    const std::shared_ptr<platform::DisplayObject>& gotoIncomeBtn() const { return gotoBtn_; }

private:
    platform::LifeGuard alive_;
    std::array<std::unique_ptr<GameLogic::ItemLabel>, SLOTS> slots_;
    std::array<platform::ListenerId, SLOTS> taps_{};
    std::shared_ptr<platform::DisplayObject> getBtn_, gotoBtn_;
    platform::ListenerId getId_ = 0, gotoId_ = 0;
    bool released_ = false;
};

}  // namespace income
