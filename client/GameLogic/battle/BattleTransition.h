#pragma once
// What the viewer sees between two matches and at the end of a battle: the
// round clip, the come-out where a new fighter appears, the fog over it (its
// "OK" shows the fighters, its "UP" lets them act and continues the playback),
// and the knock-out clip before the result.
#include <functional>
#include <memory>
#include <vector>

#include "client/GameLogic/battle/BattleEvents.h"
#include "client/GameLogic/battle/presentation/BattlePresentation.h"
#include "platform/loop/EventLoop.h"

namespace battle {

class BattleScene;

class BattleTransition {
public:
    explicit BattleTransition(BattleScene& scene) : scene_(scene) {}
    ~BattleTransition() { destroy(); }

    void startTransition(const ChangeFighterData& change, bool highSpeed);
    void battleEnd(int result);
    void playReady() {}
    void destroy();

    int matchIdx() const { return matchIdx_; }
    int battleResult() const { return battleResult_; }

private:
    void playRound(std::function<void()> then);
    void playComeout();
    void playSmoke();
    void onFogLabel(const std::string& label);
    void showBodies();
    void releaseNewBodies();
    void removeClip(std::unique_ptr<IBattleClip>& clip);

    BattleScene& scene_;
    int matchIdx_ = 0;
    ChangeFighterData change_;
    bool changing_ = false;
    int battleResult_ = -1;
    std::unique_ptr<IBattleClip> round_;
    std::unique_ptr<IBattleClip> comeoutRed_, comeoutBlue_;
    std::unique_ptr<IBattleClip> fogRed_, fogBlue_;
    std::vector<std::unique_ptr<IBattleClip>> retired_;
    platform::TimerId continueTimer_ = 0;
};

}  // namespace battle
