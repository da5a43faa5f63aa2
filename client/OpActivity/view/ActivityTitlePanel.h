#pragma once
// ActivityTitlePanel: the title of an event over the art "title_mc": the
// event's rich text "contentTf", its period "timeTf", the title picture
// "title_mc" (frame = title style, hidden for style 0), and for the growth
// plan (style 3) its price "numTf" with "icon_mc", the buy button "buyBtn"
// (enabled at VIP 3 and above while the plan is not bought) and for styles
// 3, 4, 5, 6, 7 and 9 the recharge button "rechargeBtn".
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "client/GameLogic/ui/compent/ArtParts.h"
#include "platform/core/LifeGuard.h"

namespace OpActivity {

class ActivityTitlePanel {
public:
    static constexpr int GROWTH_PLAN_VIP = 3;
    static constexpr int BOX_BUY_PLAN = 4100;
    static constexpr int WARNING_NO_GOLD = 5;
    struct Actions {
        std::function<int()> gold;
        std::function<int()> vip;
        std::function<void()> buyPlan;   // 5140
        std::function<void()> recharge;  // the shop's recharge page, closing the screen
    };
    // What the panel shows of an event: its text and, when it has one, its window.
    struct Record {
        std::string content;
        std::optional<std::pair<double, double>> window;
    };

    ActivityTitlePanel(std::shared_ptr<platform::DisplayObjectContainer> art, Actions actions);
    ~ActivityTitlePanel();

    void updateData(const Record& record, int type = 0, bool bought = false, int price = 0);
    void setVisible(bool on) { GameLogic::art::show(art_, on); }
    bool visible() const { return art_ && art_->visible(); }
    void destroy();

    int type() const { return type_; }
    const std::shared_ptr<zek::TouchButton>& buyBtn() const { return buy_; }
    const std::shared_ptr<zek::TouchButton>& rechargeBtn() const { return recharge_; }
    std::string text(std::string_view field) const;

private:
    void onBuy();

    std::shared_ptr<platform::DisplayObjectContainer> art_;
    Actions actions_;
    GameLogic::art::Buttons buttons_;
    std::shared_ptr<zek::TouchButton> buy_, recharge_;
    int type_ = 0;
    int price_ = 0;
    platform::LifeGuard alive_;
};

}  // namespace OpActivity
