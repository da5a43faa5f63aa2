/*
 * Gives every test a running module framework of its own and records what passes through it.
 * Opening a module by name reaches a shared test command, which makes a proxy and a mediator named
 * after it; the mediator builds a view from the generated art and opens itself. Their steps go to
 * a process-wide journal, while selected facade notifications go to a list in the fixture. Set-up
 * depends on order: folder and layers first, then the module manager's call-back, then the facade
 * that triggers it. Tear-down empties the shared state so that the next test starts clean.
 */
#pragma once
// A facade, display layers, a manual-clock loop and a package folder with art
// movies, for the module framework's tests. The test module is "SmithyModule"
// (art "ui/dialog/tiejiang/tiejiang"); its command, proxy and mediator are
// defined here and record what happens to them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "client/Const.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/basic/BasicCommand.h"
#include "client/basic/BasicMediator.h"
#include "client/basic/BasicProxy.h"
#include "client/basic/BasicView.h"
#include "client/basic/Module.h"
#include "client/com/file/LoadURL.h"
#include "client/com/load/LoadPackage.h"
#include "client/com/load/LoadPicker.h"
#include "client/runtime/moduleManager/ModuleManager.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"
#include "platform/loop/Services.h"
#include "platform/movie/SymbolTable.h"
#include "platform/mvc/Notification.h"
#include "tests/client/com/load/TestArt.h"
#include "tests/support/ports/FakeSound.h"

namespace module_test {

using utils::Module;

// What the test modules saw.
struct Journal {
    // Shared by the whole process and kept in call order. The fixture empties it before each test;
    // a test that wants to look at one step alone clears it again itself.
    std::vector<std::string> lines;
    static Journal& get() {
        static Journal j;
        return j;
    }
};
inline void note(std::string line) { Journal::get().lines.push_back(std::move(line)); }

// Settings of the next test mediator.
struct MediatorConfig {
    // Both flags are read when a test mediator registers, so they have to be set before the module
    // is opened. The fixture puts them back to these defaults for each test.
    static inline bool keepMode = false;
    static inline bool inModuleManager = true;
};

class TestProxy : public basic::BasicProxy {
public:
    explicit TestProxy(std::string name) : basic::BasicProxy(std::move(name)) {}
    void onRegister() override {
        note("proxy+" + proxyName());
        basic::BasicProxy::onRegister();
    }
    void onRemove() override { note("proxy-" + proxyName()); }
    // Replaces the base behaviour: the document is ignored and the call alone is recorded.
    void initConfig(const std::shared_ptr<platform::XmlDocument>&) override { note("initConfig " + proxyName()); }
};

// A feature mediator: builds its view from the art symbol "<stem>Panel" and opens itself.
class TestMediator : public basic::BasicMediator {
public:
    TestMediator(std::string name, com::RecordPtr record) : basic::BasicMediator(std::move(name), std::move(record)) {}
    void onRegister() override {
        // The settings are copied before the base registers, so that they already hold if the base
        // looks at them.
        keepMode = MediatorConfig::keepMode;
        inModuleManager = MediatorConfig::inModuleManager;
        basic::BasicMediator::onRegister();
        note("mediator+" + mediatorName());
        // Cuts the last "Mediator" off the name: for "SmithyMediator" rfind gives 6, the stem is
        // "Smithy" and the symbol "SmithyPanel". A name without that suffix stays whole, as npos
        // makes substr take everything.
        std::string stem = mediatorName().substr(0, mediatorName().rfind("Mediator"));
        // Without a picker the art is null and the view is built bare, which lets a command be run
        // directly with no package loaded.
        std::shared_ptr<platform::DisplayObjectContainer> art = picker ? picker->getSprite(stem + "Panel") : nullptr;
        view = basic::BasicView::create<basic::BasicView>(shared_from_this(), art);
        if (layer) layer->addChild(view);
        // Opening is the last step of registering, so the journal has "mediator+" before "open"
        // and the view exists by then.
        openMediator();
    }
    void onRemove() override {
        note("mediator-" + mediatorName());
        basic::BasicMediator::onRemove();
    }
    void openMediator(com::RecordPtr body = nullptr) override {
        // Noted before the base runs, so a repeated open of a module already on top is recorded
        // too.
        note("open " + mediatorName());
        basic::BasicMediator::openMediator(body);
    }
};

class TestCommand : public basic::BasicCommand {
protected:
    std::shared_ptr<basic::BasicProxy> createProxy() override {
        // Noted when the proxy is made, not when it is registered. The line therefore appears even
        // if a proxy of that name is already registered and the new one is refused.
        note("PROXY " + className());
        // One class serves all the test modules because names come from className():
        // "SmithyCommand" gives "SmithyProxy" here and "SmithyMediator" below.
        return std::make_shared<TestProxy>(Module::GetProxyNameByCommandName(className()));
    }
    std::shared_ptr<basic::BasicMediator> createMediator(com::RecordPtr body) override {
        note("MEDIATOR " + className());
        return std::make_shared<TestMediator>(Module::GetMediatorNameByCommandName(className()), std::move(body));
    }
};

inline platform::CommandFactory testCommandFactory() {
    // Every call of the factory makes a new command, owned by the caller.
    return [] { return std::unique_ptr<platform::Command>(std::make_unique<TestCommand>()); };
}

// As the client's start does: the first facade set up brings the module
// manager up on the tips layer.
inline void startModuleManagerWithTheFacade() {
    // The services are bound when this function is called, so the intended loop must already be
    // current. The tips layer, in contrast, is fetched when the call-back runs, so the layers must
    // exist by the time the facade is set.
    Module::callBack([&run = platform::Services::current()] {
        // Clears itself first, so setting a facade again does not start a second module manager.
        Module::callBack(nullptr);
        runtime::ModuleManagerModule manager(run);
        Module::SendNotification(
            Module::ModuleManagerCommand,
            com::makeRecord(
                {{"layer", std::shared_ptr<platform::DisplayObjectContainer>(GameLogic::LayerManager::tipsLayer())}}),
            Module::CREATE);
    });
}

// The display as the client's start builds it, over the packaged sample art:
// the package folder and the design stage size, the main movie's symbols, a
// game sprite on the stage carrying the layers, the stage drawn every frame,
// and the module manager coming up with the facade. Gives the main movie.
inline std::shared_ptr<platform::Movie> startOnTheSampleArt(platform::EventLoop& loop, platform::Stage& stage,
                                                            const std::shared_ptr<platform::Facade>& facade) {
    const std::filesystem::path resources = VELMORA_RESOURCE_DIR;
    com::LoadURL::setPackageDirectory(resources);
    com::LoadURL::setDeviceType(3);
    Module::setStageWidth(1136);
    Module::setStageHeight(640);
    std::ifstream in(resources / "QzMain.vmv", std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Loads into the symbol table of the current loop, so the caller has to install the loop's
    // scope beforehand.
    auto movie = platform::SymbolTable::current().load(platform::ByteArray(std::move(bytes)), "resource/QzMain");
    stage.setColor(0x203040);
    auto game = std::make_shared<platform::Sprite>();
    stage.addChild(game);
    GameLogic::LayerManager::setup(*game);
    // The listener holds the stage by reference, so the stage must live for as long as the loop
    // may still run frames.
    loop.addFrameListener([&stage] { stage.tick(); });
    startModuleManagerWithTheFacade();
    // Comes last because setting the facade fires the call-back registered just above, which needs
    // the layers.
    Module::setFacade(facade);
    return movie;
}

class ModuleFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Journal::get().lines.clear();
        MediatorConfig::keepMode = false;
        MediatorConfig::inModuleManager = true;
        // Process id and test name keep tests running in parallel processes out of each other's
        // folders. The folder is removed first in case an earlier run left one behind.
        dir =
            std::filesystem::temp_directory_path() / ("velmora_module_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        com::LoadURL::setPackageDirectory(dir);
        com::LoadURL::setDeviceType(3);
        client::Const::SCALExy = 1;
        Module::setStageWidth(1136);
        // Scales of 1 make the positions the tests expect plain stage units.
        Module::setStageHeight(640);
        Module::setScale(1, 1);

        sound.provide();

        GameLogic::LayerManager::setup(*stage);
        facade = platform::Facade::getInstance(facadeKey());
        // Must stand between the layer set-up and setFacade: the call-back it registers reads the
        // layers and is fired by the facade.
        startModuleManagerWithTheFacade();
        Module::setFacade(facade);
        // Every notification, for the tests to read.
        for (auto name : {"MessageBoxBulletinClose", "TipProxy_TIP_CLOSEALL", "ModuleManagerProxy_openSocketClose",
                          "ModuleManager_Module_Opened", "ModuleManager_Module_Closed", "Module_ToTop"})
            facade->registerObserver(name, this, [this](platform::Notification& n) { sent.push_back(n.name()); });
        // The names are the module names with the suffix swapped, so opening "SmithyModule" ends
        // up at this factory.
        runtime::ModuleCommandTable::setFactory("SmithyCommand", testCommandFactory());
        runtime::ModuleCommandTable::setFactory("MainUICommand", testCommandFactory());
        runtime::ModuleCommandTable::setFactory("ArenaCommand", testCommandFactory());
        runtime::ModuleCommandTable::setFactory("AsgardCommand", testCommandFactory());
        runtime::ModuleCommandTable::setFactory("BattleCommand", testCommandFactory());
        runtime::ModuleCommandTable::setFactory("PetCommand", testCommandFactory());
        writeArt("ui/dialog/tiejiang/tiejiang", "Smithy");
        writeArt("ui/dialog/mainui/mainui", "MainUI");
        writeArt("ui/dialog/arena/Arena", "Arena");
        writeArt("ui/dialog/asgard/Asgard", "Asgard");
        writeArt("ui/dialog/fightmainui/Battle", "Battle");
        writeArt("ui/dialog/pet/newPetui", "Pet");
        writeArt("ui/dialog/teamcopy/zuduifuben", "TeamCopy");
    }

    void TearDown() override {
        utils::LoadingBar::hide();
        utils::UiLoadingBar::hide();
        // Moves the manual clock on by 2000 while the loop is still installed, so that timers due
        // by then run before the objects they may use are taken down.
        loop.advance(2000);
        utils::UiLoadingBar::dispose();
        // The list holds the open mediators; it is emptied before the facade goes.
        runtime::ModuleManagerMediator::openMediators().clear();
        Module::setFacade(nullptr);
        // The tests share one key, so the core has to be removed for the next getInstance to build
        // a new facade without old registrations.
        platform::Facade::removeCore(facadeKey());
        for (const auto& name : {"SmithyModule", "MainUIModule", "ArenaModule", "AsgardModule", "BattleModule",
                                 "PetModule", "TeamCopyModule", "PetRoomModule"})
            com::LoadCache::releaseCache(name);
        com::LoadManager::reset();
        GameLogic::LayerManager::destroy();
        std::filesystem::remove_all(dir);
    }

    static std::string facadeKey() { return "ModuleTestFacade"; }

    // An art movie with the symbol "<stem>Panel": a 400 x 300 frame with a
    // close button at the top right.
    void writeArt(const std::string& path, const std::string& stem) {
        // The two raw strings join around the stem, giving for example the symbol "SmithyPanel".
        // The button runs from x 350 to 390 and so ends 10 units inside the 400 wide frame.
        std::string symbols = R"([{"name":")" + stem + R"(Panel","kind":"sprite","children":[
            {"name":"DragSp","placeholder":{"width":400,"height":300,"color":"#335577"}},
            {"name":"CloseBtn","placeholder":{"width":40,"height":40,"color":"#AA4444","label":"X"},"x":350,"y":10}]}])";
        auto bytes = test_art::movie(symbols);
        auto file = dir / (path + ".vmv");
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream is closed at the end of the statement, so the file is complete when
        // this returns.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.length()));
    }

    // Takes the module name, not the mediator's, and gives null when the module is not open.
    std::shared_ptr<basic::BasicMediator> mediator(const std::string& module) { return Module::GetMediator(module); }
    std::vector<std::string> stackNames() const {
        std::vector<std::string> out;
        for (auto& m : runtime::ModuleManagerMediator::openMediators()) out.push_back(m->mediatorName());
        return out;
    }
    // Counts only the six names observed in SetUp; for any other notification the answer is 0.
    int count(const std::string& notification) const {
        return static_cast<int>(std::count(sent.begin(), sent.end(), notification));
    }
    // Matches the whole line, so "open SmithyMediator" is found but "open" is not.
    bool journalHas(const std::string& line) const {
        const auto& l = Journal::get().lines;
        return std::find(l.begin(), l.end(), line) != l.end();
    }
    // Opens a module and lets its art arrive.
    void openNow(const std::string& module, com::RecordPtr record = nullptr) {
        Module::OpenModule(module, std::move(record));
        // No time passes. The second pass gives work queued during the first one its turn.
        loop.advance(0);
        loop.advance(0);
    }

    // The declaration order matters: the loop refers to the clock and the scope to the loop.
    // Members below are built while this loop is current and are destroyed before it is
    // uninstalled.
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(1136, 640);
    std::shared_ptr<platform::Facade> facade;
    std::filesystem::path dir;
    ports_test::FakeSound sound;
    // An alias into sound, like soundStops and musicStops below, so sound has to be declared
    // before the three of them.
    std::vector<std::string>& music = sound.music;
    std::vector<std::string> sent;
    int& soundStops = sound.stops;
    int& musicStops = sound.musicStops;
};

}  // namespace module_test
