#include "client/boot/Game.h"

#include <fstream>
#include <sstream>
#include <string>

#include "client/Const.h"
#include "client/DeviceServices.h"
#include "client/ExtensionManager.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/net/LoginLog.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/ui/type/DeviceType.h"
#include "client/basic/BasicView.h"
#include "client/basic/Module.h"
#include "client/boot/MainFacade.h"
#include "client/com/file/LoadURL.h"
#include "client/com/sound/SoundPlayer.h"
#include "client/com/utils/PlatformType.h"
#include "client/utils/ModuleDefined.h"
#include "platform/device/Device.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/InteractiveObject.h"
#include "platform/loop/Services.h"
#include "platform/movie/SymbolTable.h"

namespace client {

using utils::Module;
using utils::ModuleDefined;

namespace {

constexpr int kWindows = GameLogic::DeviceType::DEVICE_WINDOWS;
// The design stage the backdrop is drawn for.
constexpr double kDesignWidth = 1136, kDesignHeight = 640;

// The process's private (anonymous resident) memory in megabytes, 0 when the
// system does not say.
double privateMemoryMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("RssAnon:", 0) == 0) {
            std::istringstream in(line.substr(8));
            double kb = 0;
            in >> kb;
            return kb / 1024.0;
        }
    }
    return 0;
}

// The package name from an application id: an id that contains ".debug"
// loses its last six characters.
std::string packageNameOf(const std::string& id) {
    if (id.find(".debug") == std::string::npos) return id;
    return id.substr(0, id.size() - 6);
}

}  // namespace

Game::Game(platform::DisplayObjectContainer& container) {
    if (Const::DEVICE_TYPE < kWindows) _netState = GameLogic::SocketConnection::checkConnction();

    GameLogic::LayerManager::setup(container);
    showBackdrop();

    // Setting the facade runs Module::callBack: the module manager and the
    // core modules are registered before this constructor goes on.
    MainFacade::getInstance()->startUp(container);

    if (Const::platform != com::PlatformType::DEFAULT && com::PlatformType::type() == 0)
        ExtensionManager::instance().notify(ExtensionManager::LOGIN_PLATFORM);

    platform::Device* device = runDevice();
    if (Const::DEVICE_TYPE != kWindows && device) {
        listening_ = device;
        device->addEventListener(platform::Device::ACTIVATE, this, &Game::onActivate);
        device->addEventListener(platform::Device::DEACTIVATE, this, &Game::onDeactivate);
        device->addEventListener(platform::Device::NETWORK_CHANGE, this, &Game::onNetworkChange);
    }

    if (Const::isDebug) Const::TRACE("初始化socket模块前:", privateMemoryMb());

    com::LoadURL::setDeviceType(Const::DEVICE_TYPE);

    if (device) {
        Const::sdkVersion = device->application().version;
        Const::packageName = packageNameOf(device->application().id);
    }
}

Game::~Game() { removeDeviceListeners(); }

// Under every layer, the valley at dusk: where a screen has closed and the
// next one is still on its way (a refused fight's warning while the
// campaign's art waits), the player sees it instead of a bare stage.
void Game::showBackdrop() {
    auto* art = platform::lookupService<platform::SymbolTable>();
    auto map = GameLogic::LayerManager::mapLayer();
    if (!art || !map) return;
    auto backdrop = art->createInstance(BACKDROP_SYMBOL);
    if (!backdrop) return;
    if (auto* interactive = dynamic_cast<platform::InteractiveObject*>(backdrop.get()))
        interactive->setMouseEnabled(false);
    // Centred in the visible area as the screens are, so that it stays out
    // of the bands of a taller or wider device.
    backdrop->setX((basic::BasicView::visibleWidth() - kDesignWidth) * 0.5);
    backdrop->setY((basic::BasicView::visibleHeight() - kDesignHeight) * 0.5);
    map->addChild(backdrop);
}

void Game::removeDeviceListeners() {
    if (!listening_) return;
    listening_->removeEventListener(platform::Device::ACTIVATE, this, &Game::onActivate);
    listening_->removeEventListener(platform::Device::DEACTIVATE, this, &Game::onDeactivate);
    listening_->removeEventListener(platform::Device::NETWORK_CHANGE, this, &Game::onNetworkChange);
    listening_ = nullptr;
}

void Game::onActivate(platform::Event&) {
    Const::isActivate = true;
    GameLogic::LoginLog::writeLoginLog("1");
    if (listening_) listening_->setKeepAwake(true);
    com::SoundPlayer::processSound();
    ExtensionManager::instance().notify(ExtensionManager::SHOW_NDPAUSE);
}

void Game::onDeactivate(platform::Event&) {
    Const::isActivate = false;
    Module::SendNotification(ModuleDefined::NativeCloseGame);
    com::SoundPlayer::processSound();
    if (listening_) listening_->setKeepAwake(false);
    ExtensionManager::instance().notify(ExtensionManager::DEACTIVATE_NDPAUSE);
}

void Game::onNetworkChange(platform::Event&) {
    if (Const::DEVICE_TYPE >= kWindows) return;
    const std::int32_t now = GameLogic::SocketConnection::checkConnction();
    if (now == _netState) return;
    _netState = now;
    Module::SendNotification(ModuleDefined::OPEN_SOCKET_CLOSE, com::makeRecord({{"noticeId", 300}}));
}

void Game::destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    removeDeviceListeners();
    Module::SendNotification(ModuleDefined::DESTROY_SOCKETMODULE);
    Module::SendNotification(ModuleDefined::BattleCommand, {}, ModuleDefined::DISPOSE_BATTLE_PNG);
    Module::CloseAllModules();
    GameLogic::LayerManager::destroy();
}

}  // namespace client
