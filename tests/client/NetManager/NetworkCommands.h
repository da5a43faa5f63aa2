#pragma once
// Registers the network module's command and the shared data store's command
// as the client's start-up does, for tests that bring the network layer up.
#include <memory>

#include "client/NetManager/NetManagerCommand.h"
#include "client/basic/Module.h"
#include "client/shareDataModule/ShareDataCommand.h"
#include "client/utils/ModuleDefined.h"
#include "platform/loop/Services.h"

namespace net_test {

inline void registerNetworkCommands() {
    utils::Module::RegisterCommand(
        utils::ModuleDefined::NetManagerCommand,
        [&run = platform::Services::current()] { return std::make_unique<NetManager::NetManagerCommand>(run); },
        utils::Module::CREATE);
    utils::Module::RegisterCommand(
        shareDataModule::ShareDataCommand::NAME,
        [&run = platform::Services::current()] { return std::make_unique<shareDataModule::ShareDataCommand>(run); },
        utils::Module::PROXY);
}

}  // namespace net_test
