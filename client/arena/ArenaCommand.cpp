#include "client/arena/ArenaCommand.h"

#include "client/GameLogic/protocols/arena/ArenaProtocols.h"
#include "client/arena/ArenaMediator.h"
#include "client/arena/ArenaProxy.h"
#include "client/basic/Module.h"

namespace arena {

std::shared_ptr<basic::BasicProxy> ArenaCommand::createProxy() {
    registerArenaProtocols();
    if (utils::Module::HasProxy(ArenaProxy::NAME)) return nullptr;
    return std::make_shared<ArenaProxy>();
}

std::shared_ptr<basic::BasicMediator> ArenaCommand::createMediator(com::RecordPtr body) {
    return std::make_shared<ArenaMediator>(std::move(body));
}

}  // namespace arena
