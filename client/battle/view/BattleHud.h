#pragma once
// The battle's head-up display over the art symbol "__Battle_UI": for each side
// the name, level, hit-point and energy bars with their numbers, the lineup
// icons with their pictures and the fold-out property panel; the speed, skip
// and replay buttons, the stage or tower-floor label and the attack countdown.
// The viewer's side is always the left block. It follows the hit-point, energy
// and countdown events of the scene's bus by itself.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "client/GameLogic/battle/presentation/BattlePresentation.h"
#include "client/battle/view/HudControllers.h"
#include "platform/display/Sprite.h"

namespace GameLogic {
class NumberBitmapRanger;
}

namespace platform {
class MovieClip;
class Ports;
class Services;
class TextField;
}  // namespace platform

namespace battle {

// One bar of 101 frames with a white bar that follows it after a delay, and
// its number: "hp / max" for hit points, "value/max" for energy.
class HpBar {
public:
    HpBar(std::shared_ptr<platform::MovieClip> bar, std::shared_ptr<platform::MovieClip> changeBar,
          std::shared_ptr<platform::TextField> number, std::string separator);
    ~HpBar() { destroy(); }
    void updateHp(int hp, int maxHp);
    void destroy();
    int targetFrame() const { return target_; }
    static int percentFrame(long long value, long long max);

private:
    void showHighlights(bool on);
    std::shared_ptr<platform::MovieClip> bar_, change_;
    std::shared_ptr<platform::TextField> number_;
    std::string separator_;
    int target_ = 1;
};

class BattleHud : public IBattleHud {
public:
    static constexpr double SPEED_LOCK_MS = 300;
    static constexpr int SKIP_VIP_LEVEL = 4;
    static constexpr int SKIP_ROLE_LEVEL = 40;
    static constexpr int SKIP_WARNING = 2304;

    BattleHud(BattleScene& scene, const proto::BattleStartInfo& start);
    ~BattleHud() override;

    // The display reads the battle flow, the player, the campaign, the
    // tutorial, the tower and its own services of the run its scene plays in.
    //
    // The stage label of the battle: nullopt hides it (outside the campaign,
    // or without the player or the campaign), "" keeps the art's text (a
    // stage the campaign's lists lack), else "chapter-stage".
    static std::optional<std::string> chapterLabel(platform::Ports& ports);
    // The player's role name while the tutorial shows it for the red fighter
    // (the fourth stage of the first chapter at tutorial step 140), else "".
    static std::string tutorialRedName(platform::Ports& ports);

    void initFighterListIcons(const proto::BattleStartInfo& start, int redFighterId, int blueFighterId) override;
    void updatePlayerName(const std::string& redName, int redLevel, const std::string& blueName,
                          int blueLevel) override;
    void updateFighterProp(const proto::FighterPtr& red, const proto::FighterPtr& blue) override;
    void setGuideMode() override;
    void setHighSpeedPlayState(bool visible) override { setHighSpeedPlayTipVisible(visible); }
    void modeScore(bool, int) override {}
    void zhankaiSkillProp() override {}
    void updateTowerNums() override;
    void destroy() override;

    // The speed button answers presses (true) or is hidden (false).
    void setBtnAutoVisible(bool on);
    // The countdown digits.
    void updateRound(int number);
    // The display has no result button, no high-speed tip, no auto-battle
    // switch, no round number and no mode of its own: these do nothing.
    void setBtnResultVisible(bool = true) {}
    void setHighSpeedPlayTipVisible(bool) {}
    void setBtnAutoOn(bool) {}
    void setPlayerMode(bool) {}
    void updateRoundNumber(int) {}

    // The skip and speed buttons (as a press would).
    void onSkip();
    void onSpeed();
    void onReplay();

    const std::shared_ptr<platform::Sprite>& uiSprite() const { return ui_; }
    HpBar* hpBar(bool left) const { return left ? leftHp_.get() : rightHp_.get(); }
    HpBar* energyBar(bool left) const { return left ? leftEn_.get() : rightEn_.get(); }
    SkillPropMc* propPanel(bool left) const { return left ? leftPanel_.get() : rightPanel_.get(); }
    FighterIconController* icons() const { return icons_.get(); }
    RoleBuffIconsController& buffIcons() { return buffIcons_; }
    GuideController* guide() const { return guide_.get(); }
    GameLogic::NumberBitmapRanger* countdown() const { return round_.get(); }
    // The icon clip of an icon number (1, 11, 12 left; 2, 21, 22 right).
    std::shared_ptr<platform::DisplayObjectContainer> iconClip(int number) const;

private:
    std::shared_ptr<platform::Sprite> block(bool left) const;
    void dock();
    std::shared_ptr<platform::TextField> field(bool left, const char* name) const;

    BattleScene& scene_;
    platform::Services& run_;
    platform::Ports& ports_;
    std::shared_ptr<platform::Sprite> ui_;
    std::unique_ptr<HpBar> leftHp_, rightHp_, leftEn_, rightEn_;
    std::shared_ptr<platform::MovieClip> fastplay_;
    std::unique_ptr<SkillPropMc> leftPanel_, rightPanel_;
    std::unique_ptr<FighterIconController> icons_;
    RoleBuffIconsController buffIcons_;
    std::unique_ptr<GuideController> guide_;
    std::unique_ptr<GameLogic::NumberBitmapRanger> round_;
    std::array<std::shared_ptr<platform::DisplayObjectContainer>, 6> iconClips_;
    std::shared_ptr<platform::DisplayObjectContainer> battleLayer_;
    double speedLockedUntil_ = -1;
    bool speedButtonOn_ = false;
    bool destroyed_ = false;
};

}  // namespace battle
