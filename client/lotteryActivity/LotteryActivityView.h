#pragma once
// LotteryActivityView: the lucky wheel over "lotteryActivity_mc": twelve
// prize slots "slot_0" to "slot_11", the draw button "luckBtn" (its
// "tittle_mc" with the next draw's VIP level "tf1" and gold price "tf2", or
// "com_mc" when no draw is left), "rechargeBtn", the player's gold
// "gemTotalTf", the last draw's gold "getGemTf" and the marker "lucky_mc"
// laid on top. A draw's result runs the marker over the slots on the run's
// frames and stops it on the prize's slot.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "client/GameLogic/protocols/opActivity/OpActivityProtocols.h"
#include "client/GameLogic/ui/compent/ArtParts.h"
#include "client/basic/BasicView.h"
#include "client/lotteryActivity/view/MarkerRun.h"
#include "platform/core/LifeGuard.h"
#include "platform/events/Event.h"
#include "platform/events/SwitchedListener.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/RunField.h"

namespace GameLogic {
class CardSlot;
class Item;
}  // namespace GameLogic

namespace lotteryActivity {

// The run's draw flag (LotteryActivityView::isClick).
struct LotteryState {
    static constexpr std::string_view SERVICE_NAME = "lucky wheel draw";
    bool isClick = false;
};

struct LotteryActions {
    std::function<void()> draw;        // 5335
    std::function<void()> askContent;  // 5150 {6025}
    std::function<void()> recharge;    // the shop's recharge page
    std::function<void(const std::shared_ptr<GameLogic::Item>&)> tip;
    std::function<void(int amount)> toast;  // the gold toast at a stop
};

class LotteryActivityView : public basic::BasicView {
public:
    static constexpr int SLOTS = MarkerRun::SLOTS, MAX_DRAWS = 5;
    static constexpr double MARK_DX = -35, MARK_DY = -20;
    // A draw whose result does not come within this time ends its wait.
    static constexpr double RESULT_WAIT_MS = 15000;

    // True from a draw's request until its marker stops (or its wait ends).
    static inline platform::RunField<&LotteryState::isClick> isClick;

    LotteryActivityView(std::shared_ptr<basic::BasicMediator> mediator,
                        std::shared_ptr<platform::DisplayObjectContainer> art, LotteryActions actions);
    ~LotteryActivityView() override;

    void initialize() override;
    void showLotteryInfo(std::int32_t incomeId, const opActivity::ReturnOpActivityInfoSrvPtl& content);
    void getLuckyResult(std::int32_t prize);
    // A warning box while a draw waits for its result: the server refused the
    // draw, and the wait ends at once (the box tells the player why).
    void drawRefused(int warningId);
    void release();

    // What the player sees, for tests.
    const std::shared_ptr<zek::TouchButton>& luckBtn() const { return luck_; }
    std::string textOf(std::string_view field) const;
    bool shown(std::string_view child) const;  // a child of the screen or of "luckBtn"
    bool slotShown(int i) const;
    std::shared_ptr<platform::DisplayObjectContainer> slotArt(int i) const;
    const std::shared_ptr<platform::DisplayObjectContainer>& marker() const { return marker_; }
    bool markerOn(int slot) const;
    bool running() const { return run_.running(); }
    bool waiting() const { return waitTimer_ != 0; }
    int steps() const { return run_.steps(); }

private:
    void onDraw();
    void onFrame();
    void beginStep();
    void stopped();
    void endWait(const std::string& why);
    void stopWait();
    void listenFrames(bool on);
    void placeMarker(double x, double y);
    bool drawAllowed() const;
    std::array<double, 2> markPlace(int slot) const;

    LotteryActions actions_;
    GameLogic::art::Buttons buttons_;
    std::shared_ptr<zek::TouchButton> luck_;
    std::array<std::unique_ptr<GameLogic::CardSlot>, SLOTS> slots_;
    std::shared_ptr<platform::DisplayObjectContainer> marker_;
    std::optional<opActivity::LuckyTurnTable> record_;
    std::vector<std::shared_ptr<GameLogic::Item>> shownItems_;
    MarkerRun run_;
    int prize_ = 0;
    double from_[2] = {0, 0}, to_[2] = {0, 0};
    double stepStart_ = 0;
    platform::TimerId waitTimer_ = 0;
    platform::EventLoop* waitLoop_ = nullptr;
    platform::SwitchedListener frames_{*this, platform::Event::ENTER_FRAME, [this](platform::Event&) { onFrame(); }};
    platform::LifeGuard alive_;
    bool released_ = false;
};

}  // namespace lotteryActivity
