#include "client/boot/ClientStart.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "client/Const.h"
#include "client/GameExtension.h"
#include "client/GameLogic/NormalRaid/NormalRaidManager.h"
#include "client/GameLogic/net/LoginLog.h"
#include "client/GameLogic/net/NetSockets.h"
#include "client/GameLogic/net/ServerListSocket.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/basic/BasicMediator.h"
#include "client/basic/FeatureModule.h"
#include "client/basic/Module.h"
#include "client/boot/Features.h"
#include "client/boot/MainFacade.h"
#include "client/boot/QzGame_tolvan.h"
#include "client/boot/ServiceWiring.h"
#include "client/com/file/LoadURL.h"
#include "client/com/load/LoadType.h"
#include "client/com/load/ZipManager.h"
#include "client/com/version/HttpLoadTransport.h"
#include "client/com/version/UpdateConfig.h"
#include "client/com/version/UpdateSigning.h"
#include "client/run/ClientRun.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/ModuleDefined.h"
#include "client/zek/components/WheelSteps.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "platform/http/HttpClient.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Ports.h"
#include "platform/loop/Services.h"
#include "platform/movie/SymbolTable.h"
#include "platform/settings/Settings.h"
#include "platform/storage/Storage.h"

namespace client {

namespace {

std::shared_ptr<platform::Movie> loadLauncher(const std::filesystem::path& resources, platform::SymbolTable& symbols) {
    const auto file = resources / (std::string(ClientStart::LAUNCHER_MOVIE) + "." + com::LoadType::movieExtension());
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        platform::logWarning("boot: no launcher movie at " + file.string());
        return nullptr;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        return symbols.load(platform::ByteArray(std::move(bytes)), ClientStart::LAUNCHER_MOVIE);
    } catch (const platform::FormatError& e) {
        platform::logWarning(std::string("boot: the launcher movie does not decode: ") + e.what());
        return nullptr;
    }
}

}  // namespace

ClientStart::ClientStart(const platform::Settings& settings, platform::Stage& stage, platform::Device& device,
                         const std::filesystem::path& resources, platform::NativeScript nativeScript)
    : stage_(stage), run_(std::make_unique<ClientRun>(platform::EventLoop::current())) {
    // A start stopped on the way (a port nobody provides, a service the
    // features need) ends the run as a finished one does, then reports.
    try {
        start(settings, device, resources, std::move(nativeScript));
    } catch (...) {
        end();
        throw;
    }
}

void ClientStart::start(const platform::Settings& settings, platform::Device& device,
                        const std::filesystem::path& resources, platform::NativeScript nativeScript) {
    run_->values().loadSettings(settings);
    run_->sockets().configure(run_->values());
    AndroidExtensionControl::loadSettings(settings);
    shareDataModule::ShareDataProxy::loadSettings(settings);
    zek::WheelSteps::loadSettings(settings);
    GameExtension::reset(std::move(nativeScript));

    com::LoadURL::setPackageDirectory(resources);
    // The storage folder is checked before anything is read from it or
    // written to it: another user's folder is not used at all.
    std::string storage = settings.getString("storage.root");
    if (!storage.empty()) {
        if (const std::string problem = platform::Storage::checkRoot(storage); !problem.empty()) {
            platform::logWarning("start-up: " + problem + "; the private storage is not used");
            storage.clear();
        }
    }
    if (!storage.empty()) com::LoadURL::setStorageDirectory(storage);
    const com::UpdateConfig update = com::UpdateConfig::fromSettings(settings, resources);
    run_->updateKey().publicKey = update.publicKey;

    http_ = std::make_unique<platform::HttpClient>(run_->loop());

    // The configuration tables read the archive manager's documents.
    run_->tables().setXmlSource(
        [&archives = run_->archives()](const std::string& name) { return archives.getXml(name); });

    // Before the boot class: the layers it sets up ask for the debug overlay.
    wiring_ = std::make_unique<ServiceWiring>(*run_, device, resources);
    wiring_->wireAccountRoad(settings, *http_, storage);
    // The feature modules claim their catalog rows and take their ports; every
    // port a part of the run takes is provided before anything can call it: a
    // missing one stops the start here, named with its takers.
    platform::Ports& ports = run_->services().ensure<platform::Ports>();
    featurePorts_ = std::make_unique<basic::FeaturePorts>(run_->services());
    wireFeatures(run_->services(), *featurePorts_, &settings);
    ports.check();

    launcher_ = loadLauncher(resources, run_->symbols());

    QzGame_tolvan::Options options;
    options.updateBaseUrl = update.baseUrl;
    options.maxVersionDistance = update.maxVersionDistance;
    options.statement = update.statement;
    boot_ = QzGame_tolvan::create(stage_, device, run_->services(), std::move(options));
}

ClientStart::~ClientStart() { end(); }

void ClientStart::end() {
    if (!run_) return;
    // A battle still shown closes its module first, while the battle flow it
    // plays and the layers it is drawn on are there: its scene, the record's
    // entries and its view go now. Left to the run's end, the module stack
    // would keep it past the flow and its scene would keep its view.
    if (auto battle = utils::Module::RetrieveMediator(utils::ModuleDefined::BattleMediator)) {
        platform::logInfo("battle: the run ends during a battle; the battle closes");
        battle->closeMediator();
    }
    if (boot_ && boot_->parent()) stage_.removeChild(*boot_);
    boot_.reset();
    // The run ends here: its connections close now and its facade goes, with
    // the mediators and commands that hold the features' ports and the
    // start-up's services, before those are withdrawn.
    GameLogic::SocketConnection::release();
    GameLogic::ServerListSocket::release();
    MainFacade::endRun(run_->services());
    featurePorts_.reset();
    wiring_.reset();
    http_.reset();
    run_.reset();
}

}  // namespace client
