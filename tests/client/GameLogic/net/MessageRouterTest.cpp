// The router of a connection: a frame's body is read once per message class at
// the boundary, every entry of that class gets the same object in its turn,
// and a faulty body is dropped once. Frames are raised on the socket as its
// reader raises them.
#include "client/GameLogic/net/MessageRouter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/Const.h"
#include "client/GameLogic/net/NetSockets.h"
#include "client/GameLogic/net/ServerListSocket.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/NetManager/NetManagerMediator.h"
#include "client/basic/FeatureModule.h"
#include "client/basic/Module.h"
#include "platform/bytes/DecodeBudget.h"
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
// Each read is counted, so a test sees how often a body was parsed.
int pairReads = 0;
class Pair : public ClientProtocol {
public:
    static constexpr std::int32_t COMMAND_ID = kRegistryId;
    using ClientProtocol::ClientProtocol;
    std::int32_t a = 0, b = 0;
    void getData() override {
        ClientProtocol::getData();
        ++pairReads;
        if (!clientData || clientData->bytesAvailable() < 8) throw platform::RangeError("pair: short body");
        a = clientData->readInt();
        b = clientData->readInt();
    }
};

// A binary message read by its constructor.
struct Level {
    static constexpr std::int32_t COMMAND_ID = kBinaryId;
    std::int32_t level = 0;
    static inline int reads = 0;
    explicit Level(platform::ByteArray& bytes) {
        ++reads;
        if (bytes.bytesAvailable() < 4) throw platform::RangeError("level: short body");
        level = bytes.readInt();
    }
};

// A second binary class of the same id: read on its own.
struct LevelTwice {
    static constexpr std::int32_t COMMAND_ID = kBinaryId;
    std::int32_t twice = 0;
    explicit LevelTwice(platform::ByteArray& bytes) { twice = 2 * bytes.readInt(); }
};

// A message whose reader takes 1 KiB.
struct Big {
    static constexpr std::int32_t COMMAND_ID = 20482;
    explicit Big(platform::ByteArray&) { platform::DecodeBudget::chargeCurrent(1, 1024, "big"); }
};

// A message of the store (first turn) and a feature (later turn) both read.
const basic::FeatureModule& store() {
    static const basic::FeatureModule module{
        "the store",
        {},
        {},
        nullptr,
        {basic::reads<Level>(basic::MessageTurn::store), basic::reads<Pair>(basic::MessageTurn::store)}};
    return module;
}
const basic::FeatureModule& levels() {
    static const basic::FeatureModule module{
        "the levels screen",
        {},
        {},
        nullptr,
        {basic::reads<Level>(), basic::reads<LevelTwice>(), basic::reads<Pair>(), basic::routes<Pair>("PairRoute")}};
    return module;
}

// A descriptor lists classes; the id is the class's own.
static_assert(basic::reads<Level>().id == kBinaryId);
static_assert(basic::routes<Pair>("PairRoute").id == kRegistryId);
template <class T>
concept Listable = requires {
    basic::reads<T>();
};
static_assert(Listable<Level>);
static_assert(!Listable<int>, "a class without a command id cannot be listed");
static_assert(!Listable<std::string>);

class MessageRouterTest : public ::testing::Test {
protected:
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    std::shared_ptr<platform::Facade> facade = platform::Facade::getInstance("MessageRouterTest");
    std::vector<std::string> notes;

    void SetUp() override {
        utils::Module::setFacade(facade);
        pairReads = 0;
        Level::reads = 0;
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
    template <class Facade = SocketConnection>
    static void frame(std::int32_t id, std::vector<std::int32_t> ints) {
        auto body = std::make_shared<platform::ByteArray>();
        body->setEndian(platform::Endian::Little);
        for (std::int32_t v : ints) body->writeInt(v);
        body->setPosition(0);
        GameLogic::SocketHeadInfo head;
        head.cmdID = id;
        head.dataLen = static_cast<std::int32_t>(body->length()) + GameLogic::SocketHeadInfo::HEAD_LENGTH;
        Facade::mainSocket().dispatchCmd(id, head, body->length() ? body : nullptr);
    }
    static std::size_t warningsAbout(const testing_support::LogCapture& log, const std::string& part) {
        std::size_t n = 0;
        for (const auto& line : log.lines())
            n += line.level >= platform::LogLevel::Warning && line.text.find(part) != std::string::npos;
        return n;
    }
};

// The feature registers first, the store later: the store's entry still runs
// first, and both hold the very object the router read once.
TEST_F(MessageRouterTest, OneIdReadByTwoEntriesIsParsedOnceAndSeenInTheirTurn) {
    std::vector<std::string> order;
    std::vector<const void*> seen;
    SocketConnection::addCmdListener<Level>(levels(), {platform::ListenerKey(&order, 1), [&](Level& m) {
                                                           order.push_back("feature " + std::to_string(m.level));
                                                           seen.push_back(&m);
                                                       }});
    SocketConnection::addCmdListener<LevelTwice>(
        levels(), {platform::ListenerKey(&order, 2),
                   [&](LevelTwice& m) { order.push_back("other class " + std::to_string(m.twice)); }});
    SocketConnection::addCmdListener<Level>(store(), {platform::ListenerKey(&order, 3), [&](Level& m) {
                                                          order.push_back("store " + std::to_string(m.level));
                                                          seen.push_back(&m);
                                                          m.level += 100;  // what the store leaves, the feature reads
                                                      }});
    frame(kBinaryId, {5});
    EXPECT_EQ(order, (std::vector<std::string>{"store 5", "feature 105", "other class 10"}));
    EXPECT_EQ(Level::reads, 1) << "one parse of the class for both of its entries";
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], seen[1]);

    // A registry class: the reader and the route share one object, read once.
    std::vector<std::shared_ptr<Pair>> kept;
    observe("PairRoute");
    NetManager::NetManagerMediator::addProtocolNotifiy<Pair>(levels(), "PairRoute");
    SocketConnection::addCmdListener<Pair>(
        store(), {platform::ListenerKey(&kept), std::function<void(const std::shared_ptr<Pair>&)>(
                                                    [&](const std::shared_ptr<Pair>& m) { kept.push_back(m); })});
    std::shared_ptr<ClientProtocol> routed;
    facade->registerObserver("PairRoute", &kept, [&](platform::Notification& n) {
        if (auto* m = n.bodyAs<std::shared_ptr<ClientProtocol>>()) routed = *m;
    });
    frame(kRegistryId, {1, 2});
    EXPECT_EQ(pairReads, 1);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(routed.get(), kept[0].get());
    EXPECT_EQ(notes, std::vector<std::string>{"PairRoute/"});
}

TEST_F(MessageRouterTest, AFaultyBodyIsDroppedOnceWithOneCountedWarningAndNothingStored) {
    std::vector<std::pair<int, int>> stored;
    int dropped = 0;
    SocketConnection::addCmdListener<Pair>(
        store(), {platform::ListenerKey(&stored), [&](Pair& m) { stored.emplace_back(m.a, m.b); }, [&] { ++dropped; }});
    SocketConnection::addCmdListener<Pair>(
        levels(),
        {platform::ListenerKey(&stored, 1), [&](Pair& m) { stored.emplace_back(-m.a, -m.b); }, [&] { ++dropped; }});
    NetManager::NetManagerMediator::addProtocolNotifiy<Pair>(levels(), "PairRoute");
    observe("PairRoute");

    testing_support::LogCapture log;
    frame(kRegistryId, {7});  // one int of two
    EXPECT_EQ(warningsAbout(log, "message 4700 dropped"), 1u) << "one warning for the three entries of the class";
    EXPECT_EQ(pairReads, 1) << "the faulty body is read once";
    EXPECT_EQ(dropped, 2) << "each entry's drop call runs";
    for (int i = 0; i < 2; ++i) frame(kRegistryId, {7});
    EXPECT_TRUE(stored.empty());
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(warningsAbout(log, "message 4700 dropped"), 1u) << "repeats are counted, not each logged";

    frame(kRegistryId, {7, 8});
    EXPECT_EQ(stored, (std::vector<std::pair<int, int>>{{7, 8}, {-7, -8}}));
    EXPECT_EQ(notes, std::vector<std::string>{"PairRoute/"});

    // A binary reader, and a handler that fails: the same boundary, one key.
    std::vector<int> levelsSeen;
    SocketConnection::addCmdListener<Level>(levels(), {platform::ListenerKey(&levelsSeen), [&](Level& m) {
                                                           if (m.level < 0) throw platform::RangeError("negative");
                                                           levelsSeen.push_back(m.level);
                                                       }});
    log.clear();
    frame(kBinaryId, {});
    frame(kBinaryId, {-1});
    EXPECT_TRUE(levelsSeen.empty());
    EXPECT_EQ(warningsAbout(log, "socket: message 4701 dropped (the levels screen)"), 1u);
    frame(kBinaryId, {12});
    EXPECT_EQ(levelsSeen, std::vector<int>{12});
}

// A feature module registers only what its descriptor lists, class and kind of
// entry both; anything else is refused with an error and never delivered.
TEST_F(MessageRouterTest, AFeatureRegistersOnlyTheMessagesItsDescriptorLists) {
    static const basic::FeatureModule routesOnly{
        "the routes screen", {}, {}, nullptr, {basic::reads<Level>(), basic::routes<Pair>("PairRoute")}};
    std::vector<std::string> heard;
    observe("PairRoute");
    observe("OtherRoute");

    testing_support::LogCapture log;
    EXPECT_TRUE(SocketConnection::addCmdListener<Level>(
        routesOnly, {platform::ListenerKey(&heard), [&](Level& m) { heard.push_back(std::to_string(m.level)); }}));
    EXPECT_TRUE(router().route<Pair>(routesOnly, "PairRoute"));
    EXPECT_FALSE(log.has("routes screen", platform::LogLevel::Error));

    struct Refused {
        const char* what;
        std::function<bool()> add;
        const char* error;
    };
    const Refused refused[] = {
        {"a reader of a class listed as a route",
         [&] {
             return SocketConnection::addCmdListener<Pair>(
                 routesOnly, {platform::ListenerKey(&heard, 1), [&](Pair&) { heard.push_back("reader 4700"); }});
         },
         "the routes screen registers message 4700 as a reader"},
        {"a route to a name it does not list", [&] { return router().route<Pair>(routesOnly, "OtherRoute"); },
         "the routes screen registers message 4700 as a notification route to \"OtherRoute\""},
        {"another class of a listed id",
         [&] {
             return SocketConnection::addCmdListener<LevelTwice>(
                 routesOnly, {platform::ListenerKey(&heard, 2), [&](LevelTwice&) { heard.push_back("twice"); }});
         },
         "the routes screen registers message 4701 as a reader"},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.what);
        log.clear();
        EXPECT_FALSE(r.add());
        EXPECT_TRUE(log.has(r.error, platform::LogLevel::Error));
    }

    frame(kBinaryId, {12});
    frame(kRegistryId, {7, 8});
    EXPECT_EQ(heard, std::vector<std::string>{"12"});
    EXPECT_EQ(notes, std::vector<std::string>{"PairRoute/"});
}

TEST_F(MessageRouterTest, AnEntryIsHeldOnceAndChangesDuringADeliveryTakeEffectAfterIt) {
    std::vector<std::string> calls;
    struct Owner {
        std::vector<std::string>* calls;
        void onLevel(Level&) { calls->push_back("member"); }
    } owner{&calls};
    facade->registerObserver("PairRoute", &calls, [&](platform::Notification& n) { calls.push_back(n.type()); });

    // A reader is held once by its key, a route by its name (its first type stays).
    SocketConnection::addCmdListener<Level>(levels(), {&owner, &Owner::onLevel});
    SocketConnection::addCmdListener<Level>(levels(), {&owner, &Owner::onLevel});
    EXPECT_TRUE(router().route<Pair>(levels(), "PairRoute", "first"));
    EXPECT_FALSE(router().route<Pair>(levels(), "PairRoute", "second"));
    frame(kBinaryId, {1});
    frame(kRegistryId, {1, 2});
    EXPECT_EQ(calls, (std::vector<std::string>{"member", "first"}));
    ASSERT_EQ(NetManager::NetManagerMediator::routesOf(kRegistryId).size(), 1u);

    // Removed during a delivery: not called; added during it: from the next frame.
    SocketConnection::removeCmdListener(&owner, &Owner::onLevel);
    calls.clear();
    int late = 0;
    SocketConnection::addCmdListener<Level>(
        levels(), {platform::ListenerKey(&late), [&](Level&) {
                       SocketConnection::removeCmdListener(kBinaryId, platform::ListenerKey(&calls, 1));
                       SocketConnection::addCmdListener<Level>(
                           levels(), {platform::ListenerKey(&owner), [&](Level&) { ++late; }});
                   }});
    SocketConnection::addCmdListener<Level>(
        levels(), {platform::ListenerKey(&calls, 1), [&](Level&) { calls.push_back("last"); }});
    frame(kBinaryId, {1});
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(late, 0);
    frame(kBinaryId, {1});
    EXPECT_EQ(late, 1);
}

// Each connection reads under its own budget, from the settings handed to it:
// the server list's is not the game server's.
TEST_F(MessageRouterTest, TheServerListKeepsItsOwnBudgetAndEntries) {
    client::ConstValues values;
    values.messageBudget = 64;
    values.serverListMessageBudget = 4096;
    loop.services().ensure<GameLogic::NetSockets>().configure(values);
    EXPECT_EQ(SocketConnection::router().messageBudget(), 64u);
    EXPECT_EQ(GameLogic::ServerListSocket::router().messageBudget(), 4096u);

    // A reader that takes 1 KiB: past the game's budget, within the list's.
    static const basic::FeatureModule both{"both lists", {}, {}, nullptr, {basic::reads<Big>()}};
    int game = 0, list = 0;
    SocketConnection::addCmdListener<Big>(both, {platform::ListenerKey(&game), [&](Big&) { ++game; }});
    GameLogic::ServerListSocket::addCmdListener<Big>(both, {platform::ListenerKey(&list), [&](Big&) { ++list; }});
    testing_support::LogCapture log;
    frame(20482, {});
    frame<GameLogic::ServerListSocket>(20482, {});
    EXPECT_EQ(game, 0);
    EXPECT_EQ(list, 1);
    EXPECT_EQ(warningsAbout(log, "socket: message 20482 dropped"), 1u);

    // A released connection's next socket starts without the old entries.
    GameLogic::ServerListSocket::release();
    EXPECT_FALSE(GameLogic::ServerListSocket::router().has(20482));
    EXPECT_FALSE(GameLogic::ServerListSocket::hasCmdListener(20482));
    EXPECT_TRUE(SocketConnection::router().has(20482));
    EXPECT_EQ(GameLogic::ServerListSocket::router().messageBudget(), 4096u) << "its limits stay with the connection";
}

}  // namespace
