#pragma once
// The role bar: the player's name, level, experience, VIP level, head and
// fight power, the skill and mission buttons with the mission red dot, and
// (in the town) the centre bar. Taps open modules or go out as MAINUI_CLICK.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/ports/RoleBarPort.h"
#include "platform/display/Geometry.h"

namespace platform {
class SymbolTable;
class DisplayObject;
class DisplayObjectContainer;
class Event;
class MouseEvent;
class MovieClip;
class Stage;
class TextField;
}  // namespace platform

namespace zek {
class TouchButton;
}

namespace GameLogic {
class CommonLightEffect;
class NumberBitmapRanger;
class PlayerBaseInfo;
}  // namespace GameLogic

namespace client {
class TownEntryPort;
class TutorialPort;
}  // namespace client

namespace mainUI {

class CenterUI;

class RoleUI : public client::RoleBar {
public:
    // `tutorial`: the run's tutorial, which the bar's taps move on (none: no
    // tutorial); `art`: the run's symbol table, which its pieces are made from;
    // `entries`: the town's entries, whose buttons that open by themselves the
    // centre bar's buttons open (none: those buttons open nothing).
    RoleUI(platform::SymbolTable& art, std::shared_ptr<platform::DisplayObjectContainer> ui,
           client::TutorialPort* tutorial, const client::TownEntryPort* entries);
    ~RoleUI() override;
    RoleUI(const RoleUI&) = delete;
    RoleUI& operator=(const RoleUI&) = delete;

    void updatePlayer(const std::shared_ptr<GameLogic::PlayerBaseInfo>& info) override;
    void showFighting(std::string_view digits);
    void showMissionState() override;
    bool hasTaskComplete() const;
    bool enable() const { return enabled_; }
    void setEnable(bool on);
    void regEvents();
    void unregEvents();
    void update(const std::optional<platform::Rectangle>& visible) override;
    void startAlpha();
    void stopAlpha();
    void onUpdateStatus();
    void release() override;

    // Passed on to the centre bar.
    void updateBase();
    void updateMoneyTime();
    void updateIncomeState();
    void updateBigTableRedPoint();
    void isShowZhuanpan();
    void isShowLottery();
    void isShowAPKBtn();
    void updateActivityState();
    void updateTeamInviteState();
    void updateFestivalShopState();
    void updateSevenLoginState();

    const std::shared_ptr<platform::DisplayObjectContainer>& ui() const override { return ui_; }
    const std::shared_ptr<platform::TextField>& levelTf() const { return levelTf_; }
    const std::shared_ptr<platform::TextField>& nameTf() const { return nameTf_; }
    const std::shared_ptr<platform::TextField>& expTf() const { return expTf_; }
    const std::shared_ptr<platform::DisplayObjectContainer>& iconMc() const { return iconMc_; }
    const std::shared_ptr<platform::DisplayObject>& hpMc() const { return hpMc_; }
    const std::shared_ptr<zek::TouchButton>& skillBtn() const override { return skillBtn_; }
    const std::shared_ptr<zek::TouchButton>& missionBtn() const override { return missionBtn_; }
    const std::shared_ptr<CenterUI>& centerUI() const { return center_; }
    const std::vector<std::shared_ptr<platform::MovieClip>>& fightDigits() const { return digits_; }
    GameLogic::NumberBitmapRanger* vip() const { return vip_.get(); }
    std::shared_ptr<platform::DisplayObject> guidMc() const override;
    // The function menu "funcMc" (its buttons are the children other than
    // "bg"), the button "functionBtn" that opens it and its light "l5".
    const std::shared_ptr<platform::DisplayObjectContainer>& funcMc() const { return funcMc_; }
    const std::shared_ptr<zek::TouchButton>& functionBtn() const { return functionBtn_; }
    const std::shared_ptr<platform::MovieClip>& light() const { return l5_; }
    GameLogic::CommonLightEffect* lightEffect() const { return light_.get(); }
    // The menu that is open (its press test runs), or none.
    const std::shared_ptr<platform::DisplayObjectContainer>& openMenu() const { return openMenu_; }
    std::size_t menuButtonCount() const { return menuButtons_.size(); }

private:
    platform::SymbolTable& art_;
    void onHead(platform::MouseEvent& e);
    void onBar(platform::MouseEvent& e);
    void onRemoved(platform::Event& e);
    void buildFunctionMenu();
    void onMenuButton(platform::MouseEvent& e);
    void onStagePress(platform::MouseEvent& e);
    void listenStage(bool on);
    std::shared_ptr<zek::TouchButton> wrap(std::string_view name);

    std::shared_ptr<platform::DisplayObjectContainer> ui_;
    client::TutorialPort* tutorial_;
    const client::TownEntryPort* townEntries_ = nullptr;
    std::shared_ptr<platform::TextField> nameTf_, expTf_, levelTf_;
    std::shared_ptr<platform::DisplayObjectContainer> iconMc_, head_, fightPos_;
    std::shared_ptr<platform::DisplayObject> hpMc_;
    std::unique_ptr<GameLogic::NumberBitmapRanger> vip_;
    std::shared_ptr<zek::TouchButton> skillBtn_, missionBtn_, upBtn_, positionBtn_, jibanBtn_;
    std::vector<std::shared_ptr<zek::TouchButton>> entries_;
    std::shared_ptr<CenterUI> center_;
    std::vector<std::shared_ptr<platform::MovieClip>> digits_;
    std::shared_ptr<platform::DisplayObjectContainer> funcMc_, openMenu_;
    std::shared_ptr<zek::TouchButton> functionBtn_;
    std::shared_ptr<platform::MovieClip> l5_;
    std::unique_ptr<GameLogic::CommonLightEffect> light_;
    std::vector<std::pair<std::shared_ptr<zek::TouchButton>, std::shared_ptr<platform::DisplayObject>>> menuButtons_;
    platform::Stage* menuStage_ = nullptr;
    bool enabled_ = true;
    bool events_ = false;
};

}  // namespace mainUI
