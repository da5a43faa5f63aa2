#pragma once
// The on-stage view of one battle fighter: its body (and pet) action players,
// skill effect clips, buff effects, captions and floating numbers, its
// approach, push-back, dodge and return moves, and the events on which the
// battle engine's playback steps wait.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/GameLogic/battle/PlaybackStep.h"
#include "client/GameLogic/battle/presentation/BattlePresentation.h"
#include "client/battle/view/BloodNumbers.h"
#include "client/battle/view/ClipRunner.h"
#include "client/battle/view/FighterActionPlayer.h"
#include "client/battle/view/FighterBuffEffectPlayer.h"
#include "client/battle/view/FighterSkillPlayer.h"
#include "client/battle/view/SkillNameAndHeadPlayer.h"
#include "platform/display/Sprite.h"

namespace platform {
class Services;
}

namespace battle {

struct BattleViewShared;
struct EffectTables;

// Scale and blending of an effect clip by its effect: a hit clip of kind 1
// starts mirrored, every other clip unmirrored; then the effect table's scale,
// signed or mirrored per effect, and the effect's blending.
void prepareSkillClip(platform::DisplayObject& clip, int effect, bool isA, int spType, const EffectTables& tables);

// The body height of an appearance (its configured height × 1.5 − 40, the
// height read through the battle views' services of `run`), 150 when the
// configuration has none.
int creatureBodyHeight(platform::Services& run, int appr);

// What the end of an effect clip asks of the fighters, by the rules of each
// effect (`skillPlayDone`): the cast's end on the caster, the hit's end on the
// target for its caster.
struct SkillEndRule {
    bool startHit = false;      // the hit starts on the opponent now
    bool stand = false;         // the caster (body) stands
    bool resume = false;        // the caster's paused body resumes and shows again
    bool releases = false;      // the wait ends: ACTION_PLAY_DONE from the caster
    bool dropsPassive = false;  // the clip to drop is on the passive player
    bool petHome = false;       // the caster's pet goes back up to its home
    bool home = false;          // the caster is put back home at once
    bool bodyDown = false;      // the body goes back below the effects
    // Nothing else will end the caster's wait: a caster still waiting for its
    // effect goes on (and a paused skill body resumes).
    bool fallback = false;
};
SkillEndRule skillEndRule(const SkillPlay& ended);

class Fighter : public IBattleFighter, public ActionPlayerOwner, public SkillPlayerOwner {
public:
    static constexpr int PET_TO_FIGHTER_X = 130;
    static constexpr int PET_TO_FIGHTER_Y = 80;
    static constexpr int DEFAULT_BODY_HEIGHT = 150;

    Fighter(BattleScene& scene, BattleViewShared& shared, const SceneFighterInfo& info, bool isRed);
    ~Fighter() override;

    const SceneFighterInfo& info() const override { return info_; }
    bool isRed() const override { return red_; }
    double x() const override;
    double y() const override;

    void init(bool newFighter) override;
    void initPos() override;
    void doFlipH(double targetX = 0) override;
    void setVisible(bool on) override;
    void setBodyVisible(bool on) override;
    void setBodyPlaying(bool on) override;
    void setPetVisible(bool on) override;
    void playAction(const PlayActionArgs& args) override;
    bool isPlaying() const override;
    bool isEndAct() const override;
    void restorePosition(int returnKind, bool lastAttack, bool pet) override;
    void showSkillName(int skillEffectId) override;
    void playActionCaption(int captionCode) override;
    void playHpChange(int injuredValue, const std::vector<int>& hpChanges, const std::vector<int>& captions,
                      const std::vector<int>& hitEffects, const std::vector<int>& flags,
                      const std::vector<int>& energyChanges) override;
    void playHitEffect(int effectId) override;
    void addBuffEffect(int buffType, int buffEffectId) override;
    void removeBuffEffect(int buffType, int buffEffectId) override;
    void removeAllBuffEffect();
    void bodyHighLight(bool on) override;
    bool isHighLighted() const override { return highLight_; }
    void setSpeedup(bool on) override;
    void destroy() override;

    // ActionPlayerOwner
    void playActionLabel(int actionID, const std::string& label, bool isLastAttackLabel, int curAttackLabelIdx,
                         int comboCount) override;
    void actionPlayDone(int actionID, bool continueWithStand, int totalFrameCount, bool isPet) override;
    void actionStarting(int actionID, bool isPet) override;
    void attackLabelsShort(int found, int comboCount, int actionID, bool isPet) override;

    // SkillPlayerOwner
    void prepareSkill(FighterSkillPlayer& player) override;
    void playSkillLabel(int actionID, const std::string& piece, bool isLastAttackLabel, int attackLabelIdx,
                        int comboCount, int skillID, bool isPet) override;
    void skillPlayDone(const SkillPlay& play) override;
    void skillSelfHide(bool isPet) override;
    platform::Point skillOpponentPos(bool isRed) const override;
    platform::Point skillOwnerPos() const override { return {x(), y()}; }
    int skillOwnerBodyHeight() const override { return bodyHeight_; }
    int skillOwnerAppearance() const override { return info_.appr; }
    // Starts the hit of the current step on the opponent.
    void playHitSkill(int actionID, int jinengId, int hitSkillID, bool isTalent, int comboCount, bool isPet);
    void hideBuffs(bool isHide = false);
    // Where the effect clips come from (the battle art by default).
    void setSkillClips(SkillClipSource clips);

    // The display container on the creature layer, and its pieces.
    const std::shared_ptr<platform::Sprite>& view() const { return view_; }
    FighterActionPlayer* actionPlayer() const { return body_.get(); }
    FighterActionPlayer* petActionPlayer() const { return pet_.get(); }
    const std::shared_ptr<platform::Sprite>& statePlayer() const { return state_; }
    FighterSkillPlayer& skillPlayer() const { return *sp1_; }
    FighterSkillPlayer& skillPlayer2() const { return *sp2_; }
    FighterSkillPlayer& skillPlayer3() const { return *sp3_; }
    int bamendunjiaNum() const { return bamendunjiaNum_; }
    const std::vector<std::unique_ptr<SkillNameAndHeadPlayer>>& banners() const { return banners_; }
    const std::map<int, int>& buffEffects() const { return buffs_->types(); }
    FighterBuffEffectPlayer& buffPlayer() const { return *buffs_; }
    int curActionID() const { return curAction_; }
    int bodyHeight() const { return bodyHeight_; }
    double centerX() const;
    int oldX() const { return oldX_; }
    bool destroyed() const { return destroyed_; }
    // Numbers still on their way for this fighter.
    std::size_t numbersInFlight() const;

private:
    struct Step {
        int actionID = 0;
        int attackSkillID = 0;
        int hitSkillID = 0;
        int skillID = 0;
        bool isPet = false;
        bool isAppend = false;
        int comeType = 0;
        int comboCount = 0;
        bool isTalent = false;
    };
    void dispatch(std::string_view type, int actionID = 0, std::string label = {}, bool last = false, int idx = 0,
                  int combo = 0, bool pet = false);
    void playInPlace(int actionID, const PlayActionArgs& args);
    void playClipAction(int actionID, const PlayActionArgs& args);
    void approach(const PlayActionArgs& args);
    void arrive();
    void approachPet(double target);
    void afterimage();
    void pushBack(int distance);
    void dodge();
    void glideHome(int actionID, int frames);
    void playSkill();
    void label(int actionID, const std::string& label, bool isLastAttackLabel, int idx, int combo, int skillID,
               bool isPet);
    void standBody();
    // A hit clip that cannot play ends at once for its caster.
    void hitMissing(const SkillPlay& hit);
    void countAttack();
    void refreshBuffVisibility();
    IBattleFighter* opponent() const;
    Fighter* opponentView() const;
    double frames(int n) const { return n * (body_ ? body_->delay() : 33.0); }
    // A delayed call that is cancelled with this fighter.
    void after(double ms, std::function<void()> fn);
    void cancelMoves();

    BattleScene& scene_;
    BattleViewShared& shared_;
    SceneFighterInfo info_;
    bool red_;
    int bodyHeight_ = DEFAULT_BODY_HEIGHT;
    std::shared_ptr<platform::Sprite> view_;
    std::shared_ptr<FighterActionPlayer> body_;
    std::shared_ptr<FighterActionPlayer> pet_;
    std::shared_ptr<FighterBuffEffectPlayer> buffs_;
    std::shared_ptr<platform::Sprite> state_;
    SkillClipSource skillClips_;
    std::shared_ptr<FighterSkillPlayer> sp1_, sp2_, sp3_;
    int bamendunjiaNum_ = 1;
    std::vector<std::unique_ptr<SkillNameAndHeadPlayer>> banners_;
    std::vector<std::unique_ptr<ClipRunner>> hitClips_;
    std::vector<std::unique_ptr<PlayBloodNumbers>> numbers_;
    std::vector<platform::TimerId> timers_;

    int curAction_ = 0;
    int afterRunAction_ = 0;
    bool afterRunKeep_ = false;
    int afterRunCombo_ = 0;
    std::optional<ActionPlayBackData> afterRunStep_;
    std::vector<std::shared_ptr<platform::DisplayObject>> afterimages_;
    bool highLight_ = false;
    int oldX_ = 0, oldY_ = 0;
    Step step_;
    bool hasStep_ = false;
    bool isChuangzaozaisheng_ = false;
    bool speedup_ = false;
    bool destroyed_ = false;
};

}  // namespace battle
