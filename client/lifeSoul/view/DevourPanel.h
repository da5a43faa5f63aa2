#pragma once
// DevourPanel: the devouring tab over "devour", on the forge's one-slot panel
// base (its slot "equip_slot" holds the main soul; none of the base's drags
// is used). The main soul is levelled by devouring up to eight materials
// chosen in the chooser ("slot_0".."slot_7", added with "addbtn_" n) or every
// soul of the qualities ticked in the one-key popup. The panel previews the
// levels gained, the attribute gain and the cost, sends the devour (5321)
// and, after the server's success, animates the experience bar up to the new
// level on the frame clock, a level's bar in about 18 frames.
//
// The main soul is the panel's own: the record it was given stays as the
// server sent it, and the animation counts on the panel's copy of its level
// and experience.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/ui/smithy/SmithyBasicWindow.h"
#include "client/utils/FeatureCfg.h"
#include "platform/events/EventDispatcher.h"

namespace platform {
class DisplayObject;
class MovieClip;
class TextField;
}  // namespace platform

namespace GameLogic {
class NumberBitmapRanger;
}

namespace zek {
class TouchButton;
}

namespace lifeSoul {

class AKeyDevour;
class LifeSoulProxy;

class DevourPanel : public GameLogic::SmithyBasicWindow {
public:
    DevourPanel(std::shared_ptr<platform::DisplayObjectContainer> art, LifeSoulProxy& proxy);
    ~DevourPanel() override;

    void setAllFalse();
    void upGradeLifeSoul(const GameLogic::ItemPtr& soul, bool inCell);
    void showChooseItem(const std::vector<GameLogic::ItemPtr>& souls);
    void resetGreen();
    void aKeySend(const std::vector<GameLogic::ItemPtr>& souls, AKeyDevour* popup);
    void devourRes(int code, const GameLogic::ItemPtr& upgraded);
    void relese();

    // The buttons' actions.
    void onDevour();
    void onAdd();
    void onOneKey();

    const GameLogic::ItemPtr& mainSoul() const { return lifeSoulItem_; }
    bool inCell() const { return _isCell; }
    // What the panel shows.
    const std::vector<GameLogic::ItemPtr>& materials() const { return materials_; }
    const std::vector<std::string>& materialGuids() const { return guids_; }
    int canAddLv() const { return canAddLv_; }
    int shownLevel() const { return level_; }
    int shownExp() const { return exp_; }
    bool animating() const { return animId_ != 0; }
    bool blinking() const { return blinkId_ != 0; }
    double barWidth() const { return barWidth_; }
    double previewWidth() const { return previewWidth_; }
    std::string costText() const;
    std::string gainText() const;
    std::string valueText() const;
    int levelDigits() const;
    int gainDigits() const;
    bool devourEnabled() const;
    const std::shared_ptr<zek::TouchButton>& devourBtn() const { return deBtn_; }
    const std::shared_ptr<zek::TouchButton>& oneKeyBtn() const { return chooseBtn_; }
    const std::shared_ptr<platform::DisplayObject>& maskMc() const { return maskMc_; }
    GameLogic::ItemLabel* materialLabel(int i) const;

private:
    void expUp();
    void clearMaterials();
    void setDevourEnabled(bool on);
    void setBar(const std::shared_ptr<platform::DisplayObject>& bar, double width, double& kept);
    void sendDevour();
    void startBlink();
    void stopBlink();
    void stopAnimation();
    void animationStep();
    void blinkStep();
    platform::ListenerId onFrame(void (DevourPanel::*step)());
    void dropFrame(platform::ListenerId& id);
    std::optional<int> need(int level) const;

    LifeSoulProxy& proxy_;
    std::vector<utils::LifeSoulUpExp> table_;
    GameLogic::ItemPtr lifeSoulItem_;
    bool _isCell = false;
    int quality_ = 0, attribute_ = 0, baseValue_ = 0, upValue_ = 0;
    int level_ = 0, exp_ = 0;  // the shown level and experience (the animation's copy)
    int targetLevel_ = 0, targetExp_ = 0;
    std::vector<GameLogic::ItemPtr> materials_;
    std::vector<std::string> guids_;
    std::int64_t chooseAddExp = 0, aKeyExp_ = 0;
    int canAddLv_ = 0;
    std::vector<GameLogic::ItemPtr> aKeyList_;
    AKeyDevour* aKeyPopup_ = nullptr;
    bool sentFromAKey_ = false;
    double barWidth_ = 0, previewWidth_ = 0;
    double blinkStep_ = -0.025;
    std::array<std::unique_ptr<GameLogic::ItemLabel>, 8> labels_;
    std::array<std::shared_ptr<platform::DisplayObject>, 8> addBtns_;
    std::shared_ptr<zek::TouchButton> deBtn_, chooseBtn_, ruleBtn_;
    std::shared_ptr<platform::TextField> costTf_, nameTf_, lifeTf_, lifeNameTf_, addlife_;
    std::shared_ptr<platform::DisplayObject> maskMc_, addMc2_, pbMc_, greenHp_;
    std::unique_ptr<GameLogic::NumberBitmapRanger> lvDigits_, gainDigits_;
    std::shared_ptr<platform::DisplayObjectContainer> lvMc_, gainMc_;
    // The blink and the animation are frame listeners of the run's loop.
    std::weak_ptr<platform::DisplayObject> frameOn_;
    platform::ListenerId blinkId_ = 0, animId_ = 0;
    std::vector<std::pair<std::shared_ptr<platform::DisplayObject>, platform::ListenerId>> clicks_;
};

}  // namespace lifeSoul
