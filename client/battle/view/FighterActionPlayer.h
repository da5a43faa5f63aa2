#pragma once
// The body (or pet) of a fighter view: plays the creature's action clips on a
// frame timer of its own, reports the frame labels of attack clips and the
// end of every non-looping action to its owner, and holds the last frame on
// request. A missing clip is stood in for by the placeholder action, so the
// owner still gets its labels and its end report.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "platform/loop/EventLoop.h"

namespace com {
class BmdClip;
}
namespace platform {
class MovieClip;
}

namespace battle {

struct EffectTables;

// What the player reports to the fighter view.
class ActionPlayerOwner {
public:
    virtual ~ActionPlayerOwner() = default;
    virtual void playActionLabel(int actionID, const std::string& label, bool isLastAttackLabel, int curAttackLabelIdx,
                                 int comboCount) = 0;
    virtual void actionPlayDone(int actionID, bool continueWithStand, int totalFrameCount, bool isPet) = 0;
    // Called at the start of every action (the standby effect rule of one appearance).
    virtual void actionStarting(int actionID, bool isPet) = 0;
    virtual void playHitSound() {}
    // An attack clip with fewer attack labels than its combo count (`found` 0:
    // none at all), for the battle's debug console.
    virtual void attackLabelsShort(int /*found*/, int /*comboCount*/, int /*actionID*/, bool /*isPet*/) {}
};

// Gives the clip of an action (nullptr when the art lacks it).
using ActionClipSource =
    std::function<std::shared_ptr<platform::MovieClip>(bool isRed, bool isPet, int actionID, int reverseType)>;
// Gives the bitmap clip of an action from the battle's preloaded art (nullptr
// when it has none; the ActionClipSource is asked next).
using ActionBmdSource =
    std::function<std::shared_ptr<com::BmdClip>(bool isRed, bool isPet, int actionID, int reverseType)>;

class FighterActionPlayer : public platform::Sprite {
public:
    static constexpr double BASE_DELAY = 33;  // 1000 / 30 cut to an integer

    FighterActionPlayer(platform::EventLoop& loop, ActionPlayerOwner& owner, ActionClipSource clips,
                        const EffectTables* tables, bool isPet = false);
    ~FighterActionPlayer() override;

    void playAction(bool isRed, int actionID, bool keepLastFrame = false, int comboCount = 0, int reverseType = 0,
                    int firstFrame = 1, int lastFrame = 0, double speedUpRate = 0);
    void destroy();
    // The preloaded art, asked first at every action.
    void setArtSource(ActionBmdSource source) { art_ = std::move(source); }
    // Mirrors the player (the art faces right); the clip's caption stays readable.
    void setFacing(bool mirrored);

    double delay() const { return timer_ ? delay_ : 30; }
    bool isSpeedup = false;
    int actionMcFrameCount() const { return frameCount_; }
    bool keepAtLastFrame() const { return hold_ == 2; }
    const std::shared_ptr<platform::MovieClip>& actionMc() const { return clip_; }
    // The "pos" marker of the current clip (where skill effects are anchored),
    // in the clip's own units; (0, 0) without a clip or marker.
    platform::Point pos() const;
    // The action's clip when it comes from the preloaded art.
    const std::shared_ptr<com::BmdClip>& actionBmd() const { return bmd_; }
    int currentAction() const { return curAction_; }
    int currentFrame() const { return curFrame_; }
    bool usesPlaceholder() const { return placeholder_; }
    void setPlay(bool on) { play_ = on; }
    bool playing() const { return play_; }
    bool needWaitSkillPlay = false;
    bool needWaitJitui = false;

private:
    void tick();
    void dropAction();
    void setInterval(double ms);
    void show();

    platform::EventLoop& loop_;
    ActionPlayerOwner* owner_;
    ActionClipSource clips_;
    ActionBmdSource art_;
    const EffectTables* tables_;
    bool isPet_;
    platform::TimerId timer_ = 0;
    double delay_ = 30;
    std::shared_ptr<platform::MovieClip> clip_;
    std::shared_ptr<com::BmdClip> bmd_;
    bool placeholder_ = false;
    bool active_ = false;
    bool reverse_ = false;
    int curAction_ = 0;
    bool red_ = true;
    bool keepRequest_ = false;
    int hold_ = 0;
    std::map<int, std::string> labels_;
    int lastAttackFrame_ = 0;
    int labelIdx_ = 0;
    int combo_ = 0;
    bool loop_flag_ = false;
    int firstFrame_ = 1;
    int curFrame_ = 1;
    int frameCount_ = 0;
    int labelShownFrame_ = 0;  // the frame whose label was reported last
    bool play_ = true;
};

}  // namespace battle
