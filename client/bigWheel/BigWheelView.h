#pragma once
// BigWheelView: the big wheel over "bigWheelMc": twelve sector labels
// "slot_0" to "slot_11" (sector i at i x 30 degrees), five rank rewards
// "adSlot_0" to "adSlot_4", the three best players, the spins left, the
// period and text, the one-spin "startBtn" and ten-spin "tenBtn", the
// recharge button "chongzhi", the "pointer" and the prize float "przSMc".
// A single spin's refreshed record turns the pointer to the server's sector;
// ten spins only refresh the counters.
#include <array>
#include <functional>
#include <memory>

#include "client/GameLogic/protocols/opActivity/OpActivityProtocols.h"
#include "client/GameLogic/ui/compent/ArtParts.h"
#include "client/basic/BasicView.h"
#include "client/bigWheel/view/PointerSpin.h"
#include "platform/core/LifeGuard.h"
#include "platform/events/Event.h"
#include "platform/events/SwitchedListener.h"

namespace GameLogic {
class CardSlot;
class Item;
}  // namespace GameLogic

namespace bigWheel {

class BigWheelProxy;

struct BigWheelActions {
    std::function<void(std::int32_t kind)> spin;  // 5152
    std::function<void()> recharge;
    std::function<void(const std::shared_ptr<GameLogic::Item>&)> tip;
};

class BigWheelView : public basic::BasicView {
public:
    static constexpr int SECTORS = 12, RANK_REWARDS = 5, FLOAT_FRAMES = 90;
    static constexpr double FLOAT_X = 418, FLOAT_Y = 339, FLOAT_TOP = 300;

    BigWheelView(std::shared_ptr<basic::BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> art,
                 std::shared_ptr<BigWheelProxy> proxy, BigWheelActions actions);
    ~BigWheelView() override;

    void initialize() override;
    void showActivityInfo(const opActivity::ReturnOpActivityInfoSrvPtl& record);
    void getTurnResult();
    void release();

    const std::shared_ptr<zek::TouchButton>& startBtn() const { return start_; }
    const std::shared_ptr<zek::TouchButton>& tenBtn() const { return ten_; }
    bool spinning() const { return spin_.running(); }
    bool pressed() const { return pressed_; }
    double pointerRotation() const;
    std::string textOf(std::string_view field) const;
    bool floatShown() const;

private:
    void onStart();
    void onTen();
    void onFrame();
    void stopped();
    void fill(const std::array<std::unique_ptr<GameLogic::CardSlot>, SECTORS>& labels, std::size_t count,
              const std::vector<opActivity::AwardState>& awards);
    void listenFrames(bool on);

    std::shared_ptr<BigWheelProxy> proxy_;
    BigWheelActions actions_;
    GameLogic::art::Buttons buttons_;
    std::shared_ptr<zek::TouchButton> start_, ten_;
    std::array<std::unique_ptr<GameLogic::CardSlot>, SECTORS> sectors_;
    std::array<std::unique_ptr<GameLogic::CardSlot>, SECTORS> ranks_;
    std::unique_ptr<GameLogic::CardSlot> prizeLabel_;
    std::optional<opActivity::ReturnOpActivityInfoSrvPtl> record_;
    std::vector<std::shared_ptr<GameLogic::Item>> prizes_;
    PointerSpin spin_;
    double lastTarget_ = 0;
    bool pressed_ = false;
    int floatFrame_ = -1;
    platform::SwitchedListener frames_{*this, platform::Event::ENTER_FRAME, [this](platform::Event&) { onFrame(); }};
    platform::LifeGuard alive_;
    bool released_ = false;
};

}  // namespace bigWheel
