#include "tests/support/ui/ClientRig.h"

#include <time.h>

#include <cstdlib>
#include <stdexcept>

#include "client/GameLogic/utils/MathextServices.h"
#include "client/boot/ClientStart.h"
#include "client/boot/Game.h"
#include "client/boot/MainFacade.h"
#include "platform/codec/Json.h"
#include "platform/loop/RunClock.h"
#include "platform/native/NativeExtension.h"
#include "platform/settings/Settings.h"

namespace testing_support {

namespace fs = std::filesystem;

namespace {

// The scenario's timed pushes stay off unless the arguments turn them on.
std::vector<std::string> withoutTimedPushes(std::vector<std::string> args) {
    args.insert(args.begin(), {"--set", "devserver.timedPushes=false"});
    return args;
}

}  // namespace

RigLayout RigLayout::fromEnvironment() {
    const char* name = std::getenv("VELMORA_LAYOUT");
    const std::string chosen = name ? name : "";
    if (chosen.empty() || chosen == "desktop") return desktop();
    if (chosen == "tablet") return tablet();
    if (chosen == "1024x600") return small();
    throw std::invalid_argument("VELMORA_LAYOUT must be desktop, tablet or 1024x600, not \"" + chosen + "\"");
}

namespace {

platform::StageHostOptions headlessHost(const RigLayout& layout) {
    platform::StageHostOptions options;
    options.width = layout.stageWidth;
    options.height = layout.stageHeight;
    options.headless = true;
    options.renderHeadless = false;  // the journeys draw their screenshots themselves
    return options;
}

}  // namespace

ClientRig::Run::Run(const RigLayout& layout) : host(loop, headlessHost(layout)) {}

ClientRig::Zone::Zone() {
    ::setenv("TZ", TIME_ZONE, 1);
    ::tzset();
}

ClientRig::ClientRig(const fs::path& binaryDir, const fs::path& resources, std::vector<std::string> serverArgs,
                     bool lockstep, RigLayout layout)
    : runStartMs_(platform::RunClock::DEFAULT_START_MS),
      layout_(std::move(layout)),
      binaryDir_(binaryDir),
      serverArgs_(withoutTimedPushes(std::move(serverArgs))),
      lockstep_(lockstep),
      resources_(resources) {
    server = startStandIn();
}

std::unique_ptr<StandInProcess> ClientRig::startStandIn() const {
    std::vector<std::string> args = {"--state", standInState_.string()};
    args.insert(args.end(), serverArgs_.begin(), serverArgs_.end());
    return std::make_unique<StandInProcess>(binaryDir_ / "tools/devserver/devserver", resources_, std::move(args),
                                            lockstep_);
}

void ClientRig::startClient() {
    platform::Settings settings;
    settings.mergeFile(resources_ / platform::Settings::FILE_NAME, true);
    const std::string http = "http://127.0.0.1:" + std::to_string(server->http);
    settings.set("server.gamePort", server->game);
    settings.set("server.serverListPort", server->list);
    settings.set("web.accountApiBaseUrl", http);
    settings.set("web.logBaseUrl", http);
    settings.set("web.updateBaseUrl", http + "/version/velmora/v272/");
    settings.set("storage.root", storage.path().string());
    // The journeys keep the remembered login in the storage's sealed files,
    // never in the keyring of the desktop they run on.
    settings.set("storage.keyring", "file");

    platform::Device::Config dc;
    dc.osName = layout_.osName;
    dc.screenWidth = layout_.screenWidth;
    dc.screenHeight = layout_.screenHeight;
    dc.application = {"com.phone.velmora272", "2.7.2"};
    device = std::make_unique<platform::Device>(std::move(dc));
    auto random = std::make_shared<GameLogic::RandomServices>();
    random->source = [run = run_.get()] { return std::uniform_real_distribution<double>(0.0, 1.0)(run->random); };
    run_->loop.services().provide(random);
    platform::RunClock::current().setStart(runStartMs_);
    ui = std::make_unique<UiDriver>(run_->loop, *stage);
    if (server->lockstep()) ui->lockstep(*server);
    // The sample's scripted native extension (the store's answers), as the desktop player starts it.
    platform::NativeScript native;
    if (const platform::JsonValue* script = settings.find("native.script"); script && !script->is_null())
        native = platform::NativeScript::fromJson(platform::Json::dump(*script));
    start = std::make_unique<client::ClientStart>(settings, *stage, *device, resources_, std::move(native));
}

void ClientRig::endClient() {
    start.reset();
    ui.reset();
    device.reset();
}

void ClientRig::restartClient(double closedForMs) {
    endClient();
    stage.reset();
    runStartMs_ += run_->loop.nowMs() + closedForMs;
    run_.reset();  // before the next run's loop takes its place as the current one
    if (closedForMs > 0 && server->lockstep() && !server->step(closedForMs, UiDriver::LOCKSTEP_WAIT_MS))
        ADD_FAILURE() << "the stand-in did not move its clock on by " << closedForMs << " ms";
    run_ = std::make_unique<Run>(layout_);
    stage = run_->host.stagePtr();
    startClient();
}

void ClientRig::restartStandIn(bool freshState, const std::function<void(const fs::path&)>& editState) {
    endClient();
    stage.reset();
    run_.reset();
    server.reset();
    if (freshState) fs::remove(standInState_);
    if (editState) editState(standInState_);
    server = startStandIn();
    runStartMs_ = platform::RunClock::DEFAULT_START_MS;  // a new stand-in's clock starts there as well
    run_ = std::make_unique<Run>(layout_);
    stage = run_->host.stagePtr();
    startClient();
}

ClientRig::~ClientRig() {
    endClient();
    server.reset();
}

}  // namespace testing_support
