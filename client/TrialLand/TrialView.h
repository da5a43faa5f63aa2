#pragma once
// TrialView: the trial land's hub ("trialLand_ui"): the buttons of the three
// places ("trialBtn1" the mountain, "trialBtn2" the forest, "trialBtn3" the
// dragon hole) and its close button. While it shows, clouds drift and birds
// fly in legs that start each other until the hub is released. It holds at most one panel of each
// sort, each on top of the module's layer, and releases them with itself.
#include <memory>
#include <string_view>

#include "client/TrialLand/net/TrialMessages.h"
#include "client/TrialLand/view/TrialActions.h"
#include "client/basic/BasicView.h"
#include "platform/core/LifeGuard.h"
#include "platform/display/Geometry.h"

namespace TrialLand {

class DragonPanel;
class GuessPanel;
class PlacePanel;
class TrialProxy;

class TrialView : public basic::BasicView {
public:
    static constexpr std::string_view INSTANCE_NAME = "試煉之地";

    TrialView(std::shared_ptr<basic::BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> art,
              Container layer, TrialActions& actions, TrialProxy& proxy);
    ~TrialView() override;

    void initialize() override;
    void openBoneMountainPanel();
    void openBoneLin();
    void openDifficultyPanel(const TrialWoodInfo& stage, Team cards);
    void openDragonPanel();
    void CloseDragonPanl();
    void OpenGuessPanel(const DragonBox& box);
    void updateGuessReuslt();
    // The end of a round: `closed` ends the game, as do the rounds used up.
    void updateGuessPanle(bool closed);
    void updateDragonInfo();
    void releasePanels();

    PlacePanel* mountain() const { return mountain_.get(); }
    PlacePanel* forest() const { return forest_.get(); }
    DragonPanel* dragon() const { return dragon_.get(); }
    GuessPanel* guess() const { return guess_.get(); }

private:
    std::shared_ptr<PlacePanel> openPlace(std::int32_t trialType, std::string_view symbol);
    void releaseGuess();
    void drift(std::size_t i);

    Container layer_;
    TrialActions& actions_;
    TrialProxy& proxy_;
    art::Buttons buttons_;
    std::shared_ptr<PlacePanel> mountain_;
    std::shared_ptr<PlacePanel> forest_;
    std::shared_ptr<DragonPanel> dragon_;
    std::shared_ptr<GuessPanel> guess_;
    std::vector<std::pair<std::shared_ptr<platform::DisplayObject>, platform::Point>> drifting_;
    platform::LifeGuard alive_;
};

}  // namespace TrialLand
