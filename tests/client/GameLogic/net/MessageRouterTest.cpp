// The router of the game connection: how a frame's body is read once at the
// boundary and where the message goes, whichever front door registered it.
// Frames are raised on the socket as its reader raises them.
#include "client/GameLogic/net/MessageRouter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/GameLogic/net/ServerListSocket.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/basic/FeatureModule.h"
#include "client/basic/Module.h"
#include "platform/core/Error.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/mvc/Facade.h"
#include "tests/support/LogCapture.h"

namespace {

using GameLogic::ClientProtocol;
using GameLogic::SocketConnection;
using GameLogic::SocketEvent;

constexpr std::int32_t kRegistryId = 4700;
constexpr std::int32_t kBinaryId = 4701;

// A registry-style message of two int32: a shorter body throws RangeError.
class Pair : public ClientProtocol {
public:
    using ClientProtocol::ClientProtocol;
    std::int32_t a = 0, b = 0;
    void getData() override {
        ClientProtocol::getData();
        if (!clientData || clientData->bytesAvailable() < 8) throw platform::RangeError("pair: short body");
        a = clientData->readInt();
        b = clientData->readInt();
    }
};

// A binary message read by its constructor.
struct Level {
    static constexpr std::int32_t COMMAND_ID = kBinaryId;
    std::int32_t level = 0;
    explicit Level(platform::ByteArray& bytes) {
        if (bytes.bytesAvailable() < 4) throw platform::RangeError("level: short body");
        level = bytes.readInt();
    }
};

class MessageRouterTest : public ::testing::Test {
protected:
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    std::shared_ptr<platform::Facade> facade = platform::Facade::getInstance("MessageRouterTest");
    std::vector<std::string> notes;

    void SetUp() override {
        utils::Module::setFacade(facade);
        router().setRegistry([](std::int32_t id) -> std::shared_ptr<ClientProtocol> {
            if (id == kRegistryId) return std::make_shared<Pair>(id);
            return nullptr;
        });
    }
    void TearDown() override {
        SocketConnection::release();
        GameLogic::ServerListSocket::release();
        utils::Module::setFacade(nullptr);
        platform::Facade::removeCore("MessageRouterTest");
    }
    static GameLogic::MessageRouter& router() { return SocketConnection::router(); }
    void observe(const std::string& name) {
        facade->registerObserver(name, this,
                                 [this](platform::Notification& n) { notes.push_back(n.name() + "/" + n.type()); });
    }
    // A frame as the socket's reader raises it.
    static void frame(std::int32_t id, std::vector<std::int32_t> ints) {
        auto body = std::make_shared<platform::ByteArray>();
        body->setEndian(platform::Endian::Little);
        for (std::int32_t v : ints) body->writeInt(v);
        body->setPosition(0);
        GameLogic::SocketHeadInfo head;
        head.cmdID = id;
        head.dataLen = static_cast<std::int32_t>(body->length()) + GameLogic::SocketHeadInfo::HEAD_LENGTH;
        SocketConnection::mainSocket().dispatchCmd(id, head, body->length() ? body : nullptr);
    }
    static std::size_t warningsAbout(const testing_support::LogCapture& log, const std::string& part) {
        std::size_t n = 0;
        for (const auto& line : log.lines())
            n += line.level >= platform::LogLevel::Warning && line.text.find(part) != std::string::npos;
        return n;
    }
};

TEST_F(MessageRouterTest, AFaultyBodyIsDroppedWithOneCountedWarningAndNothingStored) {
    std::vector<std::pair<int, int>> stored;
    int after = 0;
    router().addMessage<Pair>(kRegistryId, platform::ListenerKey(&stored),
                              [&](Pair& m) { stored.emplace_back(m.a, m.b); });
    router().addNotification(kRegistryId, "PairRoute");
    SocketConnection::addCmdListener(kRegistryId, platform::ListenerKey(&after), [&](SocketEvent&) { ++after; });
    observe("PairRoute");

    testing_support::LogCapture log;
    for (int i = 0; i < 3; ++i) frame(kRegistryId, {7});  // one int of two
    EXPECT_TRUE(stored.empty());
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(after, 3) << "an entry that reads the body itself still runs";
    EXPECT_EQ(warningsAbout(log, "message 4700 dropped"), 1u) << "repeats are counted, not each logged";

    frame(kRegistryId, {7, 8});
    EXPECT_EQ(stored, (std::vector<std::pair<int, int>>{{7, 8}}));
    EXPECT_EQ(notes, std::vector<std::string>{"PairRoute/"});

    // A binary reader: the same boundary, naming its reader.
    std::vector<int> levels;
    struct Owner {
        std::vector<int>* levels;
        void onLevel(Level& m) { levels->push_back(m.level); }
    } owner{&levels};
    SocketConnection::addCmdListener(kBinaryId, &owner, &Owner::onLevel, "levels");
    frame(kBinaryId, {});
    frame(kBinaryId, {});
    EXPECT_TRUE(levels.empty());
    EXPECT_EQ(warningsAbout(log, "levels: message 4701 dropped"), 1u);
    frame(kBinaryId, {12});
    EXPECT_EQ(levels, std::vector<int>{12});
}

// A feature module registers only what its descriptor lists, id and kind of
// entry both; anything else is refused with an error and never delivered.
TEST_F(MessageRouterTest, AFeatureRegistersOnlyTheMessagesItsDescriptorLists) {
    using E = basic::MessageEntry;
    static const basic::FeatureModule levels{
        "the levels screen", {}, {}, nullptr, {{kBinaryId, E::reader}, {kRegistryId, E::route}}};
    std::vector<std::string> heard;
    struct Owner {
        std::vector<std::string>* heard;
        void onLevel(Level& m) { heard->push_back("level " + std::to_string(m.level)); }
    } owner{&heard};
    observe("PairRoute");

    testing_support::LogCapture log;
    EXPECT_TRUE(router().addReader<Level>(kBinaryId, platform::ListenerKey(&owner), levels,
                                          [&](Level& m) { owner.onLevel(m); }));
    EXPECT_TRUE(router().addNotification(kRegistryId, "PairRoute", {}, {}, &levels));
    EXPECT_FALSE(log.has("levels screen", platform::LogLevel::Error));

    struct Refused {
        const char* what;
        std::function<bool()> add;
        const char* error;
    };
    const Refused refused[] = {
        {"a reader of an id listed as a route",
         [&] {
             return router().addReader<Level>(kRegistryId, platform::ListenerKey(&heard, 1), levels,
                                              [&](Level&) { heard.push_back("reader 4700"); });
         },
         "the levels screen registers message 4700 as a message reader"},
        {"a route of an id listed as a reader",
         [&] { return router().addNotification(kBinaryId, "LevelRoute", {}, {}, &levels); },
         "the levels screen registers message 4701 as a notification route"},
        {"a frame listener of a listed id",
         [&] {
             return router().addListener(
                 kBinaryId, platform::ListenerKey(&heard, 2), [&](SocketEvent&) { heard.push_back("frame 4701"); },
                 &levels);
         },
         "the levels screen registers message 4701 as a frame listener"},
        {"an id it does not list",
         [&] {
             return router().addReader<Level>(4702, platform::ListenerKey(&heard, 3), levels,
                                              [&](Level&) { heard.push_back("reader 4702"); });
         },
         "the levels screen registers message 4702 as a message reader"},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.what);
        log.clear();
        EXPECT_FALSE(r.add());
        EXPECT_TRUE(log.has(r.error, platform::LogLevel::Error));
    }
    EXPECT_FALSE(router().has(4702));

    observe("LevelRoute");
    frame(kBinaryId, {12});
    frame(kRegistryId, {7, 8});
    frame(4702, {1});
    EXPECT_EQ(heard, std::vector<std::string>{"level 12"});
    EXPECT_EQ(notes, std::vector<std::string>{"PairRoute/"});
}

TEST_F(MessageRouterTest, AMessageIsDeliveredOnceWhicheverFrontDoorRegisteredIt) {
    std::vector<std::string> calls;
    struct Owner {
        std::vector<std::string>* calls;
        void onFrame(SocketEvent&) { calls->push_back("listener"); }
    } owner{&calls};
    observe("PairRoute");
    facade->registerObserver("PairRoute", &calls, [&](platform::Notification&) { calls.push_back("route"); });

    // Each door twice: a listener is held once by its key, a route by its name.
    SocketConnection::addCmdListener(kRegistryId, &owner, &Owner::onFrame);
    EXPECT_TRUE(router().addNotification(kRegistryId, "PairRoute", "first"));
    SocketConnection::addCmdListener(kRegistryId, &owner, &Owner::onFrame);
    EXPECT_FALSE(router().addNotification(kRegistryId, "PairRoute", "second"));
    router().addMessage(kRegistryId, platform::ListenerKey(&calls), [&](const auto&) { calls.push_back("entry"); });
    router().addMessage(kRegistryId, platform::ListenerKey(&calls), [&](const auto&) { calls.push_back("again"); });

    frame(kRegistryId, {1, 2});
    EXPECT_EQ(calls, (std::vector<std::string>{"listener", "route", "entry"}));
    EXPECT_EQ(notes, std::vector<std::string>{"PairRoute/first"});

    // Removed during a delivery: not called; added during it: from the next frame.
    SocketConnection::removeCmdListener(kRegistryId, &owner, &Owner::onFrame);
    calls.clear();
    int late = 0;
    SocketConnection::addCmdListener(kRegistryId, platform::ListenerKey(&late), [&](SocketEvent&) {
        SocketConnection::removeCmdListener(kRegistryId, platform::ListenerKey(&calls, 1));
        SocketConnection::addCmdListener(kRegistryId, platform::ListenerKey(&owner), [&](SocketEvent&) { ++late; });
    });
    router().addMessage(kRegistryId, platform::ListenerKey(&calls, 1), [&](const auto&) { calls.push_back("last"); });
    frame(kRegistryId, {1, 2});
    EXPECT_EQ(calls, (std::vector<std::string>{"route", "entry"}));
    EXPECT_EQ(late, 0);
    frame(kRegistryId, {1, 2});
    EXPECT_EQ(late, 1);
}

TEST_F(MessageRouterTest, TheTwoConnectionsKeepTheirOwnEntriesAndARelease) {
    int game = 0, list = 0;
    SocketConnection::addCmdListener(kRegistryId, platform::ListenerKey(&game), [&](SocketEvent&) { ++game; });
    GameLogic::ServerListSocket::addCmdListener(kRegistryId, platform::ListenerKey(&list),
                                                [&](SocketEvent&) { ++list; });
    frame(kRegistryId, {});
    EXPECT_EQ(game, 1);
    EXPECT_EQ(list, 0);
    // A released connection's next socket starts without the old entries.
    GameLogic::ServerListSocket::release();
    EXPECT_FALSE(GameLogic::ServerListSocket::router().has(kRegistryId));
    EXPECT_FALSE(GameLogic::ServerListSocket::hasCmdListener(kRegistryId));
    EXPECT_TRUE(SocketConnection::router().has(kRegistryId));
}

}  // namespace
