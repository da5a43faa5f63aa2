#pragma once
// Test fixture of the connection layer: a manual-clock loop, a facade with the
// network module and the shared data store registered as at start-up, a
// loopback game server, and a record of the notifications that matter.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "client/Const.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/net/ServerListSocket.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/utils/CooldownTimer.h"
#include "client/NetManager/NetManagerCommand.h"
#include "client/NetManager/NetManagerMediator.h"
#include "client/NetManager/NetManagerProxy.h"
#include "client/basic/Module.h"
#include "client/com/utils/Record.h"
#include "client/shareDataModule/ShareDataCommand.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/bytes/ByteArray.h"
#include "platform/codec/Zlib.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/mvc/Facade.h"
#include "tests/client/GameLogic/net/LoopbackPeer.h"
#include "tests/client/NetManager/NetworkCommands.h"
#include "tests/support/battle/FakeBattleFlow.h"

namespace nettest {

using Bytes = std::vector<std::uint8_t>;

// A body builder for the server's messages in tests.
struct Body {
    platform::ByteArray b;
    Body& i32(int v) {
        b.writeInt(v);
        return *this;
    }
    Body& flag(bool v) {
        b.writeBoolean(v);
        return *this;
    }
    Body& str(std::string_view s) {
        b.writeString(s);
        return *this;
    }
    Bytes bytes() const { return b.bytes(); }
};

// One decoded outbound frame.
struct OutFrame {
    int cmd;
    Bytes body;
};

inline std::vector<OutFrame> splitOutbound(const Bytes& raw) {
    std::vector<OutFrame> out;
    std::size_t p = 0;
    while (p + 4 <= raw.size()) {
        int cmd = raw[p] | (raw[p + 1] << 8);
        int len = raw[p + 2] | (raw[p + 3] << 8);
        if (len < 4 || p + static_cast<std::size_t>(len) > raw.size()) break;
        out.push_back({cmd, Bytes(raw.begin() + static_cast<long>(p) + 4, raw.begin() + static_cast<long>(p) + len)});
        p += static_cast<std::size_t>(len);
    }
    return out;
}

// The running test's name, or "outside a test" for a rig a benchmark runs.
inline std::string currentTestName() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return info ? info->name() : "outside a test";
}

class NetFixture : public ::testing::Test {
protected:
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    std::string key = std::string("NetFixture") + currentTestName();
    std::shared_ptr<platform::Facade> facade = platform::Facade::getInstance(key);

    // Notifications in order: name and type; boxes and warnings by id.
    std::vector<std::pair<std::string, std::string>> notes;
    std::vector<int> boxes;
    std::vector<int> warnings;
    std::map<int, std::function<void(int)>> boxOk;
    std::vector<double> attempts;  // clock times of connection attempts
    Bytes received;                // bytes the server got

    void SetUp() override {
        client::Const::platform = "qv";
        client::Const::serverIP = "127.0.0.1";
        client::Const::serverNameIdx = "s1";
        client::Const::time = 0;
        client::Const::authorizationCode = "AUTH-123";
        client::Const::reconnectKey.clear();
        client::Const::packageName = "com.phone.velmora272";
        client::Const::sdkVersion = "2.7.2";
        shareDataModule::ShareDataProxy::tokenSalt = "Vm7kQ2pxL9tR4wZs";
        utils::Module::setFacade(facade);
        observe({"MessageBoxOpen",
                 "MessageBoxWarnOpen",
                 "ShareDataCommand",
                 "NetManangerOnline",
                 "NetManangerOffline",
                 "ModuleManager_OpenModule",
                 "ModuleManager_CloseModule",
                 "Module_CloseAllModules",
                 "NoviceGuidMediator_distory",
                 "FunctionControlerMediator_DESDROY",
                 "MAINUI_GeneralLevelAndExp",
                 "UpgradeMediator_showUpgradeEffect",
                 "MainUIProxy_PlayerPropertySrvPtl_UPDATE",
                 "MainUIProxy_RESOURCE_GOLD_CHANGE",
                 "MainUIProxy_RESOURCE_COIN_CHANGE",
                 "MainUIProxy_RESOURCE_SOUL_CHANGE",
                 "MainUIProxy_RESOURCE_VIGOUR_CHANGE",
                 "MainUIProxy_RESOURCE_EXP_CHANGE",
                 "HelperInfoResp",
                 "AreanBillboard_INFO_RESP",
                 "protocol_receive_apk_display",
                 "ModuleManagerProxy_openSocketClose"});
        net_test::registerNetworkCommands();
        GameLogic::SocketConnection::mainSocket().addEventListener(
            GameLogic::SocketEvent::REQUEST, [this](platform::Event&) { attempts.push_back(loop.getTimer()); });
    }

    void TearDown() override {
        utils::LoadingBar::hide();
        utils::Module::RemoveProxy(shareDataModule::ShareDataProxy::NAME);
        utils::Module::RemoveMediator(utils::ModuleDefined::NetManagerMediator);
        GameLogic::SocketConnection::release();
        GameLogic::ServerListSocket::release();
        utils::Module::setFacade(nullptr);
        platform::Facade::removeCore(key);
    }

    void observe(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            facade->registerObserver(name, this, [this](platform::Notification& n) {
                notes.emplace_back(n.name(), n.type());
                auto* r = n.bodyAs<com::RecordPtr>();
                if (n.name() == "MessageBoxOpen" && r && *r) {
                    int id = (*r)->value<int>("id");
                    boxes.push_back(id);
                    if (auto* ok = (*r)->get<std::function<void(int)>>("okCall")) boxOk[id] = *ok;
                }
                if (n.name() == "MessageBoxWarnOpen" && r && *r) warnings.push_back((*r)->value<int>("id"));
            });
        }
    }

    NetManager::NetManagerMediator& net() {
        auto p = std::dynamic_pointer_cast<NetManager::NetManagerMediator>(
            utils::Module::GetMediator(utils::ModuleDefined::NetManagerModule));
        if (!p) throw std::logic_error("the network module is not registered");
        return *p;
    }
    shareDataModule::ShareDataProxy& store() {
        auto p = std::dynamic_pointer_cast<shareDataModule::ShareDataProxy>(
            utils::Module::RetrieveProxy(shareDataModule::ShareDataProxy::NAME));
        if (!p) throw std::logic_error("the shared data store is not registered");
        return *p;
    }
    bool has(const std::string& name, const std::string& type = "*") const {
        for (const auto& [n, t] : notes)
            if (n == name && (type == "*" || t == type)) return true;
        return false;
    }
    int count(const std::string& name) const {
        int c = 0;
        for (const auto& [n, t] : notes) c += n == name;
        return c;
    }

    // Starts the connection like the game root and lets the server accept it.
    void connectTo(LoopbackPeer& peer) {
        client::Const::serverPort = peer.port();
        utils::Module::SendNotification(utils::ModuleDefined::INIT_SOCKETMODULE);
        ASSERT_TRUE(peer.accept());
        ASSERT_TRUE(pump(loop, [] { return GameLogic::SocketConnection::mainSocket().connected(); }));
    }
    // What the server received so far, as frames.
    std::vector<OutFrame> frames(LoopbackPeer& peer) {
        loop.runOnce(5);
        auto got = peer.receive(100);
        received.insert(received.end(), got.begin(), got.end());
        return splitOutbound(received);
    }
    // The bodies of the requests `cmd` the server received so far, read
    // little-endian as the server reads them.
    std::vector<platform::ByteArray> bodiesOf(LoopbackPeer& peer, int cmd) {
        std::vector<platform::ByteArray> out;
        for (const auto& f : frames(peer)) {
            if (f.cmd != cmd) continue;
            platform::ByteArray b(f.body);
            b.setEndian(platform::Endian::Little);
            out.push_back(std::move(b));
        }
        return out;
    }
    // The server closes cleanly (after reading what it was sent: unread bytes
    // would turn the close into a reset).
    void serverClose(LoopbackPeer& peer) {
        frames(peer);
        peer.closeConnection();
    }
    // Sends a frame to the client and waits until it was read.
    void push(LoopbackPeer& peer, int cmd, const Bytes& body) {
        bool seen = false;
        auto& socket = GameLogic::SocketConnection::mainSocket();
        const platform::ListenerId id =
            socket.addEventListener(GameLogic::SocketDebugEvent::DATA, [&](platform::Event& e) {
                if (static_cast<GameLogic::SocketDebugEvent&>(e).cmdID == static_cast<std::int16_t>(cmd)) seen = true;
            });
        // As the server frames it: a body past the signed 16-bit total length
        // goes deflated.
        const bool deflated = body.size() + 5 > 32767;
        const Bytes payload = deflated ? platform::Zlib::deflate(body) : body;
        peer.send(inFrame(cmd, payload, deflated ? 1 : 0));
        EXPECT_TRUE(pump(loop, [&] { return seen; }));
        socket.removeEventListener(id);
    }
};

}  // namespace nettest
