/*
 * Turns the server's two story messages into state and action: one opens the story module, the
 * other refreshes the completed list. The mediator adds to the same list when a drama ends.
 */
#include "client/mainStory/MainStoryProxy.h"
#include "client/mainStory/MainStoryFeature.h"

#include <algorithm>
#include <string>

#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/basic/Module.h"
#include "client/com/utils/Record.h"
#include "client/mainStory/net/MainStoryMessages.h"
#include "client/utils/ModuleDefined.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"

namespace mainStory {

using GameLogic::SocketConnection;

MainStoryProxy::MainStoryProxy() : basic::BasicProxy(std::string(NAME)) {}

void MainStoryProxy::onRegister() {
    basic::BasicProxy::onRegister();
    listen(true);
}

void MainStoryProxy::onRemove() {
    listen(false);
    basic::BasicProxy::onRemove();
}

// Adding and removing share one list of handlers, so a handler added here is also removed in
// onRemove.
void MainStoryProxy::listen(bool on) {
    const auto listen = [this, on](auto method) {
        if (on)
            SocketConnection::addCmdListener(feature(), GameLogic::MessageHandler(this, method));
        else
            SocketConnection::removeCmdListener(this, method);
    };
    listen(&MainStoryProxy::onDramaActive);
    listen(&MainStoryProxy::onAllCompleted);
}

// The record has no "raidId", so the mediator treats a pushed drama as one without a fight after
// it.
void MainStoryProxy::onDramaActive(NotifyDramaActiveSrvPtl& msg) {
    utils::Module::OpenModule(
        utils::ModuleDefined::MainStoryModule,
        com::makeRecord({{"layer", GameLogic::LayerManager::storyLayer()}, {"param", static_cast<int>(msg.dramaId)}}));
}

// Replaces the whole list, including dramas the mediator appended since the last one.
void MainStoryProxy::onAllCompleted(NotifyAllCompleteDramaSrvPtl& msg) { allCompleted = msg.dramas; }

// Searches from the back, where the dramas ended in this run are appended.
bool MainStoryProxy::getDramaIsCompletedAt(std::int32_t dramaId) const {
    return std::find(allCompleted.rbegin(), allCompleted.rend(), dramaId) != allCompleted.rend();
}

}  // namespace mainStory
