// End to end over loopback: the local server stand-in plays the all-data
// scenario with the town's additions (resources/devserver/town.json) to the
// real connection code; the guide information of the all-data pushes (a
// finished tutorial) has the tutorial open the town on the sample art, which
// shows it all.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "client/Const.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/guide/GuideManager.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/net/ServerListSocket.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/NoviceGuid/NoviceGuidCommand.h"
#include "client/basic/Module.h"
#include "client/com/file/LoadURL.h"
#include "client/com/load/LoadBlock.h"
#include "client/com/load/LoadPackage.h"
#include "client/mainUI/MainUICommand.h"
#include "client/mainUI/MainUIMediator.h"
#include "client/mainUI/MainUIProxy.h"
#include "client/mainUI/MainUIView.h"
#include "client/mainUI/view/BottomUI.h"
#include "client/mainUI/view/CenterUI.h"
#include "client/mainUI/view/ChatUI.h"
#include "client/mainUI/view/RoleUI.h"
#include "client/runtime/moduleManager/ModuleManager.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/codec/Json.h"
#include "platform/display/Stage.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/movie/SymbolTable.h"
#include "platform/mvc/Facade.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "tests/client/NetManager/NetworkCommands.h"
#include "tests/client/mainUI/TownFixture.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/ScenarioIncludes.h"

namespace {

using shareDataModule::ShareDataProxy;
using utils::Module;

// Runs a game server and the client in one process on one event loop and checks that the town
// shows what the server sent. SetUp reads the scenario, starts the server, points the client's
// connection settings at it and starts the socket module; nothing is waited for there. The test
// then runs the loop until a condition holds, in the order the data comes: the pushes in the
// shared store, the open town, the replies to the town's requests. Server and client share this
// one salt for the token.
constexpr const char* kSalt = "TownStandInSalt1";

// The file is read as raw bytes, so the Chinese texts reach the parser unchanged. An unopened file
// is not reported here; it just gives the parser empty text.
platform::JsonValue scenario() {
    const std::string dir = std::string(VELMORA_SOURCE_DIR) + "/resources/devserver";
    std::ifstream in(dir + "/alldata.json", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    auto json = platform::Json::parse(text.str());
    // Both steps change json in place, and the feature sections are applied to a document whose
    // includes are already in.
    devserver::applyIncludes(json, dir);
    // The chat lines, mails and friends the town shows are the features' sections (the social one).
    devserver::applyFeatureSections(json, dir);
    return json;
}

class TownFromStandInTest : public ::testing::Test {
protected:
    // Declaration order matters here: the loop refers to the clock, and the scope and the tweens
    // refer to the loop. Members are destroyed in reverse, so each goes before what it uses.
    platform::SteadyClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    platform::TweenManager tweens{loop};
    std::shared_ptr<platform::Facade> facade = platform::Facade::getInstance("TownFromStandInTest");
    std::shared_ptr<platform::Stage> stage = platform::Stage::create(1136, 640);
    std::shared_ptr<platform::Sprite> game = std::make_shared<platform::Sprite>();
    std::unique_ptr<devserver::DevServer> server;
    // Ids of the message boxes asked for, in order. The vector's address also serves as the key of
    // the observer that fills it.
    std::vector<int> boxes;
    // The entries the features of this build declare, which the town routes.
    std::shared_ptr<mainUI::TownEntries> townEntries = testing_support::townEntriesOfTheBuild();

    void SetUp() override {
        devserver::Config config;
        config.tokenSalt = kSalt;
        config.scenario = scenario();
        // A scenario of another shape ends SetUp before any server starts, and googletest then
        // skips the test body.
        ASSERT_TRUE(config.scenario.is_object());
        server = std::make_unique<devserver::DevServer>(loop, std::move(config));
        const std::filesystem::path resources = VELMORA_RESOURCE_DIR;
        com::LoadURL::setPackageDirectory(resources);
        com::LoadURL::setDeviceType(3);
        client::Const::SCALExy = 1;
        Module::setStageWidth(1136);
        Module::setStageHeight(640);
        Module::setScale(1, 1);
        platform::SymbolTable::current().load(towntest::readFile(resources / "QzMain.vmv"), "resource/QzMain");
        stage->addChild(game);
        GameLogic::LayerManager::setup(*game);
        // The stage has no clock of its own in this fixture: each frame of the loop ticks it, so
        // clips move while runUntil is waiting.
        loop.addFrameListener([this] { stage->tick(); });
        // The static calls of Module work on this facade, so it is set before the first
        // notification is sent or proxy registered.
        Module::setFacade(facade);
        runtime::ModuleManagerModule manager(loop.services());
        Module::SendNotification(
            Module::ModuleManagerCommand,
            com::makeRecord(
                {{"layer", std::shared_ptr<platform::DisplayObjectContainer>(GameLogic::LayerManager::tipsLayer())}}),
            Module::CREATE);
        runtime::ModuleCommandTable::setFactory("MainUICommand", mainUI::MainUICommand::factory(loop.services()));
        Module::RegisterProxy(std::make_shared<mainUI::MainUIProxy>());  // as the start-up does
        // The port gets a reference, not ownership; townEntries keeps the object alive until
        // TearDown withdraws that same object.
        platform::Ports::current().provide<client::TownEntryPort>(*townEntries);
        facade->registerObserver("MessageBoxOpen", &boxes, [this](platform::Notification& n) {
            if (auto* r = n.bodyAs<com::RecordPtr>(); r && *r) boxes.push_back((*r)->value<int>("id"));
        });
        client::Const::platform = "qv";
        client::Const::serverIP = "127.0.0.1";
        // The port is asked of the running server, so the server has to exist before the
        // connection settings are filled in.
        client::Const::serverPort = server->gamePort();
        client::Const::authorizationCode = "dev-code";
        client::Const::reconnectKey.clear();
        client::Const::sdkVersion = "2.7.2";
        // This must equal config.tokenSalt above, as both sides work with the salt for the same
        // login.
        ShareDataProxy::tokenSalt = kSalt;
        // The network commands come first because the notification on the next line reaches what
        // is registered at that moment.
        net_test::registerNetworkCommands();
        Module::SendNotification(utils::ModuleDefined::INIT_SOCKETMODULE);
        // The tutorial, as the configuration archive's arrival creates it.
        loop.services().provide(std::make_shared<guide::GuideManager>(platform::SymbolTable::current()));
        Module::RegisterCommand(
            utils::ModuleDefined::NoviceGuidCommand,
            [this] { return std::make_unique<NoviceGuid::NoviceGuidCommand>(loop.services()); }, Module::CREATE);
    }
    void TearDown() override {
        // The check lets a test that failed before the town opened go through the same clean-up.
        // The town closes first, while its entries, proxies and layers still exist.
        if (Module::GetMediator("MainUIModule")) Module::CloseModule("MainUIModule");
        platform::Ports::current().withdraw<client::TownEntryPort>(*townEntries);
        utils::LoadingBar::hide();
        utils::UiLoadingBar::hide();
        utils::UiLoadingBar::dispose();
        runtime::ModuleManagerMediator::openMediators().clear();
        Module::RemoveProxy("MainUIProxy");
        Module::RemoveMediator(utils::ModuleDefined::NoviceGuidMediator);
        Module::RemoveProxy(utils::ModuleDefined::NoviceGuidProxy);
        Module::RemoveCommand(utils::ModuleDefined::NoviceGuidCommand);
        Module::RemoveMediator(Module::ModuleManagerMediator);
        Module::RemoveProxy(ShareDataProxy::NAME);
        Module::RemoveMediator(utils::ModuleDefined::NetManagerMediator);
        GameLogic::SocketConnection::release();
        GameLogic::ServerListSocket::release();
        com::LoadCache::releaseCache("MainUIModule");
        // Loads still in flight (the head icon) end before their loop goes.
        loop.runUntil([] { return com::LoadBlock::activeCount() == 0; }, 3000);
        com::LoadManager::reset();
        GameLogic::LayerManager::destroy();
        // The Module calls above need the facade, so it is taken away after them. Removing the
        // core by its name lets a later getInstance of that name start afresh.
        Module::setFacade(nullptr);
        platform::Facade::removeCore("TownFromStandInTest");
        server.reset();
    }
    // Dereferences without a check, so the proxy must be registered already; the first wait of the
    // test asks RetrieveProxy before it calls this.
    ShareDataProxy& store() {
        return *std::dynamic_pointer_cast<ShareDataProxy>(Module::RetrieveProxy(ShareDataProxy::NAME));
    }
    std::shared_ptr<mainUI::MainUIMediator> town() {
        return std::dynamic_pointer_cast<mainUI::MainUIMediator>(Module::GetMediator("MainUIModule"));
    }
};

TEST_F(TownFromStandInTest, TheScenarioFeedsTheTown) {
    // The town's pushes follow the all-data pushes, the social answers' last:
    // the unread mails and the chat lines kept, in the order they came.
    ASSERT_TRUE(loop.runUntil(
        [this] {
            // The order of the conditions guards the later ones: store() needs the proxy, and the
            // sender can be read once a last chat line exists.
            return Module::RetrieveProxy(ShareDataProxy::NAME) && store().lastChat &&
                   store().lastChat->from == "石川" && ShareDataProxy::run().mailCnt == 3;
        },
        10000));
    EXPECT_EQ(store().infoMap.size() >= 2, true) << "chat lines on several channels";

    // The server's tutorial step is past the table: the tutorial opens the town.
    ASSERT_TRUE(loop.runUntil([this] { return town() && town()->townView(); }, 8000));
    // The reference does not keep the view alive; it holds because the town stays open until
    // TearDown.
    auto& view = *town()->townView();
    auto center = view.roleUI()->centerUI();
    // The replies to the town's own requests arrive after it opened.
    ASSERT_TRUE(loop.runUntil([&] { return center->control("zhuanPanBtn")->visible(); }, 5000));

    EXPECT_EQ(view.roleUI()->nameTf()->text(), "忍者小明");
    // Level and gold are compared with the store, not with fixed numbers, so the sample player's
    // values can change without touching the test.
    EXPECT_EQ(view.roleUI()->levelTf()->text(), std::to_string(store().player->baseInfo->level));
    EXPECT_EQ(center->goldTf()->text(), std::to_string(store().player->baseInfo->gold));
    EXPECT_TRUE(view.bottomUI()->element("mailBtn")->getChildByName("notifyMc")->visible());
    EXPECT_TRUE(view.bottomUI()->element("haoyouBtn")->getChildByName("notifyMc")->visible());
    // The line joins sender and text with a full-width colon, and the sender is the one the first
    // wait looked for.
    EXPECT_EQ(view.chatUI()->lastTf()->text(), "石川：雾谷的宝箱刷新了");
    EXPECT_TRUE(view.chatUI()->lit());
    EXPECT_TRUE(center->control("APKBtn")->visible()) << "the download link is offered";

    // A locked building answers with its numbered box.
    Module::SendNotification(ShareDataProxy::MAINUI_CLICK, {}, "lostTowerMc");
    // The whole list is compared, so a box opened at any earlier point would fail this too. The
    // loop is not run in between: the answer must come within SendNotification itself.
    EXPECT_EQ(boxes, (std::vector<int>{52}));
}

}  // namespace
