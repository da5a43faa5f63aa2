#pragma once
// The real battle for bench_render: the sample battle played by the battle
// views (placeholder creatures, effects and numbers, head-up display on) on
// a stage over the manual clock, stopped where the first hit's numbers and
// effect are on screen.
#include <functional>
#include <memory>
#include <string>

namespace platform {
class Stage;
}

namespace bench {

struct RealBattleScene {
    std::shared_ptr<void> keep;       // the battle, its art and the loop it runs on
    std::function<void()> idleFrame;  // one frame of the battle (it starts again at its end)
};

RealBattleScene buildRealBattleScene(const std::shared_ptr<platform::Stage>& stage, const std::string& resources);

}  // namespace bench
