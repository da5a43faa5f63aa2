/*
 * Plays a battle without drawing anything. The fighters and clips replace animation by timers on
 * the scene's event loop and send the events that drive the playback on, while the head-up display
 * copies bus events into the presentation's fields. What happens is also written down through
 * note, which gives a readable trace of the battle. Fighters, clips and display keep references to
 * the scene and the presentation, so both must outlive them.
 */
#include "client/GameLogic/battle/headless/HeadlessPresentation.h"

#include <algorithm>

#include "client/GameLogic/battle/BattleScene.h"
#include "client/GameLogic/battle/BattleVocabulary.h"

namespace battle {

namespace {

std::string side(bool red) { return red ? "red" : "blue"; }

battle::FighterAction actionOnly(int id) {
    battle::FighterAction a;
    a.actionID = id;
    return a;
}

// Timers of one owner, cleared together.
class Timers {
public:
    explicit Timers(platform::EventLoop& loop) : loop_(loop) {}
    // Pending callbacks capture this object, so they must be cancelled before it goes.
    ~Timers() { clear(); }
    void after(double ms, std::function<void()> fn) {
        // The callback needs its own timer id, which is known only after setTimeout returns; the
        // shared holder passes it in afterwards.
        auto holder = std::make_shared<platform::TimerId>(0);
        *holder = loop_.setTimeout(ms, [this, holder, fn = std::move(fn)] {
            // The id leaves the list before fn runs, so a clear inside fn cancels only timers
            // still pending, and timers that fn starts are kept.
            ids_.erase(std::remove(ids_.begin(), ids_.end(), *holder), ids_.end());
            fn();
        });
        ids_.push_back(*holder);
    }
    void clear() {
        for (auto id : ids_) loop_.clearTimer(id);
        ids_.clear();
    }

private:
    platform::EventLoop& loop_;
    std::vector<platform::TimerId> ids_;
};

// A fighter made of a position, a few flags and timers. Each body action sends a start event,
// attack labels where they apply, and one done event, unless a new action or destroy cancels the
// timers first.
class HeadlessFighter : public IBattleFighter {
public:
    HeadlessFighter(BattleScene& scene, HeadlessPresentation& p, SceneFighterInfo info, bool red)
        : scene_(scene), p_(p), info_(std::move(info)), red_(red), timers_(scene.loop()) {}

    const SceneFighterInfo& info() const override { return info_; }
    bool isRed() const override { return red_; }
    double x() const override { return x_; }
    double y() const override { return y_; }

    void init(bool newFighter) override {
        buffs_.clear();
        // A new fighter begins hidden in its prepare action until the body is made visible; one
        // that stays on begins standing. Buffs are forgotten in both cases.
        if (newFighter) {
            bodyVisible_ = false;
            bodyPlaying_ = false;
            action_ = ActionID::PREPARE;
        } else {
            action_ = ActionID::STAND;
        }
        playing_ = false;
        endAct_ = false;
    }
    void initPos() override {
        // The place depends on whose fighter it is, not on the colour: the player's own at 250,
        // the other at 886.
        x_ = scene_.isSelf(red_) ? 250 : 886;
        y_ = 500;
        // Every return goes to this x, so initPos has to run before the first action that moves.
        homeX_ = x_;
    }
    void doFlipH(double) override {}
    void setVisible(bool on) override { visible_ = on; }
    void setBodyVisible(bool on) override { bodyVisible_ = on; }
    void setBodyPlaying(bool on) override { bodyPlaying_ = on; }
    void setPetVisible(bool) override {}

    void playAction(const PlayActionArgs& a) override {
        p_.note(side(red_) + " action " + std::to_string(a.actionId) +
                (a.approachDistance ? " approach " + std::to_string(a.approachDistance) : "") +
                (a.pushBackDistance ? " push " + std::to_string(a.pushBackDistance) : ""));
        if (a.actionId == ActionID::NULL_ACTION && a.approachDistance == 0) {
            // No body action: reported done at once, whatever the body plays.
            event(BattleFighterActionEvent::ACTION_PLAY_DONE, actionOnly(0));
            return;
        }
        // Cancels all that is pending for this fighter: labels, the done event, a return or a
        // banner. Otherwise events of the old action would arrive during the new one.
        timers_.clear();
        // In high speed the run is left out: the body starts at once and x stays unchanged.
        if (a.approachDistance != 0 && !a.highSpeed) {
            playing_ = true;
            // The target is worked out as the run begins, so a move of the opponent during the run
            // does not alter it.
            const int target = scene_.fighters() ? scene_.fighters()->getLaunchTargetX(red_, a.approachDistance) : x_;
            timers_.after(frames(p_.timing().runFrames), [this, target, a] {
                x_ = target;
                // The run is reported before the body starts, so listeners get the run's end ahead
                // of the start event.
                event(BattleFighterActionEvent::RUN_PLAY_DONE);
                startBody(a);
            });
            return;
        }
        startBody(a);
    }
    bool isPlaying() const override { return playing_; }
    bool isEndAct() const override { return endAct_; }

    void restorePosition(int kind, bool lastAttack, bool pet) override {
        p_.note(side(red_) + " return " + std::to_string(kind));
        auto* m = scene_.matchData();
        // After the last attack, with one side at 0 HP or below, the fighter stays where it is and
        // the return counts as finished at once.
        if (lastAttack && m && (m->redHp() <= 0 || m->blueHp() <= 0)) {
            event(BattleFighterActionEvent::SKILL_PLAY_DONE);
            return;
        }
        // A kind outside the known range does nothing and sends no event.
        if (kind < NearBackType::JUMP || kind > NearBackType::CANYING_ACTION2) return;
        // A pet's jump back needs no time, and the fighter's own position is left alone.
        if (pet && kind == NearBackType::JUMP) {
            event(BattleFighterActionEvent::SKILL_PLAY_DONE);
            return;
        }
        timers_.after(frames(p_.timing().returnFrames), [this] {
            x_ = homeX_;
            event(BattleFighterActionEvent::SKILL_PLAY_DONE);
        });
    }
    void showSkillName(int effectId) override {
        p_.note(side(red_) + " banner " + std::to_string(effectId));
        timers_.after(frames(p_.timing().bannerFrames),
                      [this] { event(BattleFighterActionEvent::SKILLNAME_PLAY_DONE); });
    }
    void playActionCaption(int code) override { p_.note(side(red_) + " caption " + std::to_string(code)); }
    void playHpChange(int injured, const std::vector<int>&, const std::vector<int>&, const std::vector<int>&,
                      const std::vector<int>&, const std::vector<int>&) override {
        if (injured) p_.note(side(red_) + " damage " + std::to_string(injured));
    }
    void playHitEffect(int) override {}
    void addBuffEffect(int type, int id) override {
        // An id of 0 is ignored. One effect is held per type, so a second one of the same type
        // replaces the first.
        if (id != 0) buffs_[type] = id;
    }
    void removeBuffEffect(int type, int) override { buffs_.erase(type); }
    void bodyHighLight(bool on) override { highlighted_ = on; }
    bool isHighLighted() const override { return highlighted_; }
    void setSpeedup(bool on) override { speedup_ = on; }
    void destroy() override { timers_.clear(); }

private:
    // Turns frames into milliseconds at the normal rate, halved when sped up: 30 frames at a rate
    // of 30 take 1000 ms, or 500. The speed is read when a timer is set, so a later change does
    // not touch timers already running.
    double frames(int n) const { return n * 1000.0 / BattleRates::NORMAL_FPS / (speedup_ ? 2 : 1); }

    void event(std::string_view type, FighterAction payload = {}) {
        FighterActionEvent e(type, std::move(payload));
        dispatchEvent(e);
    }

    // Plays the body part of an action, after the run if there was one. It sends the start event,
    // sets a timer for each attack label and one for the end.
    void startBody(const PlayActionArgs& a) {
        action_ = a.actionId;
        endAct_ = false;
        event(BattleFighterActionEvent::ACTION_START_PLAY, actionOnly(a.actionId));
        if (ActionID::isActionList(a.actionId)) countAttack();
        const auto& t = p_.timing();
        // Having no action or just standing takes no time, so the done event follows the start
        // event directly.
        if (a.actionId == ActionID::NULL_ACTION || a.actionId == ActionID::STAND) {
            playing_ = false;
            event(BattleFighterActionEvent::ACTION_PLAY_DONE, actionOnly(a.actionId));
            return;
        }
        playing_ = true;
        // Picks the length in steps, later rules winning: the injured length by default, the pose
        // length for result and prepare actions, the attack length for attacks and skills.
        // COMBO_INJURE is left out of the last rule even where it counts as an attack.
        int n = t.injureFrames;
        if (ActionID::isResultAction(a.actionId) || a.actionId == ActionID::PREPARE) n = t.poseFrames;
        const bool attack = ActionID::isActionList(a.actionId) || a.actionId >= ActionID::SKILL_1;
        if (attack && a.actionId != ActionID::COMBO_INJURE) n = t.attackFrames;
        if (attack) {
            const auto& labels = t.attackLabels;
            // All labels are timed from the start of the body, not from each other. Labels at
            // frames 5 and 9 give index 1, not last, after 5 frames and index 2, last, after 9.
            for (std::size_t i = 0; i < labels.size(); ++i) {
                const bool last = i + 1 == labels.size();
                const int idx = static_cast<int>(i) + 1;
                const int action = a.actionId;
                const int combo = a.comboCount;
                timers_.after(frames(labels[i]), [this, last, idx, action, combo] {
                    event(BattleFighterActionEvent::TRIGGER_LABEL,
                          FighterAction{action, "A(1", last, idx, combo, false});
                });
            }
        }
        // Copied out because the argument is a reference that may be gone when the timer fires.
        const int push = a.pushBackDistance;
        const bool keep = a.keepLastFrame;
        const int action = a.actionId;
        timers_.after(frames(n), [this, push, keep, action] {
            // A push moves the fighter away when the body ends and brings it home after the return
            // time. Only then is the action done, and keepLastFrame no longer counts.
            if (push > 0 && scene_.fighters()) {
                x_ = scene_.fighters()->getPushTargetX(red_, push);
                timers_.after(frames(p_.timing().returnFrames), [this, action] {
                    x_ = homeX_;
                    finish(action, false);
                });
                return;
            }
            finish(action, keep);
        });
    }

    void finish(int action, bool keep) {
        // The state is settled before the event goes out, because a listener may start the next
        // action from inside it.
        playing_ = false;
        // Only a result action that keeps its last frame leaves the fighter in an end state; a
        // kept frame of another action just stays.
        endAct_ = keep && ActionID::isResultAction(action);
        if (!keep) action_ = ActionID::STAND;
        event(BattleFighterActionEvent::ACTION_PLAY_DONE, actionOnly(action));
    }

    // Only one side's attacks are counted: red's when attackOrJurun is not 0, blue's when it is 0.
    // The count stops at 0, and the update is sent even if it did not change.
    void countAttack() {
        const bool countedRed = scene_.attackOrJurun != 0;
        if (countedRed != red_) return;
        scene_.attackTimes = std::max(0, scene_.attackTimes - 1);
        platform::DataEvent<int> e(BattleRoundUpdateEvent::UPDATE_ROUND, scene_.attackTimes);
        scene_.bus().dispatchEvent(e);
    }

    BattleScene& scene_;
    HeadlessPresentation& p_;
    SceneFighterInfo info_;
    bool red_;
    Timers timers_;
    double x_ = 0, y_ = 0, homeX_ = 0;
    int action_ = 0;
    bool playing_ = false, endAct_ = false;
    bool visible_ = true, bodyVisible_ = true, bodyPlaying_ = true;
    bool highlighted_ = false, speedup_ = false;
    std::map<int, int> buffs_;
};

// Mirrors HP, energy, round and attack count from the bus into the presentation. The four
// listeners share this object as owner, so destroy removes them in one call; it has to run before
// the object goes, since the lambdas hold its pointer.
class HeadlessHud : public IBattleHud {
public:
    HeadlessHud(BattleScene& scene, HeadlessPresentation& p) : scene_(scene), p_(p) {
        auto& bus = scene.bus();
        bus.addEventListener(BattleHpChangeEvent::CHANGE, platform::ListenerKey(this, 1), [this](platform::Event& e) {
            // An event of this type with another payload is ignored.
            if (auto* d = dynamic_cast<platform::DataEvent<HpChange>*>(&e)) {
                auto& b = d->data().isRed ? p_.red : p_.blue;
                b.hp = d->data().hp;
                b.hpMax = d->data().hpMax;
            }
        });
        bus.addEventListener(BattleEneryChangeEvent::CHANGE, platform::ListenerKey(this, 2),
                             [this](platform::Event& e) {
                                 if (auto* d = dynamic_cast<platform::DataEvent<EnergyChange>*>(&e)) {
                                     auto& b = d->data().isRed ? p_.red : p_.blue;
                                     b.energy = d->data().energy;
                                     b.energyMax = d->data().energyMax;
                                 }
                             });
        bus.addEventListener(BattleRoundUpdateEvent::UPDATE, platform::ListenerKey(this, 3),
                             [this](platform::Event& e) {
                                 if (auto* d = dynamic_cast<platform::DataEvent<int>*>(&e)) p_.round = d->data();
                             });
        // Separate from the round number above: this is the count of attacks left, as sent by the
        // fighters.
        bus.addEventListener(BattleRoundUpdateEvent::UPDATE_ROUND, platform::ListenerKey(this, 4),
                             [this](platform::Event& e) {
                                 if (auto* d = dynamic_cast<platform::DataEvent<int>*>(&e)) p_.attackCount = d->data();
                             });
    }
    void initFighterListIcons(const proto::BattleStartInfo&, int red, int blue) override {
        p_.note("icons " + std::to_string(red) + " " + std::to_string(blue));
    }
    void updatePlayerName(const std::string& rn, int, const std::string& bn, int) override {
        p_.note("names " + rn + " " + bn);
    }
    void updateFighterProp(const proto::FighterPtr&, const proto::FighterPtr&) override {}
    void setGuideMode() override {}
    void setHighSpeedPlayState(bool) override {}
    void modeScore(bool red, int score) override { p_.note(side(red) + " score " + std::to_string(score)); }
    void zhankaiSkillProp() override {}
    void updateTowerNums() override {}
    void destroy() override { scene_.bus().removeEventListenersOf(this); }

private:
    BattleScene& scene_;
    HeadlessPresentation& p_;
};

class HeadlessBackground : public IBattleBackground {
public:
    void destroy() override {}
};

// A clip reduced to a frame counter. For each frame it calls onFrame, then onLabel if the frame
// has a label, and onEnd on the last frame.
class HeadlessClip : public IBattleClip {
public:
    HeadlessClip(BattleScene& scene, HeadlessPresentation& p, std::string name, int frames, double fps,
                 std::map<int, std::string> labels)
        : scene_(scene),
          p_(p),
          name_(std::move(name)),
          frames_(frames),
          fps_(fps),
          labels_(std::move(labels)),
          timers_(scene.loop()) {}
    int totalFrames() const override { return frames_; }
    void placeAt(double, double, bool) override {}
    void showNumber(int n) override { p_.note(name_ + " " + std::to_string(n)); }
    // Starts again from frame 1, which is reported before play returns.
    void play() override {
        timers_.clear();
        frame_ = 0;
        step();
    }
    void stop() override { timers_.clear(); }
    void remove() override { timers_.clear(); }

private:
    void step() {
        ++frame_;
        const int f = frame_;
        if (onFrame) onFrame(f);
        if (frame_ != f) return;  // replayed or stopped from the callback
        if (auto it = labels_.find(f); it != labels_.end() && onLabel) onLabel(it->second);
        // A label callback may have replayed the clip, moving the counter from 5 to 1, say. Going
        // on would set a second chain of timers beside the new one.
        if (frame_ != f) return;
        // The end is reported on the last frame itself, so a clip of 30 frames lasts 29 intervals.
        // Nothing of the clip is touched after onEnd.
        if (f >= frames_) {
            if (onEnd) onEnd();
            return;
        }
        // Worked out anew for each frame, so a change of speed applies from the next one: at 10
        // fps 100 ms, in fast play 50.
        const double ms = 1000.0 / fps_ / (scene_.isFastPlay() ? 2 : 1);
        timers_.after(ms, [this] { step(); });
    }

    BattleScene& scene_;
    HeadlessPresentation& p_;
    std::string name_;
    int frames_;
    double fps_;
    std::map<int, std::string> labels_;
    Timers timers_;
    int frame_ = 0;
};

}  // namespace

std::unique_ptr<IBattleFighter> HeadlessPresentation::createFighter(BattleScene& scene, const SceneFighterInfo& info,
                                                                    bool isRed) {
    note(side(isRed) + " enters " + std::to_string(info.fighterID));
    return std::make_unique<HeadlessFighter>(scene, *this, info, isRed);
}

std::unique_ptr<IBattleHud> HeadlessPresentation::createHud(BattleScene& scene, const proto::BattleStartInfo&) {
    return std::make_unique<HeadlessHud>(scene, *this);
}

std::unique_ptr<IBattleBackground> HeadlessPresentation::createBackground(BattleScene&, int) {
    return std::make_unique<HeadlessBackground>();
}

// A clip whose length is set to 0 or less is not made, so the caller must be ready for null.
std::unique_ptr<IBattleClip> HeadlessPresentation::createClip(BattleScene& scene, ClipKind kind, bool) {
    const auto& t = timing_;
    switch (kind) {
    case ClipKind::Round:
        if (t.roundFrames <= 0) return nullptr;
        return std::make_unique<HeadlessClip>(scene, *this, "round", t.roundFrames, 30, std::map<int, std::string>{});
    case ClipKind::Comeout:
        if (t.comeoutFrames <= 0) return nullptr;
        return std::make_unique<HeadlessClip>(scene, *this, "comeout", t.comeoutFrames, 10,
                                              std::map<int, std::string>{});
    case ClipKind::Fog: {
        if (t.fogFrames <= 0) return nullptr;
        std::map<int, std::string> labels;
        // The labels sit at a third and at three quarters of the clip, never before frame 1: with
        // 12 frames OK is at 4 and UP at 9. With 1 or 2 frames both fall on frame 1, and the map
        // keeps the first, OK.
        if (t.fogHasLabels) labels = {{std::max(1, t.fogFrames / 3), "OK"}, {std::max(1, 3 * t.fogFrames / 4), "UP"}};
        return std::make_unique<HeadlessClip>(scene, *this, "fog", t.fogFrames, 15, labels);
    }
    case ClipKind::KO:
        if (t.koFrames <= 0) return nullptr;
        // Noted when the clip is made, not when it plays.
        note("KO");
        return std::make_unique<HeadlessClip>(scene, *this, "ko", t.koFrames, 30, std::map<int, std::string>{});
    }
    return nullptr;
}

}  // namespace battle
