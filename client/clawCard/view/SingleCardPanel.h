#pragma once
// SingleCardPanel: the result of a one-item draw over "SingleCardMc" (frame 1
// the exp-card layout, 2 the fighter layout) above a black and a white
// backdrop that cover the screen. It shows the card large with its star or
// class, name picture and type, the price tip of the draw's kind (friend tip
// after types 0 and 2, gold tip otherwise) with its own gold countdown
// "cc_gold_lefttime", an OK button that takes it off the screen and an again
// button that asks for the same kind of draw ("protocol_req_begin").
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/core/LifeGuard.h"

namespace platform {
class DisplayObjectContainer;
class MovieClip;
class Shape;
class Sprite;
}  // namespace platform

namespace zek {
class TouchButton;
}

namespace GameLogic {
class CooldownTimer;
class Fighter;
class Item;
}  // namespace GameLogic

namespace clawCard {

class SingleCardPanel {
public:
    static constexpr std::string_view CC_GOLD_LEFTTIME = "cc_gold_lefttime";

    SingleCardPanel(std::shared_ptr<platform::MovieClip> art, std::function<int()> tickets);
    ~SingleCardPanel();
    SingleCardPanel(const SingleCardPanel&) = delete;
    SingleCardPanel& operator=(const SingleCardPanel&) = delete;

    void showExpCard(bool isExp, const std::shared_ptr<GameLogic::Item>& card);
    void showFighterCard(const std::shared_ptr<GameLogic::Fighter>& fighter);
    void showMoneyTip(int drawType);
    void updateMoneyTip(int freeFriendPtTimes, int friendPointCost, int goldLeftTime, int goldCost);
    void updateTimeText();
    void showAni();
    void destroy();
    // OK: off the screen; the panel stays for the next result.
    void hide();
    // The type the again button sends now.
    int againType() const;

    // The panel's root (backdrops and art) that the hall puts on its art.
    const std::shared_ptr<platform::Sprite>& root() const { return root_; }
    const std::shared_ptr<platform::MovieClip>& mc() const { return mc_; }
    const std::shared_ptr<zek::TouchButton>& okBtn() const { return okBtn_; }
    const std::shared_ptr<zek::TouchButton>& againBtn() const { return againBtn_; }

private:
    std::shared_ptr<zek::TouchButton> button(std::string_view name, std::function<void()> onClick);
    void writeGoldPrice(std::int64_t amount);
    std::shared_ptr<platform::MovieClip> mc_;
    std::function<int()> tickets_;
    std::shared_ptr<platform::Sprite> root_;
    std::shared_ptr<platform::Shape> black_, white_;
    std::shared_ptr<zek::TouchButton> okBtn_, againBtn_;
    std::unique_ptr<GameLogic::CooldownTimer> timer_;
    platform::LifeGuard alive_;
};

}  // namespace clawCard
