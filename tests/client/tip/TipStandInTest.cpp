// The tip actions against the real stand-in: a rename refused and then
// accepted through the change-name panel, and a sale the stand-in answers,
// over the client's own game socket.
#include <gtest/gtest.h>

#include <filesystem>

#include "client/Const.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/net/LoginLog.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/NetManager/NetManagerMediator.h"
#include "client/basic/FeatureModule.h"
#include "client/basic/Module.h"
#include "client/popup/ChangeNamePanel.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/tip/TipSend.h"
#include "client/tip/net/TipRequests.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/display/Sprite.h"
#include "platform/http/HttpClient.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Services.h"
#include "platform/mvc/Facade.h"
#include "platform/mvc/Notification.h"
#include "platform/settings/Settings.h"
#include "platform/text/TextField.h"
#include "tests/client/NetManager/NetworkCommands.h"
#include "tests/support/net/RawBody.h"
#include "tests/support/ui/StandInProcess.h"

namespace {

namespace fs = std::filesystem;

// Runs the client's tip requests against a real server process over a real socket, with a steady
// clock in place of a manual one. The fixture owns the loop and a facade of its own, and collects
// warning ids and answered commands in two lists. The test starts the server, points the client's
// global settings at it, logs in, and only then sends a rename and a sale. Each step waits on the
// loop until its effect shows, for at most ten seconds, because answers arrive in their own time.
class TipStandIn : public ::testing::Test {
protected:
    // Clock, loop and scope stay in this order: each is built from the one before it, and they are
    // destroyed in reverse.
    platform::SteadyClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    std::shared_ptr<platform::Facade> facade = platform::Facade::getInstance("TipStandInTest");
    std::vector<int> warnings;
    std::vector<std::int32_t> received;

    void SetUp() override {
        utils::Module::setFacade(facade);
        facade->registerObserver("MessageBoxWarnOpen", this, [this](platform::Notification& n) {
            warnings.push_back((*n.bodyAs<com::RecordPtr>())->value<int>("id"));
        });
        // The tips' requests go on the game socket: the tip command is given no other sender.
    }
    // Proxy and mediator are removed while the facade is still set, since the removal goes through
    // Module. The login log service holds a pointer to the test body's own HttpClient, so it must
    // not stay in the loop's services.
    void TearDown() override {
        utils::LoadingBar::hide();
        utils::Module::RemoveProxy(shareDataModule::ShareDataProxy::NAME);
        utils::Module::RemoveMediator(utils::ModuleDefined::NetManagerMediator);
        GameLogic::SocketConnection::release();
        loop.services().withdraw<GameLogic::LoginLogServices>();
        utils::Module::setFacade(nullptr);
        platform::Facade::removeCore("TipStandInTest");
    }
};

TEST_F(TipStandIn, ARenameIsRefusedThenAcceptedAndASaleIsAnswered) {
    const fs::path resources = VELMORA_RESOURCE_DIR;
    testing_support::StandInProcess server(fs::path(VELMORA_BINARY_DIR) / "tools/devserver/devserver", resources);
    ASSERT_TRUE(server.ready());
    platform::HttpClient http(loop);
    loop.services().provide(std::make_shared<GameLogic::LoginLogServices>(GameLogic::LoginLogServices{&http}));
    platform::Settings settings;
    settings.mergeFile(resources / "settings.json", true);
    client::Const::loadSettings(settings);
    shareDataModule::ShareDataProxy::loadSettings(settings);
    // Assigned after the settings are loaded, so these values stand whatever the settings file
    // holds. The ports come from the started server.
    client::Const::platform = "qv";
    client::Const::serverPort = server.game;
    client::Const::logURL = "http://127.0.0.1:" + std::to_string(server.http);
    client::Const::authorizationCode = "dev-code";
    client::Const::reconnectKey.clear();
    net_test::registerNetworkCommands();
    utils::Module::SendNotification(utils::ModuleDefined::INIT_SOCKETMODULE);
    // The player exists only once the login has been answered, and the requests below need that
    // session.
    ASSERT_TRUE(loop.runUntil([] { return utils::CommonUtils::GetPlayer() != nullptr; }, 10000));

    // A panel over the least art: its name field.
    auto art = std::make_shared<platform::Sprite>();
    auto field = std::make_shared<platform::TextField>();
    field->setName("changeNameTf");
    field->setText("请输入名字");
    art->addChild(field);
    bool closed = false;
    const tip::TipRun tips(loop.services());
    // The sender refers to tips, which is declared before the panel and so outlives it.
    popup::ChangeNamePanel panel(art, [&tips](GameLogic::IClientBinProtocol& r) { tips.send(r); }, 12, {});
    panel.onClosed = [&] { closed = true; };
    panel.field()->setText("岳川");
    panel.onSure();
    // The refusal is awaited through its warning. The panel must still be open afterwards, because
    // the second name is typed into the same one.
    ASSERT_TRUE(loop.runUntil([&] { return !warnings.empty(); }, 10000));
    EXPECT_EQ(warnings, std::vector<int>{12}) << "the stand-in knows the name";
    EXPECT_TRUE(panel.isOpen());
    panel.field()->setText("青木秋原");
    panel.onSure();
    ASSERT_TRUE(loop.runUntil([&] { return closed; }, 10000));
    EXPECT_FALSE(utils::LoadingBar::visible());

    using Sold = testing_support::RawBody<4405>;
    // Static, so the feature outlives the test body for whatever keeps a reference to it. It lists
    // the message that the listener below takes.
    static const basic::FeatureModule seller{"the sale check", {}, {}, nullptr, {basic::reads<Sold>()}};
    GameLogic::SocketConnection::addCmdListener<Sold>(
        seller, {platform::ListenerKey(this), [this](Sold&) { received.push_back(4405); }});
    tip::ToSrvBagItemSell sale({"g-1"});
    tips.send(sale);
    ASSERT_TRUE(loop.runUntil([&] { return !received.empty(); }, 10000));
    // The server's own log shows that both requests arrived, and not merely that the client
    // reacted.
    EXPECT_TRUE(server.logged("received 4105"));
    EXPECT_TRUE(server.logged("received 4408"));
    // The key must be the one used to add the listener. The callback writes into this fixture, so
    // it goes before the fixture does.
    GameLogic::SocketConnection::removeCmdListener(4405, platform::ListenerKey(this));
}

}  // namespace
