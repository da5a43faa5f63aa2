#include "bench/render/RealBattleScene.h"

#include "bench/battleviews/BattleRig.h"

namespace bench {

namespace {
struct Held {
    std::shared_ptr<platform::Movie> art;
    std::unique_ptr<BattleRig> rig;
};
}  // namespace

RealBattleScene buildRealBattleScene(const std::shared_ptr<platform::Stage>& stage, const std::string& resources) {
    auto held = std::make_shared<Held>();
    held->art = loadBattleArt(resources);
    held->rig = std::make_unique<BattleRig>(stage);
    BattleRig& rig = *held->rig;
    rig.start();
    auto& info = *rig.scene->layers().infoLayer();
    rig.loop.runUntil([&info] { return info.numChildren() > 1; }, 30000);
    RealBattleScene scene;
    scene.keep = held;
    Held* h = held.get();
    scene.idleFrame = [h] {
        h->rig->loop.advance(1000.0 / 30);
        if (h->rig->done()) h->rig->start();
    };
    return scene;
}

}  // namespace bench
