#pragma once
// LostTowerView: the climbing tower's screen over "lostTower_ui": the role bar,
// the resets left with their add button, the formation and exchange buttons,
// the floor panel, the tower map with its climber, the quick report, the
// auto panel and the quick climb's waiting animation. What it sends and opens
// goes through TowerActions, which the mediator fills.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "client/GameLogic/guide/IGuideComponent.h"
#include "client/basic/BasicView.h"
#include "client/com/utils/Record.h"
#include "client/lostTower/view/TowerArt.h"

namespace client {
class RoleBar;
class RoleBarPort;
class TutorialPort;
}  // namespace client

namespace lostTower {

class AutoClimbTowerPanel;
class ClimbTowerAni;
class QuickClimbTowerPanel;
class TowerInfoPanel;
class WaitQuickTowerAni;
struct ReturnCurClimbLevelStateSrvPtl;
struct ReturnClimbNextTowerResultSrvPtl;

struct TowerActions {
    std::function<void(int requestId, std::int32_t type)> send;  // 4808, 4816, 4818, 4819 (type), 4821, 4823
    std::function<void(std::string_view name, std::any body)> notify;
    std::function<void(int type, std::vector<std::any> params)> enterWar;  // "ReqEnterWar"
    std::function<void()> charge;                                          // the recharge confirmation (box 3000)
    std::function<int()> gold;
    std::function<bool()> bagFull;  // fewer than 4 free places
    std::function<void(std::string_view module, com::RecordPtr body)> open;
    std::function<void()> openShop;      // the exchange shop button
    std::function<void(bool)> climbing;  // ShareDataProxy's isLostTowerClimbing
    std::function<void()> markReset;     // the proxy's isReset: the next floor state re-places the climber
    std::function<bool()> stopAni;       // the proxy's isStopAni: the quick report was played to its end
    std::function<void()> quickEnded;    // every quick line shown
};

class LostTowerView : public basic::BasicView, public guide::IGuideComponent {
public:
    static constexpr std::string_view GUIDE_NAME = "失落之塔";
    static constexpr int QUICK_PRICE = 20;
    static constexpr int BATTLE_IN_TOWERCHECK = 16;

    LostTowerView(std::shared_ptr<basic::BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> art,
                  TowerActions actions, client::RoleBarPort* roleBars, client::TutorialPort* tutorial);
    ~LostTowerView() override;

    void initialize() override;
    void onQuestionBtnHandler() override;
    void onCloseViewHandler() override;
    // Places the role bar and the formation and exchange buttons beside the help button.
    void layoutTower();

    void updateTowerInfo(const ReturnCurClimbLevelStateSrvPtl& state);
    void updateTowerInfoButton(std::int32_t curlevel, std::int32_t maxlevel);
    void initDirection(std::int32_t floor);
    void updateReport(const ReturnClimbNextTowerResultSrvPtl& result);
    void switchTowerState(std::int32_t state = 0);
    void stopQuickTower(bool enabled = true) { setEnable(enabled); }
    void setEnable(bool enabled);
    bool enabled() const { return enabled_; }
    void playQuickReport();
    void addRes();
    void resetAniAvatar();
    void showAni();
    void playAni();
    void playFightEft(bool on);
    void showWaitAni(bool on);
    // The player's base information on the role bar.
    void updateRole();
    void release();

    std::shared_ptr<client::RoleBar> roleUI;
    AutoClimbTowerPanel* autoView() const { return auto_.get(); }
    TowerInfoPanel* infoPanel() const { return info_.get(); }
    QuickClimbTowerPanel* quickPanel() const { return quick_.get(); }
    ClimbTowerAni* ani() const { return ani_.get(); }
    WaitQuickTowerAni* waitAni() const { return wait_.get(); }
    std::int32_t shownAppearance() const { return appr_; }

    // The feature guide: "下一层按钮" points at the next-floor button, "剧情"
    // shows the guide dialogue with the step's text.
    void guideProcess(const guide::GuideStep& data) override;
    void guideClear() override {}
    const std::string& instanceName() const override { return instanceName_; }
    void setInstanceName(std::string name) override { instanceName_ = std::move(name); }

private:
    void onNextFloor();
    void onQuick();
    void onReset();
    void onAdd();
    void confirmBuy(std::int32_t type, bool reset);
    std::int32_t leadAppearance() const;

    TowerActions actions_;
    client::RoleBarPort* roleBars_;
    client::TutorialPort* tutorial_;
    std::string instanceName_{GUIDE_NAME};
    art::Buttons buttons_;
    std::shared_ptr<zek::TouchButton> prizeBtn_, exchangBtn_, addBtn_;
    std::unique_ptr<TowerInfoPanel> info_;
    std::unique_ptr<QuickClimbTowerPanel> quick_;
    std::unique_ptr<ClimbTowerAni> ani_;
    std::unique_ptr<WaitQuickTowerAni> wait_;
    std::unique_ptr<AutoClimbTowerPanel> auto_;
    std::int32_t resetyb_ = 0;
    std::int32_t appr_ = 0;
    bool enabled_ = true;
    bool released_ = false;
    platform::LifeGuard alive_;
};

}  // namespace lostTower
