#pragma once
// The dragon hole: its panel of three boxes (games left, free refreshes or
// the refresh price, the player's soul and gold), and the game of one box:
// the guess panel with its round clip and throw, the hands' animation of each
// result and the settlement with its round marks, prizes and the choice to
// go on, reverse a lost round or give up.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "client/TrialLand/net/TrialMessages.h"
#include "client/TrialLand/view/TrialActions.h"
#include "client/TrialLand/view/TrialPopup.h"
#include "platform/core/LifeGuard.h"

namespace zek {
class TouchButton;
}

namespace TrialLand {

class TrialProxy;

constexpr int WARNING_NO_GAMES = 6001;
// The opponent's creature by box type.
int dragonOpponent(std::int32_t boxType);
// The look of round value k (1..3) after `played` rounds, the last one won or
// not: true grey, false in colour.
bool roundValueGrey(int k, int played, bool lastWon);

class DragonItem {
public:
    DragonItem(Container ui, TrialActions& actions, TrialProxy& proxy);
    ~DragonItem();
    void setBoxInfo(const DragonBox* box);
    void destory();

private:
    void touch();
    Container ui_;
    TrialActions& actions_;
    TrialProxy& proxy_;
    std::optional<DragonBox> box_;
    art::Buttons buttons_;
    std::array<std::shared_ptr<zek::TouchButton>, 3> boxes_{};
    platform::LifeGuard alive_;
};

class DragonPanel : public TrialPopup {
public:
    DragonPanel(std::shared_ptr<basic::BasicMediator> mediator, Container ui, Container layer, TrialActions& actions,
                TrialProxy& proxy);
    ~DragonPanel() override;
    void initialize() override;
    void updateDragonItem();
    void onCloseViewHandler() override;

protected:
    void releaseParts() override;

private:
    TrialActions& actions_;
    TrialProxy& proxy_;
    art::Buttons buttons_;
    std::vector<std::unique_ptr<DragonItem>> items_;
    std::shared_ptr<TrialPopup> rules_;
    platform::LifeGuard alive_;
};

class SettlementPanel {
public:
    SettlementPanel(Container ui, TrialActions& actions, TrialProxy& proxy);
    ~SettlementPanel();
    void setVisible(bool on);
    bool visible() const;
    void tweenPanel();
    void reverse();
    void slideOut();
    void destory();
    const Container& ui() const { return ui_; }

private:
    void markRound();
    void markEnded();
    void flyPrize(int k);
    void drawValues();
    void drawPendant(bool won);
    Container ui_;
    TrialActions& actions_;
    TrialProxy& proxy_;
    double restY_ = 0;
    art::Buttons buttons_;
    std::vector<std::shared_ptr<platform::DisplayObject>> greys_;
    platform::LifeGuard alive_;
};

class GuessResultPanel {
public:
    GuessResultPanel(Container ui, TrialActions& actions, TrialProxy& proxy);
    ~GuessResultPanel();
    void showAction();
    void changResult();
    void resetPanel();
    void release();
    SettlementPanel* settlement() const { return settle_.get(); }

private:
    void hands(std::function<void()> then);
    void outcome();
    Container ui_;
    TrialActions& actions_;
    TrialProxy& proxy_;
    std::shared_ptr<platform::DisplayObject> self_, enemy_;
    double selfX_ = 0, enemyX_ = 0;
    std::shared_ptr<platform::DisplayObject> mask_;
    std::unique_ptr<SettlementPanel> settle_;
    platform::LifeGuard alive_;
};

class GuessPanel : public TrialPopup {
public:
    GuessPanel(std::shared_ptr<basic::BasicMediator> mediator, Container ui, Container layer, TrialActions& actions,
               TrialProxy& proxy);
    ~GuessPanel() override;
    void initialize() override;
    void initInfo(const DragonBox& box);
    void showResultPanel();
    void updateSettleMentPanel();
    void resetPanel();
    // The gesture a touch sets; the first touch of a round throws.
    void choose(int gesture);
    bool requestSent() const { return sent_; }
    GuessResultPanel* result() const { return result_.get(); }

protected:
    void releaseParts() override;

private:
    void playRound();
    void onSlideStep();
    TrialActions& actions_;
    TrialProxy& proxy_;
    std::optional<DragonBox> box_;
    art::Buttons buttons_;
    std::shared_ptr<platform::DisplayObject> role_, enemy_;
    double roleX_ = 0, enemyX_ = 0, roleEnd_ = 0;
    std::shared_ptr<platform::DisplayObjectContainer> round_;
    std::unique_ptr<GuessResultPanel> result_;
    int gesture_ = 0;
    bool throwing_ = false;
    bool sent_ = false;
    bool gone_ = false;
    platform::LifeGuard alive_;
};

}  // namespace TrialLand
