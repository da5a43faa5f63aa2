// Whole battles played by the battle views on the manual clock:
//   battleviews/sample30fps  the stand-in's won campaign battle rendered at 30 frames a second;
//                       "x realtime" is the battle's length over the time it took
//   battleviews/twentyInARow twenty battles in a row; "rss growth MB" is the resident
//                       memory after the twentieth over the second
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

#include "bench/battleviews/BattleRig.h"
#include "bench/support/ResidentMemory.h"
#include "platform/render/StageRenderer.h"

namespace {

using bench::residentMb;

// The figures of this run, printed with their targets at the end.
std::optional<double> gTimesRealTime, gGrowthMb;

// Plays one battle to its result, rendering each frame when asked; the battle's length in ms.
double playOne(bench::BattleRig& rig, platform::StageRenderer* renderer) {
    rig.start();
    const double t0 = rig.loop.getTimer();
    constexpr double frame = 1000.0 / 30;
    while (!rig.done() && rig.loop.getTimer() - t0 < 300000) {
        rig.loop.advance(frame);
        if (renderer) renderer->render();
    }
    return rig.loop.getTimer() - t0;
}

void BM_Sample30fps(benchmark::State& state) {
    auto stage = platform::Stage::create(1136, 640);
    bench::BattleRig rig(stage);
    auto art = bench::loadBattleArt(VELMORA_RESOURCE_DIR);
    if (!art) {
        state.SkipWithError("battle art not built");
        return;
    }
    platform::StageRenderer renderer(*stage);
    double battleMs = 0, wallMs = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        battleMs += playOne(rig, &renderer);
        wallMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    rig.stop();
    platform::SymbolTable::current().unload(*art);
    state.counters["x realtime"] = wallMs > 0 ? battleMs / wallMs : 0;
    gTimesRealTime = state.counters["x realtime"].value;
    state.counters["battle s"] = battleMs / 1000.0 / static_cast<double>(state.iterations());
}

void BM_TwentyInARow(benchmark::State& state) {
    auto stage = platform::Stage::create(1136, 640);
    bench::BattleRig rig(stage);
    auto art = bench::loadBattleArt(VELMORA_RESOURCE_DIR);
    if (!art) {
        state.SkipWithError("battle art not built");
        return;
    }
    platform::StageRenderer renderer(*stage);
    double afterSecond = 0, afterLast = 0;
    for (auto _ : state) {
        for (int i = 1; i <= 20; ++i) {
            playOne(rig, &renderer);
            rig.stop();
            if (i == 2) afterSecond = residentMb();
        }
        afterLast = residentMb();
    }
    platform::SymbolTable::current().unload(*art);
    state.counters["rss growth MB"] = afterLast - afterSecond;
    gGrowthMb = afterLast - afterSecond;
    state.counters["rss MB"] = afterLast;
}

}  // namespace

BENCHMARK(BM_Sample30fps)->Name("battleviews/sample30fps")->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TwentyInARow)->Name("battleviews/twentyInARow")->Unit(benchmark::kMillisecond)->Iterations(1);
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (gTimesRealTime)
        std::printf("a sample battle at 30 drawn frames a second: %.1fx real time (target >= 10)  %s\n",
                    *gTimesRealTime, *gTimesRealTime >= 10 ? "ok" : "MISSED");
    if (gGrowthMb)
        std::printf("twenty battles in a row: rss growth %.2f MB after the second (target <= 5)  %s\n", *gGrowthMb,
                    *gGrowthMb <= 5 ? "ok" : "MISSED");
    return 0;
}
