/*
 * Brings up the town as the first screen once the GUIDE_INFO command arrives, unless something
 * else is to choose that screen. The handler listens from onRegister until onRemove and leaves at
 * the first condition that rules the town out.
 */
#include "client/mainUI/MainUIProxy.h"

#include "client/GameLogic/net/SocketConnection.h"
#include "client/mainUI/GuideService.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/Module.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/core/Log.h"

namespace mainUI {

using utils::Module;

void MainUIProxy::onRegister() {
    basic::BasicProxy::onRegister();
    GameLogic::SocketConnection::addCmdListener(GUIDE_INFO, this, &MainUIProxy::onGuideInfo);
}

void MainUIProxy::onRemove() {
    // Without a socket there is nothing to take the listener off, so this part is skipped.
    if (GameLogic::SocketConnection::hasSocket())
        GameLogic::SocketConnection::removeCmdListener(GUIDE_INFO, this, &MainUIProxy::onGuideInfo);
    basic::BasicProxy::onRemove();
}

void MainUIProxy::onGuideInfo(GameLogic::SocketEvent&) {
    // The tutorial, when the build has it, decides the first screen itself.
    if (guideService() || Module::HasCommand(utils::ModuleDefined::NoviceGuidCommand)) return;
    auto store = std::dynamic_pointer_cast<shareDataModule::ShareDataProxy>(
        Module::RetrieveProxy(shareDataModule::ShareDataProxy::NAME));
    if (store && store->isJustLogin) return;  // a new role starts with its first battle
    // A second GUIDE_INFO finds the town's mediator in place and must not open the module again.
    if (Module::GetMediator(utils::ModuleDefined::MainUIModule)) return;
    platform::logInfo("no tutorial in this build: the town is the first screen");
    utils::UiLoadingBar::hide();
    Module::OpenModule(utils::ModuleDefined::MainUIModule);
}

}  // namespace mainUI
