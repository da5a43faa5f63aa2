#pragma once
// A whole client run, headless on the manual clock, pointed at a stand-in
// process of its own: the loop, stage, device, settings and storage a
// start-up needs, the UI driver to play it, and the tear-down that puts back
// the class-wide state the run leaves behind. The journeys and the journey
// benchmark are built on it.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Tween.h"
#include "platform/window/StageHost.h"
#include "tests/support/TempDir.h"
#include "tests/support/ui/StandInProcess.h"
#include "tests/support/ui/UiDriver.h"

namespace client {
class ClientStart;
}

namespace testing_support {

// The screen a run lays out for. By default the desktop's, as scripts/run
// shows it (the system name of the desktop, a 1136 x 640 window); the device
// layouts stay selectable: a tablet (1536 x 2048 in portrait) and a small
// device (1024 x 600). The environment's VELMORA_LAYOUT ("desktop", "tablet",
// "1024x600") chooses the default.
struct RigLayout {
    std::string osName;
    int screenWidth = 0, screenHeight = 0;  // as the device reports them
    int stageWidth = 0, stageHeight = 0;    // the stage it draws on
    static RigLayout desktop() { return {"Linux", 1136, 640, 1136, 640}; }
    static RigLayout tablet() { return {"iPhone OS 7.0", 1536, 2048, 2048, 1536}; }
    static RigLayout small() { return {"Windows 10", 1024, 600, 1024, 600}; }
    // The layout VELMORA_LAYOUT names (the desktop's when unset; unknown names
    // throw std::invalid_argument).
    static RigLayout fromEnvironment();
};

class ClientRig {
public:
    // The zone the rig's runs read calendar texts in (the TZ of the process and
    // of the stand-in it starts): the scenario's, UTC+8, whatever the machine's.
    static constexpr const char* TIME_ZONE = "CST-8";

    // Starts the stand-in (built at `binaryDir`/tools/devserver/devserver, serving
    // `resources`, with `serverArgs` beyond those), in lockstep with the UI
    // driver unless `lockstep` is false (then it follows real time). The
    // scenario's timed pushes are off ("--set devserver.timedPushes=true" in
    // `serverArgs` turns them on). The stand-in keeps its accounts and their
    // progress in a state file of the rig's own, fresh for every rig.
    ClientRig(const std::filesystem::path& binaryDir, const std::filesystem::path& resources,
              std::vector<std::string> serverArgs = {}, bool lockstep = true,
              RigLayout layout = RigLayout::fromEnvironment());
    ~ClientRig();
    ClientRig(const ClientRig&) = delete;
    ClientRig& operator=(const ClientRig&) = delete;

    static constexpr std::uint64_t RANDOM_SEED = 272;

    // Whether the stand-in came up.
    bool ready() const { return server->ready(); }
    // Starts the client against the stand-in (once it is ready).
    void startClient();
    // Ends the client run, as when the player closes the game, and starts a
    // new one, as when he opens it again: a new loop, stage and UI driver (so
    // `ui` and `stage` change), the same stand-in and storage folder. With
    // `closedForMs`, the game stays closed that long: the stand-in's clock
    // (in lockstep) moves on by as much meanwhile, and the new run's wall
    // clock starts where the first one's went on to.
    void restartClient(double closedForMs = 0);
    // Ends the client run and the stand-in, starts the stand-in again on the
    // same state file (or, with `freshState`, on none: it knows only its
    // scenario) and then a new client run on the same storage folder.
    // `editState`, when given, is called with the state file between the two
    // (a journey that starts from a player's earlier progress writes it there).
    void restartStandIn(bool freshState = false,
                        const std::function<void(const std::filesystem::path&)>& editState = {});
    const std::filesystem::path& standInState() const { return standInState_; }

private:
    // Sets the rig's time zone before anything reads the calendar or the
    // stand-in starts.
    struct Zone {
        Zone();
    } zone_;
    // The wall clock of the current run at its loop time 0 (Unix ms).
    double runStartMs_;
    // What one client run has of its own. Its randomness (the suggested
    // account, the random role name, ...) comes from an engine seeded with
    // RANDOM_SEED, so every run draws the same. Its stage is shown by a
    // headless host on its loop, as the executable shows it: each loop frame
    // ticks the stage (timelines advance, "enterFrame" is heard).
    struct Run {
        explicit Run(const RigLayout& layout);
        platform::ManualClock clock;
        platform::EventLoop loop{clock};
        platform::EventLoop::Scope scope{loop};
        platform::TweenManager tweens{loop};
        std::mt19937_64 random{RANDOM_SEED};
        platform::StageHost host;
    };
    void endClient();

    RigLayout layout_;
    std::unique_ptr<Run> run_ = std::make_unique<Run>(layout_);

public:
    const RigLayout& layout() const { return layout_; }
    std::shared_ptr<platform::Stage> stage = run_->host.stagePtr();
    TempDir storage{"velmora-client-rig"};

private:
    TempDir standInFolder_{"velmora-stand-in"};
    std::filesystem::path standInState_ = standInFolder_.path() / "state.json";
    std::filesystem::path binaryDir_;
    std::vector<std::string> serverArgs_;
    bool lockstep_;
    std::unique_ptr<StandInProcess> startStandIn() const;

public:
    std::unique_ptr<StandInProcess> server;
    std::unique_ptr<platform::Device> device;
    std::unique_ptr<UiDriver> ui;
    std::unique_ptr<client::ClientStart> start;

private:
    std::filesystem::path resources_;
};

}  // namespace testing_support
