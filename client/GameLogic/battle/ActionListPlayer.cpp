/*
 * Steps are appended to one list and a cursor walks through it: launchNext() moves the cursor,
 * reads the step's start trigger and either plays the step, sets a timer or records a wait and
 * listens on the fighters. The event handlers test that wait, release it, play the step if it is
 * still unplayed and launch the next one. playAction() carries out a step by its action id and
 * leaves the fighters' body actions to playBody(). There is one wait at a time, held in wait_ and
 * triggerIdx_. Once stopped_ is set it stays set, and nothing more is played.
 */
#include "client/GameLogic/battle/ActionListPlayer.h"

#include <algorithm>
#include <cmath>

#include "client/GameLogic/battle/BattleScene.h"
#include "client/GameLogic/battle/BattleVocabulary.h"

namespace battle {

namespace {

// The third character decides the kind, so the label must be passed from its attack marker on; '3'
// there gives HITWALL_INJURE. 0 means no kind was found, and playAction() then keeps the step's
// own action id.
int hitKindOf(const std::string& label) {
    if (label.size() < 3) return 0;
    switch (label[2]) {
    case '1': return ActionID::INJURE;
    case '2': return ActionID::FLY_INJURE;
    case '3': return ActionID::HITWALL_INJURE;
    case '4': return ActionID::COMBO_INJURE;
    default: return 0;
    }
}

// A missing fighter counts as not playing, so a trigger that waits for it to finish is met at
// once.
bool playing(const IBattleFighter* f) { return f && f->isPlaying(); }
// A missing fighter does not count as ended either; bothDone() covers that case with its idle
// test.
bool endAct(const IBattleFighter* f) { return f && f->isEndAct(); }

}  // namespace

ActionListPlayer::ActionListPlayer(BattleScene& scene) : scene_(scene) {}

ActionListPlayer::~ActionListPlayer() { destroy(); }

// Looked up at each use instead of being stored, because a fighter can be replaced between two
// steps. The result is nullptr without a relay.
IBattleFighter* ActionListPlayer::fighterOf(bool red) const {
    auto* relay = scene_.fighters();
    return relay ? relay->fighter(red) : nullptr;
}

void ActionListPlayer::dispatch(std::string_view type) {
    platform::Event e(type);
    scene_.bus().dispatchEvent(e);
}

void ActionListPlayer::listenOn(IBattleFighter* f, std::string_view type) {
    if (!f) return;
    const std::string t(type);
    // Each pair of fighter and event type is registered once; combo steps reach this again while
    // their label listeners are still attached.
    for (const auto& [who, what] : listening_)
        if (who == f && what == t) return;
    // The key mixes the fighter's address with the event type, so listeners of one player stay
    // apart. unlistenAll() has to build exactly the same key to remove them.
    platform::ListenerKey key(this, reinterpret_cast<std::uintptr_t>(f) ^ std::hash<std::string>{}(t));
    if (type == BattleFighterActionEvent::TRIGGER_LABEL)
        f->addEventListener(type, key, [this](platform::Event& e) { onLabel(e); });
    else if (type == BattleFighterActionEvent::ACTION_PLAY_DONE)
        f->addEventListener(type, key, [this](platform::Event& e) { onPlayDone(e); });
    else if (type == BattleFighterActionEvent::SKILL_PLAY_DONE)
        f->addEventListener(type, key, [this](platform::Event& e) { onSkillDone(e); });
    else
        f->addEventListener(type, key, [this](platform::Event& e) { onSkillNameDone(e); });
    listening_.emplace_back(f, t);
}

void ActionListPlayer::unlistenAll() {
    // Only fighters still on stage can hold listeners; a replaced fighter took
    // its listeners with it.
    IBattleFighter* red = fighterOf(true);
    IBattleFighter* blue = fighterOf(false);
    for (const auto& [f, type] : listening_) {
        // The stored pointer is only compared here, not followed, since a fighter that has left
        // the stage may no longer exist.
        if (f != red && f != blue) continue;
        f->removeEventListener(
            type, platform::ListenerKey(this, reinterpret_cast<std::uintptr_t>(f) ^ std::hash<std::string>{}(type)));
    }
    listening_.clear();
}

// Steps added while others still run or wait only lengthen the list. A launch happens here only
// when the list had run out or never started, otherwise two chains of launches would run side by
// side.
void ActionListPlayer::addPlaybackList(const StepList& steps) {
    if (steps.empty()) return;
    if (auto* d = scene_.debugger()) {
        // Rows are numbered by the step's index in the whole list, so the size is read before the
        // insert: with 5 steps present, the first new row is 5.
        int index = static_cast<int>(list_.size());
        for (const auto& s : steps) {
            const IBattleFighter* onStage = s ? fighterOf(s->isRed) : nullptr;
            d->appendActionData(index++, s, onStage ? onStage->info().appr : 0);
        }
    }
    list_.insert(list_.end(), steps.begin(), steps.end());
    if (listDone_) launchNext();
}

void ActionListPlayer::continuePlay() {
    // Without a pause there is nothing to resume, and a launch here would start a step ahead of
    // its turn.
    if (!paused_) return;
    scene_.debugText("继续播放");
    paused_ = false;
    // A step still waiting for its trigger launches the next one itself.
    if (wait_ == Wait::None && timers_.empty()) launchNext();
}

// Ends playback for good: launchNext(), the handlers and the timer callbacks all test stopped_.
// The steps stay readable until destroy().
void ActionListPlayer::stop() {
    stopped_ = true;
    unlistenAll();
    wait_ = Wait::None;
    for (auto id : timers_) scene_.loop().clearTimer(id);
    timers_.clear();
}

void ActionListPlayer::destroy() {
    stop();
    list_.clear();
}

// launchNext() adds one before it plays: with 10 steps cur_ becomes 6 and index 7 comes next. With
// three steps or fewer it becomes -1, so index 0 comes next.
void ActionListPlayer::gotoLastDataIdx() { cur_ = std::max(-1, static_cast<int>(list_.size()) - 4); }

// The event goes out only on a real change. The flag does not end a wait already entered; start
// triggers are skipped from the next launch on.
void ActionListPlayer::setHighSpeed(bool on) {
    if (on == highSpeed_) return;
    highSpeed_ = on;
    dispatch(on ? BattlePlaybackEvent::HIGH_SPEED_BEGIN : BattlePlaybackEvent::HIGH_SPEED_END);
}

bool ActionListPlayer::isAllActionDataInListPlayDone() const {
    // The step at the cursor is not examined, even while it still waits for its trigger. With cur_
    // at -1 the scan starts at index 0, and with nothing after the cursor the result is true.
    for (std::size_t i = static_cast<std::size_t>(cur_ + 1); i < list_.size(); ++i)
        if (ActionID::isActionAction(list_[i]->actionID)) return false;
    return true;
}

// Takes the next step and plays it or arms its trigger. Steps that need no wait come back here
// through playAndGoOn(), so a run of them nests until a step waits, a pause takes hold or the list
// ends.
void ActionListPlayer::launchNext(bool ignorePause) {
    if (stopped_) return;
    if (paused_ && !ignorePause) {
        const std::size_t next = static_cast<std::size_t>(cur_ + 1);
        // A step on an attack label belongs to an attack that may already be running, so it is
        // launched in spite of the pause. The pause takes hold at the first step with another
        // trigger.
        if (next < list_.size() && list_[next]->startTriggerType == StepTrigger::ATTACK_LABEL) {
            launchNext(true);
            return;
        }
        // The cursor has not moved yet, so continuePlay() launches this same step. At the end of
        // the list PAUSED goes out as well, and DATA_END only after playback continues.
        dispatch(BattlePlaybackEvent::PAUSED);
        return;
    }
    ++cur_;
    if (cur_ >= static_cast<int>(list_.size())) {
        // The cursor returns to the last step so that appended steps start with the first new one:
        // with 5 steps it goes from 5 back to 4, and the next launch takes index 5.
        cur_ = static_cast<int>(list_.size()) - 1;
        // Set before DATA_END is dispatched, so that a listener which adds steps during the event
        // starts the list again.
        listDone_ = true;
        if (auto* d = scene_.debugger()) d->updateLineState(cur_, DebugActionLineState::PLAYDONE);
        scene_.debugText("PLAYBACKLIST_EMPTY", 0xFF2222);
        dispatch(BattlePlaybackEvent::DATA_END);
        return;
    }
    listDone_ = false;
    ++progress_;
    // A copy is needed because nested launches move cur_ on while this call still deals with its
    // own step.
    const int idx = cur_;
    if (auto* d = scene_.debugger()) d->updateLineState(idx, DebugActionLineState::PREPARE);
    // No trigger is waited for in high speed, timed ones included.
    if (highSpeed_) {
        playAndGoOn(idx);
        return;
    }
    const ActionPlayBackData& s = *list_[idx];
    const std::string& t = s.startTriggerType;
    IBattleFighter* own = fighterOf(s.isRed);
    IBattleFighter* opp = fighterOf(!s.isRed);
    if (t == StepTrigger::ATTACK_LABEL) {
        waitFor(Wait::Label, idx);
        listenOn(fighterOf(true), BattleFighterActionEvent::TRIGGER_LABEL);
        listenOn(fighterOf(false), BattleFighterActionEvent::TRIGGER_LABEL);
        // The end of the attacker's action also releases the hit, so an attack
        // without attack labels cannot hold the battle.
        listenOn(fighterOf(true), BattleFighterActionEvent::ACTION_PLAY_DONE);
        listenOn(fighterOf(false), BattleFighterActionEvent::ACTION_PLAY_DONE);
        // With neither fighter playing, no label or end of action is to be expected, so the hit
        // plays now. Kind 0 leaves the step's own action id in place.
        if (!playing(own) && !playing(opp)) {
            release();
            playAction(idx, true, true, 0);
            launchNext();
        }
    } else if (t == StepTrigger::SELF_PLAY_DONE || t == StepTrigger::OPPO_PLAY_DONE) {
        IBattleFighter* who = t == StepTrigger::SELF_PLAY_DONE ? own : opp;
        if (!playing(who)) {
            playAndGoOn(idx);
        } else {
            waitFor(t == StepTrigger::SELF_PLAY_DONE ? Wait::SelfDone : Wait::OppoDone, idx);
            listenOn(who, BattleFighterActionEvent::ACTION_PLAY_DONE);
        }
    } else if (t == StepTrigger::BOTH_PLAY_DONE || t == StepTrigger::SHOW_RESULTPANEL) {
        const bool result = t == StepTrigger::SHOW_RESULTPANEL;
        // A result step is also ready when both fighters have ended their action, even if they
        // still report playing. The other trigger asks here only that neither is playing.
        const bool ready = result ? (endAct(own) && endAct(opp)) || bothDone(s) : !playing(own) && !playing(opp);
        if (ready) {
            playAndGoOn(idx);
        } else {
            waitFor(result ? Wait::ResultDone : Wait::BothDone, idx);
            listenOn(fighterOf(true), BattleFighterActionEvent::ACTION_PLAY_DONE);
            listenOn(fighterOf(false), BattleFighterActionEvent::ACTION_PLAY_DONE);
        }
    } else if (t == StepTrigger::TIME) {
        // Frames are cut to whole ones and turned into milliseconds. If the rate were 30, 45.8
        // frames would give 45 / 30 * 1000 = 1500 ms; fast play raises the rate and shortens the
        // delay.
        const double frames = std::floor(s.frames());
        const double rate = BattleRates::NORMAL_FPS * (scene_.isFastPlay() ? BattleRates::SPEEDUP_RATE : 1);
        // The callback has to remove its own id from timers_, but the id is known only once
        // setTimeout() returns, so both share this holder.
        auto holder = std::make_shared<platform::TimerId>(0);
        *holder = scene_.loop().setTimeout(frames / rate * 1000.0, [this, idx, holder] {
            timers_.erase(std::remove(timers_.begin(), timers_.end(), *holder), timers_.end());
            if (stopped_) return;
            playAndGoOn(idx);
        });
        // wait_ stays None for a timed step; the entry in timers_ is what tells continuePlay()
        // that a launch is still to come, and it lets stop() cancel the timer.
        timers_.push_back(*holder);
    } else if (t == StepTrigger::STOP) {
        // Here the step plays first and the wait is for its end. The wait and the listener must
        // stand before playAction(), since the fighter may report while that call is still
        // running.
        waitFor(Wait::SkillDone, idx);
        listenOn(own, BattleFighterActionEvent::SKILL_PLAY_DONE);
        playAction(idx);
        // A return that no fighter can report (no fighter, or a return kind
        // the views do not move by) goes on at once.
        const bool reportable =
            own && (s.actionID != ActionID::RESTORE_POSITION ||
                    (s.comeType >= NearBackType::JUMP && s.comeType <= NearBackType::CANYING_ACTION2));
        // If the report already came during playAction(), the wait is gone or belongs to a later
        // step, and launching again here would start a step too early.
        if (wait_ == Wait::SkillDone && triggerIdx_ == idx && !reportable) {
            release();
            launchNext();
        }
    } else if (t == StepTrigger::SKILLNAME_PLAY_DONE) {
        if (!own) {
            playAndGoOn(idx);
        } else {
            waitFor(Wait::SkillNameDone, idx);
            listenOn(own, BattleFighterActionEvent::SKILLNAME_PLAY_DONE);
        }
    } else {
        // A trigger with no branch above plays at once, so it cannot hold up the list.
        playAndGoOn(idx);
    }
}

void ActionListPlayer::waitFor(Wait w, int idx) {
    wait_ = w;
    triggerIdx_ = idx;
}

// Handlers call this before they play, because playing and launching may set up a new wait that a
// later release would wipe out.
void ActionListPlayer::release() {
    wait_ = Wait::None;
    unlistenAll();
}

void ActionListPlayer::playAndGoOn(int idx) {
    playAction(idx);
    launchNext();
}

bool ActionListPlayer::bothDone(const ActionPlayBackData& s) const {
    const IBattleFighter* red = fighterOf(true);
    const IBattleFighter* blue = fighterOf(false);
    const bool idle = !playing(red) && !playing(blue);
    // For these two actions it is enough that one side has ended and the other has ended or is
    // idle. If red has ended but still reports playing and blue is idle, the result is true here
    // and false for other steps.
    if (s.actionID == ActionID::BATTLE_END || s.actionID == ActionID::CHANGE_FIGHTER) {
        return (endAct(red) && (endAct(blue) || !playing(blue))) || (endAct(blue) && (endAct(red) || !playing(red))) ||
               idle;
    }
    return idle;
}

// Serves every wait for the end of an action. An event that does not meet the current condition
// leaves the wait and its listeners in place for a later one.
void ActionListPlayer::onPlayDone(platform::Event& e) {
    if (stopped_ || wait_ == Wait::None) return;
    const int idx = triggerIdx_;
    const ActionPlayBackData& s = *list_[idx];
    auto* sender = static_cast<IBattleFighter*>(e.currentTarget());
    switch (wait_) {
    case Wait::Label: {
        // The step describes the fighter who is hit, so the attacker is the other colour. The hit
        // fighter's own end does not count, nor does one after which the attacker is playing
        // again.
        IBattleFighter* attacker = fighterOf(!s.isRed);
        if (sender != attacker || playing(attacker)) return;
        release();
        playAction(idx, true, true, 0);
        launchNext();
        return;
    }
    case Wait::SelfDone:
    case Wait::OppoDone: {
        IBattleFighter* who = fighterOf(wait_ == Wait::SelfDone ? s.isRed : !s.isRed);
        // The fighter's present state decides, not the arrival of the event.
        if (playing(who)) return;
        release();
        playAndGoOn(idx);
        return;
    }
    case Wait::BothDone:
    case Wait::ResultDone:
        if (!bothDone(s)) return;
        release();
        playAndGoOn(idx);
        return;
    default: return;
    }
}

void ActionListPlayer::onLabel(platform::Event& e) {
    if (stopped_ || wait_ != Wait::Label) return;
    auto* ev = dynamic_cast<FighterActionEvent*>(&e);
    if (!ev) return;
    const FighterAction& a = ev->data();
    if (a.actionLabel.find(FrameLabelType::ATTACK) == std::string::npos) return;
    const int idx = triggerIdx_;
    // Cut from the attack marker on, because hitKindOf() counts its characters from there.
    const int kind = hitKindOf(a.actionLabel.substr(a.actionLabel.find(FrameLabelType::ATTACK)));
    if (a.isLastAttackLabel) {
        release();
        playAction(idx, true, true, kind);
        launchNext();
    } else if (a.comboCount > 1 && a.curAttackLabelIdx < a.comboCount) {
        // A label inside a combo uses up one step: with comboCount 3 and label index 1 the step
        // changes HP but gives no push-back, and the next step is launched.
        wait_ = Wait::None;  // the label listeners stay for the next step
        playAction(idx, true, false, kind);
        launchNext();
    } else {
        // Shows only the body action and hit effects. The wait goes on, and the HP change,
        // captions and buffs follow when the last label or the end of the attack plays the step
        // again.
        playAction(idx, false, false, kind);
    }
}

// The step was played when the wait began, so only the launch is left; onSkillNameDone() still has
// its step to play.
void ActionListPlayer::onSkillDone(platform::Event&) {
    if (stopped_ || wait_ != Wait::SkillDone) return;
    release();
    launchNext();
}

void ActionListPlayer::onSkillNameDone(platform::Event&) {
    if (stopped_ || wait_ != Wait::SkillNameDone) return;
    const int idx = triggerIdx_;
    release();
    playAndGoOn(idx);
}

void ActionListPlayer::playAction(int idx, bool stateUpdate, bool pushBack, int hitKind) {
    if (stopped_ || idx < 0 || idx >= static_cast<int>(list_.size())) return;
    ++progress_;
    if (auto* d = scene_.debugger()) {
        d->updateLineState(idx - 1, DebugActionLineState::PLAYDONE);
        d->updateLineState(idx, DebugActionLineState::PLAYING);
    }
    // Holds the step while it plays, since a report from the fighter can lead to destroy(), which
    // clears the list.
    StepPtr keep = list_[idx];
    ActionPlayBackData& s = *keep;
    bool skillAttack = false;
    if (hitKind != 0 && s.actionID != ActionID::VOID && !s.isPet) {
        // Read before the id is overwritten on the next line; the flag later selects the push of
        // 150 instead of 100 for an injure.
        skillAttack = s.actionID == ActionID::SKILL_INJURE;
        s.actionID = hitKind;
    }
    IBattleFighter* f = fighterOf(s.isRed);
    switch (s.actionID) {
    // This only sets the flag; the launch that follows the step acts on it and reports the pause.
    case ActionID::PAUSE: pausePlay(); return;
    case ActionID::ROUND_PLAY_DONE:
        if (auto* m = scene_.matchData()) m->updateRemainingRound();
        scene_.debugText("ROUND_PLAY_DONE", 0x22FFFF);
        dispatch(BattlePlaybackEvent::ROUND_PLAY_DONE);
        return;
    case ActionID::CHECK_HP_ENERGY:
        if (auto* m = scene_.matchData()) {
            // Here the step's numbers are set as the new values, while playBody() applies them as
            // changes.
            m->setHp(s.isRed, s.hpChange);
            m->setEnergy(s.isRed, s.energyChange);
        }
        return;
    case ActionID::CHANGE_FIGHTER:
        if (auto* t = scene_.transition()) {
            // The pointer form of any_cast gives nullptr when the step carries other data, so such
            // a step does nothing instead of throwing.
            if (auto* d = std::any_cast<ChangeFighterData>(&s.data)) t->startTransition(*d, highSpeed_);
        }
        return;
    case ActionID::BATTLE_END: {
        // Copied out because the callback runs 1000 ms later, when the step may have been
        // released.
        const int result = s.intData();
        auto holder = std::make_shared<platform::TimerId>(0);
        *holder = scene_.loop().setTimeout(BATTLE_END_DELAY_MS, [this, result, holder] {
            timers_.erase(std::remove(timers_.begin(), timers_.end(), *holder), timers_.end());
            if (stopped_) return;
            if (auto* t = scene_.transition()) t->battleEnd(result);
        });
        timers_.push_back(*holder);
        return;
    }
    case ActionID::BATTLE_MODE_SCORE:
        if (auto* ui = scene_.UI()) ui->modeScore(s.isRed, s.intData());
        return;
    case ActionID::RESTORE_POSITION:
        if (f) f->restorePosition(s.comeType, s.isLastAttack, s.isPet);
        return;
    case ActionID::SHOW_SKILLNAME:
        if (f) f->showSkillName(s.attackSkillID);
        return;
    default: playBody(s, f, stateUpdate, pushBack, skillAttack); return;
    }
}

// Shows the action and hit effects, then applies what the hit changes. With stateUpdate false it
// ends after the effects, so a hit shown at several labels changes the counters once.
void ActionListPlayer::playBody(ActionPlayBackData& s, IBattleFighter* f, bool stateUpdate, bool pushBack,
                                bool skillAttack) {
    if (!f) return;
    int push = 0;
    // Only a loss of HP pushes back: -120 on an INJURE step from a skill gives 150, while 0 or a
    // gain gives no push.
    if (pushBack && s.hpChange < 0) {
        switch (s.actionID) {
        case ActionID::INJURE:
        case ActionID::COMBO_INJURE: push = skillAttack ? PUSH_SKILL_INJURE : PUSH_INJURE; break;
        case ActionID::FLY_INJURE: push = PUSH_FLY; break;
        case ActionID::HITWALL_INJURE: push = PUSH_WALL; break;
        default: break;
        }
    }
    PlayActionArgs args;
    args.actionId = s.actionID;
    args.step = &s;
    args.approachDistance = s.distanceBefore;
    args.pushBackDistance = push;
    args.afterDistance = s.distanceAfter;
    args.keepLastFrame = s.keepLastFrame;
    args.comboCount = s.comboCount;
    args.highSpeed = highSpeed_;
    // Also true for labels inside a combo, because each of them completes a step of its own.
    args.lastAttackLabel = stateUpdate;
    args.skillAttack = skillAttack;
    const bool red = s.isRed;
    f->playAction(args);
    // The action may have ended the battle scene's parts (a synchronous report
    // that led to a change); look the fighter up again.
    f = fighterOf(red);
    if (!f || stopped_) return;
    for (int id : s.hitEffIDList) f->playHitEffect(id);
    if (!stateUpdate) return;
    IBattleFighter* opp = fighterOf(!red);
    for (int code : s.actionCaptionList) {
        IBattleFighter* on = ActionCaptionType::showsOnOpponent(code) ? opp : f;
        if (on) on->playActionCaption(code);
    }
    f->playHpChange(s.injuredHp, s.hpChangeList, s.actionCaptionList, s.hitEffIDList, s.flagList, s.energyChangeList);
    if (auto* m = scene_.matchData()) {
        if (s.hpChange != 0) m->changeHp(red, s.hpChange);
        if (s.energyChange != 0) m->changeEnergy(red, s.energyChange);
    }
    for (const auto& b : s.addBuffEffIDList) f->addBuffEffect(b.buffType, b.buffEffID);
    // Types and ids are paired by position, and a missing id becomes 0: types {3, 5} with ids {12}
    // remove 3 with id 12 and 5 with id 0.
    for (std::size_t i = 0; i < s.removeBuffTypeList.size(); ++i)
        f->removeBuffEffect(s.removeBuffTypeList[i], i < s.removeBuffIdList.size() ? s.removeBuffIdList[i] : 0);
}

}  // namespace battle
