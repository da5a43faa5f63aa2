// The shared data store: the login sequence, the role messages, property
// pushes, the package report, the command routes and logout.
#include "tests/client/NetManager/NetFixture.h"
#include "tests/support/ports/FakeStory.h"

#include <algorithm>

#include "client/DeviceServices.h"
#include "client/ExtensionManager.h"
#include "client/GameLogic/net/LoginLog.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/GameLogic/utils/time/GlobalTimeManager.h"
#include "client/basic/FeatureModule.h"
#include "client/ports/MarqueePort.h"
#include "client/shareDataModule/protocols/LoginProtocols.h"
#include "client/shareDataModule/protocols/RegistryProtocols.h"
#include "client/shareDataModule/state/SocialState.h"
#include "client/utils/CommonUtils.h"
#include "platform/device/Device.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Ports.h"
#include "platform/settings/Settings.h"
#include "tests/support/net/HostileUrls.h"

namespace {

using nettest::Body;
using nettest::LoopbackPeer;
using shareDataModule::ShareDataProxy;

// Plays the server's side of a real connection. A test pushes numbered messages through `server`
// and then looks at the shared store, the notifications in `notes`, the extension events in `hub`
// and the frames the client sent back. Message bodies are written field by field, so their order
// has to match what the client's parsers read.
class ShareDataProxyTest : public nettest::NetFixture {
protected:
    LoopbackPeer server;
    std::vector<std::string> hub;

    void SetUp() override {
        NetFixture::SetUp();
        client::ExtensionManager::instance().addEventListener(
            client::ExtensionManager::EXTENSION_NOTIFI, platform::ListenerKey(this), [this](platform::Event& e) {
                // Events of another class or without a record are skipped. An entry joins two
                // fields, so "pps_checkToGame/" is an event whose dataType is empty.
                if (auto* c = dynamic_cast<GameLogic::CommonEvent*>(&e); c && c->param())
                    hub.push_back(c->param()->text("type") + "/" + c->param()->text("dataType"));
            });
        connectTo(server);
        // The frames sent while connecting are read and dropped, and the received list is emptied,
        // so that a test sees only what its own pushes cause.
        frames(server);
        received.clear();
    }
    void TearDown() override {
        client::ExtensionManager::instance().removeEventListener(client::ExtensionManager::EXTENSION_NOTIFI,
                                                                 platform::ListenerKey(this));
        NetFixture::TearDown();
    }
    std::vector<int> sentIds() {
        std::vector<int> ids;
        for (const auto& f : frames(server)) ids.push_back(f.cmd);
        return ids;
    }
    // Builds the body of message 4352. The wire has no field names, so each argument must stay at
    // its place; the zeros and constants between them only fill the other fields. Experience
    // travels as text, which lets a test pass a fraction such as "102.9".
    static nettest::Bytes player(int gold, int silver, int soul, int vigour, const char* exp = "100") {
        Body b;
        b.str("hero.s12").str("g-1").i32(3).i32(0).i32(1).i32(2).i32(gold).i32(silver).i32(0).i32(0).i32(0);
        b.i32(vigour).i32(100).i32(0).i32(12).str(exp).str("500").i32(0).i32(1).i32(0).i32(soul).i32(0).i32(0);
        b.i32(0).i32(0).flag(false).flag(false).i32(0).flag(false);
        for (int i = 0; i < 6; ++i) b.i32(0);
        return b.bytes();
    }
};

TEST_F(ShareDataProxyTest, AnExistingRoleAsksForAllDataAndReportsThePackage) {
    // The three texts become the user id, the access token and the reconnect key, in that order.
    // The last flag tells a new role from an existing one; false here leaves isJustLogin false.
    push(server, 4099, Body().flag(true).str("u1").str("acc-1").str("RK-1").flag(false).bytes());
    EXPECT_EQ(client::Const::platformUserId, "u1");
    EXPECT_EQ(client::Const::accessToken, "acc-1");
    EXPECT_EQ(client::Const::reconnectKey, "RK-1");
    EXPECT_FALSE(store().isJustLogin);
    EXPECT_TRUE(has("Module_CloseAllModules"));
    EXPECT_TRUE(has("UpgradeMediator_showUpgradeEffect"));
    EXPECT_TRUE(utils::UiLoadingBar::isShow());
    EXPECT_FALSE(utils::LoadingBar::visible());
    EXPECT_EQ(utils::Module::GetModuleNameByModuleID(0), std::optional<std::string>("MainUIModule"));
    EXPECT_EQ(hub, std::vector<std::string>{"pps_checkToGame/"});
    auto out = frames(server);
    // The count is asserted first because the lines below index the list. The order matters too:
    // the request for all data goes out before the two package reports.
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].cmd, 4111);
    EXPECT_TRUE(out[0].body.empty());
    EXPECT_EQ(out[1].cmd, 5349);
    EXPECT_EQ(out[1].body, Body().str("com.phone.velmora272").bytes());
    EXPECT_EQ(out[2].cmd, 5348);
    EXPECT_EQ(out[2].body, Body().str("2.7.2").bytes());
    // The login leaves this bar showing, so it is hidden here rather than left for the next test.
    utils::UiLoadingBar::hide();
}

TEST_F(ShareDataProxyTest, ANewRoleWaitsForTheRoleCreationDemand) {
    push(server, 4099, Body().flag(true).str("u1").str("a").str("k").flag(true).bytes());
    EXPECT_TRUE(store().isJustLogin);
    EXPECT_FALSE(utils::UiLoadingBar::isShow());
    EXPECT_TRUE(has("UpgradeMediator_showUpgradeEffect"));
    // Compared with an existing role, 4111 is absent: a new role has no data to ask for yet, while
    // the package reports are sent all the same.
    EXPECT_EQ(sentIds(), (std::vector<int>{5349, 5348}));

    struct Case {
        int why;
        std::vector<int> warnings;
        bool opensCreation;
    };
    // Reasons 1, 2 and 3 each give one warning, 9 stands for an unlisted reason and gives none,
    // and only 0 opens role creation. All five are pushed over the same connection, so the records
    // are emptied before each push.
    for (const Case& c :
         {Case{1, {803}, false}, Case{2, {804}, false}, Case{3, {12}, false}, Case{9, {}, false}, Case{0, {}, true}}) {
        SCOPED_TRACE(c.why);
        warnings.clear();
        notes.clear();
        hub.clear();
        push(server, 4108, Body().i32(c.why).str("srv-user").bytes());
        EXPECT_EQ(warnings, c.warnings);
        EXPECT_EQ(has("ModuleManager_OpenModule", "ChuangJian1Module"), c.opensCreation);
        if (c.opensCreation) {
            EXPECT_EQ(client::Const::platformUserId, "srv-user");
            EXPECT_EQ(hub, std::vector<std::string>{"yn_sendgameinfo/active"});
            // The server choice closes before role creation opens.
            std::size_t close = 0, open = 0;
            // Positions are stored plus one so that 0 can mean "not found". Closing at index 2 and
            // opening at index 5 gives 3 and 6, which passes; a missing close fails the first
            // check below and a missing open fails the second.
            for (std::size_t i = 0; i < notes.size(); ++i) {
                if (notes[i] ==
                    std::make_pair(std::string("ModuleManager_CloseModule"), std::string("ChooseServersModule")))
                    close = i + 1;
                if (notes[i] ==
                    std::make_pair(std::string("ModuleManager_OpenModule"), std::string("ChuangJian1Module")))
                    open = i + 1;
            }
            EXPECT_GT(close, 0u);
            EXPECT_LT(close, open);
        }
    }
}

TEST_F(ShareDataProxyTest, TheNewRolesIdReachesTheStoreBeforeRoleCreation) {
    battle_test::FakeBattleFlow flow;
    flow.provide();
    ports_test::FakeStory story;
    story.provide();
    // A reference, not a copy, so the check after the push sees the value the store has set by
    // then.
    const bool& initial = story.initial;
    std::vector<std::string> order;
    // Role creation's own reader of the same class, registered later and, in
    // its turn, after the store.
    using RoleId = shareDataModule::ReturnLoginRoleIdSrvPtl;
    // The listener below is registered under this module, which declares that it reads the message
    // class. Being static, the module outlives the test body.
    static const basic::FeatureModule creation{"role creation", {}, {}, nullptr, {basic::reads<RoleId>()}};
    GameLogic::SocketConnection::addCmdListener<RoleId>(
        creation,
        {platform::ListenerKey(&order), [&](RoleId& m) { order.push_back(store().roleName + "/" + m.fighterName); }});
    push(server, 4931, Body().i32(10001).str("Oskel").str("srv-user").bytes());
    // The part before the slash is the store's name at the moment the later listener ran, and the
    // part after it comes from the message. Had the store run second, its half would not yet hold
    // the new name.
    EXPECT_EQ(order, std::vector<std::string>{"Oskel/Oskel"});
    EXPECT_EQ(store().roleId, 10001);
    EXPECT_EQ(client::Const::platformUserId, "srv-user");
    EXPECT_TRUE(flow.playerMode());
    EXPECT_TRUE(initial);
    EXPECT_EQ(hub, std::vector<std::string>{"yn_sendgameinfo/createRole"});
    EXPECT_EQ(utils::Module::GetModuleNameByModuleID(0), std::optional<std::string>("MainUIModule"));
}

TEST_F(ShareDataProxyTest, PropertyPushesReplaceThePlayerAndAnnounceResourceChanges) {
    // An empty body cannot hold the message, so no player appears. The next push is therefore
    // still the first one that counts.
    push(server, 4352, {});
    EXPECT_EQ(utils::CommonUtils::GetPlayer(), nullptr);
    push(server, 4352, player(100, 50, 7, 30));
    ASSERT_NE(utils::CommonUtils::GetPlayer(), nullptr);
    // The wire name is "hero.s12"; the player's name is the part before the dot.
    EXPECT_EQ(utils::CommonUtils::GetPlayer()->baseInfo->name, "hero");
    EXPECT_EQ(count("MainUIProxy_PlayerPropertySrvPtl_UPDATE"), 1);
    EXPECT_FALSE(has("MainUIProxy_RESOURCE_GOLD_CHANGE"));  // the first push announces no change

    // One list for all three notifications, so it records their order as well as their ids and
    // amounts.
    std::vector<std::pair<int, int>> changes;
    for (const char* n :
         {"MainUIProxy_RESOURCE_GOLD_CHANGE", "MainUIProxy_RESOURCE_COIN_CHANGE", "MainUIProxy_RESOURCE_EXP_CHANGE"})
        facade->registerObserver(n, &changes, [&](platform::Notification& note) {
            auto r = *note.bodyAs<com::RecordPtr>();
            changes.emplace_back(r->value<int>("id"), r->value<int>("value"));
        });
    notes.clear();
    push(server, 4352, player(150, 30, 7, 30, "102.9"));
    // The general update is announced before the single resources, so their observers run when the
    // new player is already in place.
    EXPECT_EQ(notes.front().first, "MainUIProxy_PlayerPropertySrvPtl_UPDATE");
    // Each amount is the new value minus the old one: gold 150 - 100 = 50 under id -3, silver 30 -
    // 50 = -20 under id -2, and experience 102.9 - 100, cut to 2, under id -1.
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{-3, 50}, {-2, -20}, {-1, 2}}));
    // lastBaseInfo keeps the values from before the latest push, hence 100 and not 150.
    EXPECT_EQ(store().lastBaseInfo->gold, 100);
}

TEST_F(ShareDataProxyTest, ThePackageReportAnswersAndOnlyHttpLinksAreOpened) {
    std::vector<std::string> opened;
    platform::Device::Config cfg;
    // Records the address instead of opening it, and reports success.
    cfg.urlOpener = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    platform::Device device(cfg);
    // The service holds a bare pointer to a local device, so it has to be withdrawn before this
    // test returns.
    platform::Services::current().ensure<client::DeviceServices>().device = &device;
    push(server, 5346, Body().i32(1).bytes());
    EXPECT_EQ(store().isDisplayAPK, 1);
    EXPECT_EQ(count("protocol_receive_apk_display"), 1);
    push(server, 5346, Body().i32(0).bytes());
    EXPECT_EQ(store().isDisplayAPK, 0);
    // A pushed link opens only once the player agrees in a box naming its host.
    std::vector<std::string> texts;
    // Box parameters are values of mixed type. The pointer form of any_cast gives null for
    // anything but a string, so only the texts are collected.
    facade->registerObserver("MessageBoxOpen", &texts, [&](platform::Notification& n) {
        auto* r = n.bodyAs<com::RecordPtr>();
        if (!r || !*r) return;
        if (auto* params = (*r)->get<GameLogic::mathext::BoxParams>("params"))
            for (const auto& p : *params)
                if (auto* t = std::any_cast<std::string>(&p)) texts.push_back(*t);
    });
    // Only the first address leads to a box. The others have a different scheme, a space in the
    // path or a user name before the host, and are dropped without asking the player.
    for (const char* url : {"https://dl.example.test/velmora.apk", "javascript:alert(1)", "file:///etc/passwd",
                            "HTTP://dl.example.test/a b", "https://user@dl.example.test/x"})
        push(server, 5347, Body().str(url).bytes());
    EXPECT_TRUE(opened.empty()) << "nothing opens before the player agrees";
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find("dl.example.test"), std::string::npos) << texts[0];
    // The callback is looked up before it is called, because indexing a map with a missing key
    // would add an empty one.
    ASSERT_TRUE(boxOk.count(0));
    boxOk[0](0);
    EXPECT_EQ(opened, std::vector<std::string>{"https://dl.example.test/velmora.apk"});
    platform::Services::current().withdraw<client::DeviceServices>();
}

TEST_F(ShareDataProxyTest, CommandRoutesOfTheStore) {
    // 4572: a failed battle entry reopens the module of its kind, always calls failedEnterBattle.
    battle_test::FakeBattleFlow flow;
    flow.provide();
    struct Kind {
        int kind;
        const char* module;
    };
    // Several kinds may share a module, as 23 and 24 do. Kind 7 has none: its empty name makes the
    // first character zero, so the test expects no module to open.
    for (const Kind& k : {Kind{0, "NormalRaidModule"}, Kind{1, "ArenaModule"}, Kind{15, "LostTowerModule"},
                          Kind{18, "WorldBossModule"}, Kind{23, "TrialModule"}, Kind{24, "TrialModule"},
                          Kind{27, "TeamRaidModule"}, Kind{28, "TeamRaidModule"}, Kind{7, ""}}) {
        SCOPED_TRACE(k.kind);
        notes.clear();
        push(server, 4572, Body().i32(k.kind).bytes());
        EXPECT_EQ(has("ModuleManager_OpenModule", "*"), *k.module != 0);
        if (*k.module) {
            EXPECT_TRUE(has("ModuleManager_OpenModule", k.module));
        }
    }
    // Nine pushes, nine calls: the battle flow is told even for kind 7, which opens nothing.
    EXPECT_EQ(std::count(flow.calls.begin(), flow.calls.end(), "failed enter"), 9);

    // 5061: the ramen countdown, 0 is "served now", unlike a countdown never set.
    EXPECT_EQ(ShareDataProxy::cdTimer().getCD("ENGNotifyResp"), -1);
    push(server, 5061, Body().i32(0).bytes());
    EXPECT_EQ(ShareDataProxy::cdTimer().getCD("ENGNotifyResp"), 0);
    push(server, 5061, Body().i32(90).bytes());
    // The message counts in seconds and the countdown in milliseconds, so 90 becomes 90000.
    EXPECT_EQ(ShareDataProxy::cdTimer().getCD("ENGNotifyResp"), 90000);

    // 5063 and 4521 are passed on with the message object, read once at
    // arrival: a body that does not hold the message reaches no screen.
    push(server, 5063, Body().i32(0).bytes());
    EXPECT_TRUE(has("HelperInfoResp"));
    notes.clear();
    // A single number is too short for this message, so nothing is passed on. The full body built
    // below shows that the same id does get through when every field is there.
    push(server, 4521, Body().i32(0).bytes());
    EXPECT_FALSE(has("AreanBillboard_INFO_RESP"));
    Body arena;
    arena.i32(5).flag(false).flag(false).flag(false).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0);  // standing
    arena.i32(0).i32(3).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0);  // no opponents, 3 attempts
    push(server, 4521, arena.bytes());
    EXPECT_TRUE(has("AreanBillboard_INFO_RESP"));

    // 4500: the server clock, which then runs on the run's (manual) clock
    // alone: however long the machine takes, it reads the loop's time.
    push(server, 4500, Body().str("5000").str("1700000000").bytes());
    // The first text is a running time in milliseconds, the second an absolute time in seconds.
    // After 1500 ms the first reads 5000 + 1500 = 6500, while the second gains one whole second.
    auto& serverClock = GameLogic::GlobalTimeManager::Instance();
    EXPECT_EQ(serverClock.getCurServerTime(), 1700000000);
    EXPECT_EQ(serverClock.GetCurGloablTime(), 5000);
    loop.advance(1500);
    EXPECT_EQ(serverClock.getCurServerTime(), 1700000001);
    EXPECT_EQ(serverClock.GetCurGloablTime(), 6500);
    // Empty or unparsable times leave the clock as it was.
    for (const auto& [base, abs] : {std::pair<std::string, std::string>{"", ""}, {"5000", ""}, {"x", "1800000000"}}) {
        // Both texts must be usable. A valid base with an empty absolute time changes nothing, and
        // neither does a valid absolute time with the base "x".
        push(server, 4500, Body().str(base).str(abs).bytes());
        EXPECT_EQ(serverClock.getCurServerTime(), 1700000001) << base << "/" << abs;
    }

    // Bodies too short for their fields are dropped: nothing opens, nothing changes.
    notes.clear();
    // Two bytes cannot hold even one 32-bit number, so parsing fails at the first field of each
    // message.
    for (int id : {4500, 4572, 5061}) push(server, id, std::vector<std::uint8_t>{1, 0});
    EXPECT_FALSE(has("ModuleManager_OpenModule", "*"));
    EXPECT_EQ(serverClock.getCurServerTime(), 1700000001);
    // The countdown moves in whole seconds: 90000 less one step of 1000 is 89000, although the
    // server clock has counted the full 1500 ms.
    EXPECT_EQ(ShareDataProxy::cdTimer().getCD("ENGNotifyResp"), 89000) << "one step of the ramen countdown in 1.5 s";

    // An unknown type changes nothing.
    utils::Module::SendNotification("ShareDataCommand", {}, "noSuchType");
}

TEST_F(ShareDataProxyTest, LogoutEmptiesThePerAccountStateAndTheStoreFillsAgain) {
    push(server, 4352, player(1, 1, 1, 1));
    push(server, 4931, Body().i32(7).str("r").str("u").bytes());
    // Set to something other than 0 so that surviving the logout can be told from being reset.
    store().isDisplayAPK = 1;
    utils::Module::SendNotification(NetManager::NetManagerMediator::GAME_LOGOUT);
    EXPECT_EQ(utils::CommonUtils::GetPlayer(), nullptr);
    EXPECT_EQ(store().lastBaseInfo, nullptr);
    EXPECT_EQ(store().roleId, 0);
    EXPECT_EQ(store().roleName, "");
    // For the chapter index and the apply count the empty state is -1, not 0.
    EXPECT_EQ(store().currChapterIndex, -1);
    EXPECT_EQ(ShareDataProxy::run().apply_count, -1);
    EXPECT_EQ(store().isDisplayAPK, 1);  // kept across logouts
    // The store is registered once.
    EXPECT_FALSE(utils::Module::RegisterProxy(std::make_shared<ShareDataProxy>(platform::Services::current())));
    // Logout ends the session, so a new connection is made before the server can push again. The
    // player that then appears shows that the store still listens after being emptied.
    connectTo(server);
    push(server, 4352, player(1, 1, 1, 1));
    EXPECT_NE(utils::CommonUtils::GetPlayer(), nullptr);
}

TEST(ShareDataProxySettingsTest, ARunWhoseSettingsLackTheSaltHasNoneWhateverTheLastRunHad) {
    // Each call is a complete run with its own clock, loop and scope. The salt and the token are
    // copied into the pair while the scope is still active, and the run ends when the lambda
    // returns.
    const auto tokenIn = [](const char* settingsJson) {
        platform::ManualClock clock;
        platform::EventLoop loop(clock);
        platform::EventLoop::Scope scope(loop);
        shareDataModule::ShareDataProxy::loadSettings(platform::Settings(platform::JsonValue::parse(settingsJson)));
        return std::pair(shareDataModule::ShareDataProxy::tokenSalt.get(),
                         shareDataModule::ShareDataProxy::buildToken("7"));
    };
    const auto [salt, salted] = tokenIn(R"({"login": {"tokenSalt": "Qe4nV8sLw2Rt6yUm"}})");
    EXPECT_EQ(salt, "Qe4nV8sLw2Rt6yUm");
    const auto [none, unsalted] = tokenIn(R"({"login": {}})");
    EXPECT_EQ(none, "");
    // The same input "7" gives different tokens, so the salt takes part in the token and the
    // second run did not inherit the first one's.
    EXPECT_NE(unsalted, salted);
    EXPECT_EQ(shareDataModule::ShareDataProxy::tokenSalt.get(), "");  // nothing outside a run either
}

TEST(LoginLogTest, ReportsGoToTheConfiguredAddressWithTheRightName) {
    // The values are the run's.
    platform::ManualClock clock;
    platform::EventLoop loop(clock);
    platform::EventLoop::Scope scope(loop);
    client::Const::logURL = "https://log.example.test/";
    client::Const::username = "a&b c";
    client::Const::platform = "qv";
    client::Const::serverNameIdx = "s2";
    client::Const::macStr = "";
    auto r = GameLogic::LoginLog::buildRequest("1");
    // The name is percent-encoded: in "a&b c" the ampersand becomes %26 and the space %20, so it
    // cannot split the query. The values travel in the address, and the request has no body
    // although it is a POST.
    EXPECT_EQ(r.fullUrl(), "https://log.example.test/api/reslog.php?username=a%26b%20c&res=1&platform=qv&server=s2");
    EXPECT_EQ(r.method, platform::HttpMethod::Post);
    EXPECT_FALSE(r.body.has_value());
    client::Const::macStr = "AA:BB";
    // With a device address set, report "1" carries it in place of the user name, while "task3"
    // still carries the name.
    EXPECT_EQ(GameLogic::LoginLog::buildRequest("1").query[0].second, "AA:BB");
    EXPECT_EQ(GameLogic::LoginLog::buildRequest("task3").query[0].second, "a&b c");
    EXPECT_EQ(GameLogic::LoginLog::buildRequest("task3").query[1].second, "task3");
    // The report names the player or the device: https, or plain http only to
    // this machine.
    platform::HttpClient http(loop);
    // The service points at the local client, which must exist for as long as reports are written.
    loop.services().provide(std::make_shared<GameLogic::LoginLogServices>(GameLogic::LoginLogServices{&http}));
    const std::pair<const char*, bool> bases[] = {
        {"https://127.0.0.1:9/", true},          {"http://127.0.0.1:9/", true},
        {"http://localhost:9/", true},           {"http://192.0.2.1/", false},
        {"http://127.attacker.example/", false}, {"http://localhost.example/", false},
        {"ftp://log.example.test", false},
    };
    for (const auto& [base, sent] : bases) {
        // Transfers begun for earlier rows may still be open, so the count is compared with its
        // value just before the call rather than with zero.
        const std::size_t before = http.activeTransfers();
        client::Const::logURL = base;
        GameLogic::LoginLog::writeLoginLog("1");
        EXPECT_EQ(http.activeTransfers() > before, sent) << base;
    }
    for (std::string_view base : testing_support::kHostileLoopbackUrls) {
        const std::size_t before = http.activeTransfers();
        client::Const::logURL = std::string(base);
        GameLogic::LoginLog::writeLoginLog("1");
        EXPECT_EQ(http.activeTransfers(), before) << base;
    }
}

// A store reaches the services of the run it was made in, whichever run's
// loop is current when a message reaches it (two runs on one thread).
TEST(ShareDataProxyRuns, ABulletinGoesToTheMarqueeOfTheStoresOwnRun) {
    platform::ManualClock clock;
    platform::EventLoop mine{clock};
    platform::EventLoop other{clock};
    struct Shown final : client::MarqueePort {
        std::vector<std::string> texts;
        void push(const std::string& text) override { texts.push_back(text); }
    } shown, elsewhere;
    mine.services().ensure<platform::Ports>().provide<client::MarqueePort>(shown);
    other.services().ensure<platform::Ports>().provide<client::MarqueePort>(elsewhere);
    // The store is given the services of `mine`, and only afterwards does `other` become the
    // current loop. A store that looked up the current run when the bulletin arrives would fill
    // `elsewhere` instead.
    auto store = std::make_shared<ShareDataProxy>(mine.services());
    platform::EventLoop::Scope scope(other);
    auto bulletin = std::make_shared<shareDataModule::BulletinSrv>(shareDataModule::BulletinSrv::COMMAND_ID);
    bulletin->type = 1;
    bulletin->msg = "沙岭商队明日到达";
    store->showGonggao(bulletin);
    EXPECT_EQ(shown.texts, std::vector<std::string>{"沙岭商队明日到达"});
    EXPECT_TRUE(elsewhere.texts.empty());
    // Both ports are declared after the loops and are destroyed before them, so they are withdrawn
    // here while they still exist.
    mine.services().ensure<platform::Ports>().withdraw<client::MarqueePort>(shown);
    other.services().ensure<platform::Ports>().withdraw<client::MarqueePort>(elsewhere);
}

}  // namespace
