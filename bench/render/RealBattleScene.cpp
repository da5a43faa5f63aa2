/*
 * Plays a battle on the caller's stage until its info layer holds a second child, then hands back
 * a callback that steps it frame by frame.
 */
#include "bench/render/RealBattleScene.h"

#include "bench/battleviews/BattleRig.h"

namespace bench {

namespace {
// The rig (its loop holds the symbols) outlives the art loaded into it.
struct Held {
    // Declared first because members are destroyed in reverse order, so the art goes before the
    // rig.
    std::unique_ptr<BattleRig> rig;
    std::shared_ptr<platform::Movie> art;
};
}  // namespace

RealBattleScene buildRealBattleScene(const std::shared_ptr<platform::Stage>& stage, const std::string& resources) {
    auto held = std::make_shared<Held>();
    held->rig = std::make_unique<BattleRig>(stage);
    held->art = loadBattleArt(resources);
    BattleRig& rig = *held->rig;
    rig.start();
    auto& info = *rig.scene->layers().infoLayer();
    rig.loop.runUntil([&info] { return info.numChildren() > 1; }, 30000);
    RealBattleScene scene;
    scene.keep = held;
    // The callback borrows this raw pointer, so it may run only while a copy of keep lives.
    Held* h = held.get();
    scene.idleFrame = [h] {
        h->rig->loop.advance(1000.0 / 30);
        if (h->rig->done()) h->rig->start();
    };
    return scene;
}

}  // namespace bench
