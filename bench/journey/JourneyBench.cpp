// The player's road as the player feels it, on the real stand-in process over
// loopback, the client headless with its loop time run as fast as the work
// allows (socket waits are real):
//   journey/startToLogin  from the client process's start to the login screen's
//                         first frame drawn: the client's start-up as its main()
//                         runs it (settings, runtime, boot, update check, main
//                         movie, login), headless on virtual time, in a process
//                         of its own (this binary started again); "cpu ms" is
//                         that process's CPU time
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
//   journey/mailOpenClose a returning player opens the mail from the town's
//                         bottom bar and closes it with its ✖, twenty times;
//                         each time the resident memory and the heap in use
//                         (glibc's mallinfo2; the sanitizer allocator's in a
//                         sanitizer build) are printed once the screen has
//                         closed; "rss growth MB" and "heap growth MB" are
//                         those after the twentieth over those after the second
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ClientOptions.h"
#include "app/ClientRuntime.h"
#include "bench/journey/BenchRoads.h"
#include "bench/support/ResidentMemory.h"
#include "client/boot/ClientStart.h"
#include "platform/core/Log.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/render/StageRenderer.h"
#include "platform/settings/Settings.h"
#include "tests/support/TempDir.h"
#include "tests/support/ui/ClientRig.h"
#include "tests/support/ui/PlayerRoads.h"
#include "tests/support/ui/StandInProcess.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's count of the heap in use (its allocator interface).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

using bench::residentMb;

// The figures of this run, printed with their targets at the end.
struct Figures {
    std::optional<double> startToLoginMs, loginToTownMs, roadRssMb, roadBattleSpeed, twentyGrowthMb, mailGrowthMb;
    double mailHeapGrowthMb = 0;
    double townRssMb = 0, twentySpeed = 0, startToLoginCpuMs = 0;
};
Figures gFigures;

// A rig whose stand-in follows real time, as a server does (the wall-time
// figures), or plays in lockstep with the client (the whole roads, the same in
// every run). Its fights cost no vigour: twenty battles in a row would take
// more than a role has.
std::unique_ptr<testing_support::ClientRig> newRig(bool lockstep) {
    return std::make_unique<testing_support::ClientRig>(VELMORA_BINARY_DIR, VELMORA_RESOURCE_DIR,
                                                        std::vector<std::string>{"--set", "devserver.vigourCost=0"},
                                                        lockstep);
}

// Runs the client until `path` is shown, then draws one frame.
bool reach(testing_support::ClientRig& rig, const char* path) {
    if (!rig.ui->waitFor(path, 30000)) return false;
    platform::StageRenderer(*rig.stage).render();
    return true;
}

// --- the start as a whole process ---------------------------------------------

constexpr const char* kChildFlag = "--start-to-login";

// Whether a shown object named `name` is on the display list under `o`.
bool shows(platform::DisplayObject& o, const std::string& name) {
    if (!o.visible()) return false;
    if (o.name() == name) return true;
    const auto* c = o.asContainer();
    if (!c) return false;
    for (const auto& child : c->children())
        if (child && shows(*child, name)) return true;
    return false;
}

// The child: the client's start as main() runs it, headless on virtual time,
// every frame drawn. After each frame (the host's tick and render come first)
// it looks for the login button; once a drawn frame holds it, it says so on
// its standard output and ends at once. argv: resources storage --set ...
int startToLoginChild(int argc, char** argv) {
    std::vector<std::string> args = {"--headless", "--frames", "3000", "--screenshot",
                                     (std::filesystem::path(argv[3]) / "unused.png").string()};
    args.push_back("--resources");
    args.push_back(argv[2]);
    args.push_back("--storage");
    args.push_back(argv[3]);
    for (int i = 4; i < argc; ++i) args.push_back(argv[i]);
    const app::ParsedOptions parsed = app::parseClientOptions(args);
    if (!parsed.ok()) return 2;
    platform::setLogSink([](platform::LogLevel, std::string_view) {});
    platform::Settings& settings = platform::Settings::global();
    app::loadClientSettings(parsed.options, argv[2], settings);
    app::ClientRuntime runtime(parsed.options, settings);
    client::ClientStart game(settings, runtime.stage(), runtime.device(), settings.getString("app.resources"),
                             app::nativeScriptFromSettings(settings));
    runtime.loop().addFrameListener([&runtime] {
        if (!shows(runtime.stage(), "loginBtn")) return;
        const char line[] = "drawn\n";
        [[maybe_unused]] auto n = ::write(STDOUT_FILENO, line, sizeof line - 1);
        std::_Exit(0);
    });
    runtime.run();
    return 1;  // the login screen never came
}

// One start: the child spawned on the stand-in; the wall time from the spawn
// to its word that the login screen is drawn, and its CPU time.
struct StartRun {
    double wallMs = 0, cpuMs = 0;
    std::string error;
};

StartRun startOnce(const testing_support::StandInProcess& server) {
    StartRun out;
    testing_support::TempDir storage{"velmora-start"};
    const std::string http = "http://127.0.0.1:" + std::to_string(server.http);
    std::vector<std::string> args = {"/proc/self/exe",
                                     kChildFlag,
                                     VELMORA_RESOURCE_DIR,
                                     storage.path().string(),
                                     "--set",
                                     "server.gamePort=" + std::to_string(server.game),
                                     "--set",
                                     "server.serverListPort=" + std::to_string(server.list),
                                     "--set",
                                     "web.accountApiBaseUrl=" + http,
                                     "--set",
                                     "web.logBaseUrl=" + http,
                                     "--set",
                                     "web.updateBaseUrl=" + http + "/version/velmora/v272/",
                                     "--set",
                                     "storage.keyring=file"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return {0, 0, "no pipe"};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
    pid_t pid = -1;
    const auto t0 = Clock::now();
    const int spawned = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (spawned != 0) {
        ::close(pipeFds[0]);
        return {0, 0, std::string("cannot start the client: ") + std::strerror(spawned)};
    }
    std::string said;
    char buf[64];
    pollfd p{pipeFds[0], POLLIN, 0};
    while (said.find("drawn") == std::string::npos && ::poll(&p, 1, 30000) > 0) {
        const ssize_t n = ::read(pipeFds[0], buf, sizeof buf);
        if (n <= 0) break;
        said.append(buf, static_cast<std::size_t>(n));
    }
    const auto t1 = Clock::now();
    ::close(pipeFds[0]);
    if (said.find("drawn") == std::string::npos) ::kill(pid, SIGKILL);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    if (said.find("drawn") == std::string::npos) return {0, 0, "the login screen did not appear"};
    out.wallMs = std::chrono::duration<double, std::milli>(t1 - t0).count();
    auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1000 + t.tv_usec / 1000.0; };
    out.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
    return out;
}

void BM_StartToLogin(benchmark::State& state) {
    testing_support::TempDir standIn{"velmora-start-stand-in"};
    // The stand-in's own start is not the client's.
    testing_support::StandInProcess server(std::filesystem::path(VELMORA_BINARY_DIR) / "tools/devserver/devserver",
                                           VELMORA_RESOURCE_DIR, {"--state", (standIn.path() / "state.json").string()});
    if (!server.ready()) {
        state.SkipWithError("the stand-in did not start");
        return;
    }
    std::vector<double> wall, cpu;
    for (auto _ : state) {
        const StartRun run = startOnce(server);
        if (!run.error.empty()) {
            state.SkipWithError(run.error.c_str());
            return;
        }
        state.SetIterationTime(run.wallMs / 1000);
        wall.push_back(run.wallMs);
        cpu.push_back(run.cpuMs);
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    state.counters["cpu ms"] = median(cpu);
    gFigures.startToLoginMs = median(wall);
    gFigures.startToLoginCpuMs = median(cpu);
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

// The heap in use: glibc's count, or the sanitizer's allocator's in a
// sanitizer build (glibc's sees none of it there).
double heapMb() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / (1024.0 * 1024.0);
#else
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
#endif
}

void BM_MailOpenClose(benchmark::State& state) {
    double rssSecond = 0, heapSecond = 0, rssLast = 0, heapLast = 0;
    for (auto _ : state) {
        auto rig = newRig(true);
        if (!rig->ready()) {
            state.SkipWithError("the stand-in did not start");
            return;
        }
        rig->startClient();
        if (auto town = testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"); !town) {
            state.SkipWithError(town.message());
            return;
        }
        auto& ui = *rig->ui;
        ui.idle(1000);
        std::printf("mail: before, rss %.1f MB, heap %.1f MB\n", residentMb(), heapMb());
        for (int i = 1; i <= 20; ++i) {
            const auto step = [&](::testing::AssertionResult r) {
                if (!r) state.SkipWithError(("opening " + std::to_string(i) + ": " + r.message()).c_str());
                return static_cast<bool>(r);
            };
            if (!step(ui.tap("bottomUI/mailBtn")) || !step(ui.waitFor("mail_ui/mailsArea/contents/mail_0", 10000)))
                return;
            ui.idle(1000);
            if (!step(ui.tap("mail_ui/CloseBtn")) ||
                !step(ui.waitUntil([&] { return !ui.find("mail_ui"); }, "the mail to close", 10000)))
                return;
            ui.idle(1000);
            malloc_trim(0);
            const double rss = residentMb(), heap = heapMb();
            std::printf("mail: closed %d times, rss %.1f MB, heap %.1f MB\n", i, rss, heap);
            if (i == 2) rssSecond = rss, heapSecond = heap;
            rssLast = rss, heapLast = heap;
        }
    }
    state.counters["rss growth MB"] = rssLast - rssSecond;
    state.counters["heap growth MB"] = heapLast - heapSecond;
    state.counters["rss MB"] = rssLast;
    gFigures.mailGrowthMb = rssLast - rssSecond;
    gFigures.mailHeapGrowthMb = heapLast - heapSecond;
}

BENCHMARK(BM_NewPlayerRoad)->Name("journey/newPlayerRoad")->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_TwentyBattles)->Name("journey/twentyBattles")->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_MailOpenClose)->Name("journey/mailOpenClose")->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_StartToLogin)->Name("journey/startToLogin")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);
BENCHMARK(BM_LoginToTown)->Name("journey/loginToTown")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

const char* mark(bool ok) { return ok ? "ok" : "MISSED"; }

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 4 && std::strcmp(argv[1], kChildFlag) == 0) return startToLoginChild(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const Figures& f = gFigures;
    if (f.startToLoginMs)
        std::printf(
            "process start to the login screen's first frame: %.0f ms, %.0f ms of CPU (median; target <= 300)  "
            "%s\n",
            *f.startToLoginMs, f.startToLoginCpuMs, mark(*f.startToLoginMs <= 300));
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
    if (f.mailGrowthMb)
        std::printf(
            "twenty openings of the mail: rss growth %.2f MB, heap growth %.2f MB after the second (target <= 1)"
            "  %s\n",
            *f.mailGrowthMb, f.mailHeapGrowthMb, mark(*f.mailGrowthMb <= 1));
    return 0;
}
