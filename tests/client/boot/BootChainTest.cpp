// The boot chain on the manual clock against the sample resource folder: the
// Windows wait and plain load, the phone's version check and storage-first
// load, the hand-over to the game root, the hub routing and the back key.
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/utils/mathext.h"
#include "client/basic/BasicView.h"
#include "client/boot/QzGame_tolvan.h"
#include "client/boot/QzMain.h"
#include "client/messageBox/MessageBoxCommand.h"
#include "client/messageBox/MessageBoxMediator.h"
#include "client/messageBox/view/MessageBoxView.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Sprite.h"
#include "platform/render/StageRenderer.h"
#include "platform/text/TextField.h"
#include "tests/client/boot/BootFixture.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

using boot_test::BootFixture;
using client::Const;
using client::QzGame_tolvan;
using utils::Module;

// Fixture for starts on the manual clock. Tests choose the device first and then create the boot
// object, since the device decides the layout and whether the start waits or checks for updates.
class BootChain : public BootFixture {
protected:
    std::shared_ptr<QzGame_tolvan> boot;

    void SetUp() override {
        BootFixture::SetUp();
        // The launcher movie carries the progress symbol.
        loadLauncherMovie();
    }

    // Takes the objects down from the inside out: the game root, the boot object's place on the
    // stage, then the reference, all before the base fixture goes. Each step is guarded because a
    // test may not have reached the game or may already have left it.
    void TearDown() override {
        if (boot && boot->qzMain()) boot->qzMain()->destroy();
        if (boot && boot->parent()) stage->removeChild(*boot);
        boot.reset();
        BootFixture::TearDown();
    }

    void loadLauncherMovie() {
        std::ifstream in(resources / "QzGame_tolvan.vmv", std::ios::binary);
        ASSERT_TRUE(in) << resources;
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        platform::SymbolTable::current().load(platform::ByteArray(std::move(bytes)), "QzGame_tolvan");
    }

    // Advances in steps of 10 ms until the condition holds or maxMs of manual time has passed.
    // Running out of time is not reported, so callers assert the condition afterwards.
    void runUntil(const std::function<bool()>& done, double maxMs = 20000) {
        for (double t = 0; t < maxMs && !done(); t += 10) loop.advance(10);
    }
};

TEST_F(BootChain, WindowsWaits3000MsLoadsTheMainMovieAndStarts500MsLater) {
    makeDevice("Windows 10", 1920, 1080);
    boot = QzGame_tolvan::create(*stage, *device, loop.services(), {});
    EXPECT_EQ(stage->color(), 0u);
    EXPECT_EQ(boot->deviceType(), 3);
    // The 1920 x 1080 screen still gives a 1024 x 600 stage here, as checked further down; 600 /
    // 640 is 0.9375, expected as 0.94.
    EXPECT_DOUBLE_EQ(boot->scaleX(), 0.94);
    EXPECT_DOUBLE_EQ(boot->scaleY(), 0.94);
    ASSERT_TRUE(boot->progressSymbol());
    // Half of 1136 and of 640: the symbol is centred in the unscaled layout, not in the 1024 x 600
    // stage.
    EXPECT_DOUBLE_EQ(boot->progressSymbol()->x(), 568);
    EXPECT_DOUBLE_EQ(boot->progressSymbol()->y(), 320);
    EXPECT_DOUBLE_EQ(boot->progressSymbol()->alpha(), 0) << "fades in";
    EXPECT_EQ(boot->state(), QzGame_tolvan::State::Waiting);

    loop.advance(1000);
    EXPECT_GT(boot->progressSymbol()->alpha(), 0);
    EXPECT_LT(boot->progressSymbol()->alpha(), 1);
    loop.advance(1010);
    EXPECT_DOUBLE_EQ(boot->progressSymbol()->alpha(), 1) << "full opacity after 2 s";
    // 1000 + 1010 + 980 makes 2990 ms, just short of the 3000 ms wait; the next 20 ms cross it.
    loop.advance(980);
    EXPECT_EQ(boot->state(), QzGame_tolvan::State::Waiting);
    loop.advance(20);
    EXPECT_EQ(boot->state(), QzGame_tolvan::State::Loading);
    // The symbol appears once the main movie is loaded, which is earlier than the game root, so
    // the gap between loading and starting can be checked.
    runUntil([&] { return platform::SymbolTable::current().hasSymbol("__progressBar1"); }, 1000);
    ASSERT_TRUE(platform::SymbolTable::current().hasSymbol("__progressBar1")) << "the main movie is in";
    EXPECT_FALSE(boot->qzMain());
    EXPECT_EQ(boot->progressTitle(), "") << "no update text on Windows";

    runUntil([&] { return boot->qzMain() != nullptr; }, 1000);
    ASSERT_TRUE(boot->qzMain());
    EXPECT_EQ(boot->state(), QzGame_tolvan::State::Running);
    EXPECT_EQ(stage->color(), 0u);
    // The launcher's own display has to be gone by now, or it would stay on the stage together
    // with the game.
    EXPECT_FALSE(boot->progressSymbol());
    EXPECT_FALSE(boot->backdrop());
    EXPECT_DOUBLE_EQ(stage->frameRate(), 30);
    EXPECT_EQ(Const::DEVICE_TYPE, 3);
    EXPECT_EQ(Const::StageWidth, 1024u);
    EXPECT_EQ(Const::StageHeight, 600u);
    EXPECT_DOUBLE_EQ(Const::SCALExy, 0.94);
    EXPECT_DOUBLE_EQ(Module::scaleX(), 0.94);
    // At index 0 whatever else the boot object holds is drawn above the game.
    EXPECT_EQ(boot->getChildIndex(*boot->qzMain()), 0) << "the game root is the lowest child";
    EXPECT_EQ(com::LoadURL::deviceType(), 3);
    EXPECT_EQ(typesOf("ModuleManager_OpenModule"), std::vector<std::string>{"LoginModule"});
}

// The first frame of a start is the loading screen: the launcher's loading
// picture covers the whole stage at once (the progress text fades in over it),
// for the desktop's stage and for the device layouts alike; no pixel is white.
TEST_F(BootChain, TheFirstFrameIsTheLoadingScreen) {
    struct Case {
        const char* os;
        int width, height;
    };
    for (const Case& c :
         {Case{"Linux 6.1.0", 1136, 640}, Case{"Windows 10", 1024, 600}, Case{"Linux 6.1.0", 2048, 1536}}) {
        SCOPED_TRACE(c.os + std::string(" ") + std::to_string(c.width));
        // Every case has a stage of its own size, so the fixture's shared stage is not used here.
        auto screen = std::make_shared<platform::Stage>(c.width, c.height);
        makeDevice(c.os, c.width, c.height);
        auto first = QzGame_tolvan::create(*screen, *device, loop.services(),
                                           {"resource/", "http://127.0.0.1:9/version/velmora/v272/"});
        ASSERT_TRUE(first->backdrop());
        EXPECT_DOUBLE_EQ(first->backdrop()->alpha(), 1);
        // Rendered without advancing the clock, so this is what is visible before any timer or
        // load has run.
        platform::StageRenderer renderer(*screen);
        renderer.render();
        int white = 0;
        // Samples every seventh pixel in both directions, which for 1136 x 640 is 163 by 92
        // points. The mask drops the alpha byte so that white counts at any opacity.
        for (int y = 0; y < c.height; y += 7)
            for (int x = 0; x < c.width; x += 7)
                if ((renderer.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) ++white;
        EXPECT_EQ(white, 0);
        // Both points lie two pixels in from their corner, so a picture too small or off centre
        // would show up here.
        EXPECT_EQ(renderer.pixel(2, 2), 0xFF141B2Au) << "the picture's sky reaches the corner";
        EXPECT_EQ(renderer.pixel(c.width - 3, c.height - 3), 0xFF090D17u) << "and the far corner";
        // The boot object is detached before its local stage goes out of scope.
        screen->removeChild(*first);
    }
}

TEST_F(BootChain, PhoneRunsTheVersionCheckShowsItsTextAndLoadsTheMainMovie) {
    makeDevice("Linux 6.1.0", 1136, 640);
    // An update server that is not there: the check ends with (4, 1) and the
    // client starts with the installed files.
    boot = QzGame_tolvan::create(*stage, *device, loop.services(),
                                 {"resource/", "http://127.0.0.1:9/version/velmora/v272/"});
    EXPECT_EQ(boot->deviceType(), 1);
    EXPECT_EQ(boot->state(), QzGame_tolvan::State::Updating);
    EXPECT_DOUBLE_EQ(boot->scaleX(), 1.0);

    ASSERT_TRUE(boot->progressSymbol());
    // Held separately because the boot object drops its own reference when the game starts; the
    // check on the parent below still needs the symbol.
    auto symbol = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(boot->progressSymbol());
    auto title = std::dynamic_pointer_cast<platform::TextField>(symbol->getChildByName("title"));
    ASSERT_TRUE(title) << "the launcher movie's symbol with its title field";
    std::vector<std::string> titles;
    // At most 2000 steps of 10 ms, or 20 s of manual time, for the failed check and the load that
    // follows it.
    for (int i = 0; i < 2000 && !boot->qzMain(); ++i) {
        loop.advance(10);
        std::string t = title->text();
        // Keeps a text when it differs from the one before, so the list is the sequence of titles
        // shown and its last entry is the final one.
        if (!t.empty() && (titles.empty() || titles.back() != t)) titles.push_back(t);
    }
    ASSERT_TRUE(boot->qzMain()) << "the game started after the check";
    ASSERT_FALSE(titles.empty());
    EXPECT_EQ(titles.back(), "進入遊戲!");
    EXPECT_FALSE(boot->progressSymbol());
    EXPECT_FALSE(symbol->parent());
    EXPECT_TRUE(platform::SymbolTable::current().hasSymbol("__progressBar1"));
    EXPECT_EQ(Const::DEVICE_TYPE, 1);
    EXPECT_EQ(Const::StageWidth, 1136u);
    EXPECT_DOUBLE_EQ(Const::SCALExy, 1.0);
}

TEST_F(BootChain, ProgressReportsWhileUpdatingSetTheTitle) {
    makeDevice("Mac OS", 1136, 640);  // not recognised: 1024 x 600, but updates like a phone
    boot = QzGame_tolvan::create(*stage, *device, loop.services(),
                                 {"resource/", "http://127.0.0.1:9/version/velmora/v272/"});
    EXPECT_EQ(boot->deviceType(), 0);
    EXPECT_EQ(boot->state(), QzGame_tolvan::State::Updating);
    // State 2 shows its fraction as a percentage with one decimal: 0.42 becomes 42.0%.
    boot->onCheckVersion(2, 0.42);
    EXPECT_EQ(boot->progressTitle(), "加載更新資源...  (42.0%)");
    // State 5 has no text of its own and must leave the last title standing.
    boot->onCheckVersion(5, 1);
    EXPECT_EQ(boot->progressTitle(), "加載更新資源...  (42.0%)");
    // A progress of 0 is still written out as 0.0%, and this state adds a second line asking the
    // player to wait.
    boot->onCheckVersion(3, 0);
    EXPECT_EQ(boot->progressTitle(), "正在釋放資源...  (0.0%)\n開始解壓請你稍等！");
}

TEST_F(BootChain, TabletTakesTheScaleFromTheWidthAndCentresOnTheScreen) {
    // The device reports its portrait size; the layout takes the longer side as the width, hence
    // the 2048 below.
    makeDevice("iPhone OS 7.0", 1536, 2048);
    boot = QzGame_tolvan::create(*stage, *device, loop.services(),
                                 {"resource/", "http://127.0.0.1:9/version/velmora/v272/"});
    // 2048 / 1136 is about 1.803, and the expected scale is the next hundredth above it.
    EXPECT_DOUBLE_EQ(boot->scaleX(), 1.81);
    EXPECT_EQ(boot->layout().stageWidth, 2048);
    // The centre of the screen in scaled units: 1024 / 1.81 is about 565.7 and 768 / 1.81 about
    // 424.3. Unlike on Windows, the position depends on the scale.
    EXPECT_NEAR(boot->progressSymbol()->x(), 565.7, 0.05);
    EXPECT_NEAR(boot->progressSymbol()->y(), 424.3, 0.05);
}

TEST_F(BootChain, MissingMainMovieLeavesTheClientLoadingWithItsLastText) {
    // The process id in the name keeps test processes running at the same time from sharing the
    // folder.
    const auto empty = std::filesystem::temp_directory_path() / ("velmora-boot-empty-" + std::to_string(::getpid()));
    std::filesystem::create_directories(empty);
    // Set before the boot object is created, so that its load looks in the empty folder and finds
    // no main movie.
    com::LoadURL::setPackageDirectory(empty);
    makeDevice("Windows 10", 1136, 640);
    boot = QzGame_tolvan::create(*stage, *device, loop.services(), {});
    // Passes the Windows wait; the loop after it gives another 1000 ms in which a successful load
    // would have started the game.
    loop.advance(3000);
    for (int i = 0; i < 100; ++i) loop.advance(10);
    EXPECT_EQ(boot->state(), QzGame_tolvan::State::Loading);
    EXPECT_FALSE(boot->qzMain());
    EXPECT_TRUE(boot->progressSymbol()) << "the progress display stays";
    EXPECT_EQ(boot->progressTitle(), "");
    std::filesystem::remove_all(empty);
}

// Starts every test with the game already running. It takes the Windows path, which needs no
// update check.
class RunningBoot : public BootChain {
protected:
    void SetUp() override {
        BootChain::SetUp();
        makeDevice("Windows 10", 1136, 640);
        boot = QzGame_tolvan::create(*stage, *device, loop.services(), {});
        // 6000 ms leaves room for the 3000 ms wait, the load and the 500 ms before the start.
        runUntil([&] { return boot->qzMain() != nullptr; }, 6000);
        ASSERT_TRUE(boot->qzMain());
        // Drops the notifications of the start-up, so that the counts in the tests begin at zero.
        notes.clear();
    }
};

TEST_F(RunningBoot, BackKeyOpensBox501AndConfirmingExits) {
    bool exitedBeforeBox = device->pressBackKey();
    EXPECT_FALSE(exitedBeforeBox) << "the device's own exit is suppressed";
    // The device call above and this key event are separate; it is the key event on the stage that
    // asks for the box.
    stage->keyDown(platform::Keyboard::BACK);
    ASSERT_EQ(boxes, std::vector<int>{501});
    EXPECT_FALSE(device->exitRequested()) << "cancelling (not confirming) changes nothing";

    // Stands in for the player's OK by calling the callback recorded for box 501. Exiting hangs on
    // this callback alone, as the check before it shows.
    boxOk.at(501)(501);
    EXPECT_TRUE(device->exitRequested());
    EXPECT_EQ(boot->state(), QzGame_tolvan::State::Exiting);
    EXPECT_FALSE(boot->qzMain()) << "the game root left the display list";
    EXPECT_EQ(count("ModuleManagerProxy_destroySocket"), 1u) << "the game was shut down";
}

TEST_F(RunningBoot, EscapeOpensTheExitBoxToo) {
    stage->keyDown(platform::Keyboard::ESCAPE);
    EXPECT_EQ(boxes, std::vector<int>{501});
    // A key with no meaning here must not add a second box.
    stage->keyDown('A');
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(RunningBoot, HubRoutesEnterGameToTheGameRoot) {
    Const::serverNameIdx = "s2";
    Const::authorizationCode = "C-1";
    // Entering the game opens the socket and leaves a token of 32 characters in the shared
    // constants.
    client::ExtensionManager::instance().notify(client::ExtensionManager::LOGIN_ENTERGAME);
    EXPECT_EQ(count("ModuleManagerProxy_initSocket"), 1u);
    EXPECT_EQ(Const::token.size(), 32u);
    client::ExtensionManager::instance().notify(client::ExtensionManager::LOGIN_SDKVIEW);
    EXPECT_EQ(count("ModuleManagerProxy_initSocket"), 1u) << "other types start nothing";
}

TEST_F(RunningBoot, BridgeCallbacksAreTheGameRootsOwn) {
    auto& bridge = client::AndroidExtensionControl::getInstance();
    // Calling an empty std::function throws, so the callbacks are checked before they are used.
    ASSERT_TRUE(bridge.sdkInitCallBack && bridge.loginCallBack && bridge.payCallBack);
    // The flag is global and may already be set by the start-up, so it is cleared to show that the
    // callback sets it.
    Const::sdkInitSuccess = false;
    bridge.sdkInitCallBack();
    EXPECT_TRUE(Const::sdkInitSuccess);
    bridge.loginCallBack("acc", "77");
    EXPECT_EQ(count("LoginFB"), 1u);
}

}  // namespace

// The start-up with the real message-box service.
class RealBoxesBoot : public BootChain {
protected:
    void SetUp() override {
        BootChain::SetUp();
        // Registered before the boot object is created, so that the start-up builds the real
        // message-box mediator, which the tests then retrieve by name.
        client::ModulesRegist::setFactory("MessageBoxCommand", [] {
            return std::unique_ptr<platform::Command>(std::make_unique<messageBox::MessageBoxCommand>());
        });
        makeDevice("Windows 10", 1136, 640);
        boot = QzGame_tolvan::create(*stage, *device, loop.services(), {});
        runUntil([&] { return boot->qzMain() != nullptr; }, 6000);
        ASSERT_TRUE(boot->qzMain());
    }
};

TEST_F(RealBoxesBoot, TheBackKeyShowsTheExitBoxWhoseOkLeaves) {
    stage->keyDown(platform::Keyboard::BACK);
    auto service = std::dynamic_pointer_cast<messageBox::MessageBoxMediator>(
        utils::Module::RetrieveMediator(messageBox::MessageBoxMediator::NAME));
    ASSERT_TRUE(service);
    auto box = service->confirmBox(501);
    ASSERT_TRUE(box);
    EXPECT_EQ(service->container()->parent(), GameLogic::LayerManager::debugLayer().get());
    // Lets 400 ms pass on the clock before the button is measured, so that its bounds are taken
    // from the opened box.
    loop.advance(400);
    // Bounds in stage coordinates, as the pointer events need them; the press and the release both
    // hit the middle of the button.
    auto ok = box->ui()->getChildByName("btn1")->getBounds(stage.get());
    stage->pointerDown(ok.x + ok.width / 2, ok.y + ok.height / 2);
    stage->pointerUp(ok.x + ok.width / 2, ok.y + ok.height / 2);
    loop.advance(100);
    EXPECT_TRUE(device->exitRequested());
    EXPECT_EQ(boot->state(), QzGame_tolvan::State::Exiting);
}

namespace {

// A panel of the UI layer: closes when its close button is used, and counts
// the pauses asked of it while the exit box is up.
class StubPanel : public basic::BasicView {
public:
    explicit StubPanel(std::shared_ptr<platform::DisplayObjectContainer> art)
        : basic::BasicView(nullptr, std::move(art)) {}
    // Counts the request and stays on its layer, so the test itself has to remove the panel.
    void onCloseViewHandler() override { ++closes; }
    // Returns the function that resumes the screen, or an empty one when there is nothing to
    // pause. The count goes up here and down in the returned function, so 0 means that every pause
    // was ended. That function holds a plain pointer to the panel, which must outlive it.
    std::function<void()> pauseBehindExitBox() override {
        if (!pauses) return {};
        ++paused;
        return [this] { --paused; };
    }
    int closes = 0;
    bool pauses = false;
    int paused = 0;
};

// Builds a 300 x 200 panel, on request with a 40 x 40 close button in its top right corner (260 +
// 40 = 300). The button is recognised by its child name, so the name has to stay as it is.
std::shared_ptr<StubPanel> stubPanel(bool withClose) {
    auto art = std::make_shared<platform::Sprite>();
    art->graphics().beginFill(0x335577);
    art->graphics().drawRect(0, 0, 300, 200);
    if (withClose) {
        auto close = std::make_shared<platform::Sprite>();
        close->setName("CloseBtn");
        close->graphics().beginFill(0xAA3333);
        close->graphics().drawRect(0, 0, 40, 40);
        close->setX(260);
        art->addChild(close);
    }
    return basic::BasicView::create<StubPanel>(art);
}

}  // namespace

// Escape is the back key as a back key behaves: what is on top goes back
// first, and only a bare screen asks whether to leave (box 501), which the next
// Escape cancels; what runs behind the box is paused while it is up.
TEST_F(RealBoxesBoot, TheBackKeyGoesBackBeforeItAsksToLeave) {
    auto service = std::dynamic_pointer_cast<messageBox::MessageBoxMediator>(
        utils::Module::RetrieveMediator(messageBox::MessageBoxMediator::NAME));
    ASSERT_TRUE(service);
    auto escape = [&] {
        stage->keyDown(platform::Keyboard::BACK);
        loop.advance(50);
    };
    const int kAsk = 3000;  // an ordinary confirm box
    struct Case {
        const char* screen;
        std::function<void()> open;  // what is on the screen before Escape
        bool exitBoxOpens;
        std::function<void()> check;  // what Escape did
    };
    // The lambdas in the table capture these and the panel by reference, so they are declared
    // before it and reset for every case.
    int cancels = 0, oks = 0;
    std::shared_ptr<StubPanel> panel;
    // Puts a new panel on the UI layer. A hidden close button is still a child of the art, which
    // is different from art without one.
    auto onUi = [&](bool withClose, bool hideClose = false) {
        panel = stubPanel(withClose);
        if (hideClose) panel->hidCloseBtn();
        GameLogic::LayerManager::uiLayer()->addChild(panel);
    };
    const Case cases[] = {
        {"a bare screen", [] {}, true, [] {}},
        {"a confirm box cancels",
         [&] {
             GameLogic::mathext::openMessageBox(
                 kAsk, std::nullopt, true, [&](int) { ++oks; }, [&] { ++cancels; });
         },
         false,
         [&] {
             EXPECT_EQ(cancels, 1);
             EXPECT_EQ(oks, 0);
             // The box must really be gone, not just have reported its cancel.
             EXPECT_FALSE(service->confirmBox(kAsk));
         }},
        {"a panel closes", [&] { onUi(true); }, false, [&] { EXPECT_EQ(panel->closes, 1); }},
        {"a panel whose close button is hidden", [&] { onUi(true, true); }, true, [&] { EXPECT_EQ(panel->closes, 0); }},
        {"a screen without a close button", [&] { onUi(false); }, true, [&] { EXPECT_EQ(panel->closes, 0); }},
        {"a box over a panel goes first",
         [&] {
             onUi(true);
             GameLogic::mathext::openMessageBox(kAsk, std::nullopt, true, {}, [&] { ++cancels; });
         },
         false,
         [&] {
             // One Escape takes back one thing: the box is cancelled while the panel under it
             // stays untouched.
             EXPECT_EQ(cancels, 1);
             EXPECT_EQ(panel->closes, 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        cancels = oks = 0;
        c.open();
        // Gives a box or panel time to open before the key arrives.
        loop.advance(400);
        escape();
        EXPECT_EQ(service->confirmBox(501) != nullptr, c.exitBoxOpens);
        c.check();
        // Cancels the exit box where one opened, so that the next case starts without it.
        if (service->confirmBox(501)) {
            escape();  // Escape on the exit box is its cancel
            EXPECT_FALSE(service->confirmBox(501));
        }
        EXPECT_FALSE(device->exitRequested());
        // The stub does not remove itself, and a panel left behind would receive the Escape of the
        // next case. Cases without a panel skip this.
        if (panel && panel->parent()) panel->parent()->removeChild(*panel);
        panel.reset();
    }

    // A screen that must not go on behind the box pauses until it is cancelled.
    onUi(false);
    // Set before Escape, because the panel is asked to pause at the moment the exit box opens.
    panel->pauses = true;
    escape();
    ASSERT_TRUE(service->confirmBox(501));
    EXPECT_EQ(panel->paused, 1);
    escape();
    EXPECT_FALSE(service->confirmBox(501));
    // Cancelling the box called the resume function exactly once, bringing the count from 1 back
    // to 0.
    EXPECT_EQ(panel->paused, 0);
    EXPECT_FALSE(device->exitRequested());
}
