#pragma once
// CardDrawPanel: the hall's draw controls over "drawCardMc": the friend-point,
// gold and ten-draw buttons (each sends "protocol_req_begin" with its draw
// type; the mediator checks it), the currency texts, the two price tips
// ("friendMoney", "goldMoney": frame 1 price, 2 free), the ten-draw price, the
// counter clip "leftTimesMc" and the gold free-draw countdown
// "cc_coin_lefttime" of its own CooldownTimer. When that countdown runs out
// the gold tip turns free, so the next tap asks for a free draw at once.
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/core/LifeGuard.h"

namespace platform {
class DisplayObjectContainer;
}

namespace zek {
class TouchButton;
}

namespace GameLogic {
class CooldownTimer;
}

namespace clawCard {

class CardDrawPanel {
public:
    static constexpr std::string_view CC_COIN_LEFTTIME = "cc_coin_lefttime";
    static constexpr int FRAME_PRICE = 1;
    static constexpr int FRAME_FREE = 2;
    static constexpr int ICON_GOLD = 1;
    static constexpr int ICON_TICKET = 2;

    // `tickets` counts the draw tickets in the bag when a tip is written.
    CardDrawPanel(std::shared_ptr<platform::DisplayObjectContainer> art, std::function<int()> tickets);
    ~CardDrawPanel();
    CardDrawPanel(const CardDrawPanel&) = delete;
    CardDrawPanel& operator=(const CardDrawPanel&) = delete;

    void updateMoney(int gold, int friendPt);
    void updateMoneyTip(int freeFriendPtTimes, int friendPointCost, int goldLeftTime, int goldCost, int tenCost,
                        int totalGoldDarwTime);
    // One step of the gold countdown (its timer's step event).
    void updateTimeText();
    void destroy();

    // The draw type each button sends now.
    int friendDrawType() const;
    int goldDrawType() const;

    const std::shared_ptr<zek::TouchButton>& friendDrawBtn() const { return friendBtn_; }
    const std::shared_ptr<zek::TouchButton>& goldDrawBtn() const { return goldBtn_; }
    const std::shared_ptr<zek::TouchButton>& tenDrawBtn() const { return tenBtn_; }
    GameLogic::CooldownTimer* timer() const { return timer_.get(); }
    const std::shared_ptr<platform::DisplayObjectContainer>& art() const { return art_; }

private:
    std::shared_ptr<zek::TouchButton> button(std::string_view name, std::function<void()> onClick);
    void writeGoldPrice(std::int64_t amount);
    std::shared_ptr<platform::DisplayObjectContainer> art_;
    std::function<int()> tickets_;
    std::shared_ptr<zek::TouchButton> friendBtn_, goldBtn_, tenBtn_;
    std::unique_ptr<GameLogic::CooldownTimer> timer_;
    platform::LifeGuard alive_;
};

}  // namespace clawCard
