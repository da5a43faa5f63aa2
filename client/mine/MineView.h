#pragma once
// MineView: the silver mine over "mine_ui": the area choice (the main map
// "DragSp" with the entrances "privateEnterBtn" and "publicEnterBtn"), the
// private area ("private_map" with the tile "private_mc"), the public area
// (held in "public_container"), the back and close buttons, the player bar
// "roleUI" and the mine bar "mine_bar" (plunder times "leftTimesTf", the
// question button and the buy button "phBtn"), the entrance effect "enterEff"
// and the plunder effect "plunder_effect".
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/GameLogic/guide/IGuideComponent.h"
#include "client/GameLogic/ui/compent/ArtParts.h"
#include "client/basic/BasicView.h"
#include "client/mine/view/MineTile.h"
#include "platform/core/LifeGuard.h"

namespace client {
class RoleBar;
class RoleBarPort;
class TutorialPort;
}  // namespace client

namespace mine {

class MineDialog;

struct MineActions {
    std::function<void(int area)> switchArea;  // EVENT_SWITCHAREA
    std::function<void()> buy;                 // the mine bar's buy button
    std::function<void()> help;                // the mine bar's question button
    std::function<void(const MineVoPtr&)> pressed;
    std::function<MineViewer()> viewer;
};

class MineView : public basic::BasicView, public guide::IGuideComponent {
public:
    static constexpr std::string_view GUIDE_NAME = "礦洞";

    MineView(std::shared_ptr<basic::BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> ui,
             MineActions actions, client::RoleBarPort* roleBars, client::TutorialPort* tutorial);
    ~MineView() override;

    void initialize() override;
    void onCloseViewHandler() override;
    bool onBackKey() override;
    void setEnable(bool enabled);

    void switchMineArea(int area);
    void updateMinesInfo(const std::vector<MineVoPtr>& privateMines, int area);
    void updateBaseInfo(std::int32_t plunderTimes);
    void updatePlayer();
    void updateTime(int index, double seconds, int area);
    void showEnterEff(int area);
    // The plunder effect "plunder_effect" fades in, stays a moment and fades out.
    void showPlunderEff();
    bool plunderEffShown() const;
    void release();

    // The guide's screen interface; `dialog` is the dialog's occupy button target.
    void guideProcess(const guide::GuideStep& data) override;
    void guideClear() override {}
    const std::string& instanceName() const override { return instanceName_; }
    void setInstanceName(std::string name) override { instanceName_ = std::move(name); }
    std::function<MineDialog*()> dialog;

    MineTile* privateTile() const { return privateTile_.get(); }
    std::shared_ptr<platform::DisplayObjectContainer> publicContainer() const;
    const std::shared_ptr<client::RoleBar>& roleBar() const { return roleUI_; }

private:
    bool effectResting() const;

    MineActions actions_;
    client::RoleBarPort* roleBars_;
    client::TutorialPort* tutorial_;
    std::string instanceName_{GUIDE_NAME};
    GameLogic::art::Buttons buttons_;
    std::shared_ptr<zek::TouchButton> backBtn_, privateBtn_, publicBtn_;
    std::shared_ptr<client::RoleBar> roleUI_;
    std::unique_ptr<MineTile> privateTile_;
    std::shared_ptr<platform::DisplayObject> enterEff_, plunderEff_;
    bool released_ = false;
    platform::LifeGuard alive_;
};

}  // namespace mine
