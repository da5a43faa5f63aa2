#include "tests/support/ui/ClientRig.h"

#include "client/boot/ClientStart.h"
#include "client/boot/Game.h"
#include "client/boot/MainFacade.h"
#include "platform/settings/Settings.h"
#include "tests/support/ClientRunReset.h"

namespace testing_support {

namespace fs = std::filesystem;

ClientRig::ClientRig(const fs::path& binaryDir, const fs::path& resources, std::vector<std::string> serverArgs)
    : server(
          std::make_unique<StandInProcess>(binaryDir / "tools/devserver/devserver", resources, std::move(serverArgs))),
      resources_(resources) {}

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

    platform::Device::Config dc;
    dc.osName = "Windows 10";
    dc.application = {"com.phone.velmora272", "2.7.2"};
    device = std::make_unique<platform::Device>(std::move(dc));
    ui = std::make_unique<UiDriver>(loop, *stage);
    start = std::make_unique<client::ClientStart>(settings, *stage, *device, resources_);
}

ClientRig::~ClientRig() {
    start.reset();
    resetClientRun();
    ui.reset();
    server.reset();
}

}  // namespace testing_support
