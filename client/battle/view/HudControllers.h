#pragma once
// The companions of the battle's head-up display: the lineup icons of both
// sides, the buff icons (which show nothing), and the display's share of the
// battle's tutorial layer.
#include <functional>
#include <map>
#include <memory>

#include "client/battle/view/HudWidgets.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

namespace battle {

// Builds the lineup icons at every change of fighter: per side the big icon of
// the fighter on stage and two small icons of the reserves, standing ones
// first, knocked-out ones after, each group in list order. Icons are filed
// under their numbers: 1, 11, 12 on the left, 2, 21, 22 on the right.
class FighterIconController {
public:
    // The icon clips by number, as the display holds them (a holder's icon
    // clip for the small ones); `viewerIsRed` tells which side goes left.
    using IconClip = std::function<std::shared_ptr<platform::DisplayObjectContainer>(int number)>;
    FighterIconController(IconClip iconClip, std::function<bool(bool red)> isLeft);
    ~FighterIconController() { destroy(); }

    void initFighterListIcons(const proto::BattleStartInfo& start, int redFighterId, int blueFighterId);
    // A press on an icon: the icon is looked up; nothing more happens.
    PlayerIcon* onIconClick(int number);
    void setGuideMode() { guideMode_ = true; }
    void destroy();

    PlayerIcon* icon(int number) const;
    // The lineup of a side: the fighter on stage, then the reserves in slot order.
    static std::array<proto::FighterPtr, 3> slotsOf(const std::vector<proto::FighterPtr>& list, int onStage);

private:
    IconClip iconClip_;
    std::function<bool(bool)> isLeft_;
    std::map<int, std::unique_ptr<PlayerIcon>> icons_;
    bool guideMode_ = false;
};

// The buff icons of the display: none is ever shown (the lists stay empty).
class RoleBuffIconsController {
public:
    void initBuffIcons(bool, const std::vector<proto::PlayerBuffInfo>&) {}
    void addBattleBuff(bool, const proto::PlayerBuff&) {}
    void removeBattleBuff(bool, int) {}
    void removeAllBattleBuffs(bool) {}
    void destroy() {}
};

// The display's share of the tutorial layer, which lies above the display:
// the layer takes no presses while the display lives, so presses reach the
// display below it. It shows no hints.
class GuideController {
public:
    explicit GuideController(std::shared_ptr<platform::Sprite> guideLayer);
    ~GuideController() { destroy(); }
    void showSkill1Guide(bool) {}
    void showSkill2Guide(bool) {}
    void showEnergyGuide(bool);
    void removeAllDisplayObject();
    void destroy();
    int layoutIndex() const { return layout_; }

private:
    std::shared_ptr<platform::Sprite> layer_;
    std::shared_ptr<platform::Shape> mask_ = std::make_shared<platform::Shape>();
    int layout_ = 0;
    bool destroyed_ = false;
};

}  // namespace battle
