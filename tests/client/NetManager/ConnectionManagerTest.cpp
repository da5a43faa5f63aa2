// The connection manager on the manual clock against a loopback server: the
// retry schedule, the reconnect boxes, kick-off, a refused login, logout, the
// registry and the routes.
#include "tests/client/NetManager/NetFixture.h"

#include <algorithm>

#include "client/NetManager/ProtocolConst.h"
#include "client/NetManager/ProtocolInspector.h"
#include "client/basic/FeatureModule.h"
#include "client/shareDataModule/protocols/RegistryProtocols.h"
#include "client/shareDataModule/state/FeatureState.h"
#include "platform/core/Log.h"
#include "tests/support/ports/FakeSound.h"
#include "tests/support/ports/FakeStorePurchase.h"

namespace {

using NetManager::NetManagerMediator;
using nettest::Body;
using nettest::LoopbackPeer;

// Adds nothing of its own: the loop, the facade and the recorded attempts, warnings, boxes and
// notes come from the fixture. Tests clear a record before a step to see just what that step adds.
class ConnectionManagerTest : public nettest::NetFixture {};

TEST_F(ConnectionManagerTest, AServerThatNeverAnswersIsTriedFourTimesThenWarning150) {
    // With the backlog filled a connection attempt stays pending instead of being refused, so it
    // is the manager's own timer that ends each one.
    LoopbackPeer silent(/*fillBacklog=*/true);
    client::Const::serverPort = silent.port();
    // The second round shows that giving up leaves nothing behind: the count starts again and the
    // same schedule runs from a new start time.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        attempts.clear();
        warnings.clear();
        const double start = loop.getTimer();
        utils::Module::SendNotification(utils::ModuleDefined::INIT_SOCKETMODULE);
        EXPECT_TRUE(utils::LoadingBar::visible());
        // Four attempts of 5000 ms end at 20000 ms, so one millisecond earlier there must be no
        // warning yet.
        loop.advance(19999);
        EXPECT_TRUE(warnings.empty());
        loop.advance(1);
        ASSERT_EQ(attempts.size(), 4u);
        // Attempts fall at 0, 5000, 10000 and 15000 ms after the start; the first does not wait
        // for the timer.
        for (std::size_t i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(attempts[i] - start, 5000.0 * static_cast<double>(i));
        EXPECT_EQ(warnings, std::vector<int>{150});
        EXPECT_FALSE(utils::LoadingBar::visible());
        EXPECT_FALSE(net().retryTimerRunning());
        EXPECT_EQ(net().reconnectTime(), 0);
        loop.advance(30000);  // the sequence has ended: nothing more
        EXPECT_EQ(attempts.size(), 4u);
        EXPECT_TRUE(boxes.empty());
    }
}

TEST_F(ConnectionManagerTest, ConnectionsThatNeverCompleteAndAServerThatNeverAnswersAreLogged) {
    std::vector<std::string> logged;
    platform::setLogSink([&](platform::LogLevel level, std::string_view m) {
        // Keeps warnings and worse with the "net: " prefix, so lines from other parts can't upset
        // the exact comparison at the end.
        if (level >= platform::LogLevel::Warning && m.starts_with("net: ")) logged.emplace_back(m);
    });
    LoopbackPeer silent(/*fillBacklog=*/true);
    client::Const::serverPort = silent.port();
    utils::Module::SendNotification(utils::ModuleDefined::INIT_SOCKETMODULE);
    loop.advance(20000);
    // Raising notice 299 by hand produces the last expected line, the one about a server that did
    // not answer in time.
    utils::Module::SendNotification(utils::ModuleDefined::OPEN_SOCKET_CLOSE, com::makeRecord({{"noticeId", 299}}));
    // The sink writes into a local vector, so it is taken out before that vector goes out of
    // scope.
    platform::setLogSink({});
    const std::string server = "127.0.0.1:" + std::to_string(silent.port());
    std::vector<std::string> expected;
    // One line per attempt, numbered 1 to 4, then the summary and the time-out notice: six lines,
    // compared in order.
    for (int attempt = 1; attempt <= 4; ++attempt)
        expected.push_back("net: the connection to the game server " + server +
                           " did not complete within 5 s (attempt " + std::to_string(attempt) + " of 4)");
    expected.push_back("net: no connection to the game server " + server + " after 4 attempts");
    expected.push_back("net: the game server did not answer in time");
    EXPECT_EQ(logged, expected);
}

TEST_F(ConnectionManagerTest, ASecurityErrorRetriesAtOnceUntilThreeAttemptsWereMade) {
    LoopbackPeer silent(/*fillBacklog=*/true);
    client::Const::serverPort = silent.port();
    utils::Module::SendNotification(utils::ModuleDefined::INIT_SOCKETMODULE);
    // The error is dispatched on the socket directly and the clock stands still, so any new
    // attempt comes from the error and not from the retry timer.
    auto securityError = [] {
        GameLogic::SocketEvent e{std::string(GameLogic::SocketEvent::SECURITY_ERROR)};
        GameLogic::SocketConnection::mainSocket().dispatchEvent(e);
    };
    // The start made attempt 1; the first two errors bring the count to 2 and 3, and the third
    // adds none.
    for (std::size_t expected : {2u, 3u, 3u}) {
        securityError();
        EXPECT_EQ(attempts.size(), expected);
    }
    // The third error also stops the timer, so 30 more seconds bring no fourth attempt and, unlike
    // the time-out path, no warning 150.
    EXPECT_FALSE(net().retryTimerRunning());
    loop.advance(30000);
    EXPECT_EQ(attempts.size(), 3u);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(ConnectionManagerTest, ConnectionSendsTheLoginWithTheKnownToken) {
    LoopbackPeer server;
    connectTo(server);
    EXPECT_TRUE(has("ShareDataCommand", "LoginMediator_reqLogin"));
    EXPECT_TRUE(has("NetManangerOnline"));
    EXPECT_FALSE(net().retryTimerRunning());
    auto out = frames(server);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].cmd, 4098);
    // s1 & qv & 0 & AUTH-123 + salt, MD5 computed independently.
    const std::string token = "2aadb8fd4913e61cb70fea409dbd9109";
    // The body starts with the same four values that go into the token, in the same order, then
    // "200", an empty string and the token. The bytes are compared whole, so a moved field fails
    // the test.
    const nettest::Bytes expected =
        Body().str("s1").str("qv").i32(0).str("AUTH-123").str("200").str("").str(token).bytes();
    EXPECT_EQ(out[0].body, expected);
    EXPECT_EQ(client::Const::token, token);
    // The login has been sent but not answered, so the spinner stays up.
    EXPECT_TRUE(utils::LoadingBar::visible());
}

TEST_F(ConnectionManagerTest, EachConnectionSendsTheUnsettledStoreReportsAgain) {
    ports_test::FakeStorePurchase store;
    // The fake has to be in place before the connection is made, because the connection itself
    // triggers the resend.
    store.provide();
    LoopbackPeer server;
    connectTo(server);
    EXPECT_EQ(store.keptAsked, 1) << "the first connection of a run";
    serverClose(server);
    // Lets the loop handle the close before a second server is used, so the next connection counts
    // as a new one.
    loop.advance(0);
    LoopbackPeer again;
    connectTo(again);
    EXPECT_EQ(store.keptAsked, 2) << "a reconnect";
}

TEST_F(ConnectionManagerTest, DefaultPlatformOpensTheLoginScreenOnConnect) {
    // Set before connecting, because the platform decides what a new connection does: here it
    // opens the login screen instead of logging in with the known token.
    client::Const::platform = "test";
    LoopbackPeer server;
    connectTo(server);
    EXPECT_TRUE(has("ModuleManager_OpenModule", "LoginModule"));
    EXPECT_FALSE(has("ShareDataCommand", "LoginMediator_reqLogin"));
    EXPECT_FALSE(utils::LoadingBar::visible());
}

TEST_F(ConnectionManagerTest, ServerCloseRaisesBox300WhichReconnectsAndReconnectUsesTheKey) {
    LoopbackPeer server;
    connectTo(server);
    // An accepted login: the leading true says so (a refusal starts with false), and the third
    // string becomes the reconnect key.
    push(server, 4099, Body().flag(true).str("user9").str("acc").str("RK-9").flag(false).bytes());
    EXPECT_EQ(client::Const::reconnectKey, "RK-9");
    // A player exists and the battle engine is in player mode: a reconnect of type 2.
    push(server, 4352, Body().str("hero").str("g1").bytes());  // short record: dropped, no player
    EXPECT_EQ(store().player, nullptr);
    battle_test::FakeBattleFlow flow;
    flow.provide();
    flow.playerModeNow = true;
    // The player matters for the type: without one, the kick-off test below gets a reconnect of
    // type 1.
    store().player = std::make_shared<GameLogic::Player>();

    serverClose(server);
    // The close arrives through a real socket, which the manual clock doesn't drive, so the loop
    // is pumped until the box shows.
    ASSERT_TRUE(nettest::pump(loop, [&] { return !boxes.empty(); }));
    EXPECT_EQ(boxes, std::vector<int>{300});
    EXPECT_TRUE(has("NetManangerOffline"));
    received.clear();
    notes.clear();
    boxOk.at(300)(300);  // the box runs its OK action itself after 3000 ms
    EXPECT_TRUE(has("NoviceGuidMediator_distory"));
    EXPECT_TRUE(has("FunctionControlerMediator_DESDROY"));
    EXPECT_TRUE(has("Module_CloseAllModules"));
    // The type is set as soon as OK is pressed, before the server has accepted, since the request
    // to send is chosen once the connection stands.
    EXPECT_EQ(net().reconnectType(), NetManagerMediator::RECONNECT_FROM_MAINUI);
    ASSERT_TRUE(server.accept());
    ASSERT_TRUE(nettest::pump(loop, [] { return GameLogic::SocketConnection::mainSocket().connected(); }));
    auto out = frames(server);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].cmd, 4112);
    // The layout is that of login 4098, with the key RK-9 where the login has AUTH-123, and a
    // token to match.
    const nettest::Bytes expected = Body()
                                        .str("s1")
                                        .str("qv")
                                        .i32(0)
                                        .str("RK-9")
                                        .str("200")
                                        .str("")
                                        .str("56faca124e76e309260f5a1331b0a6a3")
                                        .bytes();
    EXPECT_EQ(out[0].body, expected);
    // The type lasts for one reconnect: set by the box, back to 0 once its request has left.
    EXPECT_EQ(net().reconnectType(), 0);
}

TEST_F(ConnectionManagerTest, OnTheDefaultPlatformAReconnectInTheGameSendsThePlainLogin) {
    client::Const::platform = "test";
    client::Const::reconnectKey = "RK-5";
    LoopbackPeer server;
    connectTo(server);         // the first connection opens the login screen here
    std::vector<bool> bodies;  // whether each login request carried a body
    // Registered after the first connection, so the list holds just the requests the reconnect
    // makes.
    facade->registerObserver("ShareDataCommand", &bodies, [&](platform::Notification& n) {
        if (n.type() == "LoginMediator_reqLogin") bodies.push_back(n.body().has_value());
    });
    utils::Module::SendNotification(std::string(NetManager::NetManagerProxy::RECONNECT_SOCKET),
                                    com::makeRecord({{"type", NetManagerMediator::RECONNECT_FROM_MAINUI}}));
    ASSERT_TRUE(server.accept());
    ASSERT_TRUE(nettest::pump(loop, [&] { return !bodies.empty(); }));
    // One request, without a body. Although a reconnect key is stored, the plain login 4098 goes
    // out and not the reconnect request 4112.
    EXPECT_EQ(bodies, std::vector<bool>{false});
    received.clear();
    auto out = frames(server);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].cmd, 4098);
}

TEST_F(ConnectionManagerTest, KickOffShowsBox301AndTheFollowingCloseNoBox300) {
    LoopbackPeer server;
    connectTo(server);
    push(server, 4101, Body().i32(7).bytes());
    // This flag is what tells the close that follows from a lost connection.
    EXPECT_TRUE(net().isKickOff());
    serverClose(server);
    ASSERT_TRUE(nettest::pump(loop, [&] { return has("NetManangerOffline"); }));
    // Comparing the whole list proves two things: box 301 came once, and the close added no box
    // 300.
    EXPECT_EQ(boxes, std::vector<int>{301});
    boxOk.at(301)(301);  // no player yet: reconnect of type 1
    EXPECT_EQ(net().reconnectType(), NetManagerMediator::RECONNECT_BACKFROM_CHUANGJIAN);
    ASSERT_TRUE(server.accept());
    ASSERT_TRUE(nettest::pump(loop, [] { return GameLogic::SocketConnection::mainSocket().connected(); }));
    // The kick-off belongs to the closed connection, so the flag must be down again on the new
    // one.
    EXPECT_FALSE(net().isKickOff());
    // A kick-off too short to carry its reason still kicks off.
    boxes.clear();
    // One byte where the reason takes four: the box must come up all the same, or the player would
    // be cut off without a word.
    push(server, 4101, {1});
    EXPECT_EQ(boxes, std::vector<int>{301});
}

TEST_F(ConnectionManagerTest, Box299And300ReconnectAndOpenSocketCloseWithoutBodyOpensNothing) {
    // Without a body there is no noticeId to choose a box by, so the notification has no effect.
    utils::Module::SendNotification(utils::ModuleDefined::OPEN_SOCKET_CLOSE);
    EXPECT_TRUE(boxes.empty());
    utils::Module::SendNotification(utils::ModuleDefined::OPEN_SOCKET_CLOSE, com::makeRecord({{"noticeId", 299}}));
    EXPECT_EQ(boxes, std::vector<int>{299});
    LoopbackPeer server;
    // The port must be set before OK is pressed, because the box's action connects by itself,
    // without the fixture's help.
    client::Const::serverPort = server.port();
    boxOk.at(299)(299);
    ASSERT_TRUE(server.accept());
    // The single attempt comes from pressing OK; showing the box made none.
    EXPECT_EQ(attempts.size(), 1u);
}

TEST_F(ConnectionManagerTest, ARefusedLoginShowsItsWarningAndStopsReconnectingUntilThePlayerActs) {
    LoopbackPeer server;
    connectTo(server);
    // A refusal carries false and then a code, which is shown as the warning: 7611 in, 7611 out.
    push(server, 4099, Body().flag(false).i32(7611).bytes());
    EXPECT_EQ(warnings, std::vector<int>{7611});
    EXPECT_FALSE(utils::LoadingBar::visible());  // no spinner time-out, no box 299
    EXPECT_TRUE(net().loginRefused());
    serverClose(server);
    ASSERT_TRUE(nettest::pump(loop, [&] { return has("NetManangerOffline"); }));
    // Both ways to a box are tried after the refusal, the close above and an explicit notice 299;
    // neither may open one.
    utils::Module::SendNotification(utils::ModuleDefined::OPEN_SOCKET_CLOSE, com::makeRecord({{"noticeId", 299}}));
    // Three times the 20 seconds of the full retry schedule, so a retry still running would show
    // up as a second attempt.
    loop.advance(60000);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(attempts.size(), 1u);
    // The player starts again (a new server choice): the boxes work again.
    connectTo(server);
    // A new connection started by the player lifts the refusal, and the next close raises box 300
    // again.
    EXPECT_FALSE(net().loginRefused());
    serverClose(server);
    ASSERT_TRUE(nettest::pump(loop, [&] { return !boxes.empty(); }));
    EXPECT_EQ(boxes, std::vector<int>{300});
}

TEST_F(ConnectionManagerTest, LogoutClosesEverythingClearsTheStoreAndKeepsTheRoutes) {
    ports_test::FakeSound sound;
    sound.provide();
    battle_test::FakeBattleFlow flow;
    flow.provide();
    // Makes the logout find a battle under way, so it has one to leave.
    flow.fightingNow = true;
    LoopbackPeer server;
    connectTo(server);
    store().player = std::make_shared<GameLogic::Player>();
    store().roleId = 5;
    // Called for its effect: the server list socket now exists, so finding none after the logout
    // proves it was removed.
    GameLogic::ServerListSocket::mainSocket();
    utils::Module::SendNotification(NetManagerMediator::GAME_LOGOUT);
    EXPECT_FALSE(GameLogic::SocketConnection::mainSocket().connected());
    EXPECT_FALSE(GameLogic::ServerListSocket::hasSocket());
    // The battle is left without its normal exit, and the fight request is forgotten.
    const auto asked = [&](const char* call) { return std::count(flow.calls.begin(), flow.calls.end(), call) > 0; };
    EXPECT_TRUE(asked("exit quiet"));
    EXPECT_TRUE(asked("clear fight request"));
    EXPECT_FALSE(asked("exit normal"));
    EXPECT_TRUE(has("Module_CloseAllModules"));
    EXPECT_EQ(sound.stops, 1);
    EXPECT_EQ(sound.musicStops, 1);
    EXPECT_EQ(store().player, nullptr);
    EXPECT_EQ(store().roleId, 0);
    // Routes and command listeners must outlive a logout, because the next login in the same run
    // relies on them to receive its messages.
    EXPECT_EQ(NetManagerMediator::routesOf(4521).size(), 1u);
    EXPECT_TRUE(GameLogic::SocketConnection::hasCmdListener(4500));
    EXPECT_TRUE(GameLogic::SocketConnection::hasCmdListener(4099));
    // The client closed this connection itself, so it is not treated as lost and box 300 stays
    // away.
    EXPECT_TRUE(boxes.empty());
}

// A logout in a battle leaves the battle once, while the connection is still
// open (what the exit sends reaches the server), and the reconnect of the
// settings screen's logout that follows leaves nothing again.
TEST_F(ConnectionManagerTest, ALogoutInABattleLeavesItOnceBeforeTheConnectionCloses) {
    // The base is called first so that the exit is still recorded in exits; then the state of the
    // connection at that moment is noted.
    struct Flow : battle_test::FakeBattleFlow {
        std::vector<bool> connectedAtExit;
        void exitBattle(bool isNormalExit) override {
            FakeBattleFlow::exitBattle(isNormalExit);
            connectedAtExit.push_back(GameLogic::SocketConnection::mainSocket().connected());
            fightingNow = false;  // as the battle flow does on every way out
        }
    } flow;
    flow.provide();
    flow.fightingNow = true;
    LoopbackPeer server;
    connectTo(server);
    utils::Module::SendNotification(NetManagerMediator::GAME_LOGOUT);
    // One element means one exit, and its false means not the normal one. Together with the next
    // two checks this fixes the order: leave the battle first, then close.
    EXPECT_EQ(flow.exits, std::vector<bool>{false});
    EXPECT_EQ(flow.connectedAtExit, std::vector<bool>{true});
    EXPECT_FALSE(GameLogic::SocketConnection::mainSocket().connected());
    flow.fightingNow = true;  // even a flow that still reads as fighting is not left again
    utils::Module::SendNotification(std::string(NetManager::NetManagerProxy::RECONNECT_SOCKET),
                                    com::makeRecord({{"type", NetManagerMediator::RECONNECT_BACKFROM_CHUANGJIAN}}));
    ASSERT_TRUE(server.accept());
    // The reconnect is carried through to the end before the exits are compared, so a second exit
    // on the way would be seen.
    ASSERT_TRUE(nettest::pump(loop, [] { return GameLogic::SocketConnection::mainSocket().connected(); }));
    EXPECT_EQ(flow.exits, std::vector<bool>{false});
}

TEST_F(ConnectionManagerTest, AReconnectAfterALogoutEndsOnTheLoginScreenNotInTheOldSession) {
    LoopbackPeer server;
    connectTo(server);
    // Gives the client a session to forget: with RK-9 stored, there is something a reconnect could
    // try to resume.
    push(server, 4099, Body().flag(true).str("user9").str("acc").str("RK-9").flag(false).bytes());
    ASSERT_EQ(client::Const::reconnectKey, "RK-9");
    // Takes the login frame off the connection, so the later check for no frames sees just what
    // follows the logout.
    frames(server);
    // The settings screen's logout: the game's logout, then a reconnect of type 1.
    utils::Module::SendNotification(NetManagerMediator::GAME_LOGOUT);
    notes.clear();
    received.clear();
    utils::Module::SendNotification(std::string(NetManager::NetManagerProxy::RECONNECT_SOCKET),
                                    com::makeRecord({{"type", NetManagerMediator::RECONNECT_BACKFROM_CHUANGJIAN}}));
    ASSERT_TRUE(server.accept());
    ASSERT_TRUE(nettest::pump(loop, [] { return GameLogic::SocketConnection::mainSocket().connected(); }));
    EXPECT_TRUE(has("ModuleManager_OpenModule", "LoginModule"));
    EXPECT_FALSE(has("ShareDataCommand", "LoginMediator_reqLogin")) << "the old session is not logged in again";
    // The new connection stays silent: neither the login 4098 nor the reconnect request 4112 goes
    // out before a player logs in.
    EXPECT_TRUE(frames(server).empty());
    EXPECT_FALSE(utils::LoadingBar::visible());

    // The next player's login starts a connection that logs in as usual.
    notes.clear();
    LoopbackPeer next;
    // The logout holds back the automatic login for that one reconnect; a connection started
    // afterwards logs in by itself again.
    connectTo(next);
    EXPECT_TRUE(has("ShareDataCommand", "LoginMediator_reqLogin"));
    auto out = frames(next);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].cmd, 4098);
}

TEST_F(ConnectionManagerTest, RoutesCarryOneParsedObjectInRegistrationOrderAfterTheStore) {
    LoopbackPeer server;
    connectTo(server);
    // The store's own entry of 4382 came first; two routes follow it, and the
    // same name routed again adds nothing (its first type stays).
    using Level = shareDataModule::OneGeneralLevelAndExpProtocol;
    // Names both targets for this message type; the routes below are added on behalf of this
    // module.
    static const basic::FeatureModule screens{
        "the level screens",
        {},
        {},
        nullptr,
        {basic::routes<Level>("MAINUI_GeneralLevelAndExp"), basic::routes<Level>("UpgradeMediator_showUpgradeEffect")}};
    NetManagerMediator::addProtocolNotifiy<Level>(screens, "MAINUI_GeneralLevelAndExp");
    NetManagerMediator::addProtocolNotifiy<Level>(screens, "MAINUI_GeneralLevelAndExp", "ignored");
    NetManagerMediator::addProtocolNotifiy<Level>(screens, "UpgradeMediator_showUpgradeEffect", "second");
    const auto routes = NetManagerMediator::routesOf(4382);
    // Three calls, two routes: the second call repeats a name and is dropped with its type
    // "ignored", so the first route keeps the empty type.
    ASSERT_EQ(routes.size(), 2u);
    EXPECT_EQ(routes[0].notifiyTarget, "");

    std::vector<std::shared_ptr<GameLogic::ClientProtocol>> bodies;
    bool storeFirst = false;
    for (const char* name : {"MAINUI_GeneralLevelAndExp", "UpgradeMediator_showUpgradeEffect"})
        facade->registerObserver(name, &bodies, [&](platform::Notification& n) {
            // Asked while the route runs: function 33 is opened by this very message, so the store
            // must have read it before the screens hear of it.
            storeFirst = store().hasFunction(33);
            if (auto* m = n.bodyAs<std::shared_ptr<GameLogic::ClientProtocol>>()) bodies.push_back(*m);
        });
    notes.clear();
    // Level 13 comes first; the count 2 announces the pairs 33 with true and 10 with false, which
    // become the two openUis entries.
    push(server, 4382,
         Body().i32(13).str("1").str("9").i32(0).i32(0).i32(2).i32(33).flag(true).i32(10).flag(false).i32(0).bytes());
    std::vector<std::pair<std::string, std::string>> expected = {{"MAINUI_GeneralLevelAndExp", ""},
                                                                 {"UpgradeMediator_showUpgradeEffect", "second"}};
    EXPECT_EQ(notes, expected);
    EXPECT_TRUE(storeFirst);
    ASSERT_EQ(bodies.size(), 2u);
    // The pointers are compared, not the contents: both routes get the same object, so a change
    // made by one receiver would reach the next.
    EXPECT_EQ(bodies[0], bodies[1]);
    EXPECT_EQ(bodies[0]->id, 4382);
    auto parsed = std::dynamic_pointer_cast<shareDataModule::OneGeneralLevelAndExpProtocol>(bodies[0]);
    ASSERT_NE(parsed, nullptr);
    EXPECT_EQ(parsed->level, 13) << "the routes carry the message read once, before any of them";
    EXPECT_EQ(parsed->openUis.size(), 2u);
}

TEST_F(ConnectionManagerTest, SendWritesRegistryMessagesOnlyWhileConnected) {
    GameLogic::ClientProtocol request(NetManager::ProtocolConst::VIPInfoReq);
    request.setData(GameLogic::ClientProtocol::getEmpty());
    net().send(request);  // not connected: nothing
    LoopbackPeer server;
    connectTo(server);
    // Reads the login frame away, so the next read holds just the request under test.
    frames(server);
    received.clear();
    auto body = GameLogic::ClientProtocol::getEmpty();
    body->writeInt(9);
    auto step = std::make_shared<GameLogic::ClientProtocol>(NetManager::ProtocolConst::ReportNewGuideStep);
    // The request shares this body instead of copying it, which is why the test can look at its
    // length after sending.
    step->setData(body);
    utils::Module::SendNotification(utils::ModuleDefined::SEND_PROTOCOL, step);
    auto out = frames(server);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].cmd, 4437);
    EXPECT_EQ(out[0].body, Body().i32(9).bytes());
    // Sending empties the body, so a request object must be filled again before it can be sent a
    // second time.
    EXPECT_EQ(body->length(), 0u);
}

// The registry style through either door, the byte style and the JSON style all
// leave through the connection's one send: one frame per request, in order.
TEST_F(ConnectionManagerTest, EveryRequestLeavesOnceThroughTheOneSend) {
    struct Bin : GameLogic::BinRequest {
        // The body is written in the constructor, so the request is complete as soon as it exists.
        Bin() : BinRequest(4111) { body_.writeInt(5); }
    };
    struct JsonRequest : GameLogic::IClientProtocol {
        std::int32_t cmdID() const override { return 4700; }
        // Offers no JSON text; the frame then carries an empty object, the two bytes checked at
        // the end.
        std::optional<std::string> json() const override { return std::nullopt; }
    };
    LoopbackPeer server;
    connectTo(server);
    frames(server);
    received.clear();
    int sent = 0;
    // Counts sends on the connection itself, so a request that went around the common path would
    // leave the count below four.
    GameLogic::SocketConnection::mainSocket().addEventListener(GameLogic::SocketDebugEvent::SEND,
                                                               [&](platform::Event&) { ++sent; });
    // Each request gets a body of its own, since sending empties it.
    auto bodyOf = [](int v) {
        auto b = GameLogic::ClientProtocol::getEmpty();
        b->writeInt(v);
        return b;
    };
    GameLogic::ClientProtocol viaMediator(4437);
    viaMediator.setData(bodyOf(1));
    NetManagerMediator::send(viaMediator);
    GameLogic::ClientProtocol viaConnection(4452);
    viaConnection.setData(bodyOf(2));
    GameLogic::SocketConnection::send(viaConnection);
    Bin bin;
    GameLogic::SocketConnection::sendBin(bin);
    GameLogic::SocketConnection::send(JsonRequest{});
    auto out = frames(server);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(sent, 4);
    EXPECT_EQ(out[0].cmd, 4437);
    EXPECT_EQ(out[0].body, Body().i32(1).bytes());
    EXPECT_EQ(out[1].cmd, 4452);
    EXPECT_EQ(out[1].body, Body().i32(2).bytes());
    EXPECT_EQ(out[2].cmd, 4111);
    EXPECT_EQ(out[2].body, Body().i32(5).bytes());
    EXPECT_EQ(out[3].cmd, 4700);
    EXPECT_EQ(out[3].body, (nettest::Bytes{'{', '}'}));
    EXPECT_EQ(bin.data()->length(), 0u) << "a sent body is emptied: the request went once";
}

TEST(ProtocolInspectorTest, IdsToClasses) {
    // This test has no fixture, so it sets up a run of its own; the message classes can be
    // registered only while a loop's scope is open.
    platform::ManualClock clock;
    platform::EventLoop loop(clock);
    platform::EventLoop::Scope scope(loop);
    shareDataModule::registerShareDataProtocols();
    NetManager::ProtocolInspector registry;
    registry.regist();
    // The registry and its table have the same count, so no row was lost to another with the same
    // id.
    EXPECT_EQ(registry.size(), 43u);
    EXPECT_EQ(NetManager::ProtocolInspector::rows().size(), 43u);
    auto a = registry.getInstance(4500);
    auto b = registry.getInstance(4500);
    ASSERT_NE(a, nullptr);
    // Each call makes a new object, so two messages with the same id don't share their fields.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->id, 4500);
    EXPECT_NE(std::dynamic_pointer_cast<shareDataModule::BaseTimeReqProtocol>(a), nullptr);
    // An id without a class gives null, so callers have to check before using the result.
    EXPECT_EQ(registry.getInstance(NetManager::ProtocolConst::RichMenInfo), nullptr);
    EXPECT_EQ(registry.classNameOf(4689), "VIPInfoRespProtocol");
    EXPECT_EQ(registry.getInstance(4689)->className(), "VIPInfoRespProtocol");
    // Two names for one number: a class registered under either is found under both.
    EXPECT_EQ(NetManager::ProtocolConst::EnemyListResponse, NetManager::ProtocolConst::RequestGuildMemberList);
    // Collecting a known id again replaces its class name; the later entry wins.
    registry.collect(4500, "Other");
    EXPECT_EQ(registry.classNameOf(4500), "Other");
}

// The message classes are the run's: another run has registered none of them
// and reads their bodies raw, and no class is registered outside a run.
TEST(ProtocolInspectorTest, AnotherRunSeesNoneOfTheClassesOfThisOne) {
    NetManager::ProtocolInspector registry;
    // Works before any run exists, because the registry holds ids and class names; the classes
    // themselves are looked up in the current run when an instance is asked for.
    registry.regist();
    platform::ManualClock clock;
    platform::EventLoop first(clock);
    platform::EventLoop second(clock);
    {
        platform::EventLoop::Scope scope(first);
        shareDataModule::registerShareDataProtocols();
        EXPECT_NE(std::dynamic_pointer_cast<shareDataModule::BaseTimeReqProtocol>(registry.getInstance(4500)), nullptr);
    }
    {
        platform::EventLoop::Scope scope(second);
        // The id is known but its class isn't registered in this run, so a raw message comes back,
        // not null, and it still reports the name from the table.
        auto raw = registry.getInstance(4500);
        ASSERT_NE(raw, nullptr);
        EXPECT_EQ(std::dynamic_pointer_cast<shareDataModule::BaseTimeReqProtocol>(raw), nullptr);
        EXPECT_NE(std::dynamic_pointer_cast<GameLogic::RawClientProtocol>(raw), nullptr);
        EXPECT_EQ(raw->className(), "BaseTimeReqProtocol");
    }
    // Both scopes have ended, so no run is current and registering throws instead of storing the
    // classes nowhere.
    EXPECT_THROW(shareDataModule::registerShareDataProtocols(), std::logic_error);
}

}  // namespace
