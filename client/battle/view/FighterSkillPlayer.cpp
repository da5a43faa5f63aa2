/*
 * Steps one skill clip on a loop timer and reports its label pieces and its end to the owner.
 * playAction fetches the clip, lets the owner prepare it and splits its labels; each tick then
 * plays the pieces of the frame on show before moving to the next. A report may start another
 * clip, remove this one or destroy the player, so generation_ and the life guard are checked
 * before the work goes on. After destroy there is no owner, and starts and ticks do nothing.
 */
#include "client/battle/view/FighterSkillPlayer.h"

#include <algorithm>

#include "client/GameLogic/battle/BattleVocabulary.h"
#include "client/battle/view/FighterActionPlayer.h"
#include "client/com/bmd/BmdClip.h"
#include "platform/core/Log.h"
#include "platform/movie/MovieClip.h"

namespace battle {

std::shared_ptr<SkillClip> SkillClip::of(std::shared_ptr<platform::MovieClip> clip) {
    if (!clip) return nullptr;
    auto c = std::make_shared<SkillClip>();
    // The clip is stopped so that only the skill player's timer moves it.
    clip->stop();
    c->frames_ = clip->totalFrames();
    for (const auto& l : clip->currentLabels())
        if (!l.name.empty()) c->labels_.emplace_back(l.frame, l.name);
    // The raw pointer stays valid because view_ holds the same clip.
    platform::MovieClip* raw = clip.get();
    c->show_ = [raw](int f) { raw->gotoAndStop(f); };
    c->view_ = std::move(clip);
    return c;
}

std::shared_ptr<SkillClip> SkillClip::of(std::shared_ptr<com::BmdClip> clip) {
    if (!clip) return nullptr;
    auto c = std::make_shared<SkillClip>();
    clip->stop();
    c->frames_ = clip->totalFrames();
    for (const auto& [label, frame] : clip->currentLabels())
        if (label && !label->empty()) c->labels_.emplace_back(frame, *label);
    com::BmdClip* raw = clip.get();
    c->show_ = [raw](int f) {
        // A bitmap clip needs the render call to draw the frame it was sent to.
        raw->gotoAndStop(f);
        raw->render();
    };
    c->view_ = std::move(clip);
    return c;
}

FighterSkillPlayer::FighterSkillPlayer(platform::EventLoop& loop, SkillPlayerOwner& owner, SkillClipSource clips)
    : loop_(loop), owner_(&owner), clips_(std::move(clips)) {
    setMouseEnabled(false);
    setMouseChildren(false);
    restartTimer(NORMAL_DELAY);
}

FighterSkillPlayer::~FighterSkillPlayer() {
    if (timer_) loop_.clearTimer(timer_);
}

// An interval of 0 or less becomes NORMAL_DELAY. The part of the old interval that has already
// passed is lost.
void FighterSkillPlayer::restartTimer(double ms) {
    if (timer_) loop_.clearTimer(timer_);
    delay_ = ms > 0 ? ms : NORMAL_DELAY;
    timer_ = loop_.setInterval(delay_, [this] { tick(); });
}

void FighterSkillPlayer::setDelay(double ms) {
    if (!owner_) return;
    restartTimer(isSpeedup ? ms / BattleRates::SPEEDUP_RATE : ms);
}

// For a value read from another player's delay(), which already includes the speedup; setDelay
// would divide it a second time.
void FighterSkillPlayer::setDelayInForce(double ms) {
    if (owner_) restartTimer(ms);
}

void FighterSkillPlayer::setActionPlayer(const FighterActionPlayer& body) {
    const platform::Point p = body.pos();
    const double x = p.x * com::BmdType::CREATURE_SCALE;
    setPosition(body.scaleX() < 0 ? -x : x, p.y * com::BmdType::CREATURE_SCALE);
}

void FighterSkillPlayer::showStill(std::shared_ptr<SkillClip> clip, int frame) {
    if (!owner_) return;
    if (clip_) removeCurAction();
    if (!clip) return;
    ++generation_;
    clip_ = std::move(clip);
    still_ = true;
    // The frame is held within the clip: for 20 frames, 0 becomes 1 and 50 becomes 20.
    frame_ = frames_ = std::clamp(frame, 1, std::max(1, clip_->totalFrames()));
    if (clip_->view()) addChild(clip_->view());
    clip_->show(frame_);
}

void FighterSkillPlayer::removeCurAction() {
    still_ = false;
    if (clip_) {
        play_.skillID = 0;
        pieces_.clear();
        if (auto& v = clip_->view(); v && v->parent() == this) removeChild(*v);
        clip_.reset();
        // Tells a playPieces further up the call stack that its clip is gone.
        ++generation_;
    }
    play_.actionID = 0;
}

// Splits each label at the bars: "M|SD" gives "M" and "SD", and an empty piece between two bars is
// kept here and skipped when played. The last attack frame comes out right only if the labels are
// in frame order.
void FighterSkillPlayer::readLabels() {
    attackLabels_ = 0;
    lastAttackFrame_ = 0;
    pieces_.clear();
    for (const auto& [frame, text] : clip_->labels()) {
        std::vector<std::string> pieces;
        std::size_t from = 0;
        while (from <= text.size()) {
            const std::size_t bar = text.find('|', from);
            const std::size_t end = bar == std::string::npos ? text.size() : bar;
            pieces.push_back(text.substr(from, end - from));
            from = end + 1;
        }
        // Only a frame whose first piece is a hit counts as an attack frame.
        if (pieces.front().find("A(") != std::string::npos) {
            ++attackLabels_;
            lastAttackFrame_ = frame;
        }
        pieces_[frame] = std::move(pieces);
    }
}

void FighterSkillPlayer::playAction(const SkillPlay& play) {
    if (!owner_) return;
    if (clip_) removeCurAction();
    ++generation_;
    play_ = play;
    frame_ = 1;
    index_ = 0;
    moving_ = false;
    stepX_ = stepY_ = 0;
    clip_ = clips_ ? clips_(play.isRed, play.skillID, play.isA, play.spType) : nullptr;
    if (!clip_) {
        frames_ = 0;
        // A missing cast ends at once, so the fighter goes on as if it had
        // played; a missing hit reports nothing (its fighter view decides).
        if (play.isA) owner_->skillPlayDone(play_);
        return;
    }
    // The owner may start or remove a clip inside prepareSkill; this start then gives way.
    const unsigned gen = generation_;
    platform::LifeGuard::Watch alive = alive_.watch();
    owner_->prepareSkill(*this);
    if (alive.expired() || gen != generation_ || !clip_) return;
    frames_ = clip_->totalFrames();
    clip_->show(1);
    readLabels();
    const std::string appr = std::to_string(owner_->skillOwnerAppearance());
    if (attackLabels_ < play.comboCount)
        platform::logDebug("[Battle] 技能=>攻击帧标签数量不够[" + std::to_string(attackLabels_) + "/" +
                           std::to_string(play.comboCount) + "] appr:" + appr +
                           ", action:" + std::to_string(play.actionID));
    if (ActionID::isAttackAction(play.actionID) && attackLabels_ == 0) {
        // Pieces of such a clip are reported with index -1 unless an attack piece raises it.
        index_ = -1;
        platform::logDebug("[Battle] 技能=>找不到攻击帧标签 appr:" + appr +
                           ", action:" + std::to_string(play.actionID));
    }
    if (clip_->view()) {
        addChild(clip_->view());
        clip_->show(1);  // drawn again where it stands (a bitmap clip's caption follows the facing)
    }
}

bool FighterSkillPlayer::playPieces() {
    auto it = pieces_.find(frame_);
    if (it == pieces_.end()) return true;
    // Copied, since removing the clip during a report would free the pieces being walked.
    const auto pieces = it->second;  // a report may clear the map
    const unsigned gen = generation_;
    platform::LifeGuard::Watch alive = alive_.watch();
    auto still = [&] { return !alive.expired() && gen == generation_ && clip_ && owner_; };
    for (const std::string& piece : pieces) {
        if (piece.empty()) continue;
        bool last = false;
        if (piece == "M") {
            const platform::Point opp = owner_->skillOpponentPos(play_.isRed);
            const platform::Point own = owner_->skillOwnerPos();
            const int dy = play_.skillID == 29 ? 0 : -(owner_->skillOwnerBodyHeight() / 2);
            // Shares the remaining way among the remaining frames, cut to whole pixels: 305 pixels
            // over 10 frames gives 30 a frame and ends 5 short. On the last frame the step is 0,
            // which avoids a division by zero.
            const int r = frames_ - frame_;
            stepX_ = r == 0 ? 0 : static_cast<int>((opp.x - own.x - x()) / r);
            stepY_ = r == 0 ? 0 : static_cast<int>((opp.y - own.y + dy - y()) / r);
            moving_ = true;
        } else if (piece == "SD") {
            owner_->skillSelfHide(play_.isPet);
            if (!still()) return false;
        } else if (piece.find("A(") != std::string::npos) {
            ++index_;
            last = frame_ == lastAttackFrame_;
            // With a combo of 4 and two attack frames of one hit each, the first reports 1. The
            // second makes up 2 and 3, then reports itself as 4 and last.
            if (attackLabels_ < play_.comboCount && index_ == attackLabels_) {
                // The clip lacks hits for the combo: make them up here.
                while (index_ < play_.comboCount) {
                    owner_->playSkillLabel(play_.actionID, piece, false, index_, play_.comboCount, 0, false);
                    if (!still()) return false;
                    ++index_;
                }
                last = true;
            }
        }
        // "M" and "SD" are reported here too, after they have been acted on.
        owner_->playSkillLabel(play_.actionID, piece, last, index_, play_.comboCount, play_.skillID, play_.isPet);
        if (!still()) return false;
    }
    return true;
}

// The first frame's pieces play on the first tick after the start, not inside playAction.
void FighterSkillPlayer::tick() {
    if (!clip_ || !owner_ || still_) return;
    if (!playPieces()) return;
    // An extra clip removes itself without a report. For the other kinds the owner must remove the
    // clip, or each later tick would play the last frame's pieces and report the end again.
    if (frame_ >= frames_) {
        if (play_.spType == SPTYPE_EXTRASKILL)
            removeCurAction();
        else
            owner_->skillPlayDone(play_);
        return;
    }
    ++frame_;
    clip_->show(frame_);
    if (moving_) setPosition(x() + stepX_, y() + stepY_);
}

void FighterSkillPlayer::destroy() {
    if (timer_) loop_.clearTimer(timer_);
    // Zero keeps the destructor from clearing the timer again and makes delay() give NORMAL_DELAY.
    timer_ = 0;
    removeCurAction();
    pieces_.clear();
    owner_ = nullptr;
    clips_ = nullptr;
    removeChildren();
}

}  // namespace battle
