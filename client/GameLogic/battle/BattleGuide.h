#pragma once
// The first battle's guide: pauses the playback three times for hints (first
// skill, second skill, energy) while the viewer's fighter of appearance 5032
// fights, and goes on when a hint reports its step over. The scene makes it
// only outside player mode, for a start record marked as the first battle.
#include <memory>

#include "platform/events/EventDispatcher.h"

namespace battle {

class BattleScene;
class IBattleFighter;

class BattleGuide {
public:
    static constexpr int GUIDE_APPEARANCE = 5032;

    explicit BattleGuide(BattleScene& scene);
    ~BattleGuide();
    BattleGuide(const BattleGuide&) = delete;
    BattleGuide& operator=(const BattleGuide&) = delete;

    int step() const { return step_; }
    // Still waiting for the first continue.
    bool reqData() const { return reqData_; }
    // The scene calls these when the steps run out while the guide still waits.
    void onContinue();
    void onPaused();
    void destroy();

private:
    void onStepOver(int step);
    void onSelfActionStart(platform::Event& e);
    void pause();
    void clearHints();

    BattleScene& scene_;
    int step_ = 0;
    bool reqData_ = true;
    IBattleFighter* watched_ = nullptr;
    bool destroyed_ = false;
};

}  // namespace battle
