#include "client/mainUI/MainUICommand.h"

#include "client/basic/Module.h"
#include "client/mainUI/MainUIMediator.h"
#include "client/mainUI/MainUIProxy.h"

namespace mainUI {

platform::CommandFactory MainUICommand::factory() {
    return [] { return std::unique_ptr<platform::Command>(std::make_unique<MainUICommand>()); };
}

std::shared_ptr<basic::BasicProxy> MainUICommand::createProxy() {
    // The proxy outlives the screen: a reopened town keeps the one it has.
    if (utils::Module::HasProxy(MainUIProxy::NAME)) return nullptr;
    return std::make_shared<MainUIProxy>();
}

std::shared_ptr<basic::BasicMediator> MainUICommand::createMediator(com::RecordPtr body) {
    return std::make_shared<MainUIMediator>(std::move(body));
}

}  // namespace mainUI
