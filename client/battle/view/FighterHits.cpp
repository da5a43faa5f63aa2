// The fighter view's hits taken: captions, numbers, hit effects, buffs and highlight.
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
#include "platform/core/Saturate.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/loop/Services.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/SymbolTable.h"
#include "platform/tween/Tween.h"

namespace battle {

namespace {
constexpr int INJURED_FLAG = 0;  // FeedBackInfo.INJURED
bool contains(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }
}  // namespace

// The removal table has entries for codes 0 to 8, so a code that has a caption clip must lie in
// that range. The clip takes itself off at the frame listed for its code.
void Fighter::playActionCaption(int code) {
    if (destroyed_ || code == 0) return;
    auto clip = shared_.captionClip(battleArt(scene_), code);
    if (!clip) return;
    static constexpr int removeAt[] = {0, 3, 3, 3, 3, 3, 3, 36, 27};
    const int last = removeAt[code];
    // The script is stored in the clip itself, so a strong pointer here would keep the clip alive
    // for ever.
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

// Gathers one list and hands it to a single number player: energy first, then the injury, then the
// hp changes. Energy {5}, an injury of 0 without the flag and hp {-120, 0, 30} give three entries:
// energy 5, loss 120, gain 30. An hp change of 0 adds nothing.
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
        d.num = platform::magnitude(e);
        list.push_back(at(d));
    }
    // An injury of 0 is shown only when the flags hold INJURED_FLAG; a negative one is never
    // shown.
    if (injuredValue > 0 || (injuredValue == 0 && contains(flags, INJURED_FLAG))) {
        BloodData d;
        d.type = contains(captions, ActionCaptionType::BAO_JI) ? ActionCaptionType::BAO_JI : 0;
        d.num = platform::magnitude(injuredValue);
        list.push_back(at(d));
    }
    if (contains(hitEffects, -46)) addBuffEffect(-46, -46);
    for (int c : hpChanges) {
        if (c < 0) {
            // Effects -28 and -34 only animate a buff the fighter already carries, while -44 adds
            // its buff. A call with several losses repeats this for each of them.
            if (contains(hitEffects, -28) && buffs_->hasBuffById(-28)) buffs_->playQiling();
            if (contains(hitEffects, -34) && buffs_->hasBuffById(-34)) buffs_->playYinbaoniantu();
            if (contains(hitEffects, -44)) addBuffEffect(-44, -44);
            BloodData d;
            d.num = platform::magnitude(c);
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
    // Finished number players are dropped here, when new ones come, so the list does not grow
    // through a battle.
    numbers_.erase(std::remove_if(numbers_.begin(), numbers_.end(), [](const auto& n) { return n->finished(); }),
                   numbers_.end());
    std::weak_ptr<platform::DisplayObjectContainer> layer = scene_.layers().infoLayer();
    numbers_.push_back(
        std::make_unique<PlayBloodNumbers>(std::move(list), layer, shared_.numberBitmapdata(battleArt(scene_))));
}

// Finished players stay in the list until the next playHpChange, so its size alone would count too
// many.
std::size_t Fighter::numbersInFlight() const {
    std::size_t n = 0;
    for (const auto& p : numbers_)
        if (!p->finished()) ++n;
    return n;
}

// Uses the effect's own hit clip, or the common one when the art has none. It runs beside the
// skill players, so several hits can overlap.
void Fighter::playHitEffect(int effectId) {
    if (destroyed_) return;
    auto& info = scene_.layers().infoLayer();
    auto& table = battleArt(scene_);
    auto clip = table.createMovieClip("__hit_" + std::to_string(effectId));
    if (!clip) clip = table.createMovieClip("__hit_effect");
    if (!clip || !info) return;
    clip->setName("hit");
    double y = this->y();
    // y grows downward from the feet. With y 400 and a body height of 100, a centre hit stands at
    // 350, a head hit at 300 and a foot hit at 400; an effect in none of these groups goes to the
    // centre.
    if (SkillID::isPlayOnCenterHitSkill(effectId))
        y -= bodyHeight_ / 2.0;
    else if (SkillID::isPlayOnHeadHitSkill(effectId))
        y -= bodyHeight_;
    else if (!SkillID::isPlayOnFootHitSkill(effectId))
        y -= bodyHeight_ / 2.0;
    clip->setPosition(x(), y);
    prepareSkillClip(*clip, effectId, false, FighterSkillPlayer::SPTYPE_ACTIVESKILL, scene_.tables());
    // Must follow prepareSkillClip, which sets the scale outright and would undo this flip.
    if (body_ && body_->scaleX() < 0) clip->setScaleX(-clip->scaleX());
    info->addChild(clip);
    auto runner = std::make_unique<ClipRunner>(scene_.loop(), clip);
    ClipRunner* raw = runner.get();
    runner->onEnd = [this, raw] {
        if (auto* p = raw->clip()->parent()) p->removeChild(*raw->clip());
        // The runner is erased on a later turn of the loop, because erasing it here would destroy
        // the callback that is still running. The weak view tells whether the fighter is still
        // there by then.
        scene_.loop().post([this, raw, alive = std::weak_ptr<platform::Sprite>(view_)] {
            if (alive.expired()) return;
            hitClips_.erase(
                std::remove_if(hitClips_.begin(), hitClips_.end(), [raw](const auto& r) { return r.get() == raw; }),
                hitClips_.end());
        });
    };
    hitClips_.push_back(std::move(runner));
    // The frame time is fixed at the start; setSpeedup does not reach hits that are already
    // playing.
    raw->play(speedup_ ? 1000.0 / 60 : 1000.0 / 30);
}

void Fighter::addBuffEffect(int buffType, int buffEffectId) {
    if (destroyed_) return;
    if (buffEffectId == 0) {
        platform::logDebug("battle: buff effect id 0 ignored");
        return;
    }
    buffs_->addBuffEffect(buffType, buffEffectId);
    // A buff added while the current action hides buffs must be hidden as well.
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
    hideBuffs();
}

// Works the visibility out afresh on each call, so it also shows the buffs again once no reason to
// hide them holds. A forced hide therefore lasts only until the next call.
void Fighter::hideBuffs(bool isHide) {
    if (!buffs_) return;
    bool hide =
        isHide || ((info_.appr == 2 || info_.appr == 5 || info_.appr == 5006) && curAction_ == ActionID::ATTACK);
    if (hasStep_ && (step_.attackSkillID == 39 || step_.attackSkillID == 33 || curAction_ == ActionID::KNOCK_DOWN ||
                     curAction_ == ActionID::FLY_INJURE || curAction_ == ActionID::WIN)) {
        hide = true;
        // Winning also clears the screen-effect layer, where playSkill puts the full-screen casts.
        if (curAction_ == ActionID::WIN)
            if (auto& layer = scene_.layers().screenEffLayer()) layer->removeChildren();
    }
    buffs_->setVisible(!hide);
}

void Fighter::bodyHighLight(bool on) {
    // Without a body the flag stays as it was, so it keeps matching what is drawn.
    if (on == highLight_ || !body_) return;
    highLight_ = on;
    body_->setColorTransform(on ? platform::ColorTransform(1.2, 0.75, 0.75, 1) : platform::ColorTransform());
}

// The skill players read the flag only in setDelay, so an interval already running stays until the
// next setDelay.
void Fighter::setSpeedup(bool on) {
    speedup_ = on;
    if (body_) body_->isSpeedup = on;
    for (auto* sp : {sp1_.get(), sp2_.get(), sp3_.get()})
        if (sp) sp->isSpeedup = on;
}

}  // namespace battle
