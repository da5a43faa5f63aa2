#include "client/mainStory/MainStoryProxy.h"

#include <algorithm>
#include <string>

#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/net/ReadOrDrop.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/basic/Module.h"
#include "client/com/utils/Record.h"
#include "client/mainStory/net/MainStoryMessages.h"
#include "client/utils/ModuleDefined.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace mainStory {

using GameLogic::SocketConnection;
using GameLogic::SocketEvent;

MainStoryProxy::MainStoryProxy() : basic::BasicProxy(std::string(NAME)) {}

void MainStoryProxy::onRegister() {
    basic::BasicProxy::onRegister();
    listen(true);
}

void MainStoryProxy::onRemove() {
    listen(false);
    basic::BasicProxy::onRemove();
}

void MainStoryProxy::listen(bool on) {
    using M = void (MainStoryProxy::*)(SocketEvent&);
    const std::pair<std::int32_t, M> rows[] = {
        {NotifyDramaActiveSrvPtl::COMMAND_ID, &MainStoryProxy::onDramaActive},
        {NotifyAllCompleteDramaSrvPtl::COMMAND_ID, &MainStoryProxy::onAllCompleted},
    };
    for (const auto& [id, method] : rows) {
        if (on)
            SocketConnection::addCmdListener(id, this, method);
        else
            SocketConnection::removeCmdListener(id, this, method);
    }
}

void MainStoryProxy::onDramaActive(SocketEvent& e) {
    GameLogic::readOrDrop<NotifyDramaActiveSrvPtl>(e, "story", [](NotifyDramaActiveSrvPtl& msg) {
        utils::Module::OpenModule(utils::ModuleDefined::MainStoryModule,
                                  com::makeRecord({{"layer", GameLogic::LayerManager::storyLayer()},
                                                   {"param", static_cast<int>(msg.dramaId)}}));
    });
}

void MainStoryProxy::onAllCompleted(SocketEvent& e) {
    GameLogic::readOrDrop<NotifyAllCompleteDramaSrvPtl>(
        e, "story", [this](NotifyAllCompleteDramaSrvPtl& msg) { allCompleted = msg.dramas; });
}

bool MainStoryProxy::getDramaIsCompletedAt(std::int32_t dramaId) const {
    return std::find(allCompleted.rbegin(), allCompleted.rend(), dramaId) != allCompleted.rend();
}

}  // namespace mainStory
