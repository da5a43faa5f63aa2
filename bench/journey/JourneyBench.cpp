// The player's road as the player feels it, on the real stand-in process over
// loopback, the client headless with its loop time run as fast as the work
// allows (socket waits are real):
//   journey/startToLogin  from building the client to the login screen's first
//                         frame drawn
//   journey/loginToTown   from pressing the login button (server taken as
//                         offered) to the town's first frame drawn; "rss MB" is
//                         the resident memory with the town shown
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "bench/support/ResidentMemory.h"
#include "platform/render/StageRenderer.h"
#include "tests/support/ui/ClientRig.h"

namespace {

using Clock = std::chrono::steady_clock;

using bench::residentMb;

std::unique_ptr<testing_support::ClientRig> newRig() {
    return std::make_unique<testing_support::ClientRig>(VELMORA_BINARY_DIR, VELMORA_RESOURCE_DIR);
}

// Runs the client until `path` is shown, then draws one frame.
bool reach(testing_support::ClientRig& rig, const char* path) {
    if (!rig.ui->waitFor(path, 30000)) return false;
    platform::StageRenderer(*rig.stage).render();
    return true;
}

void BM_StartToLogin(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto rig = newRig();  // the stand-in's own start is not the client's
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
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
        state.PauseTiming();
        rig.reset();
        state.ResumeTiming();
    }
}

void BM_LoginToTown(benchmark::State& state) {
    double rss = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto rig = newRig();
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
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
        state.PauseTiming();
        rss = residentMb();
        rig.reset();
        state.ResumeTiming();
    }
    state.counters["rss MB"] = rss;
}

BENCHMARK(BM_StartToLogin)->Name("journey/startToLogin")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LoginToTown)->Name("journey/loginToTown")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
