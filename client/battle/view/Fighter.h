#pragma once
// The on-stage view of one battle fighter: its body (and pet) action players,
// skill effect clips, buff effects, captions and floating numbers, its
// approach, push-back, dodge and return moves, and the events on which the
// battle engine's playback steps wait.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/GameLogic/battle/presentation/BattlePresentation.h"
#include "client/battle/view/BloodNumbers.h"
#include "client/battle/view/ClipRunner.h"
#include "client/battle/view/FighterActionPlayer.h"
#include "client/battle/view/FighterBuffEffectPlayer.h"
#include "client/battle/view/SkillNameAndHeadPlayer.h"
#include "platform/display/Sprite.h"

namespace battle {

struct BattleViewShared;
struct EffectTables;

// Scale and blending of a cast (hit false) or hit clip by its effect: the
// effect table's scale, mirrored per effect, times the facing (1 or -1).
void prepareSkillClip(platform::MovieClip& clip, int effect, bool hit, const EffectTables& tables, double facing);

class Fighter : public IBattleFighter, public ActionPlayerOwner {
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

    // The display container on the creature layer, and its pieces.
    const std::shared_ptr<platform::Sprite>& view() const { return view_; }
    FighterActionPlayer* actionPlayer() const { return body_.get(); }
    FighterActionPlayer* petActionPlayer() const { return pet_.get(); }
    const std::shared_ptr<platform::Sprite>& statePlayer() const { return state_; }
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
    };
    // The labels of the cast clip, split into their pieces, and its move.
    struct CastLabels {
        std::map<int, std::vector<std::string>> pieces;
        int count = 0;      // frames whose first piece is a hit
        int lastFrame = 0;  // the last of them
        int index = 0;
        int combo = 0;
        int action = 0;
        int moveFrom = 0;  // the frame of the "M" label, 0 none
        int stepX = 0, stepY = 0;
        static CastLabels of(const platform::MovieClip& clip);
    };
    void castLabel(int frame);
    void moveCast(int frame);

    void dispatch(std::string_view type, int actionID = 0, std::string label = {}, bool last = false, int idx = 0,
                  int combo = 0, bool pet = false);
    void playInPlace(int actionID, const PlayActionArgs& args);
    void playClipAction(int actionID, const PlayActionArgs& args);
    void approach(const PlayActionArgs& args);
    void arrive();
    void pushBack(int distance);
    void dodge();
    void glideHome(int actionID, int frames);
    void playSkill();
    void skillPlayDone();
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
    std::unique_ptr<ClipRunner> cast_;
    CastLabels castLabels_;
    std::vector<std::unique_ptr<SkillNameAndHeadPlayer>> banners_;
    std::vector<std::unique_ptr<ClipRunner>> hitClips_;
    std::vector<std::unique_ptr<PlayBloodNumbers>> numbers_;
    std::vector<platform::TimerId> timers_;

    int curAction_ = 0;
    int afterRunAction_ = 0;
    bool afterRunKeep_ = false;
    int afterRunCombo_ = 0;
    bool highLight_ = false;
    int oldX_ = 0, oldY_ = 0;
    Step step_;
    bool hasStep_ = false;
    bool isChuangzaozaisheng_ = false;
    bool speedup_ = false;
    bool destroyed_ = false;
};

}  // namespace battle
