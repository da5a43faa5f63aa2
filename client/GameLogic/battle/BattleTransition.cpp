/*
 * Leads a change of fighters through a chain of clips: round number, come-out, fog, and then the
 * event that continues the playback. Each stage starts the next from its clip's end, or directly
 * when there is no clip, so missing art shortens the chain but does not stop it. change_ holds the
 * change for the later stages, and changing_ stays true until the new fighters are released. The
 * end of a battle takes a separate path to the scene's result panel, with or without a knock-out
 * clip.
 */
#include "client/GameLogic/battle/BattleTransition.h"

#include "client/GameLogic/battle/BattleScene.h"
#include "platform/core/Log.h"

namespace battle {

// A clip taken off the scene is kept until the transition is destroyed: its
// callback may be the one running now.
void BattleTransition::removeClip(std::unique_ptr<IBattleClip>& clip) {
    if (!clip) return;
    clip->stop();
    clip->remove();
    retired_.push_back(std::move(clip));
}

void BattleTransition::startTransition(const ChangeFighterData& change, bool) {
    // Copied into the object because the later stages run from clip callbacks, after this call may
    // have returned.
    change_ = change;
    changing_ = true;
    // Starts at 0, so the first change shows round clip number 1 and the second shows number 2.
    ++matchIdx_;
    if (change.isFirst) {
        if (auto* relay = scene_.fighters()) {
            // On the first change there is nobody to keep on stage, so the fighters are made at
            // once and their bodies stay hidden until the fog shows them.
            relay->changeFighters(change);
            for (IBattleFighter* f : {relay->redFighter(), relay->blueFighter()})
                if (f) f->setBodyVisible(false);
        }
        playRound([this] { playComeout(); });
        return;
    }
    // On a later change the old fighters stay until the round clip has ended. The exchange comes
    // before the come-out, which reads the new fighters' positions. The round is reset last, yet
    // still before playback goes on, because the continue event waits for the loop even without
    // art.
    playRound([this] {
        if (auto* relay = scene_.fighters()) relay->changeFighters(change_);
        scene_.noticeNextMatchBegin();
        playComeout();
        if (auto* m = scene_.matchData()) m->initRemainingRound();
    });
}

void BattleTransition::playRound(std::function<void()> then) {
    scene_.debugText("开始换人", 0xBBEE33);
    removeClip(round_);
    round_ = scene_.presentation().createClip(scene_, ClipKind::Round, true);
    if (!round_) {
        then();
        return;
    }
    const auto& cfg = scene_.config();
    // On iPad the centre is taken over a height reduced by 300: a height of 768 gives 234 instead
    // of 384.
    const double y = cfg.isIpad ? 0.5 * (cfg.visibleHeight - 300) : 0.5 * cfg.visibleHeight;
    round_->placeAt(0.5 * cfg.visibleWidth - scene_.layers().deltaX(), y, false);
    round_->showNumber(matchIdx_);
    scene_.host().playRoundSound();
    // Keeps a repeated end signal from starting the next stage twice.
    auto done = std::make_shared<bool>(false);
    round_->onEnd = [this, then = std::move(then), done] {
        if (*done) return;
        *done = true;
        // The clip is taken off the stage but stays owned by round_, since its own callback is
        // running; the next playRound or destroy retires it.
        round_->stop();
        round_->remove();
        then();
    };
    round_->play();
}

// Shows a come-out clip at the place of each changed fighter. When both sides change, the fog
// waits for the red clip's end and not for the blue one's.
void BattleTransition::playComeout() {
    auto* relay = scene_.fighters();
    IBattleFighter* red = relay ? relay->redFighter() : nullptr;
    IBattleFighter* blue = relay ? relay->blueFighter() : nullptr;
    const bool viewerRed = scene_.isSelf(true);
    IBattleClip* reporter = nullptr;
    auto place = [&](std::unique_ptr<IBattleClip>& clip, IBattleFighter* f, bool isRed) -> IBattleClip* {
        if (!f) return nullptr;
        // The clip is kept from one change to the next and made once per side, unlike the round
        // and fog clips, which are made anew.
        if (!clip) clip = scene_.presentation().createClip(scene_, ClipKind::Comeout, isRed);
        if (!clip) return nullptr;
        clip->onEnd = [c = clip.get()] { c->remove(); };
        // The last argument is false for the viewer's own side and true for the other: a blue
        // viewer gives true for red and false for blue.
        clip->placeAt(f->x(), f->y(), isRed ? !viewerRed : viewerRed);
        return clip.get();
    };
    IBattleClip* redClip = change_.isRedChanged ? place(comeoutRed_, red, true) : nullptr;
    IBattleClip* blueClip = change_.isBlueChanged ? place(comeoutBlue_, blue, false) : nullptr;
    reporter = change_.isRedChanged ? redClip : blueClip;
    if (!reporter) {
        // No come-out art: the fog follows at once.
        if (redClip) redClip->play();
        if (blueClip) blueClip->play();
        playSmoke();
        return;
    }
    reporter->onEnd = [this, reporter] {
        reporter->onEnd = nullptr;
        reporter->remove();
        playSmoke();
    };
    if (redClip) redClip->play();
    if (blueClip) blueClip->play();
}

void BattleTransition::playSmoke() {
    auto* relay = scene_.fighters();
    auto fog = [&](std::unique_ptr<IBattleClip>& clip, bool isRed) {
        // The fog of the previous change is retired even when this side has no fighter now.
        removeClip(clip);
        IBattleFighter* f = relay ? relay->fighter(isRed) : nullptr;
        if (!f) return;
        clip = scene_.presentation().createClip(scene_, ClipKind::Fog, isRed);
        if (!clip) return;
        clip->placeAt(f->x(), f->y(), false);
        clip->onEnd = [c = clip.get()] { c->remove(); };
    };
    if (change_.isRedChanged) fog(fogRed_, true);
    if (change_.isBlueChanged) fog(fogBlue_, false);
    // One fog drives the change: red's if red changed, otherwise blue's. If red changed but has no
    // fog, the change does not wait for a blue one.
    IBattleClip* listened = change_.isRedChanged ? fogRed_.get() : fogBlue_.get();
    if (!listened) {
        // Without a fog the new fighters are shown and let go at once.
        platform::logInfo("battle: no fog clip for the change of fighters; the fighters enter without it");
        showBodies();
        releaseNewBodies();
        if (fogRed_) fogRed_->play();
        if (fogBlue_) fogBlue_->play();
        return;
    }
    listened->onLabel = [this](const std::string& label) { onFogLabel(label); };
    listened->onEnd = [this, listened] {
        listened->remove();
        // A fog without its "UP" still ends the change.
        onFogLabel("OK");
        onFogLabel("UP");
    };
    if (fogRed_) fogRed_->play();
    if (fogBlue_) fogBlue_->play();
}

// Labels count just while a change is running. Once "UP" has cleared changing_, the "OK" and "UP"
// repeated at the fog's end have no effect.
void BattleTransition::onFogLabel(const std::string& label) {
    if (!changing_) return;
    if (label == "OK") {
        showBodies();
    } else if (label == "UP") {
        IBattleClip* listened = change_.isRedChanged ? fogRed_.get() : fogBlue_.get();
        if (listened) listened->onLabel = nullptr;
        releaseNewBodies();
    }
}

// Shows both fighters, changed or not, because the first change hid both.
void BattleTransition::showBodies() {
    if (auto* relay = scene_.fighters())
        for (IBattleFighter* f : {relay->redFighter(), relay->blueFighter()})
            if (f) {
                f->setVisible(true);
                f->setBodyVisible(true);
            }
}

void BattleTransition::releaseNewBodies() {
    if (!changing_) return;
    // Cleared first, so a second release cannot schedule another continue event.
    changing_ = false;
    if (auto* relay = scene_.fighters()) {
        if (change_.isRedChanged && relay->redFighter()) relay->redFighter()->setBodyPlaying(true);
        if (change_.isBlueChanged && relay->blueFighter()) relay->blueFighter()->setBodyPlaying(true);
    }
    // Sent from the loop, never inside the change step itself: without art the
    // whole change runs within that step, before the pause that follows it.
    if (continueTimer_) scene_.loop().clearTimer(continueTimer_);
    continueTimer_ = scene_.loop().setTimeout(0, [this] {
        // The timer has fired, so its id is forgotten and destroy does not try to clear it.
        continueTimer_ = 0;
        platform::Event e(BattlePlaybackEvent::CONTINUE_PLAY);
        scene_.bus().dispatchEvent(e);
    });
}

void BattleTransition::battleEnd(int result) {
    battleResult_ = result;
    auto* m = scene_.matchData();
    // The knock-out clip needs result 0 and a side without hit points. Other endings, or missing
    // counters, go straight to the panel.
    if (result == 0 && m && (m->redHp() <= 0 || m->blueHp() <= 0)) {
        scene_.playKO([this, result] {
            scene_.host().stopBattleSound();
            scene_.showBattleResultPanel(result);
        });
        return;
    }
    scene_.showBattleResultPanel(result);
}

// Called by the scene's clear and again by the destructor; the second run finds nothing left. The
// pending continue event is cancelled because its callback uses this object.
void BattleTransition::destroy() {
    removeClip(round_);
    removeClip(comeoutRed_);
    removeClip(comeoutBlue_);
    removeClip(fogRed_);
    removeClip(fogBlue_);
    retired_.clear();
    changing_ = false;
    if (continueTimer_) scene_.loop().clearTimer(continueTimer_);
    continueTimer_ = 0;
}

}  // namespace battle
