// The socket holders: request styles on the wire, sends while closed, the
// network check and the separation of the game and server-list sockets.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "client/Const.h"
#include "client/DeviceServices.h"
#include "client/GameLogic/net/ClientProtocol.h"
#include "client/GameLogic/net/IClientBinProtocol.h"
#include "client/GameLogic/net/NetSockets.h"
#include "client/GameLogic/net/ServerListSocket.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/basic/Module.h"
#include "client/com/utils/Record.h"
#include "platform/codec/Json.h"
#include "platform/device/Device.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/mvc/Facade.h"
#include "platform/settings/Settings.h"
#include "tests/client/GameLogic/net/LoopbackPeer.h"
#include "tests/support/net/RawBody.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using GameLogic::ServerListSocket;
using GameLogic::SocketConnection;
using GameLogic::SocketEvent;

// With data() null, sendBin still writes a frame, and its length is 4 because the header counts
// itself.
struct NoBody : GameLogic::IClientBinProtocol {
    std::int32_t cmdID() const override { return 4111; }
    platform::ByteArray* data() override { return nullptr; }
};
// The int is written in the constructor and sendBin empties the body afterwards, so a second send
// needs a new object.
struct OneInt : GameLogic::BinRequest {
    explicit OneInt(int v) : BinRequest(4437) { body_.writeInt(v); }
};
// The optional keeps two cases apart: without a value the frame carries the two bytes {}, while an
// empty string gives a frame with no body at all.
struct Json : GameLogic::IClientProtocol {
    std::optional<std::string> text;
    std::int32_t cmdID() const override { return 4700; }
    std::optional<std::string> json() const override { return text; }
};

// The clock, the loop and the scope are declared in the order they depend on one another, so they
// are destroyed the other way round. The holders are reached through static calls but keep their
// sockets with the current loop, which is why a scope must be in place before a test touches them.
class SocketConnectionTest : public ::testing::Test {
protected:
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    std::shared_ptr<platform::Facade> facade = platform::Facade::getInstance("SocketConnectionTest");
    std::vector<int> warnings;

    void SetUp() override {
        utils::Module::setFacade(facade);
        facade->registerObserver("MessageBoxWarnOpen", this, [this](platform::Notification& n) {
            warnings.push_back((*n.bodyAs<com::RecordPtr>())->value<int>("id"));
        });
    }
    void TearDown() override {
        // Released while the scope still stands, because without a current loop the holders find
        // no socket to release.
        SocketConnection::release();
        ServerListSocket::release();
        utils::Module::setFacade(nullptr);
        platform::Facade::removeCore("SocketConnectionTest");
    }
    // Polls loop and peer in turn, since the client's bytes may leave over several loop runs. It
    // gives up after 50 rounds and returns what came, so a missing byte shows up as a mismatch and
    // not as a hang; a part that runs past n is kept whole, so extra bytes in it show too.
    Bytes receiveAll(nettest::LoopbackPeer& peer, std::size_t n) {
        Bytes got;
        for (int i = 0; i < 50 && got.size() < n; ++i) {
            loop.runOnce(5);
            auto part = peer.receive(50);
            got.insert(got.end(), part.begin(), part.end());
        }
        return got;
    }
};

// One MiB for every kind but the battle record (4 MiB), and 4 MiB for what
// one message's readers may allocate (1 MiB on the server list), unless the
// settings handed to the connections say otherwise.
TEST_F(SocketConnectionTest, TheBodyCapsAndTheMessageBudgetComeFromTheSettings) {
    constexpr int kRecord = GameLogic::SocketHolder::BATTLE_RECORD_CMD;
    auto& first = SocketConnection::mainSocket();
    EXPECT_EQ(first.maxInflatedBody(), std::size_t{1} << 20);
    EXPECT_EQ(first.maxInflatedBodyFor(4845), std::size_t{1} << 20);
    EXPECT_EQ(first.maxInflatedBodyFor(kRecord), std::size_t{4} << 20);
    EXPECT_EQ(SocketConnection::router().messageBudget(), std::size_t{4} << 20);
    EXPECT_EQ(ServerListSocket::router().messageBudget(), std::size_t{1} << 20);
    // The first socket was made with the defaults; dropping it means the limits below are read
    // from a socket made after configure.
    SocketConnection::release();
    client::Const::loadSettings(platform::Settings(platform::Json::parse(
        R"({"server": {"maxInflatedBytes": 4096, "battleRecordMaxInflatedBytes": 8192, "messageBudgetBytes": 999,
                       "serverListMessageBudgetBytes": 555}})")));
    // Loading fills the loop's ConstValues, and this call hands them to the sockets and routers,
    // so it has to come after loadSettings.
    loop.services().ensure<GameLogic::NetSockets>().configure(loop.services().ensure<client::ConstValues>());
    auto& socket = SocketConnection::mainSocket();
    EXPECT_EQ(socket.maxInflatedBody(), 4096u);
    EXPECT_EQ(socket.maxInflatedBodyFor(kRecord), 8192u);
    EXPECT_EQ(SocketConnection::router().messageBudget(), 999u);
    EXPECT_EQ(ServerListSocket::router().messageBudget(), 555u);
    EXPECT_EQ(ServerListSocket::mainSocket().maxInflatedBodyFor(kRecord), 4096u) << "the list has no record";
    // A round loads one key alone with -1. The refused key keeps its earlier value, and keys
    // absent from the text keep theirs too, so the four numbers below are still those of the first
    // load.
    for (const char* key :
         {"maxInflatedBytes", "battleRecordMaxInflatedBytes", "messageBudgetBytes", "serverListMessageBudgetBytes"})
        client::Const::loadSettings(platform::Settings(
            platform::Json::parse(std::string(R"({"server": {")") + key + R"(": -1}})")));  // refused with a warning
    EXPECT_EQ(client::Const::maxInflatedBody, 4096u);
    EXPECT_EQ(client::Const::battleRecordMaxInflatedBody, 8192u);
    EXPECT_EQ(client::Const::messageBudget, 999u);
    EXPECT_EQ(loop.services().ensure<client::ConstValues>().serverListMessageBudget, 555u);
}

TEST_F(SocketConnectionTest, RequestStylesOnTheWireAndNothingWhileClosed) {
    // Anything wrongly queued here would arrive first once the connection is up and shift the byte
    // comparison at the end of the test.
    NoBody closedSend;
    SocketConnection::sendBin(closedSend);  // not connected: no effect, no error
    Json closedJson;
    SocketConnection::send(closedJson);

    nettest::LoopbackPeer peer;
    SocketConnection::mainSocket().connect("127.0.0.1", peer.port());
    ASSERT_TRUE(peer.accept());
    // The peer's accept() is not enough: the client learns from its loop that it is connected, so
    // the loop has to run before anything is sent.
    ASSERT_TRUE(nettest::pump(loop, [] { return SocketConnection::mainSocket().connected(); }));

    NoBody none;
    SocketConnection::sendBin(none);
    OneInt one(3);
    SocketConnection::sendBin(one);
    EXPECT_EQ(one.data()->length(), 0u);  // a request is sent once
    Json noJson;
    SocketConnection::send(noJson);
    Json emptyJson;
    emptyJson.text = "";
    SocketConnection::send(emptyJson);
    // Id and length are little-endian 16-bit numbers, and the length includes these four header
    // bytes. 4437 is 0x1155, sent as 55 11; its body is one four-byte int, so the length is 4 + 4
    // = 8.
    const Bytes expected = {0x0f, 0x10, 4, 0,                  // 4111, no body
                            0x55, 0x11, 8, 0, 3,   0,   0, 0,  // 4437, int 3
                            0x5c, 0x12, 6, 0, '{', '}',        // 4700, "{}"
                            0x5c, 0x12, 4, 0};                 // 4700, empty
    EXPECT_EQ(receiveAll(peer, expected.size()), expected);
}

TEST_F(SocketConnectionTest, TheTwoHoldersNeverShareFrames) {
    nettest::LoopbackPeer game, list;
    SocketConnection::mainSocket().connect("127.0.0.1", game.port());
    ServerListSocket::mainSocket().connect("127.0.0.1", list.port());
    ASSERT_TRUE(game.accept());
    ASSERT_TRUE(list.accept());
    ASSERT_TRUE(nettest::pump(
        loop, [] { return SocketConnection::mainSocket().connected() && ServerListSocket::mainSocket().connected(); }));
    std::vector<std::string> seen;
    using Body = testing_support::RawBody<20482>;
    static const basic::FeatureModule both{"both lists", {}, {}, nullptr, {basic::reads<Body>()}};
    // Both holders listen for the same id, so a shared router would add "game" to the list as
    // well. The keys share the address of seen and differ in their number.
    SocketConnection::addCmdListener<Body>(both,
                                           {platform::ListenerKey(&seen, 1), [&](Body&) { seen.push_back("game"); }});
    ServerListSocket::addCmdListener<Body>(both,
                                           {platform::ListenerKey(&seen, 2), [&](Body&) { seen.push_back("list"); }});
    // 20482 - 65536 is -45054, whose low 16 bits are 0x5002, the same two bytes as 20482.
    list.send(nettest::inFrame(20482 - 65536, {0, 0, 0, 0}));  // 20482 as written on the wire
    ASSERT_TRUE(nettest::pump(loop, [&] { return !seen.empty(); }));
    EXPECT_EQ(seen, (std::vector<std::string>{"list"}));

    GameLogic::SocketImpl* before = &ServerListSocket::mainSocket();
    // After the release the next mainSocket() call makes a socket whose reader stands at the start
    // of a frame.
    ServerListSocket::release();
    EXPECT_FALSE(ServerListSocket::hasSocket());
    EXPECT_NE(&ServerListSocket::mainSocket(), nullptr);
    EXPECT_TRUE(ServerListSocket::mainSocket().waitingForHeader());
    (void)before;
}

TEST_F(SocketConnectionTest, NetworkCheck) {
    using NI = platform::NetworkInterfaceInfo;
    struct Case {
        const char* name;
        bool supported;
        std::vector<NI> interfaces;
        int result;
        std::string mac;
        int warnings;
    };
    // Names match whatever their case, and inactive entries are passed over: in the first row eth0
    // is active but is not chosen and mobile is inactive, so WiFi gives 1 and its mac 33. With
    // nothing usable the result is 0 and the mac stays "keep"; the warning is raised when there
    // was a list to look at, while an unsupported list gives 0 silently.
    const std::vector<Case> cases = {
        {"wifi after others", true, {{"eth0", true, "11"}, {"mobile", false, "22"}, {"WiFi", true, "33"}}, 1, "33", 0},
        {"mobile", true, {{"MOBILE", true, "44"}}, 2, "44", 0},
        {"only inactive", true, {{"wifi", false, "55"}, {"mobile", false, "66"}}, 0, "keep", 1},
        {"no list", false, {}, 0, "keep", 0},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        // Both values outlive a round; without the reset the mac of an earlier row would still
        // stand in the third.
        warnings.clear();
        client::Const::macStr = "keep";
        platform::Device::Config cfg;
        cfg.networkInterfacesSupported = tc.supported;
        cfg.networkInterfaces = tc.interfaces;
        platform::Device device(cfg);
        loop.services().ensure<client::DeviceServices>().device = &device;
        EXPECT_EQ(SocketConnection::checkConnction(), tc.result);
        EXPECT_EQ(client::Const::macStr, tc.mac);
        EXPECT_EQ(warnings.size(), static_cast<std::size_t>(tc.warnings));
        if (tc.warnings) {
            EXPECT_EQ(warnings[0], 150);
        }
    }
}

TEST(ClientProtocolTest, ParsesFromTheStartEveryTimeAndKeepsOnlyByteBuffers) {
    // The base getData must run before the ints are read, because it puts the buffer back to its
    // first byte.
    struct Two : GameLogic::ClientProtocol {
        using ClientProtocol::ClientProtocol;
        int a = 0, b = 0;
        void getData() override {
            ClientProtocol::getData();
            if (!hasBytes()) return;
            a = clientData->readInt();
            b = clientData->readInt();
        }
    };
    Two msg(4500);
    auto body = GameLogic::ClientProtocol::getEmpty();
    body->writeInt(5);
    body->writeInt(6);
    msg.setData(body);
    msg.getData();
    // The second read starts again at byte 0 and yields 5 and 6; reading on from byte 8 would run
    // past the end.
    msg.getData();
    EXPECT_EQ(msg.a, 5);
    EXPECT_EQ(msg.b, 6);
    EXPECT_EQ(msg.json(), std::optional<std::string>(""));
    // A value of another type is not kept, and it replaces the earlier buffer with null rather
    // than leaving it for the next read.
    msg.setData(std::string("not a buffer"));
    EXPECT_EQ(msg.clientData, nullptr);
}

}  // namespace

namespace {

// Each run keeps its own sockets: a connected socket goes with the loop it was
// made on (it never closes after the loop is gone), and the next run starts
// without one.
TEST(RunSockets, GoWithTheirLoopAndTheNextRunStartsWithout) {
    // Declared outside the block so that the peer outlives the first loop and its connected
    // socket.
    nettest::LoopbackPeer game;
    {
        platform::ManualClock clock;
        platform::EventLoop loop(clock);
        platform::EventLoop::Scope scope(loop);
        SocketConnection::mainSocket().connect("127.0.0.1", game.port());
        ServerListSocket::mainSocket();
        ASSERT_TRUE(game.accept());
        ASSERT_TRUE(nettest::pump(loop, [] { return SocketConnection::mainSocket().connected(); }));
        EXPECT_TRUE(SocketConnection::hasSocket());
        EXPECT_TRUE(ServerListSocket::hasSocket());
    }
    // Without a loop there is no run, and so no socket to release.
    EXPECT_FALSE(SocketConnection::hasSocket());
    SocketConnection::release();

    platform::ManualClock clock;
    platform::EventLoop loop(clock);
    platform::EventLoop::Scope scope(loop);
    // The second loop does not inherit the sockets of the first, and releasing with none present
    // must be accepted.
    EXPECT_FALSE(SocketConnection::hasSocket());
    EXPECT_FALSE(ServerListSocket::hasSocket());
    SocketConnection::release();
    ServerListSocket::release();
}

}  // namespace
