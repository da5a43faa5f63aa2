/*
 * Checks that one client run holds the state which the client's static fields and singletons read
 * and write through the installed event loop. Each test installs a loop with a Scope before it
 * builds a ClientRun, then compares static reads with the run's members. Further tests end one run
 * and start another on the same loop, or keep two loops going side by side, to show that values
 * return to their defaults and do not cross between runs.
 */
#include "client/run/ClientRun.h"

#include <gtest/gtest.h>

#include <string>

#include "client/Const.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/net/NetSockets.h"
#include "client/GameLogic/resource/ResInfo.h"
#include "client/GameLogic/ui/scene/SceneManager.h"
#include "client/GameLogic/utils/time/GlobalTimeManager.h"
#include "client/com/file/LoadURL.h"
#include "client/com/load/LoadPackage.h"
#include "client/com/load/ZipManager.h"
#include "client/com/utils/PlatformType.h"
#include "client/runtime/moduleManager/ModuleManagerMediator.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/ConfigResManager.h"
#include "platform/codec/Json.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Services.h"
#include "platform/movie/SymbolTable.h"
#include "platform/settings/Settings.h"

namespace {

using client::ClientRun;
using client::Const;
using shareDataModule::ShareDataProxy;

platform::Settings settingsOf(const char* json) { return platform::Settings(platform::JsonValue::parse(json)); }

// A start of the client as ClientStart makes it: the run, then its settings.
std::unique_ptr<ClientRun> startRun(platform::EventLoop& loop, const char* settingsJson) {
    auto run = std::make_unique<ClientRun>(loop);
    // One Settings object feeds two places, the run's values and the shared data. The second load
    // is a static call, so the caller must have installed the loop's scope before calling this.
    const platform::Settings settings = settingsOf(settingsJson);
    run->values().loadSettings(settings);
    ShareDataProxy::loadSettings(settings);
    return run;
}

TEST(ClientRunTest, TheDesignsAccessorsForwardToTheRunsMembers) {
    platform::ManualClock clock;
    platform::EventLoop loop(clock);
    platform::EventLoop::Scope scope(loop);
    ClientRun run(loop);

    EXPECT_EQ(&com::ZipManager::Instance(), &run.archives());
    EXPECT_EQ(&utils::ConfigResManager::instance(), &run.tables());
    EXPECT_EQ(&GameLogic::GlobalTimeManager::Instance(), &run.serverClock());
    EXPECT_EQ(&platform::SymbolTable::current(), &run.symbols());
    EXPECT_EQ(&ShareDataProxy::run(), &run.sharedState());
    // Sockets and layers are looked up by type in the loop's services, so the run has to register
    // its own members there for the addresses to match.
    EXPECT_EQ(&loop.services().need<GameLogic::NetSockets>(), &run.sockets());
    EXPECT_EQ(&loop.services().need<GameLogic::Layers>(), &run.layers());

    // Const's fields and the folders read and write the run's members.
    Const::serverIP = "10.1.2.3";
    // The address goes in through the static field and comes out of the member, and the port below
    // travels the other way, so both directions of forwarding are covered.
    EXPECT_EQ(run.values().serverIP, "10.1.2.3");
    run.values().serverPort = 7301;
    EXPECT_EQ(Const::serverPort, 7301);
    com::LoadURL::setDeviceType(3);
    EXPECT_EQ(run.folders().deviceType, 3);
}

TEST(ClientRunTest, ARunWhoseSettingsLackAValueDoesNotInheritTheLastRuns) {
    platform::ManualClock clock;
    platform::EventLoop loop(clock);
    platform::EventLoop::Scope scope(loop);
    {
        auto first = startRun(loop, R"({"server": {"gameHost": "10.0.0.5", "messageBudgetBytes": 4096},
                                        "app": {"debug": true}, "login": {"tokenSalt": "Qe4nV8sLw2Rt6yUm"}})");
        // No settings key sets this value here, so its empty read further down covers state
        // written while the first run was going.
        Const::loginName = "qiuyuan";
        EXPECT_EQ(Const::serverIP, "10.0.0.5");
        EXPECT_EQ(Const::messageBudget, 4096u);
        EXPECT_TRUE(Const::isDebug);
        EXPECT_EQ(ShareDataProxy::tokenSalt, "Qe4nV8sLw2Rt6yUm");
    }
    // The next start on the same loop, its settings without those keys.
    auto second = startRun(loop, R"({"server": {}})");
    EXPECT_EQ(Const::serverIP, "127.0.0.1");
    // The default applies when the key is absent: 4 << 20 is 4194304 bytes, not the 4096 of the
    // first run.
    EXPECT_EQ(Const::messageBudget, std::size_t{4} << 20);
    EXPECT_FALSE(Const::isDebug);
    EXPECT_TRUE(Const::loginName.empty());
    EXPECT_TRUE(ShareDataProxy::tokenSalt.empty());
    EXPECT_EQ(second->values().serverIP, "127.0.0.1");
}

TEST(ClientRunTest, TheNextRunOnTheLoopStartsTheLibrariesStateAfresh) {
    platform::ManualClock clock;
    platform::EventLoop loop(clock);
    platform::EventLoop::Scope scope(loop);
    {
        ClientRun first(loop);
        GameLogic::ResInfo one("art/a.vmv"), two("art/b.vmv");
        // Two ids are used up, so a counter that went on instead of restarting would give the next
        // run 3.
        EXPECT_EQ(two.RID(), 2u);
        GameLogic::SceneManager::setCurScene(GameLogic::SceneType::MAIN_SCENE);
        com::PlatformType::setType(1);
        com::LoadPackage::ID = 4;
        // A null entry is enough, since the later check asks only whether the list is empty.
        runtime::ModuleManagerMediator::openMediators().push_back(nullptr);
    }
    ClientRun second(loop);
    // Ids count from 1 again, the scene is the login's, the server choice is
    // not the first screen, no package is counted and no module is open.
    EXPECT_EQ(GameLogic::ResInfo("art/a.vmv").RID(), 1u);
    EXPECT_EQ(GameLogic::SceneManager::curScene(), GameLogic::SceneType::LOGIN_SCENE);
    EXPECT_EQ(com::PlatformType::type(), 0);
    EXPECT_EQ(com::LoadPackage::ID.get(), 0);
    EXPECT_TRUE(runtime::ModuleManagerMediator::openMediators().empty());
}

TEST(ClientRunTest, ARunAdoptsWhatItsLoopMadeBeforeItAndTakesItsMembersBackAtItsEnd) {
    platform::ManualClock clock;
    platform::EventLoop loop(clock);
    platform::EventLoop::Scope scope(loop);
    // A fixture's value written before the client starts is the run's.
    Const::isDebug = true;
    // This first access makes the manager before a run exists; the equal address below shows that
    // the run takes it over rather than making a second one.
    com::ZipManager* early = &com::ZipManager::Instance();
    auto run = std::make_unique<ClientRun>(loop);
    EXPECT_TRUE(run->values().isDebug);
    EXPECT_EQ(&run->archives(), early);

    platform::SymbolTable* symbols = &run->symbols();
    run.reset();
    // These look-ups come before the read of isDebug because a Const field also works without a
    // run, as the write above shows, so touching one can make the values anew.
    EXPECT_FALSE(loop.services().has<client::ConstValues>());
    EXPECT_FALSE(loop.services().has<com::ZipManager>());
    EXPECT_FALSE(loop.services().has<GameLogic::NetSockets>());
    EXPECT_FALSE(Const::isDebug);
    // The symbol table stays (emptied): loaders of the load caches still ask it.
    EXPECT_EQ(platform::SymbolTable::currentOrNull(), symbols);
}

TEST(ClientRunTest, TwoRunsDrivenOnOneThreadEachReadTheirOwnValues) {
    platform::ManualClock clockA, clockB;
    platform::EventLoop loopA(clockA), loopB(clockB);
    // Declared after the loops, so the runs are destroyed before the loops they refer to.
    std::unique_ptr<ClientRun> runA, runB;
    {
        platform::EventLoop::Scope scope(loopA);
        runA = startRun(loopA, R"({"server": {"gameHost": "10.0.0.1"}})");
    }
    platform::EventLoop::Scope scope(loopB);
    runB = startRun(loopB, R"({"server": {"gameHost": "10.0.0.2"}})");

    std::string seenByA, seenByB;
    std::uint32_t idOfA = 0, idOfB = 0;
    GameLogic::ResInfo earlier("art/b.vmv");  // B's first id
    loopA.setTimeout(10, [&] {
        seenByA = Const::serverIP;
        idOfA = GameLogic::ResInfo("art/a.vmv").RID();
    });
    loopB.setTimeout(10, [&] {
        seenByB = Const::serverIP;
        idOfB = GameLogic::ResInfo("art/b.vmv").RID();
    });
    // B's scope is the one installed while A's timer fires.
    loopA.advance(20);
    loopB.advance(20);
    EXPECT_EQ(seenByA, "10.0.0.1");
    EXPECT_EQ(seenByB, "10.0.0.2");
    // A's counter has not been used before its timer, so it gives 1. B's gave 1 to the object
    // above, so its timer gets 2.
    EXPECT_EQ(idOfA, 1u);
    EXPECT_EQ(idOfB, 2u);
    // Advancing loop A must leave B installed again afterwards.
    EXPECT_EQ(Const::serverIP, "10.0.0.2");

    runB.reset();
    {
        // A ends with its own loop installed, so static access during its teardown reaches A's
        // state and not B's.
        platform::EventLoop::Scope other(loopA);
        runA.reset();
    }
}

}  // namespace
