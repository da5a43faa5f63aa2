#pragma once
// A transition clip drawn from the battle's preloaded art (a bitmap clip),
// stepped on the battle's clock: each frame shown, each frame label reached and
// the last frame are reported, as for the battle movie's own clips.
#include <memory>

#include "client/GameLogic/battle/presentation/BattlePresentation.h"
#include "platform/core/LifeGuard.h"
#include "platform/loop/EventLoop.h"

namespace com {
class BmdClip;
}

namespace battle {

class BattleScene;

class BmdArtClip : public IBattleClip {
public:
    BmdArtClip(BattleScene& scene, std::shared_ptr<com::BmdClip> clip, double fps);
    ~BmdArtClip() override;
    int totalFrames() const override;
    void placeAt(double x, double y, bool mirrored) override;
    void showNumber(int) override {}
    void play() override;
    void stop() override;
    void remove() override;
    const std::shared_ptr<com::BmdClip>& clip() const { return clip_; }

private:
    void show();

    BattleScene& scene_;
    std::shared_ptr<com::BmdClip> clip_;
    double fps_;
    int frame_ = 0;
    platform::TimerId timer_ = 0;
    platform::LifeGuard alive_;
};

}  // namespace battle
