/*
 * Steps a small state machine through three hints. step_ is odd while a hint holds the playback
 * and even between hints: a continue event leads from 0 to 1, the watched fighter's two skills
 * lead to 3 and 5, and each STEP_OVER event resumes play and moves on to 2, 4 or 6. The scene's
 * bus delivers the playback and step events, while the skill starts come from the fighter itself.
 */
#include "client/GameLogic/battle/BattleGuide.h"

#include "client/GameLogic/battle/ActionListPlayer.h"
#include "client/GameLogic/battle/BattleEvents.h"
#include "client/GameLogic/battle/BattleFighters.h"
#include "client/GameLogic/battle/BattleScene.h"
#include "client/GameLogic/battle/BattleVocabulary.h"

namespace battle {

BattleGuide::BattleGuide(BattleScene& scene) : scene_(scene) {
    auto& bus = scene_.bus();
    bus.addEventListener(BattlePlaybackEvent::CONTINUE_PLAY, platform::ListenerKey(this, 1),
                         [this](platform::Event&) { onContinue(); });
    bus.addEventListener(BattlePlaybackEvent::PAUSED, platform::ListenerKey(this, 2),
                         [this](platform::Event&) { onPaused(); });
    bus.addEventListener(BattleGuideEvent::STEP_OVER, platform::ListenerKey(this, 3), [this](platform::Event& e) {
        if (auto* d = dynamic_cast<platform::DataEvent<int>*>(&e)) onStepOver(d->data());
    });
    if (auto* ui = scene_.UI()) ui->setGuideMode();
}

BattleGuide::~BattleGuide() { destroy(); }

void BattleGuide::pause() {
    if (auto* p = scene_.actionListPlayer()) p->pausePlay();
}

// The hints: the two skill hints show nothing; the energy hint and the end of a
// hint empty the battle's guide layer.
void BattleGuide::clearHints() {
    if (const auto& layer = scene_.layers().guideLayer()) layer->removeChildren();
}

void BattleGuide::onContinue() {
    if (destroyed_) return;
    reqData_ = false;
    // At 0 the guide has not started; if the viewer's fighter is absent or has another appearance,
    // step_ stays 0 and a later continue tries again.
    if (step_ != 0) return;
    auto* relay = scene_.fighters();
    IBattleFighter* self = relay ? relay->selfFighter() : nullptr;
    if (!self || self->info().appr != GUIDE_APPEARANCE) return;
    step_ = 1;
    pause();
    watched_ = self;
    self->addEventListener(
        BattleFighterActionEvent::ACTION_START_PLAY, platform::ListenerKey(this, 4),
        [this](platform::Event& e) { onSelfActionStart(e); }, false, 1);
}

void BattleGuide::onPaused() {
    if (destroyed_) return;
    if (step_ == 5) clearHints();  // the energy hint
    // Steps 1 and 3: the skill hints show nothing.
}

void BattleGuide::onSelfActionStart(platform::Event& e) {
    auto* ev = dynamic_cast<FighterActionEvent*>(&e);
    if (!ev || destroyed_) return;
    const int action = ev->data().actionID;
    if (action == ActionID::SKILL_1) {
        // The step is set before the pause, so a handler that runs during pausing already sees the
        // new value.
        step_ = 3;
        pause();
    } else if (action == ActionID::SKILL_2) {
        if (watched_)
            watched_->removeEventListener(BattleFighterActionEvent::ACTION_START_PLAY, platform::ListenerKey(this, 4));
        // The second skill is the last one waited for, so the fighter need not be watched any
        // longer.
        watched_ = nullptr;
        step_ = 5;
        pause();
    }
}

// The argument counts hints, not values of step_: 1, 2 and 3 end the states 1, 3 and 5 and lead to
// 2, 4 and 6. Other numbers are ignored and leave the playback paused.
void BattleGuide::onStepOver(int step) {
    if (destroyed_) return;
    int next = 0;
    switch (step) {
    case 1: next = 2; break;
    case 2: next = 4; break;
    case 3: next = 6; break;
    default: return;
    }
    clearHints();
    if (auto* p = scene_.actionListPlayer()) p->continuePlay();
    step_ = next;
}

void BattleGuide::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    scene_.bus().removeEventListenersOf(this);
    // A fighter that left the stage took its listeners with it.
    auto* relay = scene_.fighters();
    // watched_ does not own the fighter, so it is only compared by address with the views on stage
    // before it is used; a replaced fighter must not be touched.
    if (watched_ && relay && (relay->redFighter() == watched_ || relay->blueFighter() == watched_))
        watched_->removeEventListener(BattleFighterActionEvent::ACTION_START_PLAY, platform::ListenerKey(this, 4));
    watched_ = nullptr;
    clearHints();
}

}  // namespace battle
