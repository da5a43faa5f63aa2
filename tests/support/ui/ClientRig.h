#pragma once
// A whole client run, headless on the manual clock, pointed at a stand-in
// process of its own: the loop, stage, device, settings and storage a
// start-up needs, the UI driver to play it, and the tear-down that puts back
// the class-wide state the run leaves behind. The journeys and the journey
// benchmark are built on it.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/Device.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Tween.h"
#include "tests/support/TempDir.h"
#include "tests/support/ui/StandInProcess.h"
#include "tests/support/ui/UiDriver.h"

namespace client {
class ClientStart;
}

namespace testing_support {

class ClientRig {
public:
    // Starts the stand-in (built at `binaryDir`/tools/devserver/devserver, serving
    // `resources`, with `serverArgs` beyond those).
    ClientRig(const std::filesystem::path& binaryDir, const std::filesystem::path& resources,
              std::vector<std::string> serverArgs = {});
    ~ClientRig();
    ClientRig(const ClientRig&) = delete;
    ClientRig& operator=(const ClientRig&) = delete;

    // Whether the stand-in came up.
    bool ready() const { return server->ready(); }
    // Starts the client against the stand-in (once it is ready).
    void startClient();

    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    platform::TweenManager tweens{loop};
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(1136, 640);
    TempDir storage{"velmora-client-rig"};
    std::unique_ptr<StandInProcess> server;
    std::unique_ptr<platform::Device> device;
    std::unique_ptr<UiDriver> ui;
    std::unique_ptr<client::ClientStart> start;

private:
    std::filesystem::path resources_;
};

}  // namespace testing_support
