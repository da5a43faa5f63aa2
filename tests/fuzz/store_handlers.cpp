// The message handlers of the network module and the shared data store: every
// command id that has a listener once the store is registered, and the VIP
// state the VIP screens route, fed bodies from the input (two bytes pick the
// id: an id with a listener is taken as it is, any other value picks one by
// its place; the rest is the body), with the store's countdowns stepped in
// between.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "client/Const.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/NetManager/NetManagerCommand.h"
#include "client/NetManager/NetManagerMediator.h"
#include "client/basic/Module.h"
#include "client/shareDataModule/ShareDataCommand.h"
#include "client/shareDataModule/state/VipState.h"
#include "client/utils/ModuleDefined.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Services.h"
#include "platform/mvc/Facade.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// A screen that hears the VIP state, as the VIP screen and the mall do.
const basic::FeatureModule& vipScreen() {
    static const basic::FeatureModule module{"the fuzzed VIP screen",
                                             {},
                                             {},
                                             [](basic::FeatureWiring&) {},
                                             {basic::routes<shareDataModule::VIPInfoRespProtocol>("fuzz VIP state")}};
    return module;
}

struct World {
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    std::shared_ptr<platform::Facade> facade = platform::Facade::getInstance("fuzz_store_handlers");
    std::vector<std::int32_t> ids;

    World() {
        utils::Module::setFacade(facade);
        client::Const::platform = "qv";
        client::Const::serverIP = "127.0.0.1";
        client::Const::serverPort = 1;
        utils::Module::RegisterCommand(
            utils::ModuleDefined::NetManagerCommand,
            [&run = platform::Services::current()] { return std::make_unique<NetManager::NetManagerCommand>(run); },
            utils::Module::CREATE);
        utils::Module::RegisterCommand(
            shareDataModule::ShareDataCommand::NAME,
            [&run = platform::Services::current()] { return std::make_unique<shareDataModule::ShareDataCommand>(run); },
            utils::Module::PROXY);
        utils::Module::SendNotification(utils::ModuleDefined::INIT_SOCKETMODULE);
        // The VIP state is read where a screen routes it; the store keeps what it read.
        NetManager::NetManagerMediator::addProtocolNotifiy<shareDataModule::VIPInfoRespProtocol>(vipScreen(),
                                                                                                 "fuzz VIP state");
        auto& socket = GameLogic::SocketConnection::mainSocket();
        for (std::int32_t id = -32768; id <= 32767; ++id)
            if (socket.hasCmdListener(id)) ids.push_back(id);
    }
};

World* g_world = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLog();
    g_world = new World();  // lives for the whole run
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2 || g_world->ids.empty()) return 0;
    const auto wanted = static_cast<std::int16_t>(data[0] | data[1] << 8);
    const auto& ids = g_world->ids;
    const std::int32_t id = std::binary_search(ids.begin(), ids.end(), std::int32_t{wanted})
                                ? std::int32_t{wanted}
                                : ids[static_cast<std::uint16_t>(wanted) % ids.size()];
    auto body = std::make_shared<platform::ByteArray>(fuzz::bytes(data + 2, size - 2));
    body->setEndian(platform::Endian::Little);
    GameLogic::SocketHeadInfo head;
    head.cmdID = id;
    head.dataLen = static_cast<std::int32_t>(size - 2) + GameLogic::SocketHeadInfo::HEAD_LENGTH;
    GameLogic::SocketConnection::mainSocket().dispatchCmd(id, head, std::move(body));
    g_world->loop.advance(1000);
    return 0;
}
