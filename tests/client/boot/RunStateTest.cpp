// What one run leaves behind is not seen by the next: two runs, one after the
// other in one process, the first ending without any clean-up.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "client/Const.h"
#include "client/ExtensionManager.h"
#include "client/GameExtension.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/ui/scene/SceneManager.h"
#include "client/GameLogic/utils/CooldownTimer.h"
#include "client/basic/Module.h"
#include "client/boot/MainFacade.h"
#include "client/com/file/LoadURL.h"
#include "client/com/utils/PlatformType.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/ConfigResManager.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/zek/components/TouchButton.h"
#include "platform/codec/Json.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"
#include "platform/movie/SymbolTable.h"
#include "platform/settings/Settings.h"
#include "platform/xml/Xml.h"
#include "tests/client/com/load/TestArt.h"

namespace {

using client::Const;
using shareDataModule::ShareDataProxy;

// Everything one run needs. The scope makes the loop current while the object lives, and leaving
// the block that holds it is the whole end of the run.
struct OneRun {
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(1136, 640);
};

TEST(RunState, TheNextRunStartsWithoutTheLastRunsScreenBridgeAndFacade) {
    // Weak, so that this test does not itself keep the facade alive past its run.
    std::weak_ptr<platform::Facade> firstFacade;
    {
        // Declared first in the block and so destroyed last: the local facade pointer below is
        // released before the run ends.
        OneRun first;
        GameLogic::LayerManager::setup(*first.stage);
        utils::LoadingBar::show();
        utils::UiLoadingBar::show();
        auto& bridge = client::AndroidExtensionControl::getInstance();
        bridge.sdkInitCallBack = [] {};
        bridge.loginCallBack = [](const std::string&, const std::string&) {};
        bridge.payCallBack = [](int, const std::string&) {};
        platform::Settings settings;
        settings.applyOverride("billing.publicKey=KEY");
        client::AndroidExtensionControl::loadSettings(settings);
        client::ExtensionManager::instance().isLogined = true;
        // Registered without an owner key and never removed here. The notify() in the next run
        // would reach it if the hub's listeners were carried over, and the test would fail there.
        client::ExtensionManager::instance().addEventListener(
            client::ExtensionManager::EXTENSION_NOTIFI,
            [](platform::Event&) { FAIL() << "a listener of the last run"; });
        zek::TouchButton::setTempClick(true);
        GameLogic::SceneManager::setCurScene(GameLogic::SceneType::MAIN_SCENE);
        ShareDataProxy::cdTimer().setCD("left", 5000);
        ShareDataProxy::run().mailCnt = 3;
        // An empty entry is enough, as only the emptiness of the queue is looked at later.
        ShareDataProxy::run().notifiyQueue.push_back(nullptr);
        auto facade = client::MainFacade::getInstance();
        facade->startUp(*first.stage);
        firstFacade = facade;
        // Proves that the bars really were up; otherwise the checks for the next run would pass
        // without showing anything.
        ASSERT_TRUE(utils::LoadingBar::visible());
        ASSERT_TRUE(utils::UiLoadingBar::isShow());
    }
    EXPECT_TRUE(firstFacade.expired()) << "the facade went with its run";
    // Asked before getInstance() is called again, because that call makes a core when there is
    // none.
    EXPECT_FALSE(platform::Facade::hasCore(std::string(client::MainFacade::MAINFACADE)));

    // From here on each value set above is read back under a new loop, where it has to show its
    // default.
    OneRun next;
    EXPECT_FALSE(GameLogic::LayerManager::root());
    EXPECT_FALSE(GameLogic::LayerManager::tipsLayer());
    EXPECT_FALSE(utils::LoadingBar::visible());
    EXPECT_FALSE(utils::LoadingBar::spinner());
    EXPECT_FALSE(utils::UiLoadingBar::isShow());
    EXPECT_FALSE(utils::UiLoadingBar::panel());
    EXPECT_EQ(utils::UiLoadingBar::LOADING_PICTURES(), (std::vector<int>{1, 2}));
    // The reference is fetched anew, since the one from the first block belonged to that run.
    auto& bridge = client::AndroidExtensionControl::getInstance();
    EXPECT_FALSE(bridge.sdkInitCallBack);
    EXPECT_FALSE(bridge.loginCallBack);
    EXPECT_FALSE(bridge.payCallBack);
    EXPECT_EQ(client::AndroidExtensionControl::billingPublicKey(), "");
    EXPECT_FALSE(client::ExtensionManager::instance().isLogined);
    client::ExtensionManager::instance().notify(client::ExtensionManager::LOGIN_SDKVIEW);
    EXPECT_FALSE(zek::TouchButton::tempClick());
    EXPECT_EQ(GameLogic::SceneManager::curScene(), GameLogic::SceneType::LOGIN_SCENE);
    // -1 is the answer for a cooldown that was never set; the first run had put 5000 under this
    // name.
    EXPECT_EQ(ShareDataProxy::cdTimer().getCD("left"), -1);
    EXPECT_EQ(ShareDataProxy::run().mailCnt, 0);
    EXPECT_TRUE(ShareDataProxy::run().notifiyQueue.empty());
    EXPECT_FALSE(utils::Module::facade());
    // Kept to the end: it shows that a new facade can be had after the old one went, and makes it
    // in doing so.
    EXPECT_NE(client::MainFacade::getInstance(), nullptr);
}

TEST(RunState, ASecondRunSeesNoneOfTheFirstRunsSettingsLoginTablesOrSymbols) {
    // Made outside both runs, so the art itself outlives the first one; that "Spark" is unknown
    // later is then due to the symbol table alone.
    const auto art = test_art::movie(
        R"([{"name":"Spark","kind":"sprite","children":[{"name":"a","placeholder":{"width":4,"height":4}}]}])");
    {
        OneRun first;
        // 9100 differs from the default of 7200 that the second run has to show, so a port carried
        // over would be noticed.
        Const::loadSettings(platform::Settings(platform::Json::parse(R"({"server": {"gamePort": 9100}})")));
        Const::loginName = "alice";
        Const::loginPassWord = "secret";
        Const::isFB = true;
        Const::authorizationCode = "AUTH";
        Const::DEVICE_TYPE = 3;
        Const::SCALExy = 1.5;
        com::PlatformType::setType(1);
        com::LoadURL::setDeviceType(3);
        auto& tables = utils::ConfigResManager::instance();
        // Answers every file name with a document, so the null in the second run can only mean
        // that neither this source nor its table was kept.
        tables.setXmlSource([](const std::string&) { return platform::XmlDocument::parse("<root/>"); });
        tables.isBetaAwarded = true;
        platform::SymbolTable::current().load(art, "resource/spark");
        // These three make sure that the settings, the table and the symbol had taken effect in
        // the first run.
        ASSERT_EQ(Const::serverPort, 9100);
        ASSERT_TRUE(tables.document("item.xml"));
        ASSERT_TRUE(platform::SymbolTable::current().createInstance("Spark"));
    }
    // Between runs: the defaults read, and nothing of a run can be set.
    EXPECT_TRUE(Const::loginName.empty());
    // Reading without a current run gives the default, but assigning throws, so a value cannot be
    // set where no run would own it.
    EXPECT_THROW(Const::loginName = "mallory", std::logic_error);
    // currentOrNull() is the form to use here, as no run is current and the answer is null.
    EXPECT_EQ(platform::SymbolTable::currentOrNull(), nullptr);

    OneRun second;
    EXPECT_EQ(Const::serverPort, 7200);
    EXPECT_TRUE(Const::loginName.empty());
    EXPECT_TRUE(Const::loginPassWord.empty());
    EXPECT_FALSE(Const::isFB);
    EXPECT_TRUE(Const::authorizationCode.empty());
    EXPECT_EQ(Const::DEVICE_TYPE, 0);
    EXPECT_EQ(Const::SCALExy, 0);
    EXPECT_EQ(com::PlatformType::type(), 0);
    EXPECT_EQ(com::LoadURL::deviceType(), 0);
    EXPECT_EQ(utils::ConfigResManager::instance().document("item.xml"), nullptr);
    EXPECT_FALSE(utils::ConfigResManager::instance().isBetaAwarded);
    // A name the table does not know gives null, so the same call that succeeded in the first run
    // now shows that its symbols are gone.
    EXPECT_EQ(platform::SymbolTable::current().createInstance("Spark"), nullptr);
}

}  // namespace
