/*
 * Drives modules through opening, closing and stacking by name, and reads the outcome from the
 * journal, the mediator stack, the loading overlays and the counted notifications. An open with
 * art first fills a cache under the module's name, and the mediator is created in a later turn of
 * the loop, which is why tests advance by zero before they look for it. Picture modules wait
 * another 3000 ms behind the full-screen panel. Closing gives the art back, or hides the view in
 * keep mode. The last test works without the fixture and checks the catalog rows that the look-ups
 * read.
 */
#include "client/runtime/moduleManager/ModuleManager.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string_view>

#include "client/utils/ModuleDefined.h"
#include "platform/display/KeyboardEvent.h"
#include "tests/client/basic/ModuleFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/battle/FakeBattleFlow.h"
#include "tests/support/ports/FakeTutorial.h"

namespace {

using module_test::Journal;
using module_test::MediatorConfig;
using module_test::ModuleFixture;
using runtime::ModuleManagerMediator;
using utils::LoadingBar;
using utils::Module;
using utils::UiLoadingBar;

class ModuleManagerTest : public ModuleFixture {};

TEST_F(ModuleManagerTest, OpeningLoadsTheArtIntoTheModulesCacheThenCreatesIt) {
    Module::OpenModule("SmithyModule");
    EXPECT_TRUE(LoadingBar::visible());
    EXPECT_TRUE(com::LoadCache::getCache("SmithyModule"));
    EXPECT_FALSE(mediator("SmithyModule")) << "the art arrives later";
    // Two turns with the clock standing still carry the request from the loaded art to the created
    // module. Checks for the mediator placed before them would find nothing.
    loop.advance(0);
    loop.advance(0);
    auto m = mediator("SmithyModule");
    ASSERT_TRUE(m);
    // The order matters as well as the content: the command registers its proxy before its
    // mediator, so the proxy is already there when the mediator opens.
    EXPECT_EQ(Journal::get().lines,
              (std::vector<std::string>{"PROXY SmithyCommand", "proxy+SmithyProxy", "MEDIATOR SmithyCommand",
                                        "mediator+SmithyMediator", "open SmithyMediator"}));
    ASSERT_TRUE(m->view && m->view->ui());
    EXPECT_EQ(m->view->parent(), GameLogic::LayerManager::uiLayer().get()) << "no layer given: the interface layer";
    EXPECT_TRUE(m->picker && m->picker->swf());
    EXPECT_FALSE(LoadingBar::visible());
    EXPECT_EQ(stackNames(), (std::vector<std::string>{"SmithyMediator"}));
    EXPECT_EQ(music, (std::vector<std::string>{"SmithyMediator"}));
    EXPECT_EQ(count("MessageBoxBulletinClose"), 1) << "not a marquee module";
    EXPECT_TRUE(Module::IsOpenModule("SmithyModule"));
    EXPECT_EQ(Module::moduleID().getModuleNameByID(5), "SmithyModule");

    // Closing releases the cache and the art; the proxy and command stay.
    Module::CloseModule("SmithyModule");
    EXPECT_FALSE(mediator("SmithyModule"));
    EXPECT_FALSE(com::LoadCache::getCache("SmithyModule"));
    EXPECT_FALSE(platform::SymbolTable::current().hasSymbol("SmithyPanel")) << "the art movie is unloaded";
    EXPECT_TRUE(Module::HasProxy("SmithyProxy"));
    EXPECT_TRUE(Module::HasCommand("SmithyCommand"));
    EXPECT_TRUE(stackNames().empty());
    EXPECT_EQ(soundStops, 1);

    // A reopened module loads its art again and builds a new mediator.
    openNow("SmithyModule");
    ASSERT_TRUE(mediator("SmithyModule"));
    EXPECT_NE(mediator("SmithyModule"), m);
    // The count stays at one over two opens, because the plain close left the proxy registered and
    // the second open uses it again.
    EXPECT_EQ(std::count(Journal::get().lines.begin(), Journal::get().lines.end(), "proxy+SmithyProxy"), 1);

    // The flag removes command and proxy too.
    Module::CloseModule("SmithyModule", true);
    EXPECT_FALSE(Module::HasProxy("SmithyProxy"));
    EXPECT_FALSE(Module::HasCommand("SmithyCommand"));
}

TEST_F(ModuleManagerTest, SecondOpenWhileLoadingIsDroppedAndAGivenLayerIsKept) {
    auto own = std::shared_ptr<platform::DisplayObjectContainer>(GameLogic::LayerManager::storyLayer());
    // A layer in the record replaces the default interface layer as the parent of the view.
    Module::OpenModule("SmithyModule", com::makeRecord({{"layer", own}, {"page", 1}}));
    // The art is still loading at this point. The whole request is dropped, record included, so
    // page stays 1 and is not overwritten with 2.
    Module::OpenModule("SmithyModule", com::makeRecord({{"page", 2}}));
    loop.advance(0);
    loop.advance(0);
    auto m = mediator("SmithyModule");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->viewComponents()->value<int>("page"), 1) << "created once, with the first record";
    EXPECT_EQ(m->view->parent(), own.get());
    EXPECT_EQ(std::count(Journal::get().lines.begin(), Journal::get().lines.end(), "MEDIATOR SmithyCommand"), 1);

    // Opening an open module reopens its mediator with the new record and loads nothing.
    Module::OpenModule("SmithyModule", com::makeRecord({{"page", 3}}));
    // One line comes from the creation and one from this reopen, while the MEDIATOR line above was
    // counted once: the mediator is reused.
    EXPECT_EQ(std::count(Journal::get().lines.begin(), Journal::get().lines.end(), "open SmithyMediator"), 2);
    EXPECT_FALSE(com::LoadCache::getCache("SmithyModule")) << "the load package is done";
    EXPECT_EQ(stackNames().size(), 1u);
}

TEST_F(ModuleManagerTest, PictureModulesWaitThreeSecondsAfterTheirArt) {
    // The caller's isDelay of false does not survive. For a picture module the manager sets it to
    // true, as the check on the created mediator shows.
    Module::OpenModule("MainUIModule", com::makeRecord({{"isDelay", false}}));
    // Asked for while the first picture module is still pending. Unlike a repeated open of one
    // module, this is not dropped, and both appear when the wait is over.
    Module::OpenModule("AsgardModule");
    EXPECT_TRUE(UiLoadingBar::isShow());
    EXPECT_TRUE(UiLoadingBar::isDelay());
    loop.advance(0);
    loop.advance(0);
    EXPECT_FALSE(LoadingBar::visible()) << "the spinner goes when the art is in";
    EXPECT_FALSE(mediator("MainUIModule"));
    // 2999 ms and then 1 ms pin the wait to exactly 3000 ms, counted from the turns in which the
    // art arrived and not from the request.
    loop.advance(2999);
    EXPECT_FALSE(mediator("MainUIModule"));
    EXPECT_TRUE(UiLoadingBar::isShow());
    loop.advance(1);
    ASSERT_TRUE(mediator("MainUIModule"));
    ASSERT_TRUE(mediator("AsgardModule"));
    EXPECT_TRUE(mediator("MainUIModule")->viewComponents()->value<bool>("isDelay"));
    EXPECT_TRUE(mediator("MainUIModule")->picker->getSprite("MainUIPanel")) << "each with its own art";
    EXPECT_TRUE(mediator("AsgardModule")->view->ui());
    EXPECT_FALSE(UiLoadingBar::isShow());
    EXPECT_EQ(Module::moduleID().getModuleNameByID(15), "AsgardModule");
    EXPECT_EQ(count("MessageBoxBulletinClose"), 0) << "both show the marquee";
}

TEST_F(ModuleManagerTest, ArenaNeverWaitsAndModulesWithoutCommandOpenNothing) {
    // The opposite case to the picture modules: the caller asks for a delay and the manager turns
    // it off, so two turns are enough.
    Module::OpenModule("ArenaModule", com::makeRecord({{"isDelay", true}}));
    loop.advance(0);
    loop.advance(0);
    ASSERT_TRUE(mediator("ArenaModule"));
    // The fallback of true makes a missing key fail as well, so the record must really hold false.
    EXPECT_FALSE(mediator("ArenaModule")->viewComponents()->value<bool>("isDelay", true));

    Module::OpenModule("TeamCopyModule");
    loop.advance(0);
    loop.advance(0);
    EXPECT_FALSE(LoadingBar::visible());
    // The art is in and the spinner is gone, yet the panel stays for the full 3000 ms although no
    // mediator will follow. It has to be hidden at the end even when nothing was created.
    EXPECT_TRUE(UiLoadingBar::isShow());
    loop.advance(3000);
    EXPECT_FALSE(UiLoadingBar::isShow());
    EXPECT_FALSE(Module::HasMediator("TeamCopyMediator"));
}

// A module of the catalog that this client does not build (no command
// factory): one info line, no overlay, no load, nothing opens, whichever way
// it is asked for; the screen that asked stays usable.
TEST_F(ModuleManagerTest, AModuleNotBuiltYetOpensNothingAndShowsNoOverlay) {
    testing_support::LogCapture log;
    // Both ways of asking are run through the same checks, because a toggle of a closed module is
    // also a request to open it.
    const std::function<void()> asks[] = {
        [] { Module::OpenModule("RoleBagModule"); },
        [] { Module::OpenOrClose("RoleBagModule"); },
    };
    for (const auto& ask : asks) {
        ask();
        // Four turns are twice what an ordinary open needs, so a load started by mistake would
        // have shown itself by now.
        for (int i = 0; i < 4; ++i) loop.advance(0);
        EXPECT_FALSE(LoadingBar::visible());
        EXPECT_FALSE(UiLoadingBar::isShow());
        EXPECT_FALSE(Module::HasMediator("RoleBagMediator"));
        // 15000 ms is the time after which a spinner left standing sends the notification counted
        // here, as the test with missing art shows.
        loop.advance(15000);
        EXPECT_EQ(count("ModuleManagerProxy_openSocketClose"), 0) << "no spinner ran into box 299";
    }
    const auto& lines = log.lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const auto& l) {
                                return l.level == platform::LogLevel::Info &&
                                       l.text.find("RoleBagModule is not built yet") != std::string::npos;
                            }),
              2)
        << "one info line for each request";
    // The built modules still open.
    openNow("SmithyModule");
    EXPECT_TRUE(mediator("SmithyModule"));
}

TEST_F(ModuleManagerTest, OpenByIdFifteenNeedsAsgardCreatedOnce) {
    // An id leads to a name only once that module has been created, so this first request finds
    // nothing to open.
    Module::OpenModuleByModuleID(15);
    loop.advance(10);
    EXPECT_FALSE(mediator("AsgardModule"));
    openNow("AsgardModule");
    loop.advance(3000);
    // The close removes the mediator but not the pairing of 15 with the name, which is what lets
    // the same call succeed below.
    Module::CloseModule("AsgardModule");
    EXPECT_FALSE(mediator("AsgardModule"));
    Module::OpenModuleByModuleID(15);
    // The close released the art, so the reopen goes through the load and the 3000 ms wait once
    // more.
    loop.advance(0);
    loop.advance(0);
    loop.advance(3000);
    EXPECT_TRUE(mediator("AsgardModule"));
}

// A warning, one a request, at or above warning level that names the module.
int warningsAbout(const testing_support::LogCapture& log, std::string_view module) {
    // The name is matched as a plain substring. PetRoomModule does not contain PetModule, so the
    // counts for these two modules do not mix.
    const auto& lines = log.lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const auto& l) {
        return l.level >= platform::LogLevel::Warning && l.text.find(module) != std::string::npos;
    }));
}

TEST_F(ModuleManagerTest, MissingArtEndsInBoxTwoNinetyNine) {
    testing_support::LogCapture log;
    Module::OpenModule("PetRoomModule");  // no art row, no command
    EXPECT_EQ(warningsAbout(log, "PetRoomModule"), 1) << "an open with no art to load says so once";
    // The spinner's limit is tested on both sides: still visible without a notification at 14999
    // ms, and exactly one notification at 15000 ms.
    loop.advance(14999);
    EXPECT_TRUE(LoadingBar::visible());
    EXPECT_EQ(count("ModuleManagerProxy_openSocketClose"), 0);
    loop.advance(1);
    EXPECT_EQ(count("ModuleManagerProxy_openSocketClose"), 1);

    // An art file that fails to load: no create; a later open loads anew.
    std::filesystem::remove(dir / "ui/dialog/pet/newPetui.vmv");
    Module::OpenModule("PetModule");
    // Cleared after the request, so the count below covers what is logged while the loop turns and
    // leaves out the earlier warnings about PetRoomModule.
    log.clear();
    for (int i = 0; i < 6; ++i) loop.advance(0);
    EXPECT_FALSE(mediator("PetModule"));
    EXPECT_TRUE(log.has("module: PetModule cannot open: its art failed to load", platform::LogLevel::Warning));
    EXPECT_EQ(warningsAbout(log, "PetModule"), 1) << "one warning for the failed open";
    EXPECT_FALSE(runtime::ModuleManagerMediator::openMediators().size());
    // With the file back, a plain open must work. If the failed load were still marked as running,
    // this request would be dropped like a second open during loading.
    writeArt("ui/dialog/pet/newPetui", "Pet");
    openNow("PetModule");
    EXPECT_TRUE(mediator("PetModule"));
}

TEST_F(ModuleManagerTest, KeepModeHidesAndShowsTheSameView) {
    MediatorConfig::keepMode = true;
    openNow("SmithyModule");
    auto m = mediator("SmithyModule");
    auto view = m->view;
    Module::CloseModule("SmithyModule");
    // In this mode closed does not mean removed: the mediator and its view live on, and the module
    // counts as not open because it is hidden.
    EXPECT_FALSE(Module::IsOpenModule("SmithyModule"));
    EXPECT_TRUE(m->isHide);
    EXPECT_FALSE(view->visible());
    EXPECT_TRUE(com::LoadCache::getCache("SmithyModule") == nullptr) << "the package let go of its cache";
    EXPECT_TRUE(m->picker->getSprite("SmithyPanel")) << "the art stays";
    EXPECT_TRUE(stackNames().empty());
    // No turn of the loop follows before the checks. The art was kept, so the view is shown again
    // within the call.
    Module::OpenModule("SmithyModule");
    EXPECT_TRUE(Module::IsOpenModule("SmithyModule"));
    EXPECT_EQ(m->view, view);
    EXPECT_TRUE(view->visible());

    // The flag on a keep-mode module removes command and proxy and keeps the mediator.
    Module::CloseModule("SmithyModule", true);
    EXPECT_TRUE(Module::HasMediator("SmithyMediator"));
    EXPECT_FALSE(Module::HasProxy("SmithyProxy"));
    EXPECT_FALSE(Module::HasCommand("SmithyCommand"));
}

TEST_F(ModuleManagerTest, StackWalksSpareTheBattleAndTheException) {
    openNow("SmithyModule");
    openNow("ArenaModule");
    openNow("PetModule");
    openNow("BattleModule");
    EXPECT_EQ(stackNames(),
              (std::vector<std::string>{"SmithyMediator", "ArenaMediator", "PetMediator", "BattleMediator"}));

    // Raising a view that is not on top moves its module to the top of the stack.
    mediator("SmithyModule")->openMediator();
    EXPECT_EQ(stackNames().back(), "SmithyMediator");
    EXPECT_EQ(count("Module_ToTop"), 1);

    Module::CloseTopModule();
    EXPECT_EQ(stackNames(), (std::vector<std::string>{"ArenaMediator", "PetMediator", "BattleMediator"}));
    // The bottom entry is now Arena, so Pet and Battle remain.
    Module::CloseBottomModule();
    EXPECT_EQ(stackNames(), (std::vector<std::string>{"PetMediator", "BattleMediator"}));
    openNow("SmithyModule");
    // The stack is Pet, Battle, Smithy here. Pet is spared by name and the battle without being
    // named, so Smithy alone closes.
    Module::CloseAllModules("PetMediator");
    EXPECT_EQ(stackNames(), (std::vector<std::string>{"PetMediator", "BattleMediator"}));
    EXPECT_EQ(count("TipProxy_TIP_CLOSEALL"), 1);
    // Entering a battle walks the stack without an exception, so Pet, spared a moment ago, closes
    // too.
    Module::SendNotification(Module::ENTER_BATTLE);
    EXPECT_EQ(stackNames(), (std::vector<std::string>{"BattleMediator"}));
    EXPECT_EQ(count("TipProxy_TIP_CLOSEALL"), 2);

    // The list is cleared directly because the walks above leave the battle's entry in place, and
    // the two calls below need a stack with nothing in it.
    runtime::ModuleManagerMediator::openMediators().clear();
    Module::CloseTopModule();  // an empty stack: nothing
    Module::CloseBottomModule();
}

TEST_F(ModuleManagerTest, OpenedTwiceIsOneEntryAndTheGuideNeverJoins) {
    openNow("SmithyModule");
    auto m = mediator("SmithyModule");
    // A repeated notice for a mediator already on the stack adds no entry, but the marquee is
    // still told to close: once for the open, once for this.
    Module::SendNotification(Module::Module_Opened, m);
    EXPECT_EQ(stackNames().size(), 1u);
    EXPECT_EQ(count("MessageBoxBulletinClose"), 2) << "a screen off the marquee list, already on the stack";

    // Set only after Smithy has joined, so its entry is there to show whether the guide changes
    // the stack.
    MediatorConfig::inModuleManager = false;
    auto guide = std::make_shared<module_test::TestMediator>("NoviceGuidMediator", com::makeRecord());
    Module::SendNotification(Module::Module_Opened, std::shared_ptr<basic::BasicMediator>(guide));
    EXPECT_EQ(stackNames().size(), 1u);
    EXPECT_EQ(count("MessageBoxBulletinClose"), 3) << "the guide closes the marquee before it stays off the stack";
    // The guide was never on the stack, so its closing must leave Smithy's entry alone.
    Module::SendNotification(Module::Module_Closed, std::shared_ptr<basic::BasicMediator>(guide));
    EXPECT_EQ(stackNames().size(), 1u);
}

TEST_F(ModuleManagerTest, BattleNotificationsGoToTheBattleFlow) {
    battle_test::FakeBattleFlow flow;
    flow.provide();
    // Any value other than -1 would do; it makes the reset at the battle's exit visible.
    flow.raid = 305;
    ports_test::FakeTutorial tutorial;
    tutorial.provide();
    tutorial.stepIndex = 6;
    // Both fakes write into one list, so the expected vector also fixes the order of calls between
    // tutorial and battle flow.
    tutorial.into = &flow.calls;
    Module::SendNotification(Module::ReqEnterWar, com::makeRecord({{"type", 15}}));
    EXPECT_TRUE(UiLoadingBar::isShow());
    Module::SendNotification(Module::LOAD_BATTLE_DATA,
                             com::makeRecord({{"data", platform::ByteArray::fromString("r1")}}));
    tutorial.running = true;
    Module::SendNotification(Module::LOAD_BATTLE_DATA,
                             com::makeRecord({{"data", platform::ByteArray::fromString("r2")}}));
    Module::SendNotification(Module::EXIT_BATTLE);
    // The first report starts with the tutorial idle, so nothing is reported. For the second the
    // tutorial is running at step 6, and step 7 is reported before the battle starts. The last two
    // entries come from the exit.
    EXPECT_EQ(flow.calls, (std::vector<std::string>{"trigger 15", "start r1", "report 7 cancel", "start r2",
                                                    "kind screen", "raid -1"}));
    EXPECT_EQ(flow.raid, -1);
}

TEST_F(ModuleManagerTest, ScreensStillWaitingForTheirArtDoNotOpenOverANewBattle) {
    // The town a battle's exit reopened waits three seconds after its art; a
    // feature waits for its art. A new battle begins meanwhile.
    Module::OpenModule("MainUIModule", com::makeRecord({{"isDelay", false}}));
    loop.advance(0);
    loop.advance(0);
    // The two modules are caught at different stages: MainUIModule has its art and is in its 3000
    // ms wait, while this one has not had a turn to load.
    Module::OpenModule("SmithyModule");
    Module::SendNotification(Module::ENTER_BATTLE);
    // 4000 ms is longer than what is left of the picture wait, so a timer that had not been
    // cancelled would have opened the town by now.
    loop.advance(4000);
    EXPECT_FALSE(mediator("MainUIModule"));
    EXPECT_FALSE(mediator("SmithyModule"));
    EXPECT_FALSE(com::LoadCache::getCache("SmithyModule")) << "their art is let go";
    EXPECT_FALSE(com::LoadCache::getCache("MainUIModule"));

    // The battle itself opens, and after it the screens open again.
    openNow("BattleModule");
    EXPECT_TRUE(mediator("BattleModule"));
    openNow("SmithyModule");
    EXPECT_TRUE(mediator("SmithyModule"));
}

TEST_F(ModuleManagerTest, CtrlAltFiveTogglesTheLoginModule) {
    // The login module needs a command factory and an art file of its own here, otherwise the key
    // press would have nothing to open.
    runtime::ModuleCommandTable::setFactory("LoginCommand", module_test::testCommandFactory());
    writeArt("ui/dialog/login/login", "Login");
    auto press = [&] {
        // A bubbling key-down with character 5, key code 53, and both Ctrl and Alt held. It is
        // dispatched on the stage, where the shortcut is heard.
        platform::KeyboardEvent key(std::string(platform::KeyboardEvent::KEY_DOWN), true, false, '5', 53, true, true);
        stage->dispatchEvent(key);
        loop.advance(0);
        loop.advance(0);
    };
    press();
    EXPECT_TRUE(Module::IsOpenModule("LoginModule"));
    press();
    EXPECT_FALSE(Module::IsOpenModule("LoginModule"));
    // Releases by name whatever the cache still holds for this module, so that it does not outlast
    // the test.
    com::LoadCache::releaseCache("LoginModule");
}

TEST_F(ModuleManagerTest, StoryModuleOpensWithoutArt) {
    Module::RegisterCommand("MainStoryCommand", module_test::testCommandFactory());
    // No turn of the loop follows, so a module without art has to be created inside this call.
    Module::OpenModule("MainStoryModule");
    EXPECT_TRUE(mediator("MainStoryModule")) << "created at once";
    EXPECT_FALSE(LoadingBar::visible());
    EXPECT_FALSE(com::LoadCache::getCache("MainStoryModule"));
}

// One row per module: module names and commands are unique, and the command
// list, the id look-up and the art look-up all read the module's row.
TEST(ModuleCatalog, OneRowPerModuleAndEveryLookUpReadsIt) {
    using runtime::ModuleCatalog;
    using runtime::ModuleCommandTable;
    // The sets keep views of the text in the rows and do not copy it, so the catalog must keep
    // that text in place for the whole test.
    std::set<std::string_view> modules, commands;
    for (const auto& row : ModuleCatalog::rows()) {
        EXPECT_TRUE(modules.insert(row.module).second) << row.module;
        // A row may have no command, as RaidMapModule shows. Such rows are skipped, because two
        // empty names would count as a duplicate.
        if (!row.command.empty()) {
            EXPECT_TRUE(commands.insert(row.command).second) << row.command;
        }
    }
    // Begin and end come from two separate calls, so names() must hand out the same container each
    // time. Comparing sets leaves the order of the list open.
    EXPECT_EQ(std::set<std::string_view>(ModuleCommandTable::names().begin(), ModuleCommandTable::names().end()),
              commands);
    // What a row is expected to hold. An empty command or art means the module has none, and an
    // empty id means its command has no number.
    struct Case {
        const char* module;
        const char* command;
        std::optional<int> id;
        const char* art;
        bool picture;
    };
    const Case cases[] = {
        {"NormalRaidModule", "NormalRaidCommand", 6, "ui/dialog/normalRaid/normalRaid", true},
        {"ArenaModule", "ArenaCommand", 10, "ui/dialog/arena/Arena", false},
        {"RaidMapModule", "", std::nullopt, "ui/dialog/RaidMap/RaidMap", false},
        {"UpgradeModule", "UpgradeCommand", std::nullopt, "", false},
        {"MallModule", "MallCommand", 11, "ui/dialog/shangcheng/shoppingmall", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.module);
        const runtime::ModuleRow* row = ModuleCatalog::byModule(c.module);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->command, c.command);
        if (*c.command) {
            // Pointers are compared, so both look-ups must lead to the same row object and not
            // merely to equal contents.
            EXPECT_EQ(ModuleCatalog::byCommand(c.command), row);
            EXPECT_EQ(ModuleCommandTable::moduleIdOf(c.command), c.id);
        }
        const auto art = ModuleManagerMediator::artOf(c.module);
        // Art must be found exactly when the case names a path: UpgradeModule has an empty one and
        // must give no value.
        ASSERT_EQ(art.has_value(), *c.art != '\0');
        if (art) {
            EXPECT_EQ(art->path, c.art);
            EXPECT_EQ(art->picture, c.picture);
        }
    }
}

}  // namespace
