// Module entry points, names and ids, the part bases and the global trace.
#include "client/basic/Module.h"

#include "client/basic/FeatureModule.h"
#include "client/basic/ModuleID.h"
#include "client/com/utils/PlatformType.h"
#include "client/utils/ModuleDefined.h"
#include "platform/core/Log.h"
#include "platform/loop/EventLoop.h"
#include "platform/mvc/Command.h"
#include "platform/xml/Xml.h"
#include "tests/client/basic/ModuleFixture.h"

namespace {

using module_test::Journal;
using module_test::ModuleFixture;
using utils::Module;
using utils::ModuleDefined;

// The table mixes names in which the suffix word also occurs earlier: "ModuleManagerModule" must
// become "ModuleManagerCommand", so replacing the first match or all of them would fail. A digit
// before the suffix, as in "ChuangJian1Command", is kept.
TEST(ModuleNames, ConversionsSwapTheLastSuffix) {
    struct Case {
        std::string (*fn)(std::string_view);
        const char* in;
        const char* out;
    } cases[] = {
        {Module::GetCommandNameByModuleName, "SmithyModule", "SmithyCommand"},
        {Module::GetProxyNameByModuleName, "SmithyModule", "SmithyProxy"},
        {Module::GetMediatorNameByModuleName, "SmithyModule", "SmithyMediator"},
        {Module::GetCommandNameByModuleName, "ModuleManagerModule", "ModuleManagerCommand"},
        {Module::GetMediatorNameByCommandName, "ChuangJian1Command", "ChuangJian1Mediator"},
        {Module::GetProxyNameByCommandName, "ModuleManagerCommand", "ModuleManagerProxy"},
        {Module::GetModuleNameByCommandName, "FunctionControlerCommand", "FunctionControlerModule"},
        {Module::GetCommandNameByMediatorName, "UpgradeMediator", "UpgradeCommand"},
        {Module::GetProxyNameByMediatorName, "ModuleManagerMediator", "ModuleManagerProxy"},
        {Module::GetModuleNameByMediatorName, "BattleMediator", "BattleModule"},
        {Module::GetModuleNameByProxyName, "ShareDataProxy", "ShareDataModule"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.fn(c.in), c.out) << c.in;
    // The constant's own spelling differs from its text. Lookups use the text, so the text is what
    // must not change.
    EXPECT_EQ(ModuleDefined::SectionAwardMidiator, "SectionAwardMediator");
    EXPECT_EQ(ModuleDefined::UpgradeMidiator, "UpgradeMediator");
    EXPECT_EQ(ModuleDefined::SmithyModule, "SmithyModule");
    EXPECT_EQ(ModuleDefined::OPEN_SOCKET_CLOSE, "ModuleManagerProxy_openSocketClose");
}

TEST(ModuleIds, MapReplacesAndDisplayNamesLookBack) {
    // The display names belong to a run.
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    utils::ModuleID ids;
    ids.setModuleNameIDMap(3, "CardUpgradeModule");
    ids.setModuleNameIDMap(4, "PartnerDetailModule");
    // Mapping an id a second time is allowed and leaves its entry in place, without disturbing id
    // 4.
    ids.setModuleNameIDMap(3, "CardUpgradeModule");
    EXPECT_EQ(ids.getModuleNameByID(3), "CardUpgradeModule");
    EXPECT_EQ(ids.getModuleNameByID(4), "PartnerDetailModule");
    EXPECT_FALSE(ids.hasID(0)) << "the main screen is mapped only at login";
    // An id without a mapping gives an empty result, not an error.
    EXPECT_FALSE(ids.getModuleNameByID(14));

    // This table is separate from the id map above: it links ids to display names and is reached
    // through the current loop, so the scope has to be installed first.
    auto& names = utils::ModuleID::IDToInstanceName();
    names[ModuleDefined::HireModuleID] = std::string(ModuleDefined::HireModuleInsName);
    names[ModuleDefined::ZHENWEI_2] = std::string(ModuleDefined::ZHENWEI_2_InsName);
    EXPECT_EQ(utils::ModuleID::idOfInstanceName("陣位"), 14);
    // The whole name has to match. The shorter name is a prefix of this one, yet the two give 14
    // and 2000.
    EXPECT_EQ(utils::ModuleID::idOfInstanceName("陣位2"), 2000);
    EXPECT_FALSE(utils::ModuleID::idOfInstanceName("nothing"));
    EXPECT_FALSE(ids.hasID(14)) << "a display name is not a module";
    names.clear();
}

TEST(ModuleWithoutFacade, EverythingIsQuiet) {
    // No loop is installed in this test either. The calls below have to return without a facade:
    // sending and opening do nothing, and the queries give false or null.
    Module::setFacade(nullptr);
    Module::SendNotification("anything");
    Module::OpenModule("SmithyModule");
    EXPECT_FALSE(Module::IsOpenModule("SmithyModule"));
    EXPECT_FALSE(Module::RetrieveProxy("SmithyProxy"));
    EXPECT_THROW(Module::callBack([] {}), std::logic_error) << "a call-back belongs to a run";
    // Clearing needs no run to store anything in, so unlike the line above it must not throw.
    Module::callBack(nullptr);
}

class ModuleEntryTest : public ModuleFixture {};

TEST_F(ModuleEntryTest, SettingTheFacadeRunsTheCallbackOnceWithANewIdTable) {
    // Mapped before the facade is set again, so that the last check can tell a new id table from
    // the old one.
    Module::moduleID().setModuleNameIDMap(2, "SkillModule");
    int runs = 0;
    Module::callBack([&] {
        ++runs;
        Module::callBack(nullptr);
    });
    // The fixture has already set this same facade. Setting it again still counts as a start and
    // fires the call-back; the second time there is nothing left to run, because the call-back
    // cleared itself.
    Module::setFacade(facade);
    Module::setFacade(facade);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(Module::HasModuleID(2));
}

TEST(ModuleCallBack, BelongsToTheRunThatSetIt) {
    // Declared outside the inner block, so that the first call-back would still have a valid
    // counter if it did run later.
    int runs = 0;
    {
        platform::ManualClock clock;
        platform::EventLoop loop{clock};
        platform::EventLoop::Scope scope{loop};
        Module::callBack([&] { ++runs; });  // left set when the run ends
    }
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    auto facade = platform::Facade::getInstance("ModuleCallBackTest");
    Module::setFacade(facade);
    EXPECT_EQ(runs, 0) << "the next run does not run the first run's call-back";
    // The facade is detached before its core is removed, so Module does not go on using a removed
    // one.
    Module::setFacade(nullptr);
    platform::Facade::removeCore("ModuleCallBackTest");
}

TEST_F(ModuleEntryTest, OpenOrCloseAndTheIdOperations) {
    auto layer = std::shared_ptr<platform::DisplayObjectContainer>(GameLogic::LayerManager::guideLayer());
    // openNow is not used, since it goes through OpenModule. The two passes of the loop below let
    // the art arrive in the same way.
    Module::OpenOrClose("SmithyModule", layer);
    loop.advance(0);
    loop.advance(0);
    ASSERT_TRUE(mediator("SmithyModule"));
    EXPECT_EQ(mediator("SmithyModule")->layer, layer) << "a container body opens the module on it";
    // Closing happens within the call: the mediator is gone without another pass of the loop.
    Module::OpenOrClose("SmithyModule");
    EXPECT_FALSE(mediator("SmithyModule"));

    Module::OpenModuleByModuleID(99);
    // Ten units of time give a loading bar the chance to appear, so its absence means that no
    // loading was started.
    loop.advance(10);
    EXPECT_FALSE(utils::LoadingBar::visible()) << "an unmapped id opens nothing";
    EXPECT_FALSE(Module::IsOpenModuleByModuleID(99));
    EXPECT_FALSE(Module::GetMediatorByModuleID(99));
    Module::moduleID().setModuleNameIDMap(5, "SmithyModule");
    // The same toggle by id: 5 is looked up as "SmithyModule", which is closed at this point and
    // is therefore opened.
    Module::OpenOrCloseByModuleID(5, com::makeRecord());
    loop.advance(0);
    loop.advance(0);
    EXPECT_TRUE(Module::IsOpenModuleByModuleID(5));
    EXPECT_TRUE(Module::GetUIByModuleID(5));
    EXPECT_TRUE(Module::GetProxy("SmithyModule"));
    Module::CloseModuleByModuleID(5);
    EXPECT_FALSE(Module::IsOpenModuleByModuleID(5));
}

TEST_F(ModuleEntryTest, CommandRunsProxyBeforeMediatorAndSecondRegistrationsAreRefused) {
    // No layer and no art: the bases work without them.
    Module::RegisterCommand("SmithyCommand", module_test::testCommandFactory(), Module::CREATE);
    EXPECT_EQ(Journal::get().lines,
              (std::vector<std::string>{"PROXY SmithyCommand", "proxy+SmithyProxy", "MEDIATOR SmithyCommand",
                                        "mediator+SmithyMediator", "open SmithyMediator"}));
    auto proxy = Module::RetrieveProxy("SmithyProxy");
    auto first = Module::RetrieveMediator("SmithyMediator");
    // Registered again with a type: a warning, and the typed notification still goes out.
    Journal::get().lines.clear();
    Module::RegisterCommand("SmithyCommand", module_test::testCommandFactory(), Module::CREATE);
    // The command does run again and makes another proxy, but the registration keeps the earlier
    // object, as the comparisons below show.
    EXPECT_EQ(Journal::get().lines.front(), "PROXY SmithyCommand");
    EXPECT_EQ(Module::RetrieveProxy("SmithyProxy"), proxy) << "the proxy already registered stays";
    EXPECT_EQ(Module::RetrieveMediator("SmithyMediator"), first);

    // A PROXY step with cfg configures the registered proxy, also an existing one.
    Journal::get().lines.clear();
    auto cfg = platform::XmlDocument::parse("<cfg/>");
    // The PROXY type asks for the proxy step alone, and the record's "cfg" entry is what leads to
    // initConfig.
    Module::SendNotification("SmithyCommand", com::makeRecord({{"cfg", cfg}}), Module::PROXY);
    EXPECT_TRUE(journalHas("initConfig SmithyProxy"));
}

TEST_F(ModuleEntryTest, ReleaseRemovesCommandAndProxyAndCloseStopsAllSound) {
    openNow("SmithyModule");
    // Taken after opening, so sounds stopped on the way in do not count.
    int before = soundStops;
    // The temporary shared pointer keeps the mediator alive until release has returned, although
    // release takes it out of the facade.
    mediator("SmithyModule")->release();
    EXPECT_EQ(soundStops, before + 1);
    EXPECT_FALSE(Module::HasMediator("SmithyMediator"));
    EXPECT_FALSE(Module::HasProxy("SmithyProxy"));
    EXPECT_FALSE(Module::HasCommand("SmithyCommand"));
    EXPECT_TRUE(journalHas("proxy-SmithyProxy"));
    // A later open recreates both.
    openNow("SmithyModule");
    EXPECT_TRUE(Module::HasProxy("SmithyProxy"));
    EXPECT_TRUE(Module::HasMediator("SmithyMediator"));
}

TEST_F(ModuleEntryTest, ClosedNotificationComesAfterTheMediatorLeftTheFacade) {
    openNow("SmithyModule");
    // Starts as true, so the test also fails if the notification never arrives. The variable's
    // address doubles as the observer's identity.
    bool registeredAtClose = true;
    facade->registerObserver(std::string(Module::Module_Closed), &registeredAtClose, [&](platform::Notification&) {
        registeredAtClose = Module::HasMediator("SmithyMediator");
    });
    Module::CloseModule("SmithyModule");
    EXPECT_FALSE(registeredAtClose);
}

TEST(ConstTrace, OnlyWhileDebuggingAndEachValueAfterABlank) {
    // The values are the run's.
    platform::ManualClock clock;
    platform::EventLoop loop(clock);
    platform::EventLoop::Scope scope(loop);
    std::vector<std::string> lines;
    // The sink writes to a local vector, so it has to be taken out again before the test ends.
    platform::setLogSink([&](platform::LogLevel, std::string_view m) { lines.emplace_back(m); });
    client::Const::isDebug = false;
    client::Const::TRACE(1, "a");
    client::Const::DEBUG("x");
    EXPECT_TRUE(lines.empty());
    client::Const::isDebug = true;
    client::Const::TRACE(1, "a");
    client::Const::TRACE();
    client::Const::DEBUG("x");
    client::Const::TRACE(1.5, true);
    client::Const::isDebug = false;
    platform::setLogSink({});
    // Three lines from six calls: the first two ran with debugging off, and TRACE() without values
    // writes nothing. TRACE(1, "a") puts a blank before each value and gives " 1 a".
    EXPECT_EQ(lines, (std::vector<std::string>{" 1 a", " x", " 1.5 true"}));
    // The width was not set in this run, so this is the value a new run begins with.
    EXPECT_EQ(client::Const::StageWidth, 1136u);
    // Two names for one platform value; code comparing against either must get the same answer.
    EXPECT_EQ(com::PlatformType::TYPE_QV, com::PlatformType::TYPE_QVKMPL);
}

// A feature's command that takes the run is made for the run its factory is
// given, whichever loop is installed; a plain one is made plain.
struct RunCommand : platform::Command {
    // Keeps a plain pointer to the services it was given and does not own them, so the run has to
    // outlive the command.
    explicit RunCommand(platform::Services& of) : run(&of) {}
    void execute(platform::Notification&) override {}
    platform::Services* run;
};
struct PlainCommand : platform::Command {
    void execute(platform::Notification&) override {}
};

TEST(FeatureCommands, ACommandThatTakesTheRunIsMadeForTheRunItsFactoryIsGiven) {
    platform::ManualClock clockA, clockB;
    platform::EventLoop loopA(clockA), loopB(clockB);
    // Run B is made current on purpose, while the factory is handed run A. A command that asked
    // for the current services would end up with the wrong pointer.
    platform::EventLoop::Scope scope(loopB);
    auto command = basic::commandOf<RunCommand>()(loopA.services());
    // The type is established here first, because the static_cast below is valid only for a
    // RunCommand.
    ASSERT_NE(dynamic_cast<RunCommand*>(command.get()), nullptr);
    EXPECT_EQ(static_cast<RunCommand&>(*command).run, &loopA.services());
    // The command is a temporary that lives to the end of this statement, long enough for the cast
    // to inspect it.
    EXPECT_NE(dynamic_cast<PlainCommand*>(basic::commandOf<PlainCommand>()(loopA.services()).get()), nullptr);
}

}  // namespace
