#pragma once
// The playback engine: launches the steps strictly one after another, each on
// its start trigger, and plays them on the fighters, the counters and the
// transitions. Reports the end of its list, pauses and finished rounds on the
// scene's bus.
#include <cstdint>
#include <functional>

#include "client/GameLogic/battle/PlaybackStep.h"
#include "platform/events/EventDispatcher.h"
#include "platform/loop/EventLoop.h"

namespace battle {

class BattleScene;
class IBattleFighter;

class ActionListPlayer {
public:
    // Pushes back by kind of hit.
    static constexpr int PUSH_INJURE = 100, PUSH_SKILL_INJURE = 150, PUSH_FLY = 150, PUSH_WALL = 250;
    static constexpr double BATTLE_END_DELAY_MS = 1000;

    explicit ActionListPlayer(BattleScene& scene);
    ~ActionListPlayer();

    void addPlaybackList(const StepList& steps);
    void pausePlay() { paused_ = true; }
    void continuePlay();
    void stop();
    // Stops and releases the steps.
    void destroy();
    // The next launch takes the third step from the end (clamped at the first).
    void gotoLastDataIdx();
    bool highSpeed() const { return highSpeed_; }
    void setHighSpeed(bool on);
    bool isAllActionDataInListPlayDone() const;

    bool isPaused() const { return paused_; }
    bool isStopped() const { return stopped_; }
    bool listPlayDone() const { return listDone_; }
    int cursor() const { return cur_; }
    const StepList& steps() const { return list_; }
    // Grows with every launched or played step (the scene's watchdog reads it).
    std::uint64_t progress() const { return progress_; }

private:
    enum class Wait { None, Label, SelfDone, OppoDone, BothDone, SkillDone, SkillNameDone, ResultDone };

    void launchNext(bool ignorePause = false);
    void playAndGoOn(int idx);
    void playAction(int idx, bool stateUpdate = true, bool pushBack = true, int hitKind = 0);
    void playBody(ActionPlayBackData& s, IBattleFighter* f, bool stateUpdate, bool pushBack, bool skillAttack);
    void waitFor(Wait w, int idx);
    void release();
    void onLabel(platform::Event& e);
    void onPlayDone(platform::Event& e);
    void onSkillDone(platform::Event& e);
    void onSkillNameDone(platform::Event& e);
    bool bothDone(const ActionPlayBackData& s) const;
    void dispatch(std::string_view type);
    IBattleFighter* fighterOf(bool red) const;
    void listenOn(IBattleFighter* f, std::string_view type);
    void unlistenAll();

    BattleScene& scene_;
    StepList list_;
    int cur_ = -1;
    int triggerIdx_ = 0;
    Wait wait_ = Wait::None;
    bool listDone_ = true;
    bool paused_ = false;
    bool stopped_ = false;
    bool highSpeed_ = false;
    std::uint64_t progress_ = 0;
    std::vector<platform::TimerId> timers_;
    // Fighters the player listens on (to detach from exactly those).
    std::vector<std::pair<IBattleFighter*, std::string>> listening_;
};

}  // namespace battle
