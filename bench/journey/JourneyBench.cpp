// The player's road as the player feels it, on the real stand-in process over
// loopback, the client headless with its loop time run as fast as the work
// allows (socket waits are real):
//   journey/startToLogin  from building the client to the login screen's first
//                         frame drawn
//   journey/loginToTown   from pressing the login button (server taken as
//                         offered) to the town's first frame drawn; "rss MB" is
//                         the resident memory with the town shown
//   journey/newPlayerRoad the whole first session of a new player (registration,
//                         first battle, town tutorial, campaign stage 1 and its
//                         battle, the chapter with the won stage's stars); "rss MB"
//                         is the resident memory at its end, "x realtime" the
//                         campaign battle's playback speed at 30 drawn frames a second
//   journey/twentyBattles a returning player fights the first stage twenty times in
//                         a row; "rss growth MB" is the resident memory after the
//                         twentieth battle over that after the second
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/journey/BenchRoads.h"
#include "bench/support/ResidentMemory.h"
#include "platform/render/StageRenderer.h"
#include "tests/support/ui/ClientRig.h"

namespace {

using Clock = std::chrono::steady_clock;

using bench::residentMb;

// The figures of this run, printed with their targets at the end.
struct Figures {
    std::optional<double> startToLoginMs, loginToTownMs, roadRssMb, roadBattleSpeed, twentyGrowthMb;
    double townRssMb = 0, twentySpeed = 0;
};
Figures gFigures;

// A rig whose stand-in follows real time, as a server does (the wall-time
// figures), or plays in lockstep with the client (the whole roads, the same in
// every run).
std::unique_ptr<testing_support::ClientRig> newRig(bool lockstep) {
    return std::make_unique<testing_support::ClientRig>(VELMORA_BINARY_DIR, VELMORA_RESOURCE_DIR,
                                                        std::vector<std::string>{}, lockstep);
}

// Runs the client until `path` is shown, then draws one frame.
bool reach(testing_support::ClientRig& rig, const char* path) {
    if (!rig.ui->waitFor(path, 30000)) return false;
    platform::StageRenderer(*rig.stage).render();
    return true;
}

void BM_StartToLogin(benchmark::State& state) {
    double totalS = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto rig = newRig(false);  // the stand-in's own start is not the client's
        if (!rig->ready()) {
            state.SkipWithError("the stand-in did not start");
            return;
        }
        state.ResumeTiming();
        const auto t0 = Clock::now();
        rig->startClient();
        if (!reach(*rig, "loginBtn")) {
            state.SkipWithError("the login screen did not appear");
            return;
        }
        const double s = std::chrono::duration<double>(Clock::now() - t0).count();
        state.SetIterationTime(s);
        totalS += s;
        state.PauseTiming();
        rig.reset();
        state.ResumeTiming();
    }
    gFigures.startToLoginMs = totalS * 1000 / static_cast<double>(state.iterations());
}

void BM_LoginToTown(benchmark::State& state) {
    double rss = 0, totalS = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto rig = newRig(false);
        if (!rig->ready()) {
            state.SkipWithError("the stand-in did not start");
            return;
        }
        rig->startClient();
        auto& ui = *rig->ui;
        if (!reach(*rig, "loginBtn") || !ui.type("user_name/txtTf", "ninja01") ||
            !ui.type("pass_word/txtTf", "123456")) {
            state.SkipWithError("the login screen did not appear");
            return;
        }
        state.ResumeTiming();
        const auto t0 = Clock::now();
        const bool town = ui.tap("loginBtn") && ui.waitFor("enterMc/enterBtn") &&
                          ui.waitUntil([&] { return !ui.text("enterMc/clickarea/nameTf").empty(); }, "a server") &&
                          ui.tap("enterMc/enterBtn") && reach(*rig, "roleUI/nameTf");
        if (!town) {
            state.SkipWithError("the town did not appear");
            return;
        }
        const double s = std::chrono::duration<double>(Clock::now() - t0).count();
        state.SetIterationTime(s);
        totalS += s;
        state.PauseTiming();
        rss = residentMb();
        rig.reset();
        state.ResumeTiming();
    }
    state.counters["rss MB"] = rss;
    gFigures.loginToTownMs = totalS * 1000 / static_cast<double>(state.iterations());
    gFigures.townRssMb = rss;
}

// The resident memory figures come first, from a process that has run no other client.
void BM_NewPlayerRoad(benchmark::State& state) {
    bench::BattleTimes battle;
    double rss = 0, wallS = 0;
    for (auto _ : state) {
        auto rig = newRig(true);
        if (!rig->ready()) {
            state.SkipWithError("the stand-in did not start");
            return;
        }
        const auto t0 = Clock::now();
        rig->startClient();
        if (auto road = bench::newPlayerToTheChapter(*rig, "bench01", battle); !road) {
            state.SkipWithError(road.message());
            return;
        }
        wallS += std::chrono::duration<double>(Clock::now() - t0).count();
        rss = residentMb();
    }
    state.counters["rss MB"] = rss;
    state.counters["x realtime"] = battle.timesRealTime();
    state.counters["battle s"] = battle.battles ? battle.battleMs / 1000.0 / battle.battles : 0;
    state.counters["road s"] = wallS / static_cast<double>(state.iterations());
    gFigures.roadRssMb = rss;
    gFigures.roadBattleSpeed = battle.timesRealTime();
}

void BM_TwentyBattles(benchmark::State& state) {
    bench::BattleTimes battles;
    double afterSecond = 0, afterLast = 0;
    for (auto _ : state) {
        auto rig = newRig(true);
        if (!rig->ready()) {
            state.SkipWithError("the stand-in did not start");
            return;
        }
        rig->startClient();
        if (auto town = bench::returningPlayerInTown(*rig); !town) {
            state.SkipWithError(town.message());
            return;
        }
        for (int i = 1; i <= 20; ++i) {
            if (auto fight = bench::firstStageBattle(*rig, battles); !fight) {
                state.SkipWithError(("battle " + std::to_string(i) + ": " + fight.message()).c_str());
                return;
            }
            if (i == 2) afterSecond = residentMb();
        }
        afterLast = residentMb();
    }
    state.counters["rss growth MB"] = afterLast - afterSecond;
    state.counters["rss MB"] = afterLast;
    state.counters["x realtime"] = battles.timesRealTime();
    gFigures.twentyGrowthMb = afterLast - afterSecond;
    gFigures.twentySpeed = battles.timesRealTime();
}

BENCHMARK(BM_NewPlayerRoad)->Name("journey/newPlayerRoad")->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_TwentyBattles)->Name("journey/twentyBattles")->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_StartToLogin)->Name("journey/startToLogin")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LoginToTown)->Name("journey/loginToTown")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

const char* mark(bool ok) { return ok ? "ok" : "MISSED"; }

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const Figures& f = gFigures;
    if (f.startToLoginMs)
        std::printf("start to the login screen: %.0f ms (target <= 500)  %s\n", *f.startToLoginMs,
                    mark(*f.startToLoginMs <= 500));
    if (f.loginToTownMs)
        std::printf("login to the town: %.0f ms (target <= 1000)  %s; rss %.1f MB in the town\n", *f.loginToTownMs,
                    mark(*f.loginToTownMs <= 1000), f.townRssMb);
    if (f.roadRssMb)
        std::printf("a new player's first session: rss %.1f MB at its end (target <= 150)  %s\n", *f.roadRssMb,
                    mark(*f.roadRssMb <= 150));
    if (f.roadBattleSpeed)
        std::printf("its campaign battle at 30 drawn frames a second: %.1fx real time (target >= 10)  %s\n",
                    *f.roadBattleSpeed, mark(*f.roadBattleSpeed >= 10));
    if (f.twentyGrowthMb)
        std::printf("twenty campaign battles: rss growth %.2f MB after the second (target <= 5)  %s; %.1fx real time\n",
                    *f.twentyGrowthMb, mark(*f.twentyGrowthMb <= 5), f.twentySpeed);
    return 0;
}
