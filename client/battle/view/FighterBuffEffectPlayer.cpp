/*
 * Keeps the buff art of one fighter on screen and runs its timing. An effect type holds at most
 * one entry in map_: positive ids go on the loop layer, other ids go through playOnceEffect, which
 * sets position, blend and mirroring per id. Removing a type drops its entry and, for an id other
 * than 0, may start a closing clip whose runner lives in afterEffects_. A strike pauses the action
 * list, plays the hidden "h" clip of a box, acts on its frame labels and lets strikeEnd resume the
 * list. Delayed calls look their objects up again or hold them weakly, because an effect can be
 * taken away while they wait.
 */
#include "client/battle/view/FighterBuffEffectPlayer.h"
#include "client/battle/view/BattleViewShared.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "client/GameLogic/battle/ActionListPlayer.h"
#include "client/GameLogic/battle/BattleFighters.h"
#include "client/GameLogic/battle/BattleScene.h"
#include "client/GameLogic/battle/BattleVocabulary.h"
#include "client/GameLogic/battle/EffectConfig.h"
#include "client/GameLogic/battle/presentation/BattleArtSource.h"
#include "client/battle/view/ScreenShake.h"
#include "client/com/bmd/BmdClip.h"
#include "client/com/sound/SoundPlayer.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/SymbolTable.h"
#include "platform/tween/Tween.h"

namespace battle {

using platform::Tween;
using platform::TweenVars;

namespace {
// An object without a parent is left alone, so a clip that has already left the display may be
// passed again.
void detach(platform::DisplayObject& object) {
    if (auto* p = object.parent()) p->removeChild(object);
}

std::shared_ptr<platform::DisplayObject> childClip(const platform::DisplayObject& box, const char* name) {
    auto* c = const_cast<platform::DisplayObject&>(box).asContainer();
    return c ? c->getChildByName(name) : nullptr;
}
}  // namespace

// ------------------------------------------------------------ full screen

void FullscreenEffectPlayer::showEff(const std::shared_ptr<platform::DisplayObject>& object, int type, bool isRed) {
    // Recorded before the checks, so shown() also gives an object that was not placed because of
    // its type or a missing layer.
    last_ = object;
    if (!object || type != 1) return;
    auto& layer = scene_.layers().screenEffLayer();
    if (!layer) return;
    layer->addChild(object);
    object->setScaleX(isRed ? 1 : -1);
    object->setY(XIELUNYAN_HEIGHT);
    // With a shift of 50, red is placed at x = -50 and blue at the design width plus 50. Blue's
    // scale of -1 turns the art to the left of that point, back onto the screen.
    const double deltaX = scene_.layers().deltaX();
    // The screen's width in design points is the design width plus twice the shift.
    object->setX(isRed ? -deltaX : BattleLayers::DESIGN_WIDTH + deltaX);
}

void FullscreenEffectPlayer::destroy() {
    auto& layer = scene_.layers().screenEffLayer();
    // The clip may have left the layer at the end of its own pass, so its parent is compared
    // before it is removed.
    if (last_ && layer && last_->parent() == layer.get()) layer->removeChild(*last_);
    last_.reset();
}

// ------------------------------------------------------------ buff effects

FighterBuffEffectPlayer::FighterBuffEffectPlayer(BattleScene& scene, bool isRed, int bodyHeight, ClipSource clips)
    : scene_(scene), red_(isRed), bodyHeight_(bodyHeight), clips_(std::move(clips)), fullscreen_(scene) {
    setName("buffs");
    loop_ = std::make_shared<platform::Sprite>();
    loop_->setName("loopLayer");
    once_ = std::make_shared<platform::Sprite>();
    once_->setName("onceLayer");
    addChild(loop_);
    addChild(once_);
}

FighterBuffEffectPlayer::~FighterBuffEffectPlayer() { destroy(); }

std::shared_ptr<platform::MovieClip> FighterBuffEffectPlayer::artClip(int effectId, bool add) const {
    auto& table = battleArt(scene_);
    // The sign is dropped for the symbol name: effect -28 asks for "__buff_28", or "__buff_28_h"
    // when add is false. If that symbol is missing, the shared one of the same kind is tried, and
    // the result can still be null.
    const std::string id = std::to_string(std::abs(effectId));
    auto c = table.createMovieClip(add ? "__buff_" + id : "__buff_" + id + "_h");
    if (!c) c = table.createMovieClip(add ? "__buff_effect" : "__buff_h");
    return c;
}

// Negative offsets lift the effect above the feet. For a body height of 121, a centred effect gets
// -60 (integer division) and a head effect -121; an id in none of the groups stays at 0.
int FighterBuffEffectPlayer::effectOffsetY(int effectId, int bodyHeight) {
    const int n = std::abs(effectId);
    if (BuffID::isBuffOnCenter(n)) return -(bodyHeight / 2);
    if (BuffID::isBuffOnFoot(n)) return 0;
    if (BuffID::isBuffOnHead(n)) return -bodyHeight;
    return 0;
}

// Looked up with the signed id, unlike the art names, so rows for 28 and -28 would be different
// rows.
const BuffEffConfig* FighterBuffEffectPlayer::row(int effectId) const {
    const auto& rows = scene_.tables().buff;
    auto it = rows.find(effectId);
    return it == rows.end() ? nullptr : &it->second;
}

// A row with 25 frames a second gives 40 ms. A rate of 0 counts as no rate, which also keeps the
// division valid.
double FighterBuffEffectPlayer::intervalOf(int effectId, const ClipRunner& run) const {
    const BuffEffConfig* r = row(effectId);
    return r && r->fps > 0 ? 1000.0 / r->fps : run.ownInterval();
}

// The preloaded buff movie's clip first (negative ids only), then the battle
// movie's.
std::shared_ptr<platform::DisplayObject> FighterBuffEffectPlayer::clip(int effectId, bool add) const {
    // A source given to the constructor has the last word: when it returns null, neither the
    // preloaded art nor the battle movie is asked.
    if (clips_) return clips_(effectId, add);
    if (IBattleArtSource* art = scene_.art())
        if (auto bmd = art->getBuffEffectMc(red_, effectId, add, false)) return bmd;
    return artClip(effectId, add);
}

// A clip that plays from frame 1 again whenever it has passed its last frame.
std::unique_ptr<ClipRunner> FighterBuffEffectPlayer::loopRunner(const std::shared_ptr<platform::DisplayObject>& c,
                                                                int effectId) {
    auto run = std::make_unique<ClipRunner>(scene_.loop(), c);
    ClipRunner* raw = run.get();
    // Taken once here, so every restart keeps this interval. The callback can hold the raw pointer
    // because the runner itself owns the callback. The runner is only prepared; the caller starts
    // it.
    const double interval = intervalOf(effectId, *run);
    run->onEnd = [raw, interval] {
        // A clip of one frame has nothing to repeat and is left standing.
        if (raw->totalFrames() > 1) raw->play(interval);
    };
    return run;
}

// Builds a container with two clips: "eff" loops at once, while "h" waits for a strike. The child
// names matter, since the strike methods and the clean-up find the clips by them. Either clip may
// be missing; the container is returned all the same.
FighterBuffEffectPlayer::Shown FighterBuffEffectPlayer::makeBox(int effectId) {
    Shown shown;
    shown.box = true;
    auto box = std::make_shared<platform::Sprite>();
    // playQiling, playYinbaoniantu and strikeEnd find the container on the once layer by this
    // name.
    box->setName(effectId == BUFF_QILING ? "BUFF_QILING" : "BUFF_YINBAOLIANTU");
    if (auto eff = clip(effectId, true)) {
        eff->setName("eff");
        box->addChild(eff);
        shown.run = loopRunner(eff, effectId);
        shown.run->play(intervalOf(effectId, *shown.run));
    }
    if (auto h = clip(effectId, false)) {
        h->setName("h");
        h->setVisible(false);
        box->addChild(h);
        shown.hRun = std::make_unique<ClipRunner>(scene_.loop(), h);
        // Held on its first frame and invisible until a strike plays it.
        shown.hRun->showFrame(1);
    }
    shown.object = box;
    return shown;
}

// Shows an effect under its type. A type already stored keeps its object, which is restarted and
// placed again; otherwise a clip or a box is made and stored.
void FighterBuffEffectPlayer::addBuffEffect(int effectType, int effectID) {
    if (destroyed_) return;
    // Listed once, and before any art is looked for, so hasBuffById is also true for a buff that
    // has nothing to show.
    if (std::find(ids_.begin(), ids_.end(), effectID) == ids_.end()) ids_.push_back(effectID);
    if (auto it = map_.find(effectType); it != map_.end()) {
        Shown& shown = it->second;
        // A box is not restarted here; its "eff" runner goes on as it is.
        if (!shown.box && shown.run) shown.run->play(intervalOf(effectID, *shown.run));
        if (effectID > 0) {
            if (shown.object->parent() != loop_.get()) loop_->addChild(shown.object);
        } else {
            playOnceEffect(shown, effectID);
        }
        typeIds_[effectType] = effectID;
        return;
    }
    Shown shown;
    if (effectID == BUFF_QILING || effectID == BUFF_YINBAOLIANTU) {
        shown = makeBox(effectID);
    } else {
        auto c = clip(effectID, true);
        if (!c) return;  // no art: nothing shown, nothing stored
        c->setName("buff_" + std::to_string(effectType));
        shown.object = c;
        shown.run = loopRunner(c, effectID);
        shown.run->play(intervalOf(effectID, *shown.run));
    }
    // Must come before playOnceEffect, which for BUFF_QILING subtracts the row's param1 from this
    // height.
    shown.object->setY(effectOffsetY(effectID, bodyHeight_));
    // Stored before it is placed, as playOnceEffect works on the stored entry and may remove the
    // STAND_TYPE entry meanwhile. A std::map keeps references to its other entries valid through
    // that.
    auto [it, inserted] = map_.emplace(effectType, std::move(shown));
    typeIds_[effectType] = effectID;
    if (effectID > 0)
        loop_->addChild(it->second.object);
    else
        playOnceEffect(it->second, effectID);
}

// The type selects the object to remove, and the id selects the list entry and the closing effect.
// Id 0 therefore removes the object without an after-effect. The after-effect is also tried when
// nothing was stored for the type.
void FighterBuffEffectPlayer::removeBuffEffect(int effectType, int effId) {
    if (destroyed_) return;
    if (auto at = std::find(ids_.begin(), ids_.end(), effId); at != ids_.end()) ids_.erase(at);
    if (auto it = map_.find(effectType); it != map_.end()) {
        if (it->second.object) {
            Tween::killTweensOf(it->second.object.get());
            detach(*it->second.object);
        }
        // Dropping the function ends the pulse, whose tweens know it only weakly. The key is read
        // through the entry, so this has to precede the erase from map_.
        pulses_.erase(it->second.object.get());
        map_.erase(it);
        typeIds_.erase(effectType);
    }
    if (effId != 0) playBuffAfterRemove(effId);
}

// Plays the "h" clip of the id as a closing effect. Its runner is kept apart from map_, so the
// type can be added again while the clip is still playing.
void FighterBuffEffectPlayer::playBuffAfterRemove(int effId) {
    if (destroyed_) return;
    auto c = clip(effId, false);
    if (!c) return;
    // Comes after the clip check, so without art there is no sound either.
    if (effId == BUFF_JIEJINGZHIREN) com::SoundPlayer::playJiejingzhirenPobingSound();
    c->setName("after_" + std::to_string(effId));
    c->setY(effectOffsetY(effId, bodyHeight_));
    afterEffects_.push_back(std::make_unique<ClipRunner>(scene_.loop(), c));
    // The pointer stays good when the vector grows, since only the owning unique_ptr moves.
    ClipRunner* run = afterEffects_.back().get();
    Shown shown;
    shown.object = c;
    placeSelfRemoving(*run, [this, run] { dropAfterEffect(run); });
    // Has to run before playOnceEffect: for the two full-screen ids that call stops the runner
    // again and starts it after the delay.
    run->play(intervalOf(effId, *run));
    playOnceEffect(shown, effId, run);
}

void FighterBuffEffectPlayer::dropAfterEffect(ClipRunner* run) {
    // Released after the runner's own callback has returned.
    scene_.loop().post([this, run, alive = alive_.watch()] {
        // The posted task can outlive the player, so this is tested before any member is touched.
        if (alive.expired()) return;
        // The pointer is only compared here; if destroy has already released the runner, nothing
        // matches.
        afterEffects_.erase(
            std::remove_if(afterEffects_.begin(), afterEffects_.end(), [run](const auto& r) { return r.get() == run; }),
            afterEffects_.end());
    });
}

// The clip leaves the display after one pass, then `afterPass` runs.
void FighterBuffEffectPlayer::placeSelfRemoving(ClipRunner& run, std::function<void()> afterPass) {
    // Held weakly so the runner's callback does not keep the clip alive. Setting onEnd replaces
    // the looping one of loopRunner, so a stored clip also plays just one pass; its entry stays in
    // map_ and can be placed again.
    std::weak_ptr<platform::DisplayObject> weak = run.clip();
    run.onEnd = [weak, afterPass = std::move(afterPass)] {
        if (auto c = weak.lock()) detach(*c);
        if (afterPass) afterPass();
    };
}

// Leaves running after-effects and timers alone. A full-screen effect still waiting then finds no
// runner for its removed clip and is not shown.
void FighterBuffEffectPlayer::removeAllBuffEffect() {
    for (auto& [type, shown] : map_) {
        shown.run.reset();
        shown.hRun.reset();
        if (!shown.object) continue;
        Tween::killTweensOf(shown.object.get());
        if (shown.box)
            if (auto* box = shown.object->asContainer()) {
                // Strikes and shakes act on the children, so clearing the tweens of the box alone
                // would not reach them.
                for (const char* n : {"eff", "h"})
                    if (auto c = childClip(*shown.object, n)) Tween::killTweensOf(c.get());
                box->removeChildren();
            }
        detach(*shown.object);
    }
    map_.clear();
    typeIds_.clear();
    pulses_.clear();
}

bool FighterBuffEffectPlayer::hasBuffById(int effId) const {
    return std::find(ids_.begin(), ids_.end(), effId) != ids_.end();
}

std::shared_ptr<platform::DisplayObject> FighterBuffEffectPlayer::objectOf(int effectType) const {
    auto it = map_.find(effectType);
    return it == map_.end() ? nullptr : it->second.object;
}

// Searches by object and not by type, since a type may have been given a new object while a
// delayed call was waiting. A box yields nullptr.
ClipRunner* FighterBuffEffectPlayer::runnerShowing(const std::shared_ptr<platform::DisplayObject>& object) const {
    for (const auto& [type, s] : map_)
        if (s.object == object) return s.box ? nullptr : s.run.get();
    for (const auto& r : afterEffects_)
        if (r->clip() == object) return r.get();
    return nullptr;
}

// Places an effect on the once layer and applies the rules of its id. A stored effect brings its
// runner in the entry, an after-effect passes it separately. The two full-screen ids return early
// and get none of the placing, blending or scaling below.
void FighterBuffEffectPlayer::playOnceEffect(Shown& shown, int effId, ClipRunner* afterRun) {
    auto& object = shown.object;
    if (!object) return;
    ClipRunner* run = afterRun ? afterRun : shown.run.get();
    if (effId == BUFF_XIELUNYAN || effId == BUFF_WANHUATONGXIELUNYAN) {
        // Shown across the screen a second later (the clip starts then), unless
        // its buff has been taken away or its pass has ended by then.
        if (run && !shown.box) run->stop();
        std::weak_ptr<platform::DisplayObject> weak = object;
        after(FULLSCREEN_DELAY_MS, [this, weak, effId] {
            auto o = weak.lock();
            if (!o) return;
            // Looked up anew because the runner may have been destroyed during the delay, even if
            // something else still holds the clip.
            ClipRunner* r = runnerShowing(o);
            if (!r) return;
            fullscreen_.showEff(o, 1, red_);
            r->play(intervalOf(effId, *r));
        });
        return;
    }
    object->setX(red_ ? -20 : 20);
    if (object->parent() != once_.get()) once_->addChild(object);
    const BuffEffConfig* r = row(effId);
    const double s = r ? r->scale : 1;
    // Horizontal scale for red / blue: +1 keeps s, -1 mirrors it.
    int redSign = 1, blueSign = 1;
    std::optional<platform::BlendMode> blend;
    auto* box = shown.box ? object->asContainer() : nullptr;
    switch (effId) {
    case BUFF_SHIGUIFENGYIN: {
        object->setAlpha(0.5);
        // Placing the effect again would otherwise leave two pulses working on the same alpha.
        Tween::killTweensOf(object.get());
        std::weak_ptr<platform::DisplayObject> weak = object;
        // The pulse fades from 0.5 to 1 and back in half a second each way, then calls itself. It
        // refers to itself weakly, as a strong reference would form a cycle that is never freed;
        // the entry in pulses_ keeps it alive between rounds.
        std::shared_ptr<std::function<void()>> pulse = std::make_shared<std::function<void()>>();
        *pulse = [weak, pulseWeak = std::weak_ptr<std::function<void()>>(pulse)] {
            auto o = weak.lock();
            if (!o) return;
            Tween::to(o, 0.5, TweenVars().alpha(1).onComplete([weak, pulseWeak] {
                auto o2 = weak.lock();
                if (!o2) return;
                Tween::to(o2, 0.5, TweenVars().alpha(0.5).onComplete([pulseWeak] {
                    if (auto p = pulseWeak.lock()) (*p)();
                }));
            }));
        };
        pulses_[object.get()] = pulse;
        (*pulse)();
        break;
    }
    case BUFF_TIANZHIZHOUYIN:
    case BUFF_JUEDUIFANGYU:
    case BUFF_XUZUODAIJI: blueSign = -1; break;
    case BUFF_NAILUOJIANSHU:
        blend = platform::BlendMode::Invert;
        redSign = -1;
        break;
    case BUFF_SHUIZHENBI:
    case BUFF_DU:
    case BUFF_HUO: blend = platform::BlendMode::Add; break;
    case BUFF_JIEJINGZHIREN:
    case BUFF_YINBAOLIANTU:
    case BUFF_QIAOWUZHISHU: redSign = -1; break;
    case BUFF_PETHUDUN:
        blend = platform::BlendMode::Add;
        redSign = -1;
        break;
    case BUFF_QILING:
        redSign = -1;
        if (box) {
            if (auto h = childClip(*object, "h")) h->setBlendMode(platform::BlendMode::Add);
            if (auto eff = childClip(*object, "eff")) {
                Tween::killTweensOf(eff.get());
                // Undoes the sideways shift that a shake cut short can leave behind.
                eff->setX(0);
            }
        }
        // Every placing lifts it once more.
        if (r) object->setY(object->y() - r->param1);
        break;
    // The background is darkened for one pass of the clip. The new onEnd replaces the one set by
    // playBuffAfterRemove, so it has to release an after-effect's runner itself.
    case BUFF_XUZUOGONGJI: {
        redSign = -1;
        scene_.layers().bgDarkenBegin();
        if (run)
            placeSelfRemoving(*run, [this, afterRun] {
                scene_.layers().bgDarkenEnd();
                if (afterRun) dropAfterEffect(afterRun);
            });
        break;
    }
    case BUFF_XUZUOFANGYU: {
        blueSign = -1;
        // Id 0 takes the standing effect away without a closing clip; playXuzuoStand puts it back
        // when this clip has finished its pass.
        removeBuffEffect(STAND_TYPE, 0);
        if (run)
            placeSelfRemoving(*run, [this, afterRun] {
                playXuzuoStand();
                if (afterRun) dropAfterEffect(afterRun);
            });
        break;
    }
    default: break;
    }
    if (blend) object->setBlendMode(*blend);
    if (r) {
        // With a scale of 0.8, BUFF_QILING gets -0.8 on red and 0.8 on blue, and
        // BUFF_TIANZHIZHOUYIN the reverse. The vertical scale is not mirrored, and without a row
        // both scales stay as they were.
        object->setScaleX(s * (red_ ? redSign : blueSign));
        object->setScaleY(s);
    }
}

void FighterBuffEffectPlayer::after(double ms, std::function<void()> fn) {
    // The callback needs its own timer id, which is known only once setTimeout has returned, so
    // both share a holder that is filled afterwards.
    auto id = std::make_shared<platform::TimerId>(0);
    *id = scene_.loop().setTimeout(ms, [this, id, fn = std::move(fn)] {
        // Removed before fn runs, so timers_ lists only calls that are still pending for destroy
        // to cancel.
        timers_.erase(std::remove(timers_.begin(), timers_.end(), *id), timers_.end());
        if (!destroyed_) fn();
    });
    timers_.push_back(*id);
}

void FighterBuffEffectPlayer::playXuzuoStand() { addBuffEffect(STAND_TYPE, BUFF_XUZUODAIJI); }

// Carries out the commands of a frame label, which are separated by bars. "A(2)|Z3" makes the
// buff's carrier play FLY_INJURE and then shakes the background with strength 3; unknown pieces
// are ignored.
void FighterBuffEffectPlayer::strikeLabel(const std::string& text) {
    int injure = 0;
    std::size_t from = 0;
    auto* fighters = scene_.fighters();
    while (from <= text.size()) {
        const std::size_t bar = text.find('|', from);
        const std::string piece = text.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
        // Moving one past the end after the last piece stops the loop. An empty label gives a
        // single empty piece that matches nothing.
        from = bar == std::string::npos ? text.size() + 1 : bar + 1;
        if (piece.find("A(") != std::string::npos) {
            if (piece.find("A(1)") != std::string::npos)
                injure = ActionID::INJURE;
            else if (piece.find("A(2)") != std::string::npos)
                injure = ActionID::FLY_INJURE;
            else if (piece.find("A(4)") != std::string::npos)
                injure = ActionID::COMBO_INJURE;
            if (injure && fighters) {
                // The fighter that carries the buff takes the blow.
                if (auto* own = red_ ? fighters->redFighter() : fighters->blueFighter()) {
                    PlayActionArgs args;
                    args.actionId = injure;
                    own->playAction(args);
                }
            }
        } else if (piece == "Z1" || piece == "Z2" || piece == "Z3") {
            scene_.layers().bgShake(piece[1] - '0');
        } else if (piece == "DA") {
            scene_.layers().bgDarkenBegin();
        } else if (piece == "DB") {
            scene_.layers().bgDarkenEnd();
        }
    }
}

// Strikes with the box of BUFF_QILING, which must already be on the once layer.
void FighterBuffEffectPlayer::playQiling() {
    if (destroyed_) return;
    auto box = once_->getChildByName("BUFF_QILING");
    Shown* shown = nullptr;
    for (auto& [type, s] : map_)
        if (s.object == box) shown = &s;
    // Checked before the pause, because only the end of the "h" clip resumes the list; pausing
    // without a clip to play would hold the battle.
    if (!box || !shown || !shown->hRun) return;
    if (auto* list = scene_.actionListPlayer()) list->pausePlay();
    striking_ = true;
    if (auto eff = childClip(*box, "eff")) {
        Tween::killTweensOf(eff.get());
        eff->setX(0);
    }
    ClipRunner& h = *shown->hRun;
    h.clip()->setVisible(true);
    h.onLabel = [this](const std::string& label) { strikeLabel(label); };
    h.onEnd = [this] { strikeEnd(true); };
    // Strikes run at the clip's own rate, not at the rate of the buff table.
    h.play(h.ownInterval());
    com::SoundPlayer::playQilingSound();
}

void FighterBuffEffectPlayer::playYinbaoniantu() {
    if (destroyed_) return;
    auto box = once_->getChildByName("BUFF_YINBAOLIANTU");
    Shown* shown = nullptr;
    for (auto& [type, s] : map_)
        if (s.object == box) shown = &s;
    if (box && shown && shown->hRun) {
        if (auto* list = scene_.actionListPlayer()) list->pausePlay();
        striking_ = true;
        if (auto eff = childClip(*box, "eff")) eff->setVisible(false);
        // Unlike playQiling, this strike hides the "eff" clip and halts its runner, and strikeEnd
        // does not turn them on again.
        if (shown->run) shown->run->stop();
        ClipRunner& h = *shown->hRun;
        h.clip()->setVisible(true);
        h.onLabel = [this](const std::string& label) { strikeLabel(label); };
        h.onEnd = [this] { strikeEnd(false); };
        h.play(h.ownInterval());
    }
    // Stands outside the check, so the sound also follows when there is no box to strike with.
    // Destroying the player within the delay cancels it.
    after(YINBAO_SOUND_DELAY_MS, [] { com::SoundPlayer::playYinbaoniantuShouweiSound(); });
}

void FighterBuffEffectPlayer::strikeEnd(bool qiling) {
    // Found again by name, as the box may have left the layer during the strike. The playback
    // below is resumed either way.
    auto box = once_->getChildByName(qiling ? "BUFF_QILING" : "BUFF_YINBAOLIANTU");
    if (box) {
        // The "h" runner has stopped on its last frame.
        if (auto h = childClip(*box, "h")) h->setVisible(false);
        if (qiling)
            if (auto eff = childClip(*box, "eff")) ScreenShake::shake3(eff, 50);
    }
    striking_ = false;
    if (auto* list = scene_.actionListPlayer()) list->continuePlay();
}

bool FighterBuffEffectPlayer::loopEffVisible() const { return loop_ && loop_->visible(); }
void FighterBuffEffectPlayer::setLoopEffVisible(bool on) {
    if (loop_) loop_->setVisible(on);
}

void FighterBuffEffectPlayer::destroy() {
    if (destroyed_) return;
    // Set before the clean-up, so a delayed call or a new effect arriving from here on does
    // nothing, and the destructor's own call returns at once.
    destroyed_ = true;
    for (auto id : timers_) scene_.loop().clearTimer(id);
    timers_.clear();
    // A strike cut short by the end of the scene leaves the playback to the scene.
    striking_ = false;
    for (auto& [type, shown] : map_) {
        // The runners go before their clips are detached, so no frame or end callback is left to
        // act on an entry being taken apart.
        shown.run.reset();
        shown.hRun.reset();
        if (!shown.object) continue;
        Tween::killTweensOf(shown.object.get());
        for (const char* n : {"eff", "h"})
            if (auto c = shown.box ? childClip(*shown.object, n) : nullptr) Tween::killTweensOf(c.get());
        detach(*shown.object);
    }
    map_.clear();
    typeIds_.clear();
    pulses_.clear();
    afterEffects_.clear();
    if (loop_) loop_->removeChildren();
    if (once_) once_->removeChildren();
    removeChildren();
    // A full-screen clip sits on a layer of the scene and is no child of this player, so emptying
    // the player's own layers does not reach it.
    fullscreen_.destroy();
    ids_.clear();
}

}  // namespace battle
