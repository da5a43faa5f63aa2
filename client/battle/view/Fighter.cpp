// The fighter view: its parts, place, visibility, moves and action labels.
#include "client/battle/view/Fighter.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "client/GameLogic/battle/BattleScene.h"
#include "client/GameLogic/battle/BattleVocabulary.h"
#include "client/GameLogic/battle/PlaybackStep.h"
#include "client/battle/view/BattleViewServices.h"
#include "client/battle/view/BattleViewShared.h"
#include "client/battle/view/ScreenShake.h"
#include "client/battle/view/SkillSounds.h"
#include "client/com/bmd/BmdClip.h"
#include "client/com/sound/SoundPlayer.h"
#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/loop/Services.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/SymbolTable.h"
#include "platform/tween/Tween.h"

namespace battle {

using platform::Tween;
using platform::TweenVars;

// Builds the fighter's parts and hangs them on the scene's creature layer. The order of adding is
// the drawing order: body, buffs, the three skill players, then the state sprite on top. The pet
// is not a child of view_ but sits on the creature layer by itself, so it has to be placed,
// turned, hidden and removed separately; it is added first and so starts out behind the fighter.
Fighter::Fighter(BattleScene& scene, BattleViewShared& shared, const SceneFighterInfo& info, bool isRed)
    : scene_(scene), shared_(shared), info_(info), red_(isRed) {
    bodyHeight_ = creatureBodyHeight(scene.loop().services(), info_.appr);
    view_ = std::make_shared<platform::Sprite>();
    view_->setName(std::string("fighter_") + (isRed ? "red" : "blue"));
    view_->setMouseEnabled(false);
    view_->setMouseChildren(false);
    // One look-up serves body and pet; the pet flag picks the appearance. The side and the play
    // order make no difference to these clips, unlike the preloaded movies below.
    auto clips = [this](bool, bool pet, int action, int) {
        return creatureActionClip(battleArt(scene_), pet ? info_.petAppr : info_.appr, action);
    };
    // The creature's fight movie that the battle preloaded, when there is one.
    auto art = [this](bool red, bool pet, int action, int playOrder) -> std::shared_ptr<com::BmdClip> {
        IBattleArtSource* source = scene_.art();
        return source ? source->getCreaturActionMc(red, pet, pet ? info_.petAppr : info_.appr, action, playOrder)
                      : nullptr;
    };
    body_ = std::make_shared<FighterActionPlayer>(scene.loop(), *this, clips, &scene.tables());
    body_->setArtSource(art);
    body_->setName("body");
    buffs_ = std::make_shared<FighterBuffEffectPlayer>(scene, isRed, bodyHeight_);
    // The skill's preloaded movie first, then the battle movie's clips.
    skillClips_ = [this](bool red, int effect, bool isA, int kind) {
        if (IBattleArtSource* source = scene_.art())
            if (auto bmd = source->getSkillBmdClip(red, effect, isA, kind)) return SkillClip::of(std::move(bmd));
        return skillEffectClip(battleArt(scene_), red, effect, isA, kind);
    };
    sp1_ = std::make_shared<FighterSkillPlayer>(scene.loop(), *this, skillClips_);
    sp1_->setName("skill");
    sp2_ = std::make_shared<FighterSkillPlayer>(scene.loop(), *this, skillClips_);
    sp2_->setName("skill2");
    sp3_ = std::make_shared<FighterSkillPlayer>(scene.loop(), *this, skillClips_);
    sp3_->setName("skill3");
    state_ = std::make_shared<platform::Sprite>();
    state_->setName("state");
    state_->setY(-100);
    view_->addChild(body_);
    view_->addChild(buffs_);
    view_->addChild(sp1_);
    view_->addChild(sp2_);
    view_->addChild(sp3_);
    view_->addChild(state_);
    auto& creatures = scene.layers().creaturLayer();
    if (info_.hasPet) {
        pet_ = std::make_shared<FighterActionPlayer>(scene.loop(), *this, clips, &scene.tables(), true);
        pet_->setArtSource(art);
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

// Runs fn once after ms on the scene's loop. The id is known only after setTimeout() returns, so
// the callback shares a holder that is filled afterwards and uses it to strike itself off timers_.
// What remains in timers_ is what destroy() has to clear.
void Fighter::after(double ms, std::function<void()> fn) {
    auto id = std::make_shared<platform::TimerId>(0);
    *id = scene_.loop().setTimeout(ms, [this, id, fn = std::move(fn)] {
        timers_.erase(std::remove(timers_.begin(), timers_.end(), *id), timers_.end());
        if (!destroyed_) fn();
    });
    timers_.push_back(*id);
}

// Stops the tweens of the view, the pet and the body. Delayed calls made with after() and fading
// afterimages are not touched.
void Fighter::cancelMoves() {
    if (view_) Tween::killTweensOf(view_.get());
    if (pet_) Tween::killTweensOf(pet_.get());
    if (body_) Tween::killTweensOf(body_.get());
}

void Fighter::init(bool newFighter) {
    buffs_->removeAllBuffEffect();
    // A new fighter waits hidden and halted on its PREPARE clip until setBodyVisible() and
    // setBodyPlaying() let it go. A fighter that stays on merely goes back to standing.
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
    // The own side stands at 250 and the other at 886. This place is also kept in oldX_ and oldY_,
    // the home to which pushes, returns and pets refer later.
    const int x = self ? 250 : 886;
    view_->setPosition(x, 500);
    oldX_ = x;
    oldY_ = 500;
    if (pet_) pet_->setPosition(self ? x + PET_TO_FIGHTER_X : x - PET_TO_FIGHTER_X, 500 - PET_TO_FIGHTER_Y);
}

// Turns the body, the pet and the skill players together. A target of 0 means there is none: the
// relay then decides, or without a relay blue is mirrored. Otherwise the fighter faces the target,
// so at 250 with a target of 700 it is not mirrored, and a target at or left of its own x mirrors
// it.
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
    // The absolute value keeps a player's size and sets only the sign, so turning the same way
    // twice does not flip it back.
    for (auto* sp : {sp1_.get(), sp2_.get(), sp3_.get()}) sp->setScaleX((mirrored ? -1 : 1) * std::abs(sp->scaleX()));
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
    // Standing or holding a last frame counts as rest, but a pending skill or push-back still
    // keeps the fighter busy. Whoever sets one of those two flags has to see that it is cleared,
    // as pushBack() does when the fighter is home.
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
        // The step is copied, so the caller's pointer need only be valid during this call. Later
        // labels and end reports read the copy, which stays until another step arrives.
        const ActionPlayBackData& s = *args.step;
        step_ = Step{s.actionID, s.attackSkillID, s.hitSkillID, s.skillID, s.isPet, s.isAppend, s.comeType};
        step_.comboCount = s.comboCount;
        step_.isTalent = s.isTalent;
        hasStep_ = true;
    }
    // Only a step that came with this call counts here; an older one still kept in step_ gives 0.
    const int effect = hasStep_ && args.step ? step_.attackSkillID : 0;
    // Effects 1, 3, 15 and 44 are played from where the fighter stands, even when a distance is
    // given.
    if (args.approachDistance != 0 && effect != 1 && effect != 3 && effect != 15 && effect != 44) {
        // The start report is put off: arrive() sends it once the fighter has reached its target.
        approach(args);
        return;
    }
    playInPlace(args.actionId, args);
    if (destroyed_) return;
    // This has to follow playInPlace(), because the push takes its timing from the curAction_ set
    // there.
    if (args.pushBackDistance != 0) pushBack(args.pushBackDistance);
    dispatch(BattleFighterActionEvent::ACTION_START_PLAY, args.actionId);
}

void Fighter::playInPlace(int actionID, const PlayActionArgs& args) {
    switch (actionID) {
    // There is nothing to show, so the end is reported at once.
    case ActionID::NULL_ACTION: actionPlayDone(0, false, 0, false); return;
    case ActionID::STAND:
        // A standing clip that already runs is not started over, but facing and buffs are still
        // brought up to date below.
        if (curAction_ != ActionID::STAND) {
            curAction_ = ActionID::STAND;
            body_->playAction(red_, ActionID::STAND);
        }
        doFlipH();
        refreshBuffVisibility();
        return;
    case ActionID::VOID: dodge(); return;
    case ActionID::DISAPEARE: Tween::to(view_, 0.5, TweenVars().alpha(0)); return;
    // The fighter is thrown past its own side, to x -400 or 1400. Like the fade above, this leaves
    // curAction_ as it was.
    case ActionID::KNOCK_OUT: Tween::to(view_, 0.5, TweenVars().x(scene_.isSelf(red_) ? -400 : 1400).y(0)); return;
    default: playClipAction(actionID, args);
    }
}

// Plays an action that has a clip, on the pet if the step is the pet's and otherwise on the body,
// then starts the skill effect when this is the last attack label. The checks of destroyed_ are
// needed because the players report back to the fighter, and a listener may end it.
void Fighter::playClipAction(int actionID, const PlayActionArgs& args) {
    curAction_ = actionID;
    if (ActionID::isAttackAction(actionID)) scene_.layers().pushFighterUp(*view_);
    const int effect = args.step ? step_.attackSkillID : 0;
    // For these skills the fighter counts as playing even after its clip has come to rest. The
    // flag goes on the body in the pet's case too, since isPlaying() asks only the body.
    const bool awaited = effect != 0 && (SkillID::isBeidongSkill(effect) || SkillID::isNeedWaitSkill(effect));
    if (args.step && step_.isPet && pet_) {
        body_->needWaitSkillPlay = awaited;
        pet_->playAction(red_, actionID, args.keepLastFrame, args.comboCount);
        // The pet is brought to the fighter's ground line for these effects and leaves its own
        // resting height.
        if ((SkillID::isBeidongSkill(effect) && effect != 4) || effect == 29) pet_->setY(oldY_);
    } else {
        body_->needWaitSkillPlay = awaited;
        int first = 1, last = 0;
        double rate = 0;
        int action = actionID;
        const int reverse = actionID == ActionID::KNOCK_DOWN && effect == 7 ? 1 : 0;
        bool keep = args.keepLastFrame;
        if (args.step && step_.isAppend) {
            // Appended steps of effects 24 and 38 shift the fighter at once, without a tween,
            // before the clip starts. A red fighter at 300 goes to 450 for effect 24 and to 700
            // for effect 38.
            if (effect == 24) view_->setX(view_->x() + (red_ ? 150 : -150));
            if (effect == 38) view_->setX(view_->x() + (red_ ? 400 : -400));
        }
        // Against some attackers the flying clip is divided over the blows of a plain attack. For
        // appearances 2 and 5006, an earlier blow plays up to frame 5 and holds there at rate 2.3,
        // and the last blow goes on from frame 7. For appearance 4 the last blow starts at frame 4
        // and holds its end. With no opponent the appearance is 0, which matches none of them.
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
            // A combo hit borrows the INJURE clip at rate 0.5, and curAction_ says INJURE as well.
            curAction_ = action = ActionID::INJURE;
            rate = 0.5;
        }
        body_->playAction(red_, action, keep, args.comboCount, reverse, first, last, rate);
        if (destroyed_) return;
        // Counted on this branch only, so a pet's attack does not use up one of attackTimes.
        if (ActionID::isActionList(actionID)) countAttack();
        if (actionID == ActionID::WIN && pet_) pet_->playAction(red_, ActionID::WIN, true);
    }
    // In a combo the effect and its sound wait for the last label, so they start once and not with
    // each blow.
    if (effect != 0 && args.lastAttackLabel) {
        playSkillCue(skillCastCue(effect), shared_.missingSounds);
        playSkill();
    }
    if (destroyed_) return;
    doFlipH();
    refreshBuffVisibility();
}

void Fighter::countAttack() {
    // Only one side's attacks are counted: red's when attackOrJurun is not 0, otherwise blue's.
    // With 3 left the listeners get 2; at 0 the count stays 0 and is still sent.
    const bool countsRed = scene_.attackOrJurun != 0;
    if (countsRed != red_) return;
    scene_.attackTimes = std::max(0, scene_.attackTimes - 1);
    platform::DataEvent<int> e(BattleRoundUpdateEvent::UPDATE_ROUND, scene_.attackTimes);
    scene_.bus().dispatchEvent(e);
}

// Brings the attacker to its target first and leaves the action itself for arrival. What is to be
// played is kept in the afterRun members, and the step's comeType chooses between a run and a
// glide; a pet's step goes to approachPet().
void Fighter::approach(const PlayActionArgs& args) {
    afterRunAction_ = args.actionId;
    afterRunKeep_ = args.keepLastFrame;
    afterRunCombo_ = args.comboCount;
    // The step is played on arrival (its effect starts then).
    afterRunStep_.reset();
    // Kept by value, because the caller's step may be gone by the time the move ends.
    if (args.step) afterRunStep_ = *args.step;
    auto* relay = scene_.fighters();
    if (!relay) return;
    const double target = relay->getLaunchTargetX(red_, args.approachDistance);
    const int kind = step_.comeType;
    if (step_.isPet && pet_) {
        approachPet(target);
        return;
    }
    if (kind == NearAttackType::RUN) {
        curAction_ = ActionID::RUN;
        doFlipH(target);
        refreshBuffVisibility();
        body_->playAction(red_, ActionID::RUN);
        playSkillCue("playRunSound", shared_.missingSounds);
        // Running covers 800 units a second: from 250 to 650 takes 0.5 s, or 0.25 s when sped up.
        double t = std::abs(view_->x() - target) / 800.0;
        if (body_->isSpeedup) t /= 2;
        Tween::to(view_, t, TweenVars().x(target).ease(platform::ease::linear).onComplete([this] { arrive(); }));
    } else if (kind == NearAttackType::JUMP || kind == NearAttackType::CANYING_ACTION) {
        const int clip = kind == NearAttackType::JUMP ? ActionID::JUMP_TO : ActionID::CANYING_TO;
        curAction_ = clip;
        refreshBuffVisibility();
        body_->playAction(red_, clip, true);
        const int n = body_->actionMcFrameCount();
        // The glide waits two frames and lasts for the rest of the clip, so both end together: a
        // clip of 12 frames waits 2 and glides for 10. The lower bound covers clips of fewer than
        // two frames.
        const double glide = std::max(0.0, frames(n - 2)) / 1000.0;
        after(frames(2), [this, target, glide] {
            Tween::to(view_, glide,
                      TweenVars().x(target).ease(platform::ease::sineInOut).onComplete([this] { arrive(); }));
        });
    }
}

// The pet's counterpart of approach(). The pet alone moves, down or up to the fighter's ground
// line, while view_ stays at home.
void Fighter::approachPet(double target) {
    // The pet draws above the opponent's pet while it attacks.
    auto& creatures = scene_.layers().creaturLayer();
    // Child indexes can be compared only when both pets hang on the creature layer, so that is
    // checked for each.
    if (auto* opp = opponentView();
        creatures && opp && opp->pet_ && pet_->parent() == creatures.get() && opp->pet_->parent() == creatures.get()) {
        const int theirs = creatures->getChildIndex(*opp->pet_);
        // The pet only ever moves up. At index 1 against an opponent's pet at 4 it takes index 4;
        // if it is already higher, nothing changes.
        if (creatures->getChildIndex(*pet_) < theirs) creatures->setChildIndex(*pet_, theirs);
    }
    const auto land = [this] {
        cancelMoves();
        doFlipH();
        pet_->setY(oldY_);
        PlayActionArgs a;
        a.actionId = afterRunAction_;
        // The step is needed for more than its effect: without it playClipAction() would play the
        // action on the body and not on the pet.
        if (afterRunStep_) a.step = &*afterRunStep_;
        playInPlace(a.actionId, a);
        if (destroyed_) return;
        // A pet's arrival is reported as SKILL_PLAY_DONE, where arrive() sends ACTION_START_PLAY
        // and RUN_PLAY_DONE.
        dispatch(BattleFighterActionEvent::SKILL_PLAY_DONE);
    };
    // This appearance glides with the CANYING_TO clip, whatever the step's comeType says; other
    // pets run.
    if (info_.petAppr == 1001) {
        curAction_ = ActionID::CANYING_TO;
        pet_->playAction(red_, ActionID::CANYING_TO, true);
        // The length comes from the pet player's own frame delay, less the two frames waited
        // before the glide starts.
        const double glide = std::max(0.0, pet_->actionMcFrameCount() * pet_->delay() - frames(2)) / 1000.0;
        after(frames(2), [this, target, glide, land] {
            Tween::to(pet_, glide, TweenVars().x(target).y(oldY_).ease(platform::ease::sineInOut).onComplete(land));
        });
        return;
    }
    curAction_ = ActionID::RUN;
    doFlipH(target);
    pet_->playAction(red_, ActionID::RUN);
    playSkillCue("playRunSound", shared_.missingSounds);
    double t = std::abs(pet_->x() - target) / 800.0;
    if (body_->isSpeedup) t /= 2;
    Tween::to(pet_, t, TweenVars().x(target).y(oldY_).ease(platform::ease::linear).onComplete(land));
}

void Fighter::arrive() {
    cancelMoves();
    doFlipH();
    PlayActionArgs a;
    a.actionId = afterRunAction_;
    a.keepLastFrame = afterRunKeep_;
    a.comboCount = afterRunCombo_;
    if (afterRunStep_) a.step = &*afterRunStep_;
    // Calls playInPlace() and not playAction(), which could send the fighter off on another
    // approach.
    playInPlace(a.actionId, a);
    if (destroyed_) return;
    // This is the start report that playAction() put off; it goes out before the run is reported
    // as done.
    dispatch(BattleFighterActionEvent::ACTION_START_PLAY, a.actionId);
    dispatch(BattleFighterActionEvent::RUN_PLAY_DONE);
}

// Slides the fighter away from a blow and back home. The slide out and the delayed return are
// scheduled together, and home() closes the move by standing, clearing the flag and reporting the
// end.
void Fighter::pushBack(int distance) {
    auto* relay = scene_.fighters();
    if (!relay) return;
    // Keeps isPlaying() true until home() clears it, even if the injury clip finishes earlier.
    body_->needWaitJitui = true;
    const double target = relay->getPushTargetX(red_, distance);
    double outS, backDelayS, backS;
    if (curAction_ == ActionID::FLY_INJURE) {
        // The second time counts from the blow, not from the end of the slide. Here the fighter
        // slides for 5 frames, stays for 7 and returns in 3, which makes 15 in all.
        outS = frames(5) / 1000, backDelayS = frames(12) / 1000, backS = frames(3) / 1000;
    } else if (curAction_ == ActionID::HITWALL_INJURE) {
        // Against the wall it slides for 3 frames, stays for 11 and returns in 4, 18 in all.
        outS = frames(3) / 1000, backDelayS = frames(14) / 1000, backS = frames(4) / 1000;
    } else {
        // Other pushes go at a rate of distance / 300 s, split evenly and without a rest. A
        // distance of 150 gives 0.5 s: 0.25 s out and 0.25 s back.
        const double t = std::abs(distance) / 300.0;
        outS = backDelayS = backS = t / 2;
    }
    auto home = [this] {
        cancelMoves();
        doFlipH();
        PlayActionArgs a;
        a.actionId = ActionID::STAND;
        playInPlace(ActionID::STAND, a);
        // Cleared before the report, so a listener that asks isPlaying() no longer finds the push
        // pending.
        body_->needWaitJitui = false;
        dispatch(BattleFighterActionEvent::ACTION_PLAY_DONE, 0);
    };
    Tween::to(view_, outS, TweenVars().x(target).ease(platform::ease::circOut));
    after(backDelayS * 1000, [this, backS, home] {
        refreshBuffVisibility();
        Tween::to(view_, backS, TweenVars().x(oldX_).ease(platform::ease::circOut).onComplete(home));
    });
}

// Only the body moves inside the view, 80 units to its own side and back in 0.3 s each way. The
// fighter's x therefore stays put for anyone who asks during the dodge, and curAction_ does not
// change. The end is reported after the way back.
void Fighter::dodge() {
    body_->setVisible(true);
    const double dx = red_ ? -80 : 80;
    Tween::to(
        body_, 0.3,
        TweenVars().x(dx).ease(platform::ease::sineInOut).onUpdate([this] { afterimage(); }).onComplete([this] {
            Tween::to(
                body_, 0.3,
                TweenVars().x(0).ease(platform::ease::sineInOut).onUpdate([this] { afterimage(); }).onComplete([this] {
                    dispatch(BattleFighterActionEvent::ACTION_PLAY_DONE, 0);
                }));
        }));
}

// A copy of the body's frame where it stands now, below the fighter's other
// pieces, fading out in 0.1 s.
void Fighter::afterimage() {
    if (destroyed_ || !body_ || !view_) return;
    const platform::Rectangle box = body_->getBounds(view_.get());
    const int w = static_cast<int>(std::ceil(box.width)), h = static_cast<int>(std::ceil(box.height));
    // An empty box has nothing to copy, and a side above 2048 would make too large a picture for
    // each step of the tween.
    if (w <= 0 || h <= 0 || w > 2048 || h > 2048) return;
    auto picture = std::make_shared<platform::BitmapData>(w, h, true, 0);
    platform::Matrix m = body_->matrix();
    // Moves the body's top left corner to the picture's origin. With a box starting at x -60 the
    // drawing shifts by +60, and placing the image at -60 puts the copy exactly over the body.
    m.translate(-box.x, -box.y);
    picture->draw(*body_, m, body_->colorTransform());
    auto image = std::make_shared<platform::Bitmap>(picture);
    image->setName("afterimage");
    image->setPosition(box.x, box.y);
    view_->addChildAt(image, 0);
    // The list lets destroy() find images that are still fading; the end of the tween takes each
    // one out again.
    afterimages_.push_back(image);
    Tween::to(image, 0.1,
              TweenVars().alpha(0).ease(platform::ease::sineInOut).onComplete([this, weak = std::weak_ptr(image)] {
                  auto img = weak.lock();
                  if (!img) return;
                  if (auto* p = img->parent()) p->removeChild(*img);
                  afterimages_.erase(std::remove(afterimages_.begin(), afterimages_.end(), img), afterimages_.end());
              }));
}

// Brings the attacker home after a near attack. A pet that jumps back is put in place at once; the
// fighter itself glides while its return clip plays. These paths end in SKILL_PLAY_DONE.
void Fighter::restorePosition(int kind, bool lastAttack, bool pet) {
    if (destroyed_) return;
    auto* m = scene_.matchData();
    // When the last blow has brought either side to 0 the attacker stays where it is, and the
    // skill is reported as done straight away.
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
    // The glide lasts as long as the whole clip, so the fighter reaches oldX_ as the clip ends.
    const double t = frames(body_->actionMcFrameCount()) / 1000.0;
    Tween::to(view_, t, TweenVars().x(oldX_).ease(platform::ease::sineInOut).onComplete([this] {
        cancelMoves();
        PlayActionArgs a;
        a.actionId = ActionID::STAND;
        playInPlace(ActionID::STAND, a);
        dispatch(BattleFighterActionEvent::SKILL_PLAY_DONE);
    }));
}

// Called when a clip has run out; decides by action whether the fighter goes back to standing and
// whether the end is reported.
void Fighter::actionPlayDone(int actionID, bool continueWithStand, int totalFrameCount, bool isPet) {
    if (destroyed_) return;
    // From here on both injuries are treated as one, and listeners get the id INJURE.
    if (actionID == ActionID::SKILL_INJURE) actionID = ActionID::INJURE;
    // Standing comes before the report, since a listener may start the next action and a later
    // stand would replace it.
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
    // These two return without a stand or a report of ACTION_PLAY_DONE.
    case ActionID::SKILL_8: return;
    case ActionID::INJURE:
        // After a hit under such a skill the fighter stands up again without reporting an end;
        // effect 26 is the exception and reports as usual.
        if (effect != 0 && SkillID::isBeidongSkill(effect) && effect != 26) {
            PlayActionArgs a;
            a.actionId = ActionID::STAND;
            playInPlace(ActionID::STAND, a);
            return;
        }
        finish(continueWithStand);
        return;
    case ActionID::KNOCK_DOWN:
        // The flag works once: this knock-down shows the name of skill 7 in place of its report,
        // and the next one ends normally.
        if (isChuangzaozaisheng_) {
            isChuangzaozaisheng_ = false;
            showSkillName(7);
            return;
        }
        finish(continueWithStand);
        return;
    default:
        // A flying injury that ran exactly 15 frames ends in standing even if that was not asked
        // for. Other actions keep their last picture unless continueWithStand is set.
        finish(continueWithStand || (actionID == ActionID::FLY_INJURE && totalFrameCount == 15));
        // The end of the entrance also sets both sides' pets to standing.
        if (actionID == ActionID::PREPARE && !destroyed_) {
            if (pet_) pet_->playAction(red_, ActionID::STAND);
            if (auto* opp = opponentView(); opp && opp->pet_) opp->pet_->playAction(opp->red_, ActionID::STAND);
        }
    }
}

void Fighter::playActionLabel(int actionID, const std::string& text, bool isLastAttackLabel, int curAttackLabelIdx,
                              int comboCount) {
    // Body labels carry skill 0 and no pet flag, so the cases in label() that ask for a certain
    // skill do not apply to them.
    label(actionID, text, isLastAttackLabel, curAttackLabelIdx, comboCount, 0, false);
}

void Fighter::playSkillLabel(int actionID, const std::string& piece, bool isLastAttackLabel, int attackLabelIdx,
                             int comboCount, int skillID, bool isPet) {
    label(actionID, piece, isLastAttackLabel, attackLabelIdx, comboCount, skillID, isPet);
}

// The labels the fighter acts on itself ("SA", "CA", "CD", "S", by the
// effect that carries them); every other label goes to the engine.
void Fighter::label(int actionID, const std::string& text, bool isLastAttackLabel, int idx, int combo, int skillID,
                    bool isPet) {
    if (destroyed_) return;
    const bool petStep = hasStep_ && step_.isPet && pet_;
    if (text == "SA") {
        // For these effects the opponent appears at frame 2 of its clip, 120 units beyond the
        // effect. With red at 300 and sp1_ at 50 the opponent is put at 470.
        if (skillID == 3 || skillID == 1 || skillID == 45 || skillID == 44) {
            if (auto* opp = opponentView(); opp && opp->view_) {
                opp->body_->setVisible(true);
                if (const auto& mc = opp->body_->actionMc())
                    mc->gotoAndStop(2);
                else if (const auto& bmd = opp->body_->actionBmd())
                    bmd->gotoAndStop(2);
                opp->view_->setX(x() + sp1_->x() + (red_ ? 120 : -120));
            }
        } else if (skillID == 2 || skillID == 8 || skillID == 9 || skillID == 33 || skillID == 13) {
            (petStep ? pet_ : body_)->setVisible(true);
        } else if (skillID == 39) {
            body_->setVisible(true);
            // The attacker returns to standing only while the cast half of the effect is on show,
            // not during its hit half.
            if (sp1_->actionMc() && sp1_->isA()) {
                auto& who = petStep ? *pet_ : *body_;
                who.playAction(red_, ActionID::STAND);
            }
        }
        return;
    }
    if (text == "CA") {
        // A still that is already up is left alone until "CD" removes it. The new one goes on top
        // of the fighter's other pieces.
        if (skillID == 30 && !sp2_->actionMc()) {
            view_->setChildIndex(*sp2_, view_->numChildren() - 1);
            if (hasStep_ && SkillID::isPlayOnFootSkill(step_.attackSkillID)) sp2_->setY(100);
            sp2_->showStill(skillClips_ ? skillClips_(red_, 30, true, FighterSkillPlayer::SPTYPE_EXTRASKILL) : nullptr,
                            bamendunjiaNum_);
        }
        return;
    }
    if (text == "CD") {
        if (skillID == 30) {
            sp2_->removeCurAction();
            // Each removal moves the count on, so after still 1 has been shown and removed the
            // next "CA" shows still 2.
            ++bamendunjiaNum_;
        }
        return;
    }
    if (text == "S") {
        playSkillCue(skillSoundLabelCue(skillID), shared_.missingSounds);
        return;
    }
    dispatch(BattleFighterActionEvent::TRIGGER_LABEL, actionID, text, isLastAttackLabel, idx, combo, isPet);
}

void Fighter::actionStarting(int actionID, bool) {
    // The standby effect of appearance 93 stands only while the fighter is at home.
    if (info_.appr != 93) return;
    if (actionID == ActionID::STAND) {
        // The effect goes up only if the fighter stands at its home x, holds the buff and does not
        // show type 1003 yet, so repeated stands do not add it twice. Any other action takes it
        // down.
        if (view_ && static_cast<int>(view_->x()) == oldX_ && buffs_->types().count(1003) == 0 &&
            buffs_->hasBuffById(FighterBuffEffectPlayer::BUFF_XUZUODAIJI))
            addBuffEffect(1003, FighterBuffEffectPlayer::BUFF_XUZUODAIJI);
    } else if (buffs_->types().count(1003)) {
        removeBuffEffect(1003, 0);
    }
}

// The debug console's lines for a body clip short of attack labels.
void Fighter::attackLabelsShort(int found, int comboCount, int actionID, bool isPet) {
    // The texts are put together only when a debugger is there to show them.
    if (!scene_.debugger()) return;
    const std::string appr = std::to_string(isPet ? info_.petAppr : info_.appr);
    const std::string action = std::to_string(actionID);
    if (found == 0)
        scene_.debugText("找不到攻击帧标签 appr:" + appr + ", action:" + action, 0xFF0000);
    else
        scene_.debugText("攻击帧标签数量不够[" + std::to_string(found) + "/" + std::to_string(comboCount) +
                             "] appr:" + appr + ", action:" + action,
                         0xFF0000);
}

void Fighter::destroy() {
    if (destroyed_) return;
    // Set before anything is taken apart, so calls that come back during the clean-up return early
    // and a second destroy() does nothing.
    destroyed_ = true;
    cancelMoves();
    // Tweens and delayed calls use this object, so they are stopped before the parts they work on
    // go.
    for (auto id : timers_) scene_.loop().clearTimer(id);
    timers_.clear();
    for (auto& n : numbers_) n->cancel();
    numbers_.clear();
    for (auto* sp : {sp1_.get(), sp2_.get(), sp3_.get()}) {
        if (!sp) continue;
        if (auto* p = sp->parent()) p->removeChild(*sp);
        sp->destroy();
    }
    bamendunjiaNum_ = 1;
    for (auto& img : afterimages_) {
        // The fade's callback would change afterimages_, so its tween is stopped before the image
        // is taken off.
        Tween::killTweensOf(img.get());
        if (auto* p = img->parent()) p->removeChild(*img);
    }
    afterimages_.clear();
    for (auto& b : banners_) b->end();
    for (auto& h : hitClips_)
        if (h->clip())
            if (auto* p = h->clip()->parent()) p->removeChild(*h->clip());
    hitClips_.clear();
    if (state_) {
        // Caption clips are shared by the views of the battle. Only those hanging on this
        // fighter's state sprite are taken off; the clips themselves stay with shared_.
        for (auto& [kind, clip] : shared_.captions)
            if (clip && clip->parent() == state_.get()) state_->removeChild(*clip);
    }
    if (highLight_ && body_) body_->setColorTransform({});
    highLight_ = false;
    if (body_) body_->destroy();
    if (pet_) {
        pet_->destroy();
        // The pet hangs on the creature layer, so removing view_ would not take it along.
        if (auto* p = pet_->parent()) p->removeChild(*pet_);
    }
    if (view_)
        if (auto* p = view_->parent()) p->removeChild(*view_);
    if (buffs_) buffs_->destroy();
}

}  // namespace battle
