#pragma once
// UpgradeView: the level-up panel over the main movie's symbol LevelUpUI
// ("eff2" glow, "lvTf"/"lvTf_0", "hpTf"/"hpTf_0", "hpLimitTf"/"hpLimitTf_0",
// "cardLvLimitTf"/"cardLvLimitTf_0", "skill" with "icon", "expert" with
// "descTf_0", "descTf_1" and "none_mc", "setMC", "okBtn"). The service puts
// the art itself on the tips layer. While the panel is up the rest of the
// layer is frozen into one still picture, drawn once per panel.
#include <memory>
#include <string_view>
#include <vector>

#include "client/basic/BasicView.h"
#include "client/popup/net/LevelUpInfo.h"
#include "platform/core/LifeGuard.h"
#include "platform/loop/EventLoop.h"

namespace platform {
class Bitmap;
class TextField;
}  // namespace platform

namespace zek {
class TouchButton;
}

namespace popup {

// The panel's only event.
struct UpgradePanelEvent {
    static constexpr std::string_view OK_BUTTOM_CLICK = "UpgradeOkBtnClickEvent";
};

class UpgradeView : public basic::BasicView {
public:
    static constexpr double START_SCALE = 0.6;
    static constexpr double ENTRANCE_S = 0.8;
    static constexpr int BOY_CREATURE = 10001;
    static constexpr int GIRL_CREATURE = 10002;
    static constexpr int PORTRAIT_SET = 99007;

    UpgradeView(std::shared_ptr<basic::BasicMediator> mediator, std::shared_ptr<platform::DisplayObjectContainer> art);
    ~UpgradeView() override;

    void initialize() override;
    void update(int level, int newSkill, int specialSkill);
    void showUpProperty(int level, int vigour, int maxVigour, int lastLevel, int lastVigour, int lastMaxVigour);
    void showOpenUiAndWillOpenUi(const std::vector<LevelUpInfo::OpenUi>& openUis,
                                 const LevelUpInfo::NextOpenuiInfo& next);
    void play();
    void release();
    // The OK press (the button's click).
    void onOk();

    std::shared_ptr<platform::TextField> field(std::string_view name) const;
    bool frozen() const { return picture_ != nullptr; }
    const std::shared_ptr<platform::Bitmap>& layerPicture() const { return picture_; }
    bool glowTurning() const { return glowFrame_ != 0; }
    zek::TouchButton* okButton() const { return okBtn_.get(); }

private:
    void enter();
    void freezeLayer();
    void restoreLayer();
    void stopGlow();
    void startGlow();

    std::shared_ptr<platform::Sprite> dim_;
    std::vector<std::shared_ptr<platform::DisplayObject>> frozen_;
    std::shared_ptr<platform::Bitmap> picture_;
    bool frozeOnce_ = false;
    std::shared_ptr<zek::TouchButton> okBtn_;
    platform::EventLoop* loop_ = nullptr;
    platform::FrameListenerId glowFrame_ = 0;
    platform::TimerId nextFrame_ = 0;
    bool released_ = false;
    platform::LifeGuard alive_;
};

}  // namespace popup
