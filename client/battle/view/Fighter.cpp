#include "client/battle/view/Fighter.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "client/GameLogic/battle/BattleScene.h"
#include "client/GameLogic/battle/BattleVocabulary.h"
#include "client/GameLogic/battle/PlaybackStep.h"
#include "client/battle/view/BattleViewShared.h"
#include "client/com/sound/SoundPlayer.h"
#include "platform/core/Log.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/SymbolTable.h"
#include "platform/tween/Tween.h"

namespace battle {

using platform::Tween;
using platform::TweenVars;

namespace {
constexpr int INJURED_FLAG = 0;  // FeedBackInfo.INJURED
bool contains(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }
}  // namespace

void prepareSkillClip(platform::MovieClip& clip, int effect, bool hit, const EffectTables& tables, double facing) {
    const SkillEffConfig* row = tables.skillRow(effect);
    const double s = row && row->scale > 0 ? row->scale : 1;  // no row: the clip's own size
    const double signedS = hit ? -s : s;                      // a hit clip starts mirrored
    double sx = signedS;
    std::optional<platform::BlendMode> blend;
    switch (effect) {
    case 1:
    case 3:
    case 4:
    case 16:
    case 21:
    case 30:
    case 31:
    case 36:
    case 38:
    case 40:
    case 50: blend = platform::BlendMode::Add; break;
    case 7:
    case 22:
        blend = platform::BlendMode::Add;
        sx = s;
        break;
    case 35:
        blend = platform::BlendMode::Screen;
        sx = s;
        break;
    case 27:
    case 32:
    case 47:
    case 1000: sx = s; break;
    case 20:
    case 24:
    case 26: sx = -s; break;
    case 2: sx = hit ? -s : signedS; break;
    case 13:
        if (!hit) blend = platform::BlendMode::Invert;
        break;
    case 33:
        blend = platform::BlendMode::Add;
        sx = hit ? -1 : 1;  // the scale stays as the clip starts
        clip.setScaleX(facing * sx);
        clip.setBlendMode(*blend);
        return;
    default: break;
    }
    clip.setScaleX(facing * sx);
    clip.setScaleY(s);
    if (blend) clip.setBlendMode(*blend);
}

Fighter::Fighter(BattleScene& scene, BattleViewShared& shared, const SceneFighterInfo& info, bool isRed)
    : scene_(scene), shared_(shared), info_(info), red_(isRed) {
    view_ = std::make_shared<platform::Sprite>();
    view_->setName(std::string("fighter_") + (isRed ? "red" : "blue"));
    view_->setMouseEnabled(false);
    view_->setMouseChildren(false);
    auto clips = [this](bool, bool pet, int action, int) {
        return creatureActionClip(pet ? info_.petAppr : info_.appr, action);
    };
    body_ = std::make_shared<FighterActionPlayer>(scene.loop(), *this, clips, &scene.tables());
    body_->setName("body");
    buffs_ = std::make_shared<FighterBuffEffectPlayer>(scene, isRed, bodyHeight_);
    state_ = std::make_shared<platform::Sprite>();
    state_->setName("state");
    state_->setY(-100);
    view_->addChild(body_);
    view_->addChild(buffs_);
    view_->addChild(state_);
    auto& creatures = scene.layers().creaturLayer();
    if (info_.hasPet) {
        pet_ = std::make_shared<FighterActionPlayer>(scene.loop(), *this, clips, &scene.tables(), true);
        pet_->setName(std::string("pet_") + (isRed ? "red" : "blue"));
        if (creatures) creatures->addChild(pet_);
    }
    if (creatures) creatures->addChild(view_);
}

Fighter::~Fighter() { destroy(); }

double Fighter::x() const { return view_ ? view_->x() : oldX_; }
double Fighter::y() const { return view_ ? view_->y() : oldY_; }

IBattleFighter* Fighter::opponent() const {
    auto* relay = const_cast<BattleScene&>(scene_).fighters();
    return relay ? relay->getOpponent(*this) : nullptr;
}
Fighter* Fighter::opponentView() const { return dynamic_cast<Fighter*>(opponent()); }

void Fighter::dispatch(std::string_view type, int actionID, std::string label, bool last, int idx, int combo,
                       bool pet) {
    FighterActionEvent e(type, FighterAction{actionID, std::move(label), last, idx, combo, pet});
    dispatchEvent(e);
}

void Fighter::after(double ms, std::function<void()> fn) {
    auto id = std::make_shared<platform::TimerId>(0);
    *id = scene_.loop().setTimeout(ms, [this, id, fn = std::move(fn)] {
        timers_.erase(std::remove(timers_.begin(), timers_.end(), *id), timers_.end());
        if (!destroyed_) fn();
    });
    timers_.push_back(*id);
}

void Fighter::cancelMoves() {
    if (view_) Tween::killTweensOf(view_.get());
    if (pet_) Tween::killTweensOf(pet_.get());
    if (body_) Tween::killTweensOf(body_.get());
}

void Fighter::init(bool newFighter) {
    buffs_->removeAllBuffEffect();
    if (newFighter) {
        body_->setVisible(false);
        body_->setPlay(false);
        curAction_ = ActionID::PREPARE;
        body_->playAction(red_, ActionID::PREPARE);
    } else {
        PlayActionArgs a;
        a.actionId = ActionID::STAND;
        playAction(a);
    }
}

void Fighter::initPos() {
    if (!view_) return;
    const bool self = scene_.isSelf(red_);
    const int x = self ? 250 : 886;
    view_->setPosition(x, 500);
    oldX_ = x;
    oldY_ = 500;
    if (pet_) pet_->setPosition(self ? x + PET_TO_FIGHTER_X : x - PET_TO_FIGHTER_X, 500 - PET_TO_FIGHTER_Y);
}

void Fighter::doFlipH(double targetX) {
    if (!body_ || !view_) return;
    bool mirrored;
    if (targetX == 0) {
        auto* relay = scene_.fighters();
        mirrored = relay ? relay->getFighterBodyFlipH(red_) : !red_;
    } else {
        mirrored = !(targetX > view_->x());
    }
    body_->setFacing(mirrored);
    if (pet_) pet_->setFacing(mirrored);
    if (cast_ && cast_->clip()) {
        auto& c = *cast_->clip();
        c.setScaleX((mirrored ? -1 : 1) * std::abs(c.scaleX()));
    }
}

void Fighter::setVisible(bool on) {
    if (view_) view_->setVisible(on);
}
void Fighter::setBodyVisible(bool on) {
    if (body_) body_->setVisible(on);
}
void Fighter::setBodyPlaying(bool on) {
    if (body_) body_->setPlay(on);
}
void Fighter::setPetVisible(bool on) {
    if (pet_) pet_->setVisible(on);
}

bool Fighter::isPlaying() const {
    if (!body_) return false;
    const bool resting = curAction_ == ActionID::STAND || body_->keepAtLastFrame();
    return !(resting && !body_->needWaitSkillPlay && !body_->needWaitJitui);
}

bool Fighter::isEndAct() const { return curAction_ == ActionID::WIN || curAction_ == ActionID::KNOCK_DOWN; }

double Fighter::centerX() const {
    if (!view_ || !body_) return x();
    return body_->scaleX() == 1 ? view_->x() - view_->width() / 2 : view_->x();
}

void Fighter::playAction(const PlayActionArgs& args) {
    if (destroyed_) return;
    if (args.step) {
        const ActionPlayBackData& s = *args.step;
        step_ = Step{s.actionID, s.attackSkillID, s.hitSkillID, s.skillID, s.isPet, s.isAppend, s.comeType};
        step_.comboCount = s.comboCount;
        hasStep_ = true;
    }
    const int effect = hasStep_ && args.step ? step_.attackSkillID : 0;
    if (args.approachDistance != 0 && effect != 1 && effect != 3 && effect != 15 && effect != 44) {
        approach(args);
        return;
    }
    playInPlace(args.actionId, args);
    if (destroyed_) return;
    if (args.pushBackDistance != 0) pushBack(args.pushBackDistance);
    dispatch(BattleFighterActionEvent::ACTION_START_PLAY, args.actionId);
}

void Fighter::playInPlace(int actionID, const PlayActionArgs& args) {
    switch (actionID) {
    case ActionID::NULL_ACTION: actionPlayDone(0, false, 0, false); return;
    case ActionID::STAND:
        if (curAction_ != ActionID::STAND) {
            curAction_ = ActionID::STAND;
            body_->playAction(red_, ActionID::STAND);
        }
        doFlipH();
        refreshBuffVisibility();
        return;
    case ActionID::VOID: dodge(); return;
    case ActionID::DISAPEARE: Tween::to(view_, 0.5, TweenVars().alpha(0)); return;
    case ActionID::KNOCK_OUT: Tween::to(view_, 0.5, TweenVars().x(scene_.isSelf(red_) ? -400 : 1400).y(0)); return;
    default: playClipAction(actionID, args);
    }
}

void Fighter::playClipAction(int actionID, const PlayActionArgs& args) {
    curAction_ = actionID;
    if (ActionID::isAttackAction(actionID)) scene_.layers().pushFighterUp(*view_);
    const int effect = args.step ? step_.attackSkillID : 0;
    const bool awaited = effect != 0 && (SkillID::isBeidongSkill(effect) || SkillID::isNeedWaitSkill(effect));
    if (args.step && step_.isPet && pet_) {
        body_->needWaitSkillPlay = awaited;
        pet_->playAction(red_, actionID, args.keepLastFrame, args.comboCount);
    } else {
        body_->needWaitSkillPlay = awaited;
        int first = 1, last = 0;
        double rate = 0;
        int action = actionID;
        const int reverse = actionID == ActionID::KNOCK_DOWN && effect == 7 ? 1 : 0;
        bool keep = args.keepLastFrame;
        if (args.step && step_.isAppend) {
            if (effect == 24) view_->setX(view_->x() + (red_ ? 150 : -150));
            if (effect == 38) view_->setX(view_->x() + (red_ ? 400 : -400));
        }
        if (actionID == ActionID::FLY_INJURE && !args.skillAttack) {
            const int oppAppr = opponent() ? opponent()->info().appr : 0;
            if (oppAppr == 2 || oppAppr == 5006) {
                if (args.lastAttackLabel)
                    first = 7;
                else
                    last = 5, keep = true, rate = 2.3;
            } else if (oppAppr == 4) {
                if (args.lastAttackLabel)
                    first = 4, keep = true;
                else
                    last = 5, keep = true, rate = 2.3;
            }
        } else if (actionID == ActionID::COMBO_INJURE) {
            curAction_ = action = ActionID::INJURE;
            rate = 0.5;
        }
        body_->playAction(red_, action, keep, args.comboCount, reverse, first, last, rate);
        if (destroyed_) return;
        if (ActionID::isActionList(actionID)) countAttack();
        if (actionID == ActionID::WIN && pet_) pet_->playAction(red_, ActionID::WIN, true);
    }
    if (effect != 0 && args.lastAttackLabel) playSkill();
    if (destroyed_) return;
    doFlipH();
    refreshBuffVisibility();
}

void Fighter::countAttack() {
    const bool countsRed = scene_.attackOrJurun != 0;
    if (countsRed != red_) return;
    scene_.attackTimes = std::max(0, scene_.attackTimes - 1);
    platform::DataEvent<int> e(BattleRoundUpdateEvent::UPDATE_ROUND, scene_.attackTimes);
    scene_.bus().dispatchEvent(e);
}

void Fighter::approach(const PlayActionArgs& args) {
    afterRunAction_ = args.actionId;
    afterRunKeep_ = args.keepLastFrame;
    afterRunCombo_ = args.comboCount;
    auto* relay = scene_.fighters();
    if (!relay) return;
    const double target = relay->getLaunchTargetX(red_, args.approachDistance);
    const int kind = step_.comeType;
    if (step_.isPet && pet_) {
        curAction_ = ActionID::RUN;
        doFlipH(target);
        pet_->playAction(red_, ActionID::RUN);
        double t = std::abs(pet_->x() - target) / 800.0;
        if (body_->isSpeedup) t /= 2;
        Tween::to(pet_, t, TweenVars().x(target).y(oldY_).ease(platform::ease::linear).onComplete([this] {
            cancelMoves();
            doFlipH();
            pet_->playAction(red_, afterRunAction_);
            dispatch(BattleFighterActionEvent::SKILL_PLAY_DONE);
        }));
        return;
    }
    if (kind == NearAttackType::RUN) {
        curAction_ = ActionID::RUN;
        doFlipH(target);
        refreshBuffVisibility();
        body_->playAction(red_, ActionID::RUN);
        double t = std::abs(view_->x() - target) / 800.0;
        if (body_->isSpeedup) t /= 2;
        Tween::to(view_, t, TweenVars().x(target).ease(platform::ease::linear).onComplete([this] { arrive(); }));
    } else if (kind == NearAttackType::JUMP || kind == NearAttackType::CANYING_ACTION) {
        const int clip = kind == NearAttackType::JUMP ? ActionID::JUMP_TO : ActionID::CANYING_TO;
        curAction_ = clip;
        refreshBuffVisibility();
        body_->playAction(red_, clip, true);
        const int n = body_->actionMcFrameCount();
        const double glide = std::max(0.0, frames(n - 2)) / 1000.0;
        after(frames(2), [this, target, glide] {
            Tween::to(view_, glide,
                      TweenVars().x(target).ease(platform::ease::sineInOut).onComplete([this] { arrive(); }));
        });
    }
}

void Fighter::arrive() {
    cancelMoves();
    doFlipH();
    PlayActionArgs a;
    a.actionId = afterRunAction_;
    a.keepLastFrame = afterRunKeep_;
    a.comboCount = afterRunCombo_;
    playInPlace(a.actionId, a);
    if (destroyed_) return;
    dispatch(BattleFighterActionEvent::ACTION_START_PLAY, a.actionId);
    dispatch(BattleFighterActionEvent::RUN_PLAY_DONE);
}

void Fighter::pushBack(int distance) {
    auto* relay = scene_.fighters();
    if (!relay) return;
    body_->needWaitJitui = true;
    const double target = relay->getPushTargetX(red_, distance);
    double outS, backDelayS, backS;
    if (curAction_ == ActionID::FLY_INJURE) {
        outS = frames(5) / 1000, backDelayS = frames(12) / 1000, backS = frames(3) / 1000;
    } else if (curAction_ == ActionID::HITWALL_INJURE) {
        outS = frames(3) / 1000, backDelayS = frames(14) / 1000, backS = frames(4) / 1000;
    } else {
        const double t = std::abs(distance) / 300.0;
        outS = backDelayS = backS = t / 2;
    }
    auto home = [this] {
        cancelMoves();
        doFlipH();
        PlayActionArgs a;
        a.actionId = ActionID::STAND;
        playInPlace(ActionID::STAND, a);
        body_->needWaitJitui = false;
        dispatch(BattleFighterActionEvent::ACTION_PLAY_DONE, 0);
    };
    Tween::to(view_, outS, TweenVars().x(target).ease(platform::ease::circOut));
    after(backDelayS * 1000, [this, backS, home] {
        refreshBuffVisibility();
        Tween::to(view_, backS, TweenVars().x(oldX_).ease(platform::ease::circOut).onComplete(home));
    });
}

void Fighter::dodge() {
    body_->setVisible(true);
    const double dx = red_ ? -80 : 80;
    Tween::to(body_, 0.3, TweenVars().x(dx).ease(platform::ease::sineInOut).onComplete([this] {
        Tween::to(body_, 0.3, TweenVars().x(0).ease(platform::ease::sineInOut).onComplete([this] {
            dispatch(BattleFighterActionEvent::ACTION_PLAY_DONE, 0);
        }));
    }));
}

void Fighter::restorePosition(int kind, bool lastAttack, bool pet) {
    if (destroyed_) return;
    auto* m = scene_.matchData();
    if (lastAttack && m && (m->redHp() <= 0 || m->blueHp() <= 0)) {
        dispatch(BattleFighterActionEvent::SKILL_PLAY_DONE);
        return;
    }
    if (kind == NearBackType::JUMP && pet && pet_) {
        curAction_ = ActionID::STAND;
        pet_->playAction(red_, ActionID::STAND);
        pet_->setPosition(red_ ? oldX_ + PET_TO_FIGHTER_X : oldX_ - PET_TO_FIGHTER_X, oldY_ - PET_TO_FIGHTER_Y);
        buffs_->setVisible(true);
        dispatch(BattleFighterActionEvent::SKILL_PLAY_DONE);
        return;
    }
    int clip = 0;
    if (kind == NearBackType::JUMP)
        clip = ActionID::JUMP;
    else if (kind == NearBackType::CANYING_ACTION1)
        clip = ActionID::CANYING_BACK1;
    else if (kind == NearBackType::CANYING_ACTION2)
        clip = ActionID::CANYING_BACK2;
    else
        return;
    curAction_ = clip;
    refreshBuffVisibility();
    body_->playAction(red_, clip, true);
    const double t = frames(body_->actionMcFrameCount()) / 1000.0;
    Tween::to(view_, t, TweenVars().x(oldX_).ease(platform::ease::sineInOut).onComplete([this] {
        cancelMoves();
        PlayActionArgs a;
        a.actionId = ActionID::STAND;
        playInPlace(ActionID::STAND, a);
        dispatch(BattleFighterActionEvent::SKILL_PLAY_DONE);
    }));
}

void Fighter::actionPlayDone(int actionID, bool continueWithStand, int totalFrameCount, bool isPet) {
    if (destroyed_) return;
    if (actionID == ActionID::SKILL_INJURE) actionID = ActionID::INJURE;
    auto finish = [&](bool stand) {
        if (stand) {
            if (isPet && pet_) {
                curAction_ = ActionID::STAND;
                pet_->playAction(red_, ActionID::STAND);
            } else {
                PlayActionArgs a;
                a.actionId = ActionID::STAND;
                playInPlace(ActionID::STAND, a);
            }
        }
        if (destroyed_) return;
        dispatch(BattleFighterActionEvent::ACTION_PLAY_DONE, actionID);
    };
    const int effect = hasStep_ ? step_.attackSkillID : 0;
    switch (actionID) {
    case ActionID::ATTACK: finish(continueWithStand); return;
    case ActionID::SKILL_2:
    case ActionID::SKILL_8: return;
    case ActionID::INJURE:
        if (effect != 0 && SkillID::isBeidongSkill(effect) && effect != 26) {
            PlayActionArgs a;
            a.actionId = ActionID::STAND;
            playInPlace(ActionID::STAND, a);
            return;
        }
        finish(continueWithStand);
        return;
    case ActionID::KNOCK_DOWN:
        if (isChuangzaozaisheng_) {
            isChuangzaozaisheng_ = false;
            showSkillName(7);
            return;
        }
        finish(continueWithStand);
        return;
    default:
        finish(continueWithStand || (actionID == ActionID::FLY_INJURE && totalFrameCount == 15));
        if (actionID == ActionID::PREPARE && !destroyed_) {
            if (pet_) pet_->playAction(red_, ActionID::STAND);
            if (auto* opp = opponentView(); opp && opp->pet_) opp->pet_->playAction(opp->red_, ActionID::STAND);
        }
    }
}

void Fighter::playActionLabel(int actionID, const std::string& label, bool isLastAttackLabel, int curAttackLabelIdx,
                              int comboCount) {
    if (destroyed_) return;
    if (label == "SA" || label == "CA" || label == "CD" || label == "S") {
        if (label == "SA") body_->setVisible(true);
        return;
    }
    dispatch(BattleFighterActionEvent::TRIGGER_LABEL, actionID, label, isLastAttackLabel, curAttackLabelIdx, comboCount,
             false);
}

void Fighter::actionStarting(int actionID, bool) {
    // The standby effect of appearance 93 stands only while the fighter is at home.
    if (info_.appr != 93) return;
    if (actionID == ActionID::STAND) {
        if (view_ && static_cast<int>(view_->x()) == oldX_ && buffs_->types().count(1003) == 0 &&
            buffs_->hasBuffById(FighterBuffEffectPlayer::BUFF_XUZUODAIJI))
            addBuffEffect(1003, FighterBuffEffectPlayer::BUFF_XUZUODAIJI);
    } else if (buffs_->types().count(1003)) {
        removeBuffEffect(1003, 0);
    }
}

void Fighter::playSkill() {
    const int effect = step_.attackSkillID;
    cast_.reset();
    auto& table = platform::SymbolTable::shared();
    auto clip = table.createMovieClip("__skill_" + std::to_string(effect));
    if (!clip) clip = table.createMovieClip("__skill_cast");
    if (!clip) {
        // No cast art: the effect ends at once, so the caster is not kept busy.
        skillPlayDone();
        return;
    }
    double delay = 33;
    if (const SkillEffConfig* row = scene_.tables().skillRow(effect); row && row->fps > 0) delay = row->fps;
    if (speedup_) delay /= BattleRates::SPEEDUP_RATE;
    clip->setName("skill");
    if (SkillID::isPlayOnCenterSkill(effect)) clip->setY(-bodyHeight_ / 2.0);
    prepareSkillClip(*clip, effect, false, scene_.tables(), body_->scaleX() < 0 ? -1 : 1);
    view_->addChild(clip);
    cast_ = std::make_unique<ClipRunner>(scene_.loop(), clip);
    castLabels_ = CastLabels::of(*clip);
    castLabels_.combo = step_.comboCount;
    castLabels_.action = curAction_;
    if (castLabels_.count == 0 && ActionID::isAttackAction(curAction_)) castLabels_.index = -1;
    cast_->onFrame = [this](int frame) { moveCast(frame); };
    cast_->onLabel = [this](const std::string&) { castLabel(cast_->frame()); };
    cast_->onEnd = [this] {
        scene_.loop().post([this, alive = view_] {
            if (!destroyed_) skillPlayDone();
        });
    };
    cast_->play(delay);
}

Fighter::CastLabels Fighter::CastLabels::of(const platform::MovieClip& clip) {
    CastLabels l;
    for (const auto& label : clip.currentLabels()) {
        std::vector<std::string> pieces;
        std::size_t from = 0;
        while (from <= label.name.size()) {
            const std::size_t bar = label.name.find('|', from);
            const std::size_t end = bar == std::string::npos ? label.name.size() : bar;
            pieces.push_back(label.name.substr(from, end - from));
            from = end + 1;
        }
        // A frame counts as an attack frame when its first piece is a hit.
        if (!pieces.empty() && pieces.front().find("A(") != std::string::npos) {
            ++l.count;
            l.lastFrame = label.frame;
        }
        l.pieces[label.frame] = std::move(pieces);
    }
    return l;
}

// The pieces of one frame of the cast clip, in order: "M" moves the effect
// toward the opponent, "SD" hides the caster, a hit advances the index (and
// makes up the hits the clip lacks for the combo at its last one); every piece
// is reported.
void Fighter::castLabel(int frame) {
    auto it = castLabels_.pieces.find(frame);
    if (it == castLabels_.pieces.end() || !cast_) return;
    CastLabels& l = castLabels_;
    const auto pieces = it->second;
    std::weak_ptr<platform::Sprite> alive = view_;
    for (const std::string& piece : pieces) {
        if (piece.empty()) continue;
        bool last = false;
        if (piece == "M") {
            const auto clip = cast_->clip();
            auto* opp = opponentView();
            const int r = clip->totalFrames() - frame;
            if (opp && r > 0) {
                const int dy = step_.attackSkillID == 29 ? 0 : -(bodyHeight_ / 2);
                l.stepX = static_cast<int>((opp->x() - x() - clip->x()) / r);
                l.stepY = static_cast<int>((opp->y() - y() + dy - clip->y()) / r);
            } else {
                l.stepX = l.stepY = 0;
            }
            l.moveFrom = frame;
        } else if (piece == "SD") {
            if (step_.isPet && pet_) {
                pet_->setVisible(false);
            } else {
                body_->setVisible(false);
                if (buffs_) buffs_->setVisible(false);
            }
        } else if (piece.find("A(") != std::string::npos) {
            ++l.index;
            last = frame == l.lastFrame;
            if (l.count < l.combo && l.index == l.count) {
                while (l.index < l.combo) {
                    playActionLabel(l.action, piece, false, l.index, l.combo);
                    if (alive.expired() || destroyed_ || !cast_) return;
                    ++l.index;
                }
                last = true;
            }
        }
        playActionLabel(l.action, piece, last, l.index, l.combo);
        if (alive.expired() || destroyed_ || !cast_) return;
    }
}

void Fighter::moveCast(int frame) {
    if (!cast_ || castLabels_.moveFrom == 0 || frame <= castLabels_.moveFrom) return;
    const auto& clip = cast_->clip();
    clip->setPosition(clip->x() + castLabels_.stepX, clip->y() + castLabels_.stepY);
}

void Fighter::skillPlayDone() {
    if (cast_ && cast_->clip()) view_->removeChild(*cast_->clip());
    if (hasStep_ && step_.hitSkillID > 0)
        if (auto* opp = opponentView()) opp->playHitEffect(step_.hitSkillID);
    if (destroyed_) return;
    body_->setPlay(true);
    if (curAction_ == ActionID::SKILL_2 || curAction_ == ActionID::SKILL_8 || curAction_ >= ActionID::SKILL_1) {
        PlayActionArgs a;
        a.actionId = ActionID::STAND;
        playInPlace(ActionID::STAND, a);
    }
    if (body_->needWaitSkillPlay) {
        body_->needWaitSkillPlay = false;
        dispatch(BattleFighterActionEvent::ACTION_PLAY_DONE, hasStep_ ? step_.actionID : 0);
    }
}

void Fighter::showSkillName(int skillEffectId) {
    if (destroyed_) return;
    if (skillEffectId == 7 && !isChuangzaozaisheng_ && curAction_ != ActionID::KNOCK_DOWN) {
        isChuangzaozaisheng_ = true;
        body_->playAction(red_, ActionID::KNOCK_DOWN, true);
        return;
    }
    const double fps = body_->isSpeedup ? 24 : 12;
    if (skillEffectId == SkillNameAndHeadPlayer::SKILL_XIELUNYAN) com::SoundPlayer::playXielunyanSound();
    banners_.erase(std::remove_if(banners_.begin(), banners_.end(), [](const auto& b) { return b->ended(); }),
                   banners_.end());
    banners_.push_back(std::make_unique<SkillNameAndHeadPlayer>(
        scene_, shared_.skillnameBitmapdata(),
        [this] {
            if (!destroyed_) dispatch(BattleFighterActionEvent::SKILLNAME_PLAY_DONE);
        },
        skillEffectId, red_, fps));
    banners_.back()->play();
}

void Fighter::playActionCaption(int code) {
    if (destroyed_ || code == 0) return;
    auto clip = shared_.captionClip(code);
    if (!clip) return;
    static constexpr int removeAt[] = {0, 3, 3, 3, 3, 3, 3, 36, 27};
    const int last = removeAt[code];
    std::weak_ptr<platform::MovieClip> weak = clip;
    clip->addFrameScript(last, [weak] {
        if (auto c = weak.lock()) {
            c->stop();
            if (auto* p = c->parent()) p->removeChild(*c);
        }
    });
    state_->addChild(clip);
    clip->gotoAndPlay(1);
}

void Fighter::playHpChange(int injuredValue, const std::vector<int>& hpChanges, const std::vector<int>& captions,
                           const std::vector<int>& hitEffects, const std::vector<int>& flags,
                           const std::vector<int>& energyChanges) {
    if (destroyed_) return;
    std::vector<BloodData> list;
    const auto at = [this](BloodData d) {
        d.initX = static_cast<std::int32_t>(x());
        d.initY = 320;
        return d;
    };
    for (int e : energyChanges) {
        BloodData d;
        d.type = ActionCaptionType::CHAKELA;
        d.isAdd = e > 0;
        d.num = static_cast<std::uint32_t>(std::abs(e));
        list.push_back(at(d));
    }
    if (injuredValue > 0 || (injuredValue == 0 && contains(flags, INJURED_FLAG))) {
        BloodData d;
        d.type = contains(captions, ActionCaptionType::BAO_JI) ? ActionCaptionType::BAO_JI : 0;
        d.num = static_cast<std::uint32_t>(std::abs(injuredValue));
        list.push_back(at(d));
    }
    if (contains(hitEffects, -46)) addBuffEffect(-46, -46);
    for (int c : hpChanges) {
        if (c < 0) {
            if (contains(hitEffects, -28) && buffs_->hasBuffById(-28)) buffs_->playQiling();
            if (contains(hitEffects, -34) && buffs_->hasBuffById(-34)) buffs_->playYinbaoniantu();
            if (contains(hitEffects, -44)) addBuffEffect(-44, -44);
            BloodData d;
            d.num = static_cast<std::uint32_t>(std::abs(c));
            list.push_back(at(d));
        } else if (c > 0) {
            BloodData d;
            d.type = ActionCaptionType::ADD_BLOOD;
            d.isAdd = true;
            d.num = static_cast<std::uint32_t>(c);
            list.push_back(at(d));
        }
    }
    if (list.empty()) return;
    numbers_.erase(std::remove_if(numbers_.begin(), numbers_.end(), [](const auto& n) { return n->finished(); }),
                   numbers_.end());
    std::weak_ptr<platform::DisplayObjectContainer> layer = scene_.layers().infoLayer();
    numbers_.push_back(std::make_unique<PlayBloodNumbers>(std::move(list), layer, shared_.numberBitmapdata()));
}

std::size_t Fighter::numbersInFlight() const {
    std::size_t n = 0;
    for (const auto& p : numbers_)
        if (!p->finished()) ++n;
    return n;
}

void Fighter::playHitEffect(int effectId) {
    if (destroyed_) return;
    auto& info = scene_.layers().infoLayer();
    auto& table = platform::SymbolTable::shared();
    auto clip = table.createMovieClip("__hit_" + std::to_string(effectId));
    if (!clip) clip = table.createMovieClip("__hit_effect");
    if (!clip || !info) return;
    clip->setName("hit");
    double y = this->y();
    if (SkillID::isPlayOnCenterHitSkill(effectId))
        y -= bodyHeight_ / 2.0;
    else if (SkillID::isPlayOnHeadHitSkill(effectId))
        y -= bodyHeight_;
    else if (!SkillID::isPlayOnFootHitSkill(effectId))
        y -= bodyHeight_ / 2.0;
    clip->setPosition(x(), y);
    prepareSkillClip(*clip, effectId, true, scene_.tables(), body_ && body_->scaleX() < 0 ? -1 : 1);
    info->addChild(clip);
    auto runner = std::make_unique<ClipRunner>(scene_.loop(), clip);
    ClipRunner* raw = runner.get();
    runner->onEnd = [this, raw] {
        if (auto* p = raw->clip()->parent()) p->removeChild(*raw->clip());
        scene_.loop().post([this, raw, alive = std::weak_ptr<platform::Sprite>(view_)] {
            if (alive.expired()) return;
            hitClips_.erase(
                std::remove_if(hitClips_.begin(), hitClips_.end(), [raw](const auto& r) { return r.get() == raw; }),
                hitClips_.end());
        });
    };
    hitClips_.push_back(std::move(runner));
    raw->play(speedup_ ? 1000.0 / 60 : 1000.0 / 30);
}

void Fighter::addBuffEffect(int buffType, int buffEffectId) {
    if (destroyed_) return;
    if (buffEffectId == 0) {
        platform::logDebug("battle: buff effect id 0 ignored");
        return;
    }
    buffs_->addBuffEffect(buffType, buffEffectId);
    refreshBuffVisibility();
}

void Fighter::removeBuffEffect(int buffType, int buffEffectId) {
    if (destroyed_) return;
    buffs_->removeBuffEffect(buffType, buffEffectId);
}

void Fighter::removeAllBuffEffect() {
    if (!destroyed_) buffs_->removeAllBuffEffect();
}

void Fighter::refreshBuffVisibility() {
    if (!buffs_) return;
    buffs_->setLoopEffVisible(ActionID::isShowBuffAction(curAction_));
    bool hide = (info_.appr == 2 || info_.appr == 5 || info_.appr == 5006) && curAction_ == ActionID::ATTACK;
    if (hasStep_ && (step_.attackSkillID == 39 || step_.attackSkillID == 33 || curAction_ == ActionID::KNOCK_DOWN ||
                     curAction_ == ActionID::FLY_INJURE || curAction_ == ActionID::WIN))
        hide = true;
    buffs_->setVisible(!hide);
}

void Fighter::bodyHighLight(bool on) {
    if (on == highLight_ || !body_) return;
    highLight_ = on;
    body_->setColorTransform(on ? platform::ColorTransform(1.2, 0.75, 0.75, 1) : platform::ColorTransform());
}

void Fighter::setSpeedup(bool on) {
    speedup_ = on;
    if (body_) body_->isSpeedup = on;
}

void Fighter::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    cancelMoves();
    for (auto id : timers_) scene_.loop().clearTimer(id);
    timers_.clear();
    for (auto& n : numbers_) n->cancel();
    numbers_.clear();
    cast_.reset();
    for (auto& b : banners_) b->end();
    for (auto& h : hitClips_)
        if (h->clip())
            if (auto* p = h->clip()->parent()) p->removeChild(*h->clip());
    hitClips_.clear();
    if (state_) {
        for (auto& [kind, clip] : shared_.captions)
            if (clip && clip->parent() == state_.get()) state_->removeChild(*clip);
    }
    if (highLight_ && body_) body_->setColorTransform({});
    highLight_ = false;
    if (body_) body_->destroy();
    if (pet_) {
        pet_->destroy();
        if (auto* p = pet_->parent()) p->removeChild(*pet_);
    }
    if (view_)
        if (auto* p = view_->parent()) p->removeChild(*view_);
    if (buffs_) buffs_->destroy();
}

}  // namespace battle
