#pragma once
// FortuneCatView: the fortune cat's screen over the art "mc_fortureCatPanel".
// "gainBtn" spends one attempt, "QuickGainBtn" ten; each kind of spending
// (gold or tickets, one or ten) is confirmed by its box until an info reply
// arrives after a click of that kind. A gain reply throws 5, 10 or 20 coins
// and, for a crit, its crit text; both step on the screen's frames. The
// view also hosts the fortune cat's feature-guide steps.
#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>

#include "client/GameLogic/guide/IGuideComponent.h"
#include "client/GameLogic/ui/compent/ArtParts.h"
#include "client/basic/BasicView.h"
#include "client/fortunecat/vo/FortuneCatInfoVO.h"
#include "platform/core/LifeGuard.h"
#include "platform/events/Event.h"
#include "platform/events/EventDispatcher.h"
#include "platform/events/SwitchedListener.h"

namespace client {
class TutorialPort;
}
namespace platform {
class TextField;
}  // namespace platform
namespace zek {
class TouchButton;
}

namespace fortunecat {

class CoinDisplayObject;
class ForturnCatPopupText;

// What the screen does and reads outside itself, handed by its mediator.
struct FortuneCatActions {
    std::function<void(int type)> sendGain;                                                  // 4436
    std::function<void(std::function<void()> onOK, std::function<void()> onCancel)> charge;  // box 3000
    std::function<void()> closeModule;
    std::function<int()> gold;
    std::function<int()> tickets;     // item 5052 held
    std::function<int()> vipCrit;     // fortuneCatCrit of the player's VIP record, -1 without one
    std::function<double()> random;   // in [0, 1)
    std::function<void()> guideNext;  // after the close button
};

class FortuneCatView : public basic::BasicView, public guide::IGuideComponent {
public:
    static constexpr int TICKET_ITEM = 5052;
    static constexpr int ONE_GAIN_GOLD_LIMIT = 4;
    static constexpr int TEN_GAIN_GOLD_LIMIT = 128;
    static constexpr int WARNING_NO_ATTEMPTS = 1900;
    static constexpr int BOX_GOLD_ONE = 1800;
    static constexpr int BOX_TICKET_ONE = 2400;
    static constexpr int BOX_TICKET_TEN = 2401;
    static constexpr int BOX_GOLD_TEN = 2405;

    enum Kind { GOLD_ONE, TICKET_ONE, GOLD_TEN, TICKET_TEN };
    enum class Touched { none, one, ten };

    FortuneCatView(std::shared_ptr<basic::BasicMediator> mediator,
                   std::shared_ptr<platform::DisplayObjectContainer> art, FortuneCatActions actions,
                   client::TutorialPort* tutorial);
    ~FortuneCatView() override;

    void initialize() override;
    void onCloseViewHandler() override;

    // The replies (updateDatas of both): the state (4434) and a gain (4435,
    // with the state the proxy holds).
    void onInfo(const FortuneCatInfoVO& info);
    void onGain(std::int32_t critType);

    void touchGain();
    void touchQuickGain();

    // Takes the coins and crit texts off the screen and stops the stepping.
    void releaseView();

    void guideProcess(const guide::GuideStep& data) override;
    void guideClear() override {}
    const std::string& instanceName() const override { return instanceName_; }
    void setInstanceName(std::string name) override { instanceName_ = std::move(name); }

    // The coins of a crit factor (5 for any value but 2, 5 and 10) and its
    // crit text ("" for none).
    static int coinsOf(std::int32_t critType);
    static std::string critTextOf(std::int32_t critType);

    // What the player sees and the screen's state, for tests.
    const std::optional<FortuneCatInfoVO>& info() const { return info_; }
    bool firstOf(Kind k) const { return first_[k]; }
    std::size_t liveCoins() const { return coins_.size(); }
    std::size_t liveTexts() const { return texts_.size(); }
    bool stepping() const { return frames_.on(); }
    const std::shared_ptr<zek::TouchButton>& gainBtn() const { return gainBtn_; }
    const std::shared_ptr<zek::TouchButton>& quickGainBtn() const { return quickBtn_; }
    std::string textOf(std::string_view field) const;
    bool critMarkShown() const;
    void enableButtons(bool on);
    bool buttonsEnabled() const;

private:
    int tickets() const { return actions_.tickets ? actions_.tickets() : 0; }
    int gold() const { return actions_.gold ? actions_.gold() : 0; }
    double random() const;
    void sendOne();
    void sendTen();
    // One gain (kind 0) or ten (1); short of gold and tickets, the recharge prompt instead.
    void sendGain(int kind, bool shortOfMeans);
    void cancelRule();
    void throwCoins(int count);
    void showCrit(const std::string& symbol);
    void showTickets();
    void listenFrames(bool on);
    void onFrame();
    platform::Rectangle stageBounds() const;

    FortuneCatActions actions_;
    client::TutorialPort* tutorial_;
    std::string instanceName_;
    std::optional<FortuneCatInfoVO> info_;
    std::array<bool, 4> first_{true, true, true, true};
    std::array<int, 4> clicks_{0, 0, 0, 0};
    Touched last_ = Touched::none;
    GameLogic::art::Buttons buttons_;
    std::shared_ptr<zek::TouchButton> gainBtn_, quickBtn_;
    std::list<std::unique_ptr<CoinDisplayObject>> coins_;
    std::list<std::unique_ptr<ForturnCatPopupText>> texts_;
    platform::SwitchedListener frames_{*this, platform::Event::ENTER_FRAME, [this](platform::Event&) { onFrame(); }};
    platform::LifeGuard alive_;
};

}  // namespace fortunecat
