#pragma once
// Puts back every class-wide value a client run leaves behind, after the run
// itself (ClientStart) has been destroyed: the sockets, the caches of the
// modules the test opened, the facade, the layers, the extension bridge and
// the settings kept in Const. Start-up tests call it from their tear-down so
// the next test starts from a fresh process state.
#include <initializer_list>
#include <string>

#include "client/Const.h"
#include "client/ExtensionManager.h"
#include "client/GameExtension.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/net/ServerListSocket.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/boot/Game.h"
#include "client/boot/MainFacade.h"
#include "client/boot/ModulesRegist.h"
#include "client/com/file/LoadURL.h"
#include "client/com/load/LoadPackage.h"
#include "client/com/load/ZipManager.h"
#include "client/com/utils/PlatformType.h"
#include "client/runtime/moduleManager/ModuleManager.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/Module.h"
#include "client/utils/ModuleID.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/movie/SymbolTable.h"
#include "platform/mvc/Facade.h"

namespace testing_support {

inline void resetClientRun(std::initializer_list<const char*> moduleCaches) {
    using namespace client;
    utils::LoadingBar::hide();
    utils::UiLoadingBar::dispose();
    shareDataModule::ShareDataProxy::releaseCdTimer();
    GameLogic::SocketConnection::release();
    GameLogic::ServerListSocket::release();
    // Module art still on its way is released with its caches.
    for (const char* cache : moduleCaches) com::LoadCache::releaseCache(cache);
    com::LoadManager::reset();
    runtime::ModuleManagerMediator::openMediators().clear();
    utils::Module::setFacade(nullptr);
    utils::Module::callBack = nullptr;
    platform::Facade::removeCore(std::string(MainFacade::MAINFACADE));
    GameLogic::LayerManager::destroy();
    utils::ModuleID::IDToInstanceName().clear();
    GameExtension::reset();
    auto& bridge = AndroidExtensionControl::getInstance();
    bridge.sdkInitCallBack = nullptr;
    bridge.loginCallBack = nullptr;
    bridge.payCallBack = nullptr;
    com::ZipManager::resetInstance();
    platform::SymbolTable::shared().clear();
    com::LoadURL::setPackageDirectory({});
    com::LoadURL::deviceType = 0;
    com::PlatformType::type = 0;
    ExtensionManager::isLogined = false;
    Const::DEVICE_TYPE = 0;
    Const::platform = "test";
    Const::StageWidth = 1136;
    Const::StageHeight = 640;
    Const::SCALExy = 0;
    Const::isFB = false;
    Const::isSelected = false;
    Const::loginName.clear();
    Const::loginPassWord.clear();
    Const::authorizationCode.clear();
    Const::sdkInitSuccess = false;
}

}  // namespace testing_support
