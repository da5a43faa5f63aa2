// End to end over loopback: the local server stand-in plays the all-data
// scenario (resources/devserver/alldata.json) to the real connection code,
// and every pushed topic is found in the shared data store.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "client/Const.h"
#include "client/GameLogic/Item/EquipItem.h"
#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/net/ServerListSocket.h"
#include "client/GameLogic/net/SocketConnection.h"
#include "client/GameLogic/utils/CooldownTimer.h"
#include "client/NetManager/NetManagerCommand.h"
#include "client/NetManager/NetManagerMediator.h"
#include "client/basic/Module.h"
#include "client/shareDataModule/ShareDataCommand.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/CommonUtils.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/codec/Json.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/mvc/Facade.h"
#include "tests/client/NetManager/NetworkCommands.h"
#include "tools/devserver/DevServer.h"

namespace {

using shareDataModule::ShareDataProxy;

// Plays one login against an in-process server over a loopback connection and reads the outcome
// from the shared store. SetUp starts the server on the test's event loop, points the client's
// global settings at its port and sends INIT_SOCKETMODULE. The test then turns the loop until the
// last expected push has arrived, checks topic after topic, and logs out. This salt is given to
// both the server and the client, so the two must be changed together. TearDown takes the global
// state apart again, because it would outlive the fixture.
constexpr const char* kSalt = "AllDataTestSalt1";

// Paths are relative to VELMORA_SOURCE_DIR, so the working directory does not matter. A file that
// cannot be opened raises nothing here: parse then receives an empty text.
platform::JsonValue readJson(const std::string& relative) {
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return platform::Json::parse(text.str());
}

// The all-data scenario with the arena's section, whose answer set sends the
// arena state (4521) after the scripted frames.
platform::JsonValue scenario() {
    platform::JsonValue all = readJson("resources/devserver/alldata.json");
    all["arena"] = readJson("resources/devserver/features/arena.json")["arena"];
    return all;
}

class AllDataEndToEndTest : public ::testing::Test {
protected:
    // The loop refers to the clock, and the scope to the loop, so these members must keep this
    // order. They are destroyed in reverse.
    platform::SteadyClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    std::shared_ptr<platform::Facade> facade = platform::Facade::getInstance("AllDataEndToEndTest");
    std::unique_ptr<devserver::DevServer> server;

    void SetUp() override {
        devserver::Config config;
        config.tokenSalt = kSalt;
        config.scenario = scenario();
        // Has to come before the move below, which takes the scenario out of config. When an
        // ASSERT fails in SetUp, gtest skips the test body.
        ASSERT_TRUE(config.scenario.is_object());
        server = std::make_unique<devserver::DevServer>(loop, std::move(config));
        utils::Module::setFacade(facade);
        client::Const::platform = "qv";
        client::Const::serverIP = "127.0.0.1";
        // The port is read from the running server, so the server must exist before the client
        // settings are filled in.
        client::Const::serverPort = server->gamePort();
        client::Const::authorizationCode = "dev-code";
        // The key is static: a value left by an earlier test in the same process would still be
        // there.
        client::Const::reconnectKey.clear();
        ShareDataProxy::tokenSalt = kSalt;
        // Registered before INIT_SOCKETMODULE is sent, since a notification only reaches commands
        // that are known at that moment.
        net_test::registerNetworkCommands();
        utils::Module::SendNotification(utils::ModuleDefined::INIT_SOCKETMODULE);
    }
    void TearDown() override {
        utils::LoadingBar::hide();
        utils::UiLoadingBar::hide();
        // The proxy and mediator are removed while the facade is still set, because these Module
        // calls work through it. The server goes last, but still before the loop it runs on.
        utils::Module::RemoveProxy(ShareDataProxy::NAME);
        utils::Module::RemoveMediator(utils::ModuleDefined::NetManagerMediator);
        GameLogic::SocketConnection::release();
        GameLogic::ServerListSocket::release();
        utils::Module::setFacade(nullptr);
        platform::Facade::removeCore("AllDataEndToEndTest");
        server.reset();
    }
    // Only valid while the store is registered: the result of the cast is dereferenced as it is.
    ShareDataProxy& store() {
        return *std::dynamic_pointer_cast<ShareDataProxy>(utils::Module::RetrieveProxy(ShareDataProxy::NAME));
    }
};

TEST_F(AllDataEndToEndTest, TheAllDataScenarioFillsEveryTopicOfTheStore) {
    // The arena information is the scenario's last push.
    ASSERT_TRUE(loop.runUntil([] { return ShareDataProxy::run().leftTimes == 3; }, 10000));
    ShareDataProxy& s = store();

    // Properties and team slots.
    ASSERT_NE(utils::CommonUtils::GetPlayer(), nullptr);
    EXPECT_EQ(s.player->baseInfo->name, "忍者小明");
    EXPECT_EQ(s.player->baseInfo->vip, 2);
    ASSERT_NE(s.player->reelInfoVec, nullptr);
    // An ASSERT, because the at() calls below need three slots.
    ASSERT_EQ(s.player->reelInfoVec->size(), 3u);
    EXPECT_EQ(s.player->reelFighter, s.player->reelInfoVec->at(0)->fighter);
    EXPECT_EQ(s.player->reelInfoVec->at(0)->petCard->Guid(), "pet-1");
    EXPECT_FALSE(s.player->reelInfoVec->at(2)->hasFighter);

    // The bag with one item of each kind.
    EXPECT_EQ(s.bagSize, 40);
    ASSERT_NE(s.bagMap, nullptr);
    EXPECT_EQ(s.bagMap->size(), 5u);
    EXPECT_NE(std::dynamic_pointer_cast<GameLogic::EquipItem>(s.bagMap->at(0)), nullptr);
    EXPECT_EQ(s.getRolBagItemNumAt(1000), 5);
    EXPECT_EQ(*s.bagSuipianArr, std::vector<int>{2});
    EXPECT_EQ(*s.bagCardArr, std::vector<int>{3});
    EXPECT_TRUE(s.hasPetItemInBag());
    // 40 cells with 5 items leave 35 free, so three more fit.
    EXPECT_FALSE(s.getRoleBagFull(3));
    // Cells are counted in pages of 16: a size of 40 is shown as three pages, 48 cells.
    EXPECT_EQ(s.bagPageNum(), 48);

    // Tasks, features, friends.
    EXPECT_EQ(s.maintasks->size(), 1u);
    EXPECT_EQ(s.branchtasks->front()->id, 210);
    EXPECT_EQ(s.daytasks->front()->id, 500);
    EXPECT_TRUE(s.hasFunction(21));
    EXPECT_FALSE(s.hasFunction(22));
    EXPECT_TRUE(s.isMyFriend("g-3"));
    EXPECT_EQ(s.friendMaxNum, 30);

    // Shop state, gift packs, activities, arena.
    EXPECT_DOUBLE_EQ(s.getPayDiscount(6), 0.8);
    EXPECT_EQ(s.firstRechargeState, 1);
    EXPECT_TRUE(s.festivalShopIsOPen);
    EXPECT_TRUE(s.hasLoginPrize);
    ASSERT_NE(s.libaoOnlineStatePtl, nullptr);
    EXPECT_EQ(s.libaoOnlineStatePtl->lastCanGet()->needTime, 600);
    EXPECT_TRUE(s.hasLevelPrize);
    EXPECT_EQ(s.contineyDay, 3);
    EXPECT_TRUE(s.isWorldBoss);
    EXPECT_FALSE(s.isAllBossDead);
    EXPECT_EQ(s.openIncomeVec->size(), 2u);
    EXPECT_EQ(s.lamianState, 1);
    EXPECT_TRUE(s.hasMarkToClawCard);
    // The timer is kept in milliseconds. Whole seconds are compared because the steady clock runs
    // on during the test.
    EXPECT_EQ(ShareDataProxy::cdTimer().getCD("SPA_CD_TIMER") / 1000, 600);
    EXPECT_EQ(s.chapterId, 2);
    EXPECT_EQ(s.sectionId, 4);
    EXPECT_EQ(ShareDataProxy::run().resetTime, 0);

    // Logging out empties the account's topics; the next login fills them again.
    utils::Module::SendNotification(NetManager::NetManagerMediator::GAME_LOGOUT);
    // Checked without turning the loop, so the clearing has to happen inside the notification
    // call. The reference s stays usable: the store is emptied, not replaced.
    EXPECT_EQ(s.bagMap, nullptr);
    EXPECT_FALSE(s.hasFunction(21));
    EXPECT_EQ(s.maintasks, nullptr);
    EXPECT_EQ(s.persons, nullptr);
    EXPECT_EQ(s.libaoOnlineStatePtl, nullptr);
    EXPECT_EQ(s.openIncomeVec, nullptr);
}

}  // namespace
