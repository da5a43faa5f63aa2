#pragma once
// What the battle engine needs of the battle presentation: the fighter views,
// the head-up display, the background and the clips of the transitions. The
// engine calls these interfaces only; a presentation implements them and is
// handed to the engine as one IBattlePresentation (see docs/battle.md).
//
// Everything runs on the loop's one thread. A view may report events from
// inside the call that starts its action (the engine listens first).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/GameLogic/battle/BattleEvents.h"
#include "client/GameLogic/battle/presentation/SceneFighterInfo.h"
#include "platform/events/EventDispatcher.h"

namespace battle {

class BattleScene;
struct ActionPlayBackData;

// Arguments of IBattleFighter::playAction.
struct PlayActionArgs {
    int actionId = 0;
    const ActionPlayBackData* step = nullptr;  // valid during the call only
    int approachDistance = 0;
    int pushBackDistance = 0;
    int afterDistance = 0;
    bool keepLastFrame = false;
    int comboCount = 0;
    bool highSpeed = false;
    bool lastAttackLabel = true;  // the state-update flag of the step
    bool skillAttack = false;
};

// One fighter on stage. It dispatches the BattleFighterActionEvent events on
// itself (as FighterActionEvent): TRIGGER_LABEL for the frame labels of its
// attack and skill clips (not "SA", "CA", "CD", "S"), ACTION_START_PLAY,
// ACTION_PLAY_DONE, RUN_PLAY_DONE, SKILL_PLAY_DONE, SKILLNAME_PLAY_DONE.
class IBattleFighter : public platform::EventDispatcher {
public:
    ~IBattleFighter() override = default;

    virtual const SceneFighterInfo& info() const = 0;
    virtual bool isRed() const = 0;
    virtual double x() const = 0;
    virtual double y() const = 0;

    // Clears the buff effects; a new fighter's body is hidden and paused on
    // its prepare action (11), a kept one plays its stand action (4).
    virtual void init(bool newFighter) = 0;
    // Viewer's fighter at x 250, the other at x 886, both at y 500 (home).
    virtual void initPos() = 0;
    // Faces the opponent by the relay's getFighterBodyFlipH (no target), or
    // toward the target x.
    virtual void doFlipH(double targetX = 0) = 0;
    // The whole view, the body clip player and the pet's clip player.
    virtual void setVisible(bool on) = 0;
    virtual void setBodyVisible(bool on) = 0;
    virtual void setBodyPlaying(bool on) = 0;
    virtual void setPetVisible(bool on) = 0;

    virtual void playAction(const PlayActionArgs& args) = 0;
    // False when standing or held on the last frame and waiting for no
    // effect or push-back.
    virtual bool isPlaying() const = 0;
    // True in the victory pose or knocked down.
    virtual bool isEndAct() const = 0;
    // Return kind 1 jump, 2 fast afterimage, 3 slow afterimage; reports
    // SKILL_PLAY_DONE when home (at once when a side's hp is 0 and this was
    // the last attack). Any other kind does nothing.
    virtual void restorePosition(int returnKind, bool lastAttack, bool pet) = 0;
    // The skill-name banner; reports SKILLNAME_PLAY_DONE when it ends.
    virtual void showSkillName(int skillEffectId) = 0;
    virtual void playActionCaption(int captionCode) = 0;
    virtual void playHpChange(int injuredValue, const std::vector<int>& hpChanges, const std::vector<int>& captions,
                              const std::vector<int>& hitEffects, const std::vector<int>& flags,
                              const std::vector<int>& energyChanges) = 0;
    virtual void playHitEffect(int effectId) = 0;
    virtual void addBuffEffect(int buffType, int buffEffectId) = 0;
    virtual void removeBuffEffect(int buffType, int buffEffectId) = 0;
    virtual void bodyHighLight(bool on) = 0;
    virtual bool isHighLighted() const = 0;
    virtual void setSpeedup(bool on) = 0;
    // Stops tweens and removes all its players from the scene.
    virtual void destroy() = 0;
};

// The battle head-up display. It listens on the scene's bus for the hp,
// energy, round and attack-count events by itself.
class IBattleHud {
public:
    virtual ~IBattleHud() = default;
    virtual void initFighterListIcons(const proto::BattleStartInfo& start, int redFighterId, int blueFighterId) = 0;
    virtual void updatePlayerName(const std::string& redName, int redLevel, const std::string& blueName,
                                  int blueLevel) = 0;
    virtual void updateFighterProp(const proto::FighterPtr& red, const proto::FighterPtr& blue) = 0;
    virtual void setGuideMode() = 0;
    virtual void setHighSpeedPlayState(bool on) = 0;
    virtual void modeScore(bool isRed, int score) = 0;
    virtual void zhankaiSkillProp() = 0;
    virtual void updateTowerNums() = 0;
    virtual void destroy() = 0;
};

class IBattleBackground {
public:
    virtual ~IBattleBackground() = default;
    virtual void destroy() = 0;
};

// A clip of the transitions, played on the scene's info layer.
class IBattleClip {
public:
    virtual ~IBattleClip() = default;
    // Called for every frame shown (1-based), for each frame label reached, and
    // once at the last frame. Set before play().
    std::function<void(int frame)> onFrame;
    std::function<void(const std::string& label)> onLabel;
    std::function<void()> onEnd;

    virtual int totalFrames() const = 0;
    // Places the clip (battle-container units), mirrored or not.
    virtual void placeAt(double x, double y, bool mirrored) = 0;
    // Shows a number on the clip (the round clip's match number).
    virtual void showNumber(int n) = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
    // Takes the clip off the display. A stopped or removed clip calls none of
    // its callbacks until it is played again.
    virtual void remove() = 0;
};

enum class ClipKind {
    Round,    // "round_mc" of the battle module's movie: announces the match
    Comeout,  // "__heiyin": where a new fighter appears
    Fog,      // the fog effect, labels "OK" then "UP"
    KO,       // "zhandouKO"
};

// The factory the engine builds the presentation with.
class IBattlePresentation {
public:
    virtual ~IBattlePresentation() = default;
    virtual std::unique_ptr<IBattleFighter> createFighter(BattleScene& scene, const SceneFighterInfo& info,
                                                          bool isRed) = 0;
    virtual std::unique_ptr<IBattleHud> createHud(BattleScene& scene, const proto::BattleStartInfo& start) = 0;
    virtual std::unique_ptr<IBattleBackground> createBackground(BattleScene& scene, int bgId) = 0;
    // nullptr when the art of that clip is missing (the engine goes on without it).
    virtual std::unique_ptr<IBattleClip> createClip(BattleScene& scene, ClipKind kind, bool isRed) = 0;
};

}  // namespace battle
