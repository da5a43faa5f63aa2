/*
 * Drives the client's extension control against a scripted native side and checks both directions:
 * the native calls that go out and the callbacks that come back. Each script passed to start()
 * maps a native function name to the status events that answer it. Outgoing calls are recorded at
 * once and read from the extension's context, while the answers reach the calls list when the loop
 * is advanced. The extension, its control and the hub are reached through shared instances, so
 * what a test installs there has to be replaced or removed.
 */
#include "client/GameExtension.h"

#include <gtest/gtest.h>

#include "client/Const.h"
#include "client/ExtensionManager.h"
#include "platform/loop/EventLoop.h"
#include "platform/settings/Settings.h"

namespace {

using client::AndroidExtensionControl;
using client::ExtensionManager;
using client::GameExtension;

class BridgeTest : public ::testing::Test {
protected:
    void start(const std::string& script) {
        GameExtension::reset(platform::NativeScript::fromJson(script));
        auto& control = AndroidExtensionControl::getInstance();
        // The control is shared between tests, so each start() overwrites all three callbacks to
        // make them write into the current fixture's list.
        control.sdkInitCallBack = [this] { calls.push_back("init"); };
        control.loginCallBack = [this](const std::string& code, const std::string& user) {
            calls.push_back("login " + code + " " + user);
        };
        // The second argument carries the text of the native report, not the order number given to
        // pay().
        control.payCallBack = [this](int code, const std::string& order) {
            calls.push_back("pay " + std::to_string(code) + " " + order);
        };
    }
    void TearDown() override { GameExtension::reset(); }

    // Names alone, in call order; tests that care about arguments read context()->calls()
    // directly.
    std::vector<std::string> nativeCalls() const {
        std::vector<std::string> out;
        for (auto& c : GameExtension::getInstance().context()->calls()) out.push_back(c.name);
        return out;
    }

    // Declaration order matters: the loop refers to the clock and the scope to the loop, so each
    // must be built after, and destroyed before, the one it uses.
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    std::vector<std::string> calls;
};

// Six scripted events give three lines: "0|100001" splits into code 0 and user 100001, while the
// logout, "ConsumeFinish" and the unlisted code leave no trace.
TEST_F(BridgeTest, StatusEventsBecomeCallbacksLaterOnTheLoop) {
    start(R"({"facebook_init":[{"code":"facebook_init","level":""}],
              "facebook_login":[{"code":"facebook_login","level":"0|100001"}],
              "facebook_logout":[{"code":"facebook_logout","level":""}],
              "gpbilling_pay":[{"code":"gpbilling_pay","level":"{\"receipt\":1}"},
                               {"code":"gpbilling_pay","level":"ConsumeFinish"},
                               {"code":"unlisted","level":"x"}]})");
    auto& control = AndroidExtensionControl::getInstance();
    control.launchExtension();
    control.login();
    control.logout();
    control.pay("gold_60", "S1|60|A100");
    EXPECT_TRUE(calls.empty()) << "never inside the call";
    loop.advance(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"init", "login 0 100001", R"(pay 0 {"receipt":1})"}));
}

// Only a purchase (the store's purchase data) goes on to the pay callback: a
// cancel, an error or an empty report is not reported to the account API.
TEST_F(BridgeTest, OnlyAPurchaseReportReachesThePayCallback) {
    // The last report starts with a space before its brace. It still counts as a purchase and is
    // passed on unchanged, hence the two spaces after "pay 0" in the expected line.
    start(R"({"gpbilling_pay":[{"code":"gpbilling_pay","level":"cancel"},
                               {"code":"gpbilling_pay","level":"error|-1005"},
                               {"code":"gpbilling_pay","level":""},
                               {"code":"gpbilling_pay","level":" {\"orderId\":\"G1\"}"}]})");
    auto& control = AndroidExtensionControl::getInstance();
    control.launchExtension();
    control.pay("gold_60", "S1|60|A100");
    loop.advance(0);
    EXPECT_EQ(calls, (std::vector<std::string>{R"(pay 0  {"orderId":"G1"})"}));
}

TEST_F(BridgeTest, LoginWithoutUserIdAndHubRouting) {
    start(R"({"facebook_login":[{"code":"facebook_login","level":"-1"}]})");
    auto& control = AndroidExtensionControl::getInstance();
    // The PAY record below holds just a product id; the order number is taken from this static and
    // turns up as the fourth native argument.
    client::Const::orderNum = "A100";
    platform::Settings settings;
    settings.applyOverride("billing.publicKey=KEY");
    AndroidExtensionControl::loadSettings(settings);
    bool entered = false;
    // Puts the type into the given fields, or into a new record when there are none, and hands it
    // to the control as the hub would.
    auto route = [&](std::string_view type, com::RecordPtr fields = nullptr) {
        auto p = fields ? fields : com::makeRecord();
        p->set("type", type);
        control.route(*p, [&] { entered = true; });
    };
    route(ExtensionManager::LOGIN_FACEBOOK_SDKVIEW);
    route(ExtensionManager::LOGOUT_USERNAME);
    route(ExtensionManager::SHOW_NDPAUSE);
    route(ExtensionManager::DEACTIVATE_NDPAUSE);
    route(ExtensionManager::PAY, com::makeRecord({{"productId", std::string("gold_60")}}));
    route(ExtensionManager::SendGameInfo);
    route(ExtensionManager::LOGIN_SDKVIEW);
    route(ExtensionManager::LOGIN_ENTERGAME);
    EXPECT_TRUE(entered);
    EXPECT_EQ(nativeCalls(), (std::vector<std::string>{"facebook_login", "facebook_logout", "facebook_activate",
                                                       "facebook_deactivate", "gpbilling_pay"}));
    // PAY is the last routed type that makes a native call, so its record is at the back although
    // three more types follow it.
    const auto& pay = GameExtension::getInstance().context()->calls().back();
    ASSERT_EQ(pay.args.size(), 4u);
    EXPECT_EQ(std::get<std::string>(pay.args[0]), "KEY");
    EXPECT_EQ(std::get<bool>(pay.args[1]), true);
    EXPECT_EQ(std::get<std::string>(pay.args[2]), "gold_60");
    EXPECT_EQ(std::get<std::string>(pay.args[3]), "A100");
    loop.advance(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"login -1 "}));
}

TEST_F(BridgeTest, InitialisationTakesTheApplicationIdFromTheSettings) {
    start(R"({"facebook_init":[{"code":"facebook_init","level":""}]})");
    platform::Settings settings;
    // The quotes belong to the setting's syntax: the native call receives the bare 123456 as a
    // string. Settings must be loaded before launchExtension(), which passes the id on.
    settings.applyOverride("bridge.socialAppId=\"123456\"");
    settings.applyOverride("billing.publicKey=PUBKEY");
    AndroidExtensionControl::loadSettings(settings);
    AndroidExtensionControl::getInstance().launchExtension();
    const auto& init = GameExtension::getInstance().context()->calls().at(0);
    EXPECT_EQ(init.name, "facebook_init");
    EXPECT_EQ(std::get<std::string>(init.args.at(0)), "123456");
    EXPECT_EQ(AndroidExtensionControl::billingPublicKey(), "PUBKEY");
}

TEST_F(BridgeTest, HubEventsCarryTheirType) {
    std::vector<std::string> types;
    auto id =
        ExtensionManager::instance().addEventListener(ExtensionManager::EXTENSION_NOTIFI, [&](platform::Event& e) {
            auto* ce = dynamic_cast<GameLogic::CommonEvent*>(&e);
            types.push_back(ce->param()->text("type"));
        });
    ExtensionManager::instance().notify(ExtensionManager::LOGIN_SDKVIEW);
    ExtensionManager::instance().notify(ExtensionManager::RELOGIN_SDKVIEW);
    // The listener writes to a local vector and the hub outlives this test, so it has to go before
    // the vector does.
    ExtensionManager::instance().removeEventListener(id);
    EXPECT_EQ(types, (std::vector<std::string>{"login_sdkview", ""}));
}

}  // namespace
