/*
 * Drives the town from its module command to its drawn view on a hand-advanced clock, so that a
 * test decides when each frame, delay and server message happens. Set-up builds the display layers
 * first, then the module manager and the command factories, then the ports, and connects to the
 * server last. After that a test pushes messages, opens the town and taps at screen points, and
 * reads the results from the recorded clicks, opens and sent commands. Much of the state is shared
 * by the whole process, so tear-down has to undo it before the next test.
 */
#pragma once
// The town over the real connection layer: the network module and the shared
// store registered as at start-up, a loopback game server whose pushes fill the
// store, the module manager on a stage with the display layers and tweens, the
// sample resource folder (the town's placeholder art and the main movie), and
// a stand-in tutorial that records what the town asks of it.
#include <filesystem>
#include <fstream>

#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/ui/compent/NumberBitmapRanger.h"
#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/basic/BasicProxy.h"
#include "client/com/file/LoadURL.h"
#include "client/com/load/LoadPackage.h"
#include "client/mainUI/MainUICommand.h"
#include "client/mainUI/MainUIMediator.h"
#include "client/mainUI/MainUIProxy.h"
#include "client/mainUI/MainUIView.h"
#include "client/mainUI/view/BottomUI.h"
#include "client/mainUI/view/CenterUI.h"
#include "client/mainUI/view/ChatUI.h"
#include "client/mainUI/view/MapUI.h"
#include "client/mainUI/view/RoleUI.h"
#include "client/mainUI/view/TopUI.h"
#include "client/runtime/moduleManager/ModuleManager.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/Stage.h"
#include "platform/movie/SymbolTable.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "tests/client/NetManager/NetFixture.h"
#include "tests/client/basic/ModuleFixture.h"
#include "tests/support/TownEntriesOfTheBuild.h"
#include "tests/support/ports/FakeTutorial.h"

namespace towntest {

using utils::Module;

// A file that can't be opened gives an empty array and no error, so callers that depend on the
// file check for it first. The extra parentheses round the first iterator keep the line from being
// read as a function declaration.
inline platform::ByteArray readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return platform::ByteArray(std::move(bytes));
}

// The player-property message (4352).
inline nettest::Bytes player(const std::string& name, int vip, int gold, int coins, int vigour, int maxVigour,
                             int level, const std::string& exp, const std::string& maxExp, int buyVigourTime = 0) {
    // The values carry no names, so their order and types are the format. Experience goes out as
    // text, and the fields no test sets are filled with zeros or false.
    nettest::Body b;
    b.str(name).str("g-1").i32(1).i32(0).i32(0).i32(vip).i32(gold).i32(coins).i32(0).i32(0).i32(0);
    b.i32(vigour).i32(maxVigour).i32(buyVigourTime).i32(level).str(exp).str(maxExp);
    for (int i = 0; i < 8; ++i) b.i32(0);
    b.flag(false).flag(false).i32(0).flag(false);
    for (int i = 0; i < 6; ++i) b.i32(0);
    return b.bytes();
}

// The count goes before the ids: features({10}) writes 1 and then 10, and an empty list writes a
// single 0.
inline nettest::Bytes features(std::initializer_list<int> ids) {
    nettest::Body b;
    b.i32(static_cast<int>(ids.size()));
    for (int id : ids) b.i32(id);
    return b.bytes();
}

// The sender's id is made from the name, so two messages from one name come from the same sender.
inline nettest::Bytes chat(int channel, const std::string& from, const std::string& message) {
    return nettest::Body()
        .i32(channel)
        .str("g-" + from)
        .str(from)
        .i32(0)
        .i32(1)
        .i32(10)
        .flag(true)
        .str(message)
        .str("12:00")
        .bytes();
}

class TownFixture : public nettest::NetFixture {
protected:
    // Milliseconds in a frame at 30 frames a second, about 33.3.
    static constexpr double kFrame = 1000.0 / 30;
    platform::TweenManager tweens{loop};
    std::shared_ptr<platform::Stage> stage = platform::Stage::create(1136, 640);
    std::shared_ptr<platform::Sprite> game = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::Movie> mainMovie;
    // The tutorial as the town sees it.
    std::shared_ptr<ports_test::FakeTutorial> guide = std::make_shared<ports_test::FakeTutorial>();
    nettest::LoopbackPeer server;
    std::vector<std::string> clicks;  // MAINUI_CLICK types
    std::vector<std::string> opens;   // modules asked to open
    std::vector<std::string> featureCommands;
    // The entries the features of this build declare, which the town routes.
    std::shared_ptr<mainUI::TownEntries> townEntries = testing_support::townEntriesOfTheBuild();

    void SetUp() override {
        NetFixture::SetUp();
        const std::filesystem::path resources = VELMORA_RESOURCE_DIR;
        // A failure here leaves SetUp at once and the test body is not run, but TearDown still is.
        ASSERT_TRUE(std::filesystem::exists(resources / "ui/dialog/mainui/mainui.vmv"));
        com::LoadURL::setPackageDirectory(resources);
        com::LoadURL::setDeviceType(3);
        client::Const::SCALExy = 1;
        // These sizes are static and some tests change them, so each test sets them anew to match
        // the 1136 x 640 stage.
        Module::setStageWidth(1136);
        Module::setStageHeight(640);
        Module::setScale(1, 1);
        mainMovie = platform::SymbolTable::current().load(readFile(resources / "QzMain.vmv"), "resource/QzMain");
        stage->addChild(game);
        // The layers must exist before the module manager is created below, as it is handed the
        // tips layer.
        GameLogic::LayerManager::setup(*game);
        loop.addFrameListener([this] { stage->tick(); });
        runtime::ModuleManagerModule manager(loop.services());
        Module::SendNotification(
            Module::ModuleManagerCommand,
            com::makeRecord(
                {{"layer", std::shared_ptr<platform::DisplayObjectContainer>(GameLogic::LayerManager::tipsLayer())}}),
            Module::CREATE);
        runtime::ModuleCommandTable::setFactory("MainUICommand", mainUI::MainUICommand::factory(loop.services()));
        // The features the town opens stand in as built modules (without art).
        for (const client::TownEntry& e : townEntries->entries())
            featureCommands.push_back(Module::GetCommandNameByModuleName(e.module));
        for (const char* m : {"ChatModule", "TrainingRoomModule", "MissionModule"})
            featureCommands.push_back(Module::GetCommandNameByModuleName(m));
        for (const auto& c : featureCommands)
            if (c != "MainUICommand") runtime::ModuleCommandTable::setFactory(c, module_test::testCommandFactory());
        guide->provide();
        platform::Ports::current().provide<client::TownEntryPort>(*townEntries);
        facade->registerObserver("MainUIProxy_MAINUI_CLICK", &clicks,
                                 [this](platform::Notification& n) { clicks.push_back(n.type()); });
        facade->registerObserver("ModuleManager_OpenModule", &opens,
                                 [this](platform::Notification& n) { opens.push_back(n.type()); });
        // Connecting comes last, and what it brought in is dropped before and after the server's
        // frames are read, so a test starts with an empty record.
        connectTo(server);
        received.clear();
        frames(server);
        received.clear();
    }

    // The town is closed first, while its ports, layers and connection still exist. The base
    // fixture goes last.
    void TearDown() override {
        if (Module::GetMediator("MainUIModule")) Module::CloseModule("MainUIModule");
        platform::Ports::current().withdraw<client::TownEntryPort>(*townEntries);
        for (const auto& c : featureCommands)
            if (c != "MainUICommand") runtime::ModuleCommandTable::setFactory(c, {});
        utils::UiLoadingBar::hide();
        // Runs what is already due, without moving the clock, before the loading bar and the
        // layers are taken down.
        loop.advance(0);
        utils::UiLoadingBar::dispose();
        runtime::ModuleManagerMediator::openMediators().clear();
        Module::RemoveProxy("MainUIProxy");
        Module::RemoveMediator(Module::ModuleManagerMediator);
        com::LoadCache::releaseCache("MainUIModule");
        com::LoadManager::reset();
        GameLogic::LayerManager::destroy();
        NetFixture::TearDown();
    }

    // Opens the town and waits out its loading picture.
    void openTown(com::RecordPtr body = nullptr) {
        Module::OpenModule("MainUIModule", std::move(body));
        // Each pass without time lets the work queued by the one before it run. Only then is the
        // loading picture's delay waited out, with one more pass for what it sets off.
        for (int i = 0; i < 4; ++i) loop.advance(0);
        loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
        loop.advance(0);
    }
    using nettest::NetFixture::frames;
    // Hides the base's frames(server), which the using line above brings back. frames(3) moves the
    // clock on by 100 ms.
    void frames(int n) { loop.advance(n * kFrame); }

    // Null while the town is not open, so view() may be called only after openTown().
    std::shared_ptr<mainUI::MainUIMediator> town() {
        return std::dynamic_pointer_cast<mainUI::MainUIMediator>(Module::GetMediator("MainUIModule"));
    }
    mainUI::MainUIView& view() { return *town()->townView(); }
    mainUI::MainUIProxy& townProxy() {
        return *std::dynamic_pointer_cast<mainUI::MainUIProxy>(Module::RetrieveProxy("MainUIProxy"));
    }
    // Taps at a point of the screen (press, release, the button's animation).
    void tap(double x, double y) {
        // Press and release fall on the same point with no frame between them, so the map sees a
        // tap and neither a drag nor a long press.
        stage->pointerDown(x, y);
        stage->pointerUp(x, y);
        frames(3);
    }
    // The screen point of a display object's centre.
    platform::Point centre(const platform::DisplayObject& o) {
        // Measured in the stage's coordinates, which the pointer calls take: a box at x 100 and 40
        // wide gives 120. The point is out of date once the map scrolls.
        auto r = o.getBounds(stage.get());
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // The press goes to the stage at that point and not to the object itself, so the object must
    // be on the screen and uncovered.
    void tapOn(const platform::DisplayObject& o) {
        auto p = centre(o);
        tap(p.x, p.y);
    }
    // Command numbers in the order the server's frames hold them.
    std::vector<int> sentIds() {
        std::vector<int> ids;
        for (const auto& f : frames(server)) ids.push_back(f.cmd);
        return ids;
    }
    // Pushes and waits; then lets notifications run.
    void pushNow(int cmd, const nettest::Bytes& body) { push(server, cmd, body); }
};

}  // namespace towntest
