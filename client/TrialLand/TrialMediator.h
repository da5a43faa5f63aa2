#pragma once
// TrialMediator: the trial land's screen. Opened, it lays the hub on the
// layer, asks for the trial state (5258) and shows the spinner until it
// arrives; then it opens the place the opening named ("panel": "BONEMOUNTAIN"
// the mountain, any other text the forest), as after a trial battle. It
// routes the panels' notifications to the hub. Closing the screen keeps the
// proxy with its state and listeners.
#include <memory>

#include "client/TrialLand/view/TrialActions.h"
#include "client/basic/TypedMediator.h"
#include "platform/core/LifeGuard.h"

namespace client {
class BattleFlowPort;
}

namespace TrialLand {

class TrialProxy;
class TrialView;

class TrialMediator : public basic::TypedMediator {
public:
    static constexpr std::string_view NAME = "TrialMediator";

    // `flow` (may be null) is told the side a mountain trial's battle counts.
    TrialMediator(com::RecordPtr body, client::BattleFlowPort* flow);
    ~TrialMediator() override;

    void onRegister() override;
    void onRemove() override;

    std::shared_ptr<TrialView> screen() const;
    std::shared_ptr<TrialProxy> trialProxy() const;
    TrialActions& actions() { return actions_; }
    client::SoundPort* soundPort() const { return sound(); }

private:
    void addHandlers();
    // Runs `f` after the current event: a panel's button that ends its own panel.
    void later(std::function<void(TrialView&)> f);

    client::BattleFlowPort* flow_;
    TrialActions actions_;
    std::string panel_;
    platform::LifeGuard alive_;
    bool hasPanel_ = false;
};

}  // namespace TrialLand
