// The game root's start-up: module manager and core modules in their order,
// the id and display-name tables, the first screen, the login token, the
// native callbacks, activation, network changes and shutdown.
#include <algorithm>

#include "client/DeviceServices.h"
#include "client/boot/QzMain.h"
#include "client/ports/StorePurchasePort.h"
#include "client/utils/ModuleDefined.h"
#include "platform/codec/Crypto.h"
#include "tests/client/boot/BootFixture.h"

namespace {

using boot_test::BootFixture;
using client::Const;
using client::QzMain;
using utils::Module;

// Fixture that brings up a real QzMain on the stage from BootFixture and inspects what it
// registers, sends and stores. A test prepares the device or the module factories first, then
// calls startGame itself, so set-up done after that call comes too late for the start-up path.
// Results are read back from the notes, hub types and boxes collected by BootFixture and from the
// static fields of Const.
class Startup : public BootFixture {
protected:
    std::shared_ptr<QzMain> qz;
    // What was registered when the first module was asked to open.
    std::vector<std::string> registeredAtFirstOpen;

    // The order matters: the device type and device service are set before QzMain is constructed,
    // and the observer is in place before start(), because the first module is opened by the time
    // start() returns. The device pointer is taken here, so a test that wants another device calls
    // makeDevice first.
    void startGame(int deviceType = 1) {
        Const::DEVICE_TYPE = deviceType;
        loop.services().ensure<client::DeviceServices>().device = device.get();
        qz = std::make_shared<QzMain>(loop.services());
        stage->addChild(qz);
        client::MainFacade::getInstance()->registerObserver("ModuleManager_OpenModule", &registeredAtFirstOpen,
                                                            [this](platform::Notification&) {
                                                                // Only the first open counts. Later modules opened
                                                                // by the same test must not overwrite the picture
                                                                // taken at start-up.
                                                                if (!registeredAtFirstOpen.empty()) return;
                                                                registeredAtFirstOpen = snapshot();
                                                            });
        qz->start();
    }

    // The five core names are probed in a fixed order, so their place in the result shows that
    // they exist, not when they were registered. The entries of ran follow in the order in which
    // they were recorded, and these do carry a sequence.
    std::vector<std::string> snapshot() const {
        std::vector<std::string> out;
        for (const char* name : {"ModuleManagerProxy", "ModuleManagerMediator", "NetManagerProxy", "NetManagerMediator",
                                 "ShareDataProxy"}) {
            if (Module::HasProxy(name) || Module::HasMediator(name)) out.emplace_back(name);
        }
        for (const std::string& r : ran) out.push_back(r);
        return out;
    }

    void TearDown() override {
        // qz is null when a test has already destroyed and reset it. The game root has to go
        // before the base fixture takes down what it runs on.
        if (qz) qz->destroy();
        qz.reset();
        BootFixture::TearDown();
    }
};

TEST_F(Startup, CoreModulesAreRegisteredInOrderBeforeTheLoginModuleOpens) {
    startGame();
    const std::vector<std::string> expected = {
        "ModuleManagerProxy", "ModuleManagerMediator",    "NetManagerProxy",   "NetManagerMediator",
        "ShareDataProxy",     "MessageBoxCommand:CREATE", "TipCommand:CREATE", "UpgradeCommand:CREATE",
        "DragCommand:CREATE", "MainStoryCommand:PROXY"};
    EXPECT_EQ(registeredAtFirstOpen, expected);
    EXPECT_EQ(typesOf("ModuleManager_OpenModule"), std::vector<std::string>{"LoginModule"})
        << "with the constructor's settings the first screen is the login module";
    // NetManagerCommand is not among the names snapshot() probes, so it needs its own check.
    EXPECT_TRUE(Module::HasCommand("NetManagerCommand"));
    EXPECT_TRUE(Module::HasCommand("MainStoryCommand"));
    EXPECT_EQ(Const::platform, "qv");
    EXPECT_EQ(Const::gameId, "50000000");
    EXPECT_EQ(com::PlatformType::type(), 0);
    EXPECT_EQ(std::count(hubTypes.begin(), hubTypes.end(), "loginPlatform"), 1);
}

TEST_F(Startup, ModuleIdsAndDisplayNamesAreFilled) {
    startGame();
    auto& ids = Module::moduleID();
    EXPECT_EQ(ids.getModuleNameByID(3), "CardUpgradeModule");
    EXPECT_EQ(ids.getModuleNameByID(4), "PartnerDetailModule");
    EXPECT_EQ(ids.getModuleNameByID(38), "LotteryActivityModule");
    EXPECT_EQ(ids.getModuleNameByID(50), "SarvekRoadModule");
    EXPECT_EQ(ids.IDS().size(), 19u);
    EXPECT_FALSE(ids.hasID(0)) << "the main screen's id is entered at login";
    // The id table and the display-name table are independent. Id 14 has no module here but does
    // have a display name below, while id 4 names PartnerDetailModule and has no display name.
    for (int id : {14, 18, 22}) EXPECT_FALSE(ids.hasID(id)) << id;

    const auto& names = utils::ModuleID::IDToInstanceName();
    EXPECT_EQ(names.size(), 34u);
    EXPECT_EQ(utils::ModuleID::idOfInstanceName("陣位"), 14);
    EXPECT_EQ(names.at(0), "主城");
    EXPECT_EQ(names.at(2005), "寶石合成");
    EXPECT_EQ(names.at(38), "抽奖");
    EXPECT_FALSE(names.contains(4)) << "no display name for id 4";
    EXPECT_FALSE(names.contains(8));
}

TEST_F(Startup, MissingCoreModuleIsSkippedAndTheRestStillRegisters) {
    // The factory is emptied before startGame because the core modules are created during
    // start-up. MainStoryCommand comes last in the sequence, so finding it once shows that the run
    // went on past the gap.
    client::ModulesRegist::setFactory("TipCommand", nullptr);
    startGame();
    EXPECT_FALSE(Module::HasCommand("TipCommand"));
    EXPECT_TRUE(Module::HasCommand("DragCommand"));
    EXPECT_EQ(std::count(ran.begin(), ran.end(), "MainStoryCommand:PROXY"), 1);
}

// The archive readers are tied to the position of UpgradeCommand in the sequence, not to the
// command itself, so they must be there even when its factory yields nothing.
TEST_F(Startup, WithoutTheLevelUpPopupTheArchivesStillLoadAtItsPlace) {
    client::ModulesRegist::setFactory("UpgradeCommand", nullptr);
    startGame();
    EXPECT_TRUE(com::ZipManager::Instance().hasReader(com::ZipManager::XML_ZIP));
    EXPECT_TRUE(com::ZipManager::Instance().hasReader(com::ZipManager::ICON_ZIP));
}

TEST_F(Startup, LogoutClosesTheConnectionAndShowsThePictureOnTheGameRoot) {
    startGame();
    // Set by hand because no login runs in this test; otherwise the check that logout clears the
    // flag would prove nothing.
    client::ExtensionManager::instance().isLogined = true;
    qz->loginOutCallBack();
    EXPECT_FALSE(client::ExtensionManager::instance().isLogined);
    EXPECT_EQ(count("game_logout"), 1u);
    ASSERT_TRUE(utils::UiLoadingBar::isShow());
    ASSERT_TRUE(utils::UiLoadingBar::panel());
    EXPECT_EQ(utils::UiLoadingBar::panel()->parent(), qz.get());

    qz->loginOutShowServer();
    // The count is cumulative: one game_logout from loginOutCallBack and one more from
    // loginOutShowServer.
    EXPECT_EQ(count("game_logout"), 2u);
    EXPECT_EQ(typesOf("ModuleManager_OpenModule").back(), "ChooseServersModule");
}

TEST_F(Startup, GameReadsTheDescriptorAndSetsThePathResolver) {
    struct Case {
        const char* id;
        const char* package;
    };
    // With or without the .debug ending, the same package name must come out.
    const Case cases[] = {{"com.phone.velmora272.debug", "com.phone.velmora272"},
                          {"com.phone.velmora272", "com.phone.velmora272"}};
    for (const Case& c : cases) {
        makeDevice("Linux", 1136, 640, std::nullopt, c.id);
        startGame(1);
        EXPECT_EQ(Const::packageName, c.package);
        EXPECT_EQ(Const::sdkVersion, "2.7.2");
        EXPECT_EQ(com::LoadURL::deviceType(), 1);
        // Each round needs a fresh fixture, so the base is torn down and set up by hand. The last
        // SetUp leaves a valid state for the regular TearDown, which skips destroy because qz is
        // null.
        qz->destroy();
        qz.reset();
        BootFixture::TearDown();
        BootFixture::SetUp();
    }
}

TEST_F(Startup, LoginTokenIsTheSaltedDigestOfServerPlatformTimeAndCode) {
    startGame();
    Const::serverNameIdx = "s7";
    Const::authorizationCode = "AUTH-9";
    qz->initSocket();
    // The digest input joins server index, platform, time (0 here) and code with &, giving
    // s7&qv&0&AUTH-9, and the salt follows directly without a separator. MD5 has 16 bytes, hence
    // 32 hex characters.
    EXPECT_EQ(Const::token, platform::Crypto::md5Hex(std::string("s7&qv&0&AUTH-9Vm7kQ2pxL9tR4wZs")));
    EXPECT_EQ(Const::token.size(), 32u);
    EXPECT_EQ(count("ModuleManagerProxy_initSocket"), 1u);

    // The login callback: nothing without a token; otherwise the server choice
    // with isUpdate, the code, the token and a cleared role name.
    Const::roleName = "老王";
    qz->loginCallBack("");
    EXPECT_FALSE(client::ExtensionManager::instance().isLogined);
    qz->loginCallBack("TOKEN-2");
    EXPECT_TRUE(client::ExtensionManager::instance().isLogined);
    EXPECT_EQ(Const::authorizationCode, "TOKEN-2");
    // The token has to be built again from the new code; a digest still based on AUTH-9 would fail
    // here.
    EXPECT_EQ(Const::token, platform::Crypto::md5Hex(std::string("s7&qv&0&TOKEN-2Vm7kQ2pxL9tR4wZs")));
    EXPECT_TRUE(Const::roleName.empty());
    EXPECT_EQ(typesOf("ModuleManager_OpenModule").back(), "ChooseServersModule");
}

TEST_F(Startup, NativeCallbacksReachTheLoginModuleAndTheAccountApi) {
    startGame();
    com::RecordPtr login;
    client::MainFacade::getInstance()->registerObserver("LoginFB", &login, [&login](platform::Notification& n) {
        if (auto* r = n.bodyAs<com::RecordPtr>()) login = *r;
    });
    qz->loginSDKCallBack("fb_user", "1234");
    ASSERT_TRUE(login);
    // Name and second argument are joined with a semicolon for accountRegist only. accountLogin
    // and passWord both carry the bare name, so 1234 does not appear in them.
    EXPECT_EQ(login->text("accountRegist"), "fb_user;1234");
    EXPECT_EQ(login->text("accountLogin"), "fb_user");
    EXPECT_EQ(login->text("passWord"), "fb_user");

    qz->sdkInitCallBack();
    EXPECT_TRUE(Const::sdkInitSuccess);

    std::vector<std::string> paid;
    // Records each purchase and calls done at once, so the effects can be checked straight after
    // payCallBack returns.
    struct Store final : client::StorePurchasePort {
        std::vector<std::string>& paid;
        explicit Store(std::vector<std::string>& p) : paid(p) {}
        void billingStarted(const std::string&) override {}
        bool reportPurchase(const std::string& purchase, std::function<void()> done) override {
            paid.push_back(purchase);
            done();
            return true;
        }
        void reportKept() override {}
    } store(paid);
    loop.services().ensure<platform::Ports>().provide<client::StorePurchasePort>(store);
    Const::orderNum = "ORD-77";
    hubTypes.clear();
    // The store is already provided at this point, so the empty results come from the absent data
    // and not from a missing port.
    qz->payCallBack(0, std::nullopt);
    EXPECT_TRUE(paid.empty()) << "absent data: no account call";
    EXPECT_TRUE(hubTypes.empty()) << "absent data: no pay_complete";
    qz->payCallBack(0, std::string(R"({"orderId":"GPA.1"})"));
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0], R"({"orderId":"GPA.1"})");
    EXPECT_EQ(hubTypes, std::vector<std::string>{"pay_complete"});
    EXPECT_EQ(qz->orderNum(), "ORD-77");
    // The store is local to this test and is withdrawn before it goes out of scope. This also sets
    // up the next case, where payCallBack runs without it.
    loop.services().ensure<platform::Ports>().withdraw<client::StorePurchasePort>(store);

    hubTypes.clear();
    qz->payCallBack(0, std::string("{}"));
    EXPECT_TRUE(hubTypes.empty()) << "nothing handed on, nothing announced";
}

TEST_F(Startup, GameInformationTexts) {
    startGame();
    Const::platformUserId = "10086";
    Const::roleName = "Kai";
    Const::serverNameIdx = "3";
    Const::serverName = "S3";
    // The text is compared character by character, including the space before server_id. A numeric
    // server index such as 3 is written bare.
    EXPECT_EQ(qz->getGameInfo("T-1"),
              R"({"character_id":10086,"character_name":"Kai", "server_id":3,"transaction_id":"T-1"})");
    // This variant quotes every value, so the level passed as the number 12 appears as "12".
    EXPECT_EQ(qz->getUcGameInfo("Kai", 12),
              R"({"roleId":"10086","roleName":"Kai","roleLevel":"12","zoneId":"3","zoneName":"S3"})");
    // Server texts cannot break out of their strings.
    Const::roleName = R"(a"},"x":"y)";
    // s1 is not a number and has to be quoted; written bare it would make the JSON invalid.
    Const::serverNameIdx = "s1";
    EXPECT_EQ(qz->getGameInfo("T-2"),
              R"({"character_id":10086,"character_name":"a\"},\"x\":\"y", "server_id":"s1","transaction_id":"T-2"})");
}

TEST_F(Startup, NetworkChangeRaisesBox300OncePerNewType) {
    auto wifi = std::vector<platform::NetworkInterfaceInfo>{{"wifi", true, "AA:BB:CC:DD:EE:01"}};
    makeDevice("Linux", 1136, 640, wifi);
    startGame(1);
    EXPECT_EQ(qz->game()->netState(), 1);

    // Same type again: nothing.
    device->notifyNetworkChange();
    EXPECT_EQ(count("ModuleManagerProxy_openSocketClose"), 0u);

    // The network becomes mobile: box 300 once, then nothing for the same type.
    platform::Device::Config mobileConfig;
    mobileConfig.networkInterfaces = std::vector<platform::NetworkInterfaceInfo>{{"mobile", true, "AA:BB:CC:DD:EE:02"}};
    platform::Device mobile(mobileConfig);
    // Only the service pointer changes. The change is still announced through the original device,
    // while the interface list is read from the one the service points to.
    loop.services().ensure<client::DeviceServices>().device = &mobile;
    com::RecordPtr body;
    client::MainFacade::getInstance()->registerObserver("ModuleManagerProxy_openSocketClose", &body,
                                                        [&body](platform::Notification& n) {
                                                            if (auto* r = n.bodyAs<com::RecordPtr>()) body = *r;
                                                        });
    device->notifyNetworkChange();
    // The first call has already stored type 2, so this one finds no difference and the count
    // stays at 1.
    device->notifyNetworkChange();
    EXPECT_EQ(count("ModuleManagerProxy_openSocketClose"), 1u);
    ASSERT_TRUE(body);
    EXPECT_EQ(body->value<int>("noticeId"), 300);
    EXPECT_EQ(qz->game()->netState(), 2);
    // mobile dies with this test body, before TearDown destroys the game root, so the service must
    // not keep pointing to it.
    loop.services().ensure<client::DeviceServices>().device = device.get();
}

TEST_F(Startup, NoInterfaceListRecordsNoneAndAChangeRaisesNothing) {
    makeDevice("Linux", 1136, 640, std::nullopt);
    startGame(1);
    // With no interface list the state is 0, as opposed to 1 for wifi and 2 for mobile. The list
    // is still absent at the change, so the type stays the same and no box is raised.
    EXPECT_EQ(qz->game()->netState(), 0);
    device->notifyNetworkChange();
    EXPECT_EQ(count("ModuleManagerProxy_openSocketClose"), 0u);
}

TEST_F(Startup, ActivationKeepsTheScreenAwakeAndDeactivationLetsItSleep) {
    startGame(1);
    // Drops what start-up itself announced, so that the final list holds only the three activation
    // changes.
    hubTypes.clear();
    device->setActive(true);
    EXPECT_TRUE(Const::isActivate);
    EXPECT_TRUE(device->keepAwake());
    device->setActive(false);
    EXPECT_FALSE(Const::isActivate);
    EXPECT_FALSE(device->keepAwake());
    EXPECT_EQ(count("NativeCloseGame"), 1u);
    device->setActive(true);
    EXPECT_EQ(hubTypes, (std::vector<std::string>{"show_ndpause", "deactivate_ndpause", "show_ndpause"}));
}

TEST_F(Startup, WindowsFollowsNoActivation) {
    // Type 3 is the case that ignores activation; the same setActive(true) under type 1 sends
    // show_ndpause and keeps the screen awake.
    startGame(3);
    hubTypes.clear();
    device->setActive(true);
    EXPECT_TRUE(hubTypes.empty());
    EXPECT_FALSE(device->keepAwake());
}

TEST_F(Startup, ShutdownClosesSocketBattleArtModulesAndLayersInOrder) {
    startGame();
    notes.clear();
    // TearDown calls destroy again because qz is not reset here, so destroy must tolerate a second
    // call.
    qz->destroy();
    std::vector<std::string> order;
    // A note without a type is listed by name alone; otherwise both are joined with a slash, as in
    // the BattleCommand entry.
    for (const auto& [name, type] : notes) order.push_back(type.empty() ? name : name + "/" + type);
    const std::vector<std::string> expected = {
        "ModuleManagerProxy_destroySocket", "BattleCommand/BattleProxy_dispose_battle_png", "Module_CloseAllModules"};
    EXPECT_EQ(order, expected);
    EXPECT_FALSE(GameLogic::LayerManager::root());
}

TEST_F(Startup, ExitBoxIs501WithCancelAndOkCallsBack) {
    startGame();
    // Starts at -1 so that a callback that never ran cannot pass for the box id 501.
    int confirmed = -1;
    qz->openExitBox([&confirmed](int id) { confirmed = id; });
    ASSERT_EQ(boxes, std::vector<int>{501});
    ASSERT_TRUE(boxOk.contains(501));
    boxOk[501](501);
    EXPECT_EQ(confirmed, 501);
}

}  // namespace
