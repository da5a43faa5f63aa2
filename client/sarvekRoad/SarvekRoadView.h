#pragma once
// SarvekRoadView: the expedition road's screen ("sarvekroad_ui"): the road in
// the horizontal scroll area "scrollArea/content" (SarvekLevelPanel), the rule
// popup "sarvek_rule", the supply depot's "exchangeBtn", "resetBtn", the own
// team's "myStationBtn", the top bar of silver, gold and vigour with their add
// buttons, the revives left "numTf" and the resets left "resetTf", the box
// preview "check_award" and the reward panel "get_award". Until the first
// road state the road is hidden and both counters are empty.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "client/GameLogic/guide/IGuideComponent.h"
#include "client/basic/BasicView.h"
#include "client/sarvekRoad/net/SarvekRoadMessages.h"
#include "client/sarvekRoad/view/RoadActions.h"
#include "platform/core/LifeGuard.h"

namespace zek {
class ScrollView;
}

namespace GameLogic {
class PopupView;
}

namespace client {
class TutorialPort;
}

namespace sarvekRoad {

class SarvekLevelPanel;
class SarvekCheckAwardPanel;
class SarvekGetAwardPanel;
class SarvekRoadProxy;

// What the screen's own buttons ask of the mediator.
struct RoadViewActions {
    std::function<void()> openDepot;  // the spinner and 5055 for the depot
    std::function<void()> reset;      // warning 4004 or the spinner and 5235
    std::function<void()> addCoin;    // the fortune cat
    std::function<void()> addGold;    // the shop
    std::function<void()> addVigour;  // the vigour purchase
    std::function<int()> silver, gold, vigour, maxVigour;
    // The station panel's challenge button while the panel is built (the guide's "挑战").
    std::function<std::shared_ptr<platform::DisplayObject>()> challenge;
};

class SarvekRoadView : public basic::BasicView, public guide::IGuideComponent {
public:
    static constexpr std::string_view INSTANCE_NAME = "苍岚之路";

    SarvekRoadView(std::shared_ptr<basic::BasicMediator> mediator,
                   std::shared_ptr<platform::DisplayObjectContainer> art, RoadActions& actions,
                   RoadViewActions viewActions, SarvekRoadProxy& proxy, client::TutorialPort* tutorial = nullptr);
    ~SarvekRoadView() override;

    void initialize() override;
    void updateBase();
    void updateTimes(std::int32_t rebornTime, std::int32_t resetTime);
    void updateLevelInfo(const std::vector<ExpeditionGuarder>& guarders, std::int32_t currentID,
                         std::int32_t canReceive);
    void getAwardRes(std::int32_t id);
    void showCheckAward(const std::vector<ExpeditionAward>& awards);
    void showGetAward(const ExpeditionGuarder& station);
    void release();

    // The feature guide's steps: "关卡" the first station, "剧情" the talk,
    // "宝箱" the first box (with no panel over the road), "挑战" the challenge.
    void guideProcess(const guide::GuideStep& data) override;
    void guideClear() override {}
    const std::string& instanceName() const override { return instanceName_; }
    void setInstanceName(std::string name) override { instanceName_ = std::move(name); }

    SarvekLevelPanel* levelPanel() const { return level_.get(); }
    zek::ScrollView* scroll() const { return scroll_.get(); }
    SarvekCheckAwardPanel* checkAward() const { return checkAward_.get(); }
    SarvekGetAwardPanel* getAward() const { return getAward_.get(); }
    GameLogic::PopupView* rules() const { return rules_.get(); }

private:
    RoadActions& actions_;
    RoadViewActions viewActions_;
    SarvekRoadProxy& proxy_;
    client::TutorialPort* tutorial_;
    std::string instanceName_{INSTANCE_NAME};
    std::shared_ptr<platform::DisplayObjectContainer> content_;
    std::unique_ptr<zek::ScrollView> scroll_;
    std::unique_ptr<SarvekLevelPanel> level_;
    std::unique_ptr<GameLogic::PopupView> rules_;
    std::unique_ptr<SarvekCheckAwardPanel> checkAward_;
    std::unique_ptr<SarvekGetAwardPanel> getAward_;
    art::Buttons buttons_;
    bool released_ = false;
    platform::LifeGuard alive_;
};

}  // namespace sarvekRoad
