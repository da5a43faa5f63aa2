// Headless: the client opens the placeholder help module by name from the
// sample resource folder, with the main movie's loading overlays, and closes
// it again. The opened screen is written to <build>/open-module.png.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <cmath>
#include "client/Const.h"
#include "client/ExtensionManager.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/basic/BasicView.h"
#include "client/basic/Module.h"
#include "client/com/file/LoadURL.h"
#include "client/com/load/LoadPackage.h"
#include "client/com/load/LoadPicker.h"
#include "client/runtime/moduleManager/ModuleManager.h"
#include "client/utils/loading/LoadingBar.h"
#include "client/utils/loading/LoadingServices.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Services.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/SymbolTable.h"
#include "platform/mvc/Notification.h"
#include "platform/render/StageRenderer.h"
#include "platform/text/TextField.h"
#include "tests/client/basic/ModuleFixture.h"

namespace {

using utils::Module;

platform::ByteArray readFile(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as they are on platforms that would otherwise translate line
    // ends. A file that cannot be opened gives an empty array and no error.
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses around the first iterator are needed: without them the line would
    // declare a function instead of a vector.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return platform::ByteArray(std::move(bytes));
}

TEST(OpenPlaceholderModule, ArtLoadsOverlaysShowAndHideViewAppearsAndCloseReleases) {
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    const std::filesystem::path resources = VELMORA_RESOURCE_DIR;
    // Checked before the static settings are touched, so a missing sample folder ends the test at
    // once and names the folder.
    ASSERT_TRUE(std::filesystem::exists(resources / "ui/dialog/help/help.vmv")) << resources;
    com::LoadURL::setPackageDirectory(resources);
    com::LoadURL::setDeviceType(3);
    client::Const::SCALExy = 1;
    // Width and height must agree with the Stage built below, because the centring check further
    // down counts on 1136.
    Module::setStageWidth(1136);
    Module::setStageHeight(640);

    // The main movie carries the overlays' art.
    auto mainMovie = platform::SymbolTable::current().load(readFile(resources / "QzMain.vmv"), "resource/QzMain");

    auto stage = std::make_shared<platform::Stage>(1136, 640);
    auto game = std::make_shared<platform::Sprite>();
    stage->addChild(game);
    // The layers have to stand before the open: the spinner goes on the tips layer and the view on
    // the interface layer.
    GameLogic::LayerManager::setup(*game);
    auto facade = platform::Facade::getInstance("OpenPlaceholderFacade");
    module_test::startModuleManagerWithTheFacade();
    Module::setFacade(facade);
    runtime::ModuleCommandTable::setFactory("HelpCommand", module_test::testCommandFactory());

    Module::OpenModule("HelpModule");
    // Kept in a local so that the spinner can still be examined after it has left the stage.
    auto spinner = utils::LoadingBar::spinner();
    ASSERT_TRUE(spinner && spinner->getChildByName("bkg1")) << "the spinner of the main movie";
    EXPECT_EQ(spinner->parent(), GameLogic::LayerManager::tipsLayer().get());
    auto cache = com::LoadCache::getCache("HelpModule");
    ASSERT_TRUE(cache && cache->getPackage("HelpModule")) << "the art loads into the module's cache";

    // The first turns let the art arrive and the module be created. Until then just the spinner
    // and the cache can be checked.
    loop.advance(0);
    loop.advance(0);
    auto mediator = Module::GetMediator("HelpModule");
    ASSERT_TRUE(mediator && mediator->view && mediator->view->ui());
    EXPECT_FALSE(utils::LoadingBar::visible()) << "the spinner went when the module opened";
    EXPECT_FALSE(spinner->parent());
    EXPECT_EQ(mediator->view->parent(), GameLogic::LayerManager::uiLayer().get());
    EXPECT_TRUE(mediator->view->closeBtn());
    EXPECT_TRUE(mediator->view->questionBtn());
    // The width of the drag area counts, not that of the whole panel with its backdrop. A drag
    // area 536 wide would put x at (1136 - 536) / 2 = 300.
    EXPECT_DOUBLE_EQ(mediator->view->ui()->x(), (1136 - mediator->view->dragSp()->width()) / 2.0) << "centred";
    EXPECT_TRUE(platform::SymbolTable::current().hasSymbol("HelpPanel"));

    platform::StageRenderer renderer(*stage);
    renderer.render();
    renderer.writePng(VELMORA_SCREENSHOT);
    // The point 568, 320 is the middle of the 1136 by 640 stage and 5, 5 is near its corner. Only
    // a difference is asked for, so the art may change its colours without breaking the test.
    std::uint32_t centre = renderer.pixel(568, 320);
    std::uint32_t corner = renderer.pixel(5, 5);
    EXPECT_NE(centre, corner) << "the panel is drawn over the dimmed backdrop";

    // Held beyond the close, so the test can see that the picker itself was emptied and not just
    // dropped with the mediator.
    auto picker = mediator->picker;
    Module::CloseModule("HelpModule");
    EXPECT_FALSE(Module::GetMediator("HelpModule"));
    EXPECT_FALSE(com::LoadCache::getCache("HelpModule"));
    EXPECT_TRUE(picker->empty()) << "closing releases the art";
    EXPECT_FALSE(platform::SymbolTable::current().hasSymbol("HelpPanel"));
    EXPECT_TRUE(platform::SymbolTable::current().hasSymbol("__progressBar1")) << "the main movie stays";

    // The stack, the facade and the layers are reached through statics, so they are put back by
    // hand for the next test. Module lets go of the facade before its core is removed.
    runtime::ModuleManagerMediator::openMediators().clear();
    Module::setFacade(nullptr);
    platform::Facade::removeCore("OpenPlaceholderFacade");
    GameLogic::LayerManager::destroy();
}

// Degrees in -180..180, as display objects keep them.
double normalized(double degrees) {
    // The remainder keeps the sign of the input, so one correction either way is enough. 190 gives
    // -170, -190 gives 170, and -180 becomes 180, so the result lies above -180 and goes up to 180
    // inclusive.
    double d = std::fmod(degrees, 360);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

TEST(OpenPlaceholderModule, OverlaysUseTheMainMoviesArt) {
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    const std::filesystem::path resources = VELMORA_RESOURCE_DIR;
    auto mainMovie = platform::SymbolTable::current().load(readFile(resources / "QzMain.vmv"), "resource/QzMain");
    auto stage = std::make_shared<platform::Stage>(1136, 640);
    auto game = std::make_shared<platform::Sprite>();
    stage->addChild(game);
    GameLogic::LayerManager::setup(*game);

    // The spinner: "bkg1" turns 10 degrees every frame, "bkg2" 30 degrees every second frame.
    utils::LoadingBar::show(false);
    auto spinner = utils::LoadingBar::spinner();
    auto bkg1 = spinner->getChildByName("bkg1");
    auto bkg2 = spinner->getChildByName("bkg2");
    ASSERT_TRUE(bkg1 && bkg2);
    int bkg2Moves = 0;
    for (int frame = 0; frame < 12; ++frame) {
        double before2 = bkg2->rotation();
        // The clock moves 1 ms at a time until the frame counter changes, so the check does not
        // depend on the length of a frame.
        auto frames = loop.frameCount();
        while (loop.frameCount() == frames) loop.advance(1);  // exactly one frame
        EXPECT_DOUBLE_EQ(bkg1->rotation(), normalized(utils::LoadingBar::firstAngle()));
        if (bkg2->rotation() != before2) {
            ++bkg2Moves;
            EXPECT_EQ(std::fmod(utils::LoadingBar::secondAngle(), 30), 0);
        }
    }
    // A move is counted when the rotation differs from that before the frame. Six in twelve frames
    // is one in every second frame.
    EXPECT_EQ(bkg2Moves, 6);
    utils::LoadingBar::hide();

    // The full-screen panel and its enter-game state.
    std::vector<std::string> hub;
    // Records the type of each notification from here on. The listener holds a reference to hub,
    // so it must be removed before hub goes out of scope.
    auto id = client::ExtensionManager::instance().addEventListener(
        client::ExtensionManager::EXTENSION_NOTIFI,
        [&](platform::Event& e) { hub.push_back(dynamic_cast<GameLogic::CommonEvent&>(e).param()->text("type")); });
    // Stands in for the text table. The index is random, so the check below looks just at the
    // start of the text, and the bold tags must be gone from what the field shows.
    platform::Services::current().ensure<utils::LoadingServices>().loadingTipText = [](int index) {
        return "<b>tip " + std::to_string(index) + "</b>";
    };
    utils::UiLoadingBar::show(false, false, true);
    // Can be taken away at once, because show has already asked for the tip.
    platform::Services::current().ensure<utils::LoadingServices>().loadingTipText = nullptr;
    auto panel = utils::UiLoadingBar::panel();
    auto tips = std::dynamic_pointer_cast<platform::TextField>(panel->getChildByName("tips"));
    ASSERT_TRUE(tips);
    EXPECT_EQ(tips->text().rfind("tip ", 0), 0u) << "a random loading tip of the text table";
    auto background = std::dynamic_pointer_cast<platform::MovieClip>(panel->getChildByName("loadingBkg"));
    auto enter = panel->getChildByName("enterBtn");
    ASSERT_TRUE(background && enter);
    EXPECT_EQ(panel->parent(), GameLogic::LayerManager::debugLayer().get());
    EXPECT_EQ(background->currentFrame(), 1) << "with an enter button the loading state shows frame 1";
    EXPECT_FALSE(enter->visible());
    EXPECT_TRUE(panel->getChildByName("tips")->visible());
    // Swaps the panel from loading to entering: the background goes from frame 1 to 3, the button
    // appears, and the tip and the progress text are hidden.
    utils::UiLoadingBar::showEnterGame(true);
    EXPECT_EQ(background->currentFrame(), 3);
    EXPECT_TRUE(enter->visible());
    EXPECT_FALSE(panel->getChildByName("tips")->visible());
    EXPECT_FALSE(panel->getChildByName("loadTxtMc")->visible());
    platform::MouseEvent click{std::string(platform::MouseEvent::CLICK)};
    enter->dispatchEvent(click);
    // The whole list is compared, so the click must send exactly one notification, and showing the
    // panel or switching its state must have sent none.
    EXPECT_EQ(hub, (std::vector<std::string>{""})) << "RELOGIN_SDKVIEW on the hub";
    utils::UiLoadingBar::hide();
    EXPECT_FALSE(panel->parent());
    client::ExtensionManager::instance().removeEventListener(id);

    GameLogic::LayerManager::destroy();
}

}  // namespace
