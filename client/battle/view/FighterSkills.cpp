// The fighter view's skill effects: the cast, the hit and their ends.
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

// The cast of the current step: on the passive player for a passive effect,
// else on the first; full-screen effects go to the screen-effect layer.
void Fighter::playSkill() {
    if (!hasStep_) return;
    const int effect = step_.attackSkillID;
    const bool passive = SkillID::isBeidongSkill(effect);
    // The copied pointer keeps the player alive while its reports run, even if one of them brings
    // the fighter down.
    const std::shared_ptr<FighterSkillPlayer> sp = passive ? sp3_ : sp1_;
    hideBuffs();
    const SkillEffConfig* row = scene_.tables().skillRow(effect);
    // The row's value is used as milliseconds between frames, so 40 shows 25 frames a second.
    // Without a value above 0 the player keeps the interval of its last effect.
    if (row && row->fps > 0) sp->setDelay(row->fps);
    sp->setActionPlayer(*body_);
    SkillPlay play;
    play.isRed = red_;
    play.actionID = step_.actionID;
    play.jinengId = step_.skillID;
    play.skillID = effect;
    play.hitSkillId = step_.hitSkillID;
    play.isTalent = step_.isTalent;
    play.comboCount = step_.comboCount;
    play.isA = true;
    play.spType = FighterSkillPlayer::SPTYPE_ACTIVESKILL;
    play.isPet = step_.isPet;
    // A cast without a clip ends inside playAction, and its end event may destroy this fighter, so
    // the view is watched across the call.
    std::weak_ptr<platform::Sprite> alive = view_;
    sp->playAction(play);
    if (alive.expired() || destroyed_) return;
    if (effect == 32 || effect == 47) {
        auto& layer = scene_.layers().screenEffLayer();
        if (layer) {
            layer->addChild(sp);
            const double deltaX = scene_.layers().deltaX();
            // The screen's width in design points is the design width plus twice the shift.
            const double screenWidth = BattleLayers::DESIGN_WIDTH + 2 * deltaX;
            // Red stands flush with the left screen edge, blue with the right. With a shift of 50,
            // red gets x -50, and blue gets the design width plus 50, less the effect's width.
            sp->setPosition((red_ ? 0 : screenWidth - sp->width()) - deltaX, SkillID::XIELUNYAN_HEIGHT);
        }
        return;
    }
    view_->addChild(sp);  // on top of the fighter's children
    // An effect in neither group keeps the height that setActionPlayer gave it.
    if (SkillID::isPlayOnFootSkill(effect))
        sp->setY(0);
    else if (SkillID::isPlayOnCenterSkill(effect))
        sp->setY(-bodyHeight_ / 2);
    // These fixed offsets replace the x of the body's marker, so they must come after
    // setActionPlayer.
    if (effect == 1000) sp->setX(red_ ? 50 : -50);
    if (effect == 50) sp->setX(red_ ? 130 : -130);
    // The hit starts along with the cast. skillEndRule leaves startHit off for these effects, so
    // the cast's end does not start it a second time.
    if (SkillID::isPlayTogetherSkill(effect)) {
        // The effect was just added on top; the swap puts it under the body. skillPlayDone sends
        // the body back to the bottom when the cast ends.
        if (effect == 10) view_->swapChildren(*body_, *sp);
        playHitSkill(step_.actionID, step_.skillID, step_.hitSkillID, step_.isTalent, step_.comboCount, step_.isPet);
        if (alive.expired() || destroyed_) return;
    }
    if (effect == 8 || effect == 34 || effect == 36 || effect == 38) {
        sp2_->setActionPlayer(*body_);
        // The first player's interval already includes the speedup, so it is copied as it stands
        // and both clips keep the same pace.
        sp2_->setDelayInForce(sp->delay());
        SkillPlay extra = play;
        extra.spType = FighterSkillPlayer::SPTYPE_EXTRASKILL;
        extra.isPet = false;
        sp2_->playAction(extra);
        if (alive.expired() || destroyed_) return;
        view_->addChild(sp2_);
        if (SkillID::isPlayOnFootSkill(effect) || effect == 36 || effect == 38)
            sp2_->setY(0);
        else if (SkillID::isPlayOnCenterSkill(effect))
            sp2_->setY(-bodyHeight_ / 2);
    }
}

// The hit plays on the opponent's first player, so the opponent is the owner that prepares it and
// receives its end. isRed still names the caster's side.
void Fighter::playHitSkill(int actionID, int jinengId, int hitSkillID, bool isTalent, int comboCount, bool isPet) {
    Fighter* opp = opponentView();
    if (!opp || opp->destroyed_ || !opp->view_) return;
    auto& sp = opp->sp1_;
    // Clears what an earlier cast or an "M" move left in the player's position.
    sp->setPosition(0, 0);
    sp->setDelayInForce(sp1_->delay());
    SkillPlay hit;
    hit.isRed = red_;
    hit.actionID = actionID;
    hit.jinengId = jinengId;
    hit.skillID = hitSkillID;
    hit.hitSkillId = 0;
    hit.isTalent = isTalent;
    hit.comboCount = comboCount;
    hit.isA = false;
    hit.spType = FighterSkillPlayer::SPTYPE_ACTIVESKILL;
    hit.isPet = isPet;
    // Reports during the hit may take down either fighter, so both views are watched.
    std::weak_ptr<platform::Sprite> alive = view_, oppAlive = opp->view_;
    sp->playAction(hit);
    if (alive.expired() || oppAlive.expired() || destroyed_ || opp->destroyed_) return;
    if (!sp->actionMc()) {
        opp->hitMissing(hit);
    } else if (auto& info = scene_.layers().infoLayer()) {
        // On this layer the clip no longer follows the opponent's view, so it is placed by the
        // opponent's own position. Unlike in playHitEffect, an effect in no group stays at the
        // feet.
        info->addChild(sp);
        double y = opp->y();
        if (SkillID::isPlayOnCenterHitSkill(hitSkillID))
            y -= opp->bodyHeight_ / 2;
        else if (SkillID::isPlayOnHeadHitSkill(hitSkillID))
            y -= opp->bodyHeight_;
        // Effect 27 is shown at the caster's x, at a height taken from the opponent.
        sp->setPosition(hitSkillID == 27 ? x() : opp->x(), y);
    }
    if (hitSkillID == 13 || hitSkillID == 33 || hitSkillID == 15 || hitSkillID == 31 || hitSkillID == 25) {
        auto& sp2 = opp->sp2_;
        sp2->setActionPlayer(*opp->body_);
        sp2->setDelayInForce(sp1_->delay());
        SkillPlay extra = hit;
        extra.spType = FighterSkillPlayer::SPTYPE_EXTRASKILL;
        sp2->playAction(extra);
        if (alive.expired() || oppAlive.expired() || destroyed_ || opp->destroyed_) return;
        // The extra clip is a child of the opponent's view, so a y of 0 is at the feet.
        opp->view_->addChild(sp2);
        if (SkillID::isPlayOnFootSkill(hitSkillID))
            sp2->setY(0);
        else if (SkillID::isPlayOnCenterSkill(hitSkillID))
            sp2->setY(-opp->bodyHeight_ / 2);
    }
    // Reached also when the hit clip is missing, so the sound cue does not depend on the art.
    playSkillCue(skillHitCue(hitSkillID), shared_.missingSounds);
}

// A hit whose clip cannot be found ends on the next turn of the loop, as if
// it had played, so its caster is not kept waiting.
void Fighter::hitMissing(const SkillPlay& hit) {
    platform::logInfo("battle: no hit clip for effect " + std::to_string(hit.skillID) + "; the hit ends at once");
    // Posted so that playHitSkill and its caller finish first; a direct call would run the
    // caster's end rules in the middle of its cast. The hit is captured by value because the
    // caller's copy is gone by then.
    scene_.loop().post([this, hit, alive = std::weak_ptr<platform::Sprite>(view_)] {
        if (!alive.expired() && !destroyed_) skillPlayDone(hit);
    });
}

void Fighter::prepareSkill(FighterSkillPlayer& sp) {
    const auto& clip = sp.actionMc();
    if (!clip || !clip->view()) return;
    prepareSkillClip(*clip->view(), sp.curSkillID(), sp.isA(), sp.skillPlayerType(), scene_.tables());
    // The owner of a hit is its target, so this shakes the fighter that was struck.
    if (sp.curSkillID() == 3 && !sp.isA() && sp.skillPlayerType() != FighterSkillPlayer::SPTYPE_EXTRASKILL)
        ScreenShake::shake2(body_, 3);
}

void Fighter::skillSelfHide(bool isPet) {
    // A pet cast on a fighter without a pet hides the body instead.
    if (isPet && pet_) {
        pet_->setVisible(false);
    } else {
        body_->setVisible(false);
        hideBuffs(true);
    }
}

platform::Point Fighter::skillOpponentPos(bool isRed) const {
    auto* relay = const_cast<BattleScene&>(scene_).fighters();
    // Without the other fighter its own position is returned, so an "M" piece gets no distance to
    // cover between the two.
    IBattleFighter* other = relay ? (isRed ? relay->blueFighter() : relay->redFighter()) : nullptr;
    return other ? platform::Point(other->x(), other->y()) : platform::Point(x(), y());
}

void Fighter::setSkillClips(SkillClipSource clips) {
    skillClips_ = std::move(clips);
    for (auto* sp : {sp1_.get(), sp2_.get(), sp3_.get()}) sp->setClipSource(skillClips_);
}

void Fighter::standBody() {
    PlayActionArgs a;
    a.actionId = ActionID::STAND;
    playInPlace(ActionID::STAND, a);
}

// The end of an effect clip on this fighter's players: a cast of this
// fighter, or a hit that the opponent started on it.
void Fighter::skillPlayDone(const SkillPlay& play) {
    if (destroyed_) return;
    // The rule is worked out before the steps below change any player.
    const SkillEndRule rule = skillEndRule(play);
    std::weak_ptr<platform::Sprite> alive = view_;
    if (play.isA) {
        // The same choice of player as in playSkill, so that the clip removed is the one that
        // ended.
        FighterSkillPlayer& sp = SkillID::isBeidongSkill(play.skillID) ? *sp3_ : *sp1_;
        if (rule.startHit) {
            playHitSkill(play.actionID, play.jinengId, play.hitSkillId, play.isTalent, play.comboCount, play.isPet);
            if (alive.expired() || destroyed_) return;
        }
        if (rule.stand) standBody();
        if (rule.releases) {
            sp.removeCurAction();
            if (rule.petHome && pet_) {
                curAction_ = ActionID::STAND;
                pet_->setY(oldY_ - PET_TO_FIGHTER_Y);
            }
            if (rule.home) {
                initPos();
                standBody();
            }
            // Cleared before the event, so that a listener finds the body no longer waiting.
            // Nothing of the fighter is touched after the event, which may have destroyed it.
            body_->needWaitSkillPlay = false;
            dispatch(BattleFighterActionEvent::ACTION_PLAY_DONE, play.actionID);
            return;
        }
        if (rule.bodyDown) view_->setChildIndex(*body_, 0);
        sp.removeCurAction();
        if (rule.fallback) {
            if (play.actionID == ActionID::SKILL_2 || play.actionID == ActionID::SKILL_8) {
                standBody();
                body_->setPlay(true);
                body_->setVisible(true);
            }
            // Only a body still waiting gets the event, so an action released earlier is not
            // reported twice.
            if (body_->needWaitSkillPlay) {
                body_->needWaitSkillPlay = false;
                dispatch(BattleFighterActionEvent::ACTION_PLAY_DONE, play.actionID);
            }
        }
        return;
    }
    // A hit on this fighter: the rules act on its caster.
    if (sp1_->actionMc() && !sp1_->isA() && sp1_->curSkillID() == play.skillID) sp1_->removeCurAction();
    // This fighter is the target, so its opponent is the caster. Without one there is nobody to
    // release.
    Fighter* caster = opponentView();
    if (!caster || caster->destroyed_) return;
    if (rule.stand) {
        caster->standBody();
        if (caster->destroyed_) return;
    }
    if (rule.resume) {
        // The cast may have stopped the body or hidden it with an "SD" piece.
        caster->body_->setPlay(true);
        caster->body_->setVisible(true);
    }
    if (rule.home) {
        caster->initPos();
        caster->standBody();
    }
    if (rule.petHome && caster->pet_) {
        caster->pet_->setY(caster->oldY_ - PET_TO_FIGHTER_Y);
        caster->pet_->playAction(caster->red_, ActionID::STAND);
    }
    // Effects that the caster must wait for release it in any case; for the others only a caster
    // still waiting is released.
    if (rule.releases || (rule.fallback && caster->body_->needWaitSkillPlay)) {
        caster->body_->needWaitSkillPlay = false;
        caster->dispatch(BattleFighterActionEvent::ACTION_PLAY_DONE, play.actionID);
    }
}

void Fighter::showSkillName(int skillEffectId) {
    if (destroyed_) return;
    // The first time, effect 7 knocks the body down instead of showing a banner, and this path
    // sends no SKILLNAME_PLAY_DONE. Later calls, or one made while the fighter is already knocked
    // down, show the banner.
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
        scene_, shared_.skillnameBitmapdata(battleArt(scene_)),
        [this] {
            if (!destroyed_) dispatch(BattleFighterActionEvent::SKILLNAME_PLAY_DONE);
        },
        skillEffectId, red_, fps));
    // Played only once banners_ holds it, which keeps it alive until a later call finds it ended.
    banners_.back()->play();
}

}  // namespace battle
