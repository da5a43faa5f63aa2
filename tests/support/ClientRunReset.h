#pragma once
// Puts back the class-wide values a client run still leaves behind, after the
// run itself (ClientStart) has been destroyed: the design's facade core (and
// the run's facade with it), the layers, the loading panels, the extension
// bridge, the archive manager, the symbol table, the resource folders and the
// settings kept in Const; it also closes the run's sockets at once. What
// belongs to the run's services (loads and their caches, the open modules, the
// module ids and display names, the command factories) goes with its loop.
// Start-up tests call it from their tear-down so the next test starts from a
// fresh process state.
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
#include "client/com/load/ZipManager.h"
#include "client/com/utils/PlatformType.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/Module.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/movie/SymbolTable.h"
#include "platform/mvc/Facade.h"

namespace testing_support {

inline void resetClientRun() {
    using namespace client;
    utils::LoadingBar::hide();
    utils::UiLoadingBar::dispose();
    shareDataModule::ShareDataProxy::releaseCdTimer();
    GameLogic::SocketConnection::release();
    GameLogic::ServerListSocket::release();
    utils::Module::setFacade(nullptr);
    utils::Module::callBack = nullptr;
    platform::Facade::removeCore(std::string(MainFacade::MAINFACADE));
    GameLogic::LayerManager::destroy();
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
