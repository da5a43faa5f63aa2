/*
 * Plays one action at a time for a fighter or its pet, as a clip stepped by the player's own
 * interval timer. playAction() picks the art, the frame window and the speed; tick() then reports
 * attack labels and the action's end to the owner, moves the frame counter on and has show() put
 * that frame on the clip. The owner may start another action or destroy the player from inside
 * these calls, so state is copied before them or checked after them. destroy() clears the owner,
 * which turns later playAction() and tick() calls into no-ops.
 */
#include "client/battle/view/FighterActionPlayer.h"

#include "client/Const.h"
#include "client/GameLogic/battle/BattleVocabulary.h"
#include "client/GameLogic/battle/EffectConfig.h"
#include "client/com/bmd/BmdClip.h"
#include "platform/core/Log.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/SymbolTable.h"

namespace battle {

FighterActionPlayer::FighterActionPlayer(platform::EventLoop& loop, ActionPlayerOwner& owner, ActionClipSource clips,
                                         const EffectTables* tables, bool isPet)
    : loop_(loop), owner_(&owner), clips_(std::move(clips)), tables_(tables), isPet_(isPet) {
    setInterval(30);
}

FighterActionPlayer::~FighterActionPlayer() {
    if (timer_) loop_.clearTimer(timer_);
}

// Replaces the running timer, so at most one drives tick(), and the wait for the next frame starts
// afresh.
void FighterActionPlayer::setInterval(double ms) {
    if (timer_) loop_.clearTimer(timer_);
    delay_ = ms;
    timer_ = loop_.setInterval(ms, [this] { tick(); });
}

platform::Point FighterActionPlayer::pos() const {
    if (bmd_) return bmd_->pos().value_or(platform::Point());  // the marker taken when its frames were captured
    if (!clip_) return {};
    auto marker = clip_->getChildByName("pos");
    return marker ? platform::Point(marker->x(), marker->y()) : platform::Point();
}

// Clearing curAction_ lets the same action be asked for again, since playAction() ignores most
// requests equal to it. The timer keeps running; tick() idles while active_ is false.
void FighterActionPlayer::dropAction() {
    labels_.clear();
    if (clip_) {
        removeChild(*clip_);
        clip_.reset();
    }
    if (bmd_) {
        removeChild(*bmd_);
        bmd_.reset();
    }
    placeholder_ = false;
    active_ = false;
    hold_ = 0;
    curAction_ = 0;
}

void FighterActionPlayer::playAction(bool isRed, int actionID, bool keepLastFrame, int comboCount, int reverseType,
                                     int firstFrame, int lastFrame, double speedUpRate) {
    if (!owner_) return;
    if (actionID == curAction_ && actionID != ActionID::KNOCK_DOWN && actionID != ActionID::FLY_INJURE) return;
    dropAction();
    red_ = isRed;
    // An injury by skill plays as the plain one, so its art, its speed row and the un-hiding below
    // are those of INJURE.
    curAction_ = actionID == ActionID::SKILL_INJURE ? ActionID::INJURE : actionID;
    if (curAction_ >= ActionID::SKILL_1 || curAction_ == ActionID::KNOCK_DOWN) keepLastFrame = true;
    keepRequest_ = keepLastFrame;
    // 0 drops the clip at its end, 1 will keep the last frame, 2 means that frame is now held and
    // its end already reported.
    hold_ = keepLastFrame ? 1 : 0;
    firstFrame_ = curFrame_ = std::max(1, firstFrame);
    labelIdx_ = 0;
    labelShownFrame_ = 0;
    combo_ = comboCount;
    loop_flag_ = ActionID::isLoopAction(curAction_);
    reverse_ = reverseType == 1;

    // The preloaded art's bitmap clip comes in the order asked for, so its
    // frames are never counted backward here.
    bmd_ = art_ ? art_(isRed, isPet_, curAction_, reverseType) : nullptr;
    if (!bmd_) {
        clip_ = clips_ ? clips_(isRed, isPet_, curAction_, reverseType) : nullptr;
        if (!clip_) {
            clip_ = loop_.services().ensure<platform::SymbolTable>().createMovieClip("__Battle_null_action");
            placeholder_ = clip_ != nullptr;
        }
        if (clip_) clip_->stop();
    } else {
        reverse_ = false;
    }
    active_ = true;
    owner_->actionStarting(curAction_, isPet_);
    // Going on would let setInterval() start a new timer after destroy() had cleared the old one.
    if (!owner_) return;  // destroyed from the owner's call
    if (!visible() && curAction_ == ActionID::INJURE) setVisible(true);

    double interval = BASE_DELAY;
    if (tables_)
        if (const SkillEffConfig* row = tables_->skillRow(curAction_ * 1000)) interval = BASE_DELAY * row->fps;
    if (isSpeedup) interval /= BattleRates::SPEEDUP_RATE;
    // Also a factor on the delay: 0.5 halves the time per frame, 0 leaves it unchanged.
    if (speedUpRate != 0) interval *= speedUpRate;
    if (interval <= 0) interval = BASE_DELAY;
    setInterval(interval);

    const int total = bmd_ ? bmd_->totalFrames() : clip_ ? clip_->totalFrames() : 1;
    // With 20 clip frames and firstFrame 5, lastFrame 0 plays to the end, 16 frames; lastFrame 12
    // gives 8.
    frameCount_ = lastFrame == 0 ? total - firstFrame_ + 1 : lastFrame - firstFrame_ + 1;
    if (frameCount_ < 1) frameCount_ = 1;
    // Frame numbers below count within the window: frame k shows clip frame firstFrame + k - 1.
    curFrame_ = 1;

    if (!loop_flag_ && (clip_ || bmd_)) {
        if (curAction_ == ActionID::ATTACK) {
            lastAttackFrame_ = 0;
            int count = 0;
            std::vector<platform::FrameLabel> labels;
            if (bmd_) {
                // One entry per captured frame, in the clip's order.
                int index = 0;
                for (const auto& [text, frame] : bmd_->currentLabels()) {
                    ++index;
                    if (text) labels.push_back({*text, index});
                }
            } else {
                labels = clip_->currentLabels();
            }
            for (const auto& l : labels) {
                // Clip frame 9 in a window starting at 5 is local frame 5. Labels outside the
                // window are skipped and do not count as attacks.
                const int local = l.frame - firstFrame_ + 1;
                if (local < 1 || local > frameCount_ || l.name.empty()) continue;
                labels_[local] = l.name;
                if (l.name.find("A(") != std::string::npos) {
                    ++count;
                    lastAttackFrame_ = local;
                }
            }
            if (count == 0) {
                // Without an attack label the index stays -1 for whatever other labels are
                // reported.
                labelIdx_ = -1;
                platform::logDebug("battle: no attack label, action " + std::to_string(curAction_));
            } else if (count < comboCount) {
                platform::logDebug("battle: " + std::to_string(count) + "/" + std::to_string(comboCount) +
                                   " attack labels, action " + std::to_string(curAction_));
            }
            if (count == 0 || count < comboCount) {
                owner_->attackLabelsShort(count, comboCount, curAction_, isPet_);
                if (!owner_) return;  // destroyed from the owner's call
            }
        } else if (curAction_ == ActionID::SKILL_2 || curAction_ == ActionID::SKILL_8) {
            // Freezes the action on its first frame: tick() returns while play_ is false, so no
            // end is reported until it is set again. Neither dropAction() nor playAction() does
            // that.
            play_ = false;
        }
    }
    show();
    if (bmd_) {
        addChild(bmd_);
        bmd_->render();  // drawn again now that its facing is known
    } else if (clip_) {
        addChild(clip_);
    }
}

void FighterActionPlayer::show() {
    if (bmd_) {
        bmd_->gotoAndStop(firstFrame_ + curFrame_ - 1);
        return;
    }
    if (!clip_) return;
    int f = firstFrame_ + curFrame_ - 1;
    // Mirrored over the whole clip, not the window: of 20 frames, 1 shows 20 and 5 shows 16.
    if (reverse_) f = clip_->totalFrames() - f + 1;
    clip_->gotoAndStop(f);
    if (auto caption = clip_->getChildByName("caption")) {
        // The caption names the art that plays: shown in debug mode only.
        caption->setVisible(client::Const::isDebug);
        // Takes the container's sign, so the two mirrorings cancel and the text stays readable.
        caption->setScaleX(scaleX() < 0 ? -1 : 1);
    }
}

void FighterActionPlayer::setFacing(bool mirrored) {
    setScaleX(mirrored ? -1 : 1);
    if (clip_)
        if (auto caption = clip_->getChildByName("caption")) caption->setScaleX(mirrored ? -1 : 1);
    // A bitmap clip draws its frame's caption the right way round for the new facing.
    if (bmd_) bmd_->render();
}

void FighterActionPlayer::tick() {
    // Without any clip (not even the placeholder) the action still runs its
    // one frame and reports its end, so the fighter is never left busy.
    if (!play_ || !active_ || !owner_) return;
    if (!loop_flag_) {
        // labelShownFrame_ keeps a label from being reported again on every tick while the last
        // frame is held.
        if (curAction_ == ActionID::ATTACK && curFrame_ != labelShownFrame_) {
            auto it = labels_.find(curFrame_);
            if (it != labels_.end() && !it->second.empty()) {
                labelShownFrame_ = curFrame_;
                const bool isLabelA = it->second.find("A(") != std::string::npos;
                // Raised before the call, so the first attack label has index 1; other labels
                // carry the index of the attack before them.
                if (isLabelA) ++labelIdx_;
                // A copy, because the owner may start another action in the call, which clears
                // labels_.
                const std::string label = it->second;
                owner_->playActionLabel(curAction_, label, curFrame_ == lastAttackFrame_, labelIdx_, combo_);
                if (!owner_ || (!clip_ && !bmd_)) return;
                owner_->playHitSound();
            }
        }
        // Checked before the counter moves, so the last frame has stayed up for a full interval
        // when the end is reported. Looping actions never get here.
        if (curFrame_ == frameCount_) {
            if (hold_ == 1) {
                hold_ = 2;
                owner_->actionPlayDone(curAction_, false, frameCount_, isPet_);
            } else if (hold_ == 0) {
                const int ended = curAction_;
                const int frames = frameCount_;
                // Dropped before the report, so that an action the owner starts inside the call is
                // not wiped; the ended action's number is saved first because dropping resets it.
                dropAction();
                owner_->actionPlayDone(ended, true, frames, isPet_);
            }
            if (!owner_) return;
        }
    }
    // A held frame stays put and a dropped action has nothing to advance; a looping one wraps back
    // to frame 1.
    if (hold_ != 2 && active_) {
        ++curFrame_;
        if (curFrame_ > frameCount_) curFrame_ = 1;
    }
    show();
}

void FighterActionPlayer::destroy() {
    if (timer_) loop_.clearTimer(timer_);
    // Keeps the destructor from clearing the same timer twice.
    timer_ = 0;
    dropAction();
    owner_ = nullptr;
    removeChildren();
}

}  // namespace battle
