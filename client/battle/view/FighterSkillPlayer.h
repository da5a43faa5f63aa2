#pragma once
// One skill effect animation of a fighter view (the burst of a cast, the blow
// landing on the target, an extra effect beside them), stepped one frame at a
// time on a timer of its own. It reads the effect's frame labels piece by
// piece and reports them to its owner, moves the effect toward the opponent on
// "M", hides the caster on "SD" and reports the end of the effect.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/LifeGuard.h"
#include "platform/display/Geometry.h"
#include "platform/display/Sprite.h"
#include "platform/loop/EventLoop.h"

namespace platform {
class MovieClip;
}
namespace com {
class BmdClip;
}

namespace battle {

class FighterActionPlayer;

// The clip of one effect as the player steps it: its display object, its
// frame count, the label texts of its frames and how to show one frame.
class SkillClip {
public:
    static std::shared_ptr<SkillClip> of(std::shared_ptr<platform::MovieClip> clip);
    static std::shared_ptr<SkillClip> of(std::shared_ptr<com::BmdClip> clip);

    const std::shared_ptr<platform::DisplayObject>& view() const { return view_; }
    int totalFrames() const { return frames_; }
    // (frame, label text) of every frame that carries a label, by frame.
    const std::vector<std::pair<int, std::string>>& labels() const { return labels_; }
    void show(int frame) const {
        if (show_) show_(frame);
    }

private:
    std::shared_ptr<platform::DisplayObject> view_;
    int frames_ = 0;
    std::vector<std::pair<int, std::string>> labels_;
    std::function<void(int)> show_;
};

// Gives the clip of an effect: kind 0 the extra clip ("f"), otherwise the
// cast ("a", isA) or the hit ("h"); nullptr when the art lacks it.
using SkillClipSource = std::function<std::shared_ptr<SkillClip>(bool isRed, int effectId, bool isA, int spType)>;

// The values of one start, handed back in the end report.
struct SkillPlay {
    bool isRed = true;  // the caster's side, also for a hit on the target's player
    int actionID = 0;
    int jinengId = 0;  // the game skill id
    int skillID = 0;   // the effect that plays
    int hitSkillId = 0;
    bool isTalent = false;
    int comboCount = 0;
    bool isA = true;
    int spType = 1;
    bool isPet = false;
};

class FighterSkillPlayer;

// What a skill player asks of the fighter view that owns it.
class SkillPlayerOwner {
public:
    virtual ~SkillPlayerOwner() = default;
    // The clip exists and is about to show its first frame.
    virtual void prepareSkill(FighterSkillPlayer& player) = 0;
    virtual void playSkillLabel(int actionID, const std::string& piece, bool isLastAttackLabel, int attackLabelIdx,
                                int comboCount, int skillID, bool isPet) = 0;
    virtual void skillPlayDone(const SkillPlay& play) = 0;
    // "SD": hide the pet player, or the body and its buffs.
    virtual void skillSelfHide(bool isPet) = 0;
    // The stage position of the fighter of the side other than `isRed`.
    virtual platform::Point skillOpponentPos(bool isRed) const = 0;
    virtual platform::Point skillOwnerPos() const = 0;
    virtual int skillOwnerBodyHeight() const = 0;
    virtual int skillOwnerAppearance() const { return 0; }
};

class FighterSkillPlayer : public platform::Sprite {
public:
    static constexpr int SPTYPE_EXTRASKILL = 0;
    static constexpr int SPTYPE_ACTIVESKILL = 1;
    static constexpr int SPTYPE_PASSIVESKILL = 2;
    static constexpr double NORMAL_DELAY = 30;

    FighterSkillPlayer(platform::EventLoop& loop, SkillPlayerOwner& owner, SkillClipSource clips);
    ~FighterSkillPlayer() override;

    void playAction(const SkillPlay& play);
    void setClipSource(SkillClipSource clips) { clips_ = std::move(clips); }
    // Holds one frame of a clip as a still picture (nothing advances).
    void showStill(std::shared_ptr<SkillClip> clip, int frame);
    bool holdsStill() const { return still_; }
    // Drops the clip (the end of a clip kind 1 or 2 stays shown until then).
    void removeCurAction();
    void destroy();

    // The interval at normal speed; halved when sped up. Reads the interval
    // in force (30 once the timer is gone).
    void setDelay(double ms);
    double delay() const { return timer_ ? delay_ : NORMAL_DELAY; }
    // Sets the interval in force as it stands (a copy of another player's).
    void setDelayInForce(double ms);
    bool isSpeedup = false;

    // Stands at the body's "pos" marker times the creature scale, mirrored
    // with the body.
    void setActionPlayer(const FighterActionPlayer& body);

    const std::shared_ptr<SkillClip>& actionMc() const { return clip_; }
    const SkillPlay& current() const { return play_; }
    int curSkillID() const { return play_.skillID; }
    int skillPlayerType() const { return play_.spType; }
    bool isA() const { return play_.isA; }
    bool isTalent() const { return play_.isTalent; }
    int currentFrame() const { return frame_; }
    int attackLabelIndex() const { return index_; }

private:
    void restartTimer(double ms);
    void tick();
    void readLabels();
    // Plays the pieces of the current frame; false when a report replaced,
    // removed or destroyed the clip.
    bool playPieces();

    platform::EventLoop& loop_;
    SkillPlayerOwner* owner_;
    SkillClipSource clips_;
    platform::TimerId timer_ = 0;
    double delay_ = NORMAL_DELAY;
    SkillPlay play_;
    std::shared_ptr<SkillClip> clip_;
    int frame_ = 1;
    int frames_ = 0;
    std::map<int, std::vector<std::string>> pieces_;
    int attackLabels_ = 0;
    int lastAttackFrame_ = 0;
    int index_ = 0;
    int stepX_ = 0, stepY_ = 0;
    bool moving_ = false;
    bool still_ = false;
    unsigned generation_ = 0;  // counts starts and removals
    platform::LifeGuard alive_;
};

}  // namespace battle
