/*
 * Supplies the two objects the base command registers for the town: a proxy, unless one exists,
 * and a mediator bound to the run's ports.
 */
#include "client/mainUI/MainUICommand.h"

#include "client/basic/Module.h"
#include "client/mainUI/MainUIMediator.h"
#include "client/mainUI/MainUIProxy.h"
#include "platform/loop/Ports.h"

namespace mainUI {

// The returned factory holds the services by reference, so they must outlive it and the commands
// it makes.
platform::CommandFactory MainUICommand::factory(platform::Services& run) {
    return [&run] { return std::unique_ptr<platform::Command>(std::make_unique<MainUICommand>(run)); };
}

std::shared_ptr<basic::BasicProxy> MainUICommand::createProxy() {
    // The proxy outlives the screen: a reopened town keeps the one it has.
    if (utils::Module::HasProxy(MainUIProxy::NAME)) return nullptr;
    return std::make_shared<MainUIProxy>();
}

std::shared_ptr<basic::BasicMediator> MainUICommand::createMediator(com::RecordPtr body) {
    return std::make_shared<MainUIMediator>(std::move(body), run_.ensure<platform::Ports>());
}

}  // namespace mainUI
