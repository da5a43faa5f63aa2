// The tutorial module over the real connection code and a loopback server:
// the step table, the start at the server's step (4454), the screen it opens,
// the step reports (4437), the module notices, logout and the resume.
#include <gtest/gtest.h>

#include "client/GameLogic/guide/GuideManager.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/protocols/guide/NoviceGuidProtocols.h"
#include "client/NoviceGuid/NoviceGuidCommand.h"
#include "client/NoviceGuid/NoviceGuidMediator.h"
#include "client/NoviceGuid/NoviceGuidProxy.h"
#include "client/NoviceGuid/vo/StepTable.h"
#include "client/basic/Module.h"
#include "client/basic/ModuleID.h"
#include "client/utils/ModuleDefined.h"
#include "platform/display/Sprite.h"
#include "platform/loop/Ports.h"
#include "platform/movie/SymbolTable.h"
#include "platform/xml/Xml.h"
#include "tests/client/NetManager/NetFixture.h"
#include "tests/client/NoviceGuid/GuideFixture.h"

namespace {

using guidetest::row;
using nettest::Body;
using utils::Module;
using utils::ModuleDefined;

// The five steps carry the sort keys 30, 10, 0, 20.5 and 0 in document order, which must come out
// as 0, 0, 10, 20.5, 30. The step inside the group element has to be found as well, so the reader
// cannot look at direct children alone.
TEST(StepTable, EveryStepAtAnyDepthSortedBySequenceWithItsAttributesAsText) {
    auto doc = platform::XmlDocument::parse(R"(<root>
        <step sequence="30" instanceName="副本" subSeq="1-1" tips="&lt;b&gt;第一关&lt;/b&gt;" record="1" extra="x"/>
        <group><step sequence="10" instanceName="主城" subSeq="剧情" record="0"/></group>
        <step instanceName="主城" subSeq="背包" record="01"/>
        <step sequence="20.5" instanceName="主城" subSeq="木叶之门" record="1"/>
        <step sequence="abc" instanceName="主城" subSeq="技能"/>
    </root>)");
    const auto rows = NoviceGuid::readStepTable(doc.get());
    ASSERT_EQ(rows.size(), 5u);
    std::vector<std::string> order;
    for (const auto& r : rows) order.push_back(r->subSeq);
    // A missing or non-numeric sequence reads as 0; equal values keep the document order.
    EXPECT_EQ(order, (std::vector<std::string>{"背包", "技能", "剧情", "木叶之门", "1-1"}));
    // Row 0 is 背包, whose record text is "01": it would pass as 1 if parsed as a number, so the
    // comparison must be on the text.
    EXPECT_EQ(rows[0]->record, 0) << "only the text \"1\" is a reported step";
    EXPECT_EQ(rows[2]->record, 0);
    EXPECT_EQ(rows[4]->record, 1);
    EXPECT_EQ(rows[4]->tips, "<b>第一关</b>");
    EXPECT_EQ(rows[4]->sequence, 30);
    EXPECT_EQ(rows[4]->fields.at("extra"), "x") << "every attribute is kept as text";
    EXPECT_EQ(rows[3]->fields.at("sequence"), "20.5");
    EXPECT_TRUE(NoviceGuid::readStepTable(nullptr).empty());
}

TEST(StepTable, TheSampleTableLeadsFromTheTownToTheFirstStageAndBack) {
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/resources/config/xinshouyindao.xml", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The parsed document is a temporary that is gone after this statement, so the rows must hold
    // their own copies of the text.
    const auto rows = NoviceGuid::readStepTable(platform::XmlDocument::parse(text.str()).get());
    ASSERT_GE(rows.size(), 6u);
    std::vector<std::string> screens;
    // Neighbouring rows of one screen collapse into one entry, while a later return to it counts
    // again; that is why 主城 stands at both ends.
    for (const auto& r : rows)
        if (screens.empty() || screens.back() != r->instanceName) screens.push_back(r->instanceName);
    EXPECT_EQ(screens, (std::vector<std::string>{"主城", "副本", "战斗结算", "主城"}));
    EXPECT_EQ(rows.front()->subSeq, "剧情");
    EXPECT_EQ(rows.back()->sequence, 70) << "the screens' own steps stay out of the first tutorial";
    // The workshop's own lesson ends with the story step that leads back to the town.
    const auto doc = platform::XmlDocument::parse(text.str());
    const auto workshop = NoviceGuid::readScreenSteps(doc.get(), "忍者学院");
    ASSERT_FALSE(workshop.empty());
    EXPECT_EQ(workshop.back()->sequence, 400);
    EXPECT_EQ(workshop.back()->subSeq, "剧情");
    const auto skills = NoviceGuid::readScreenSteps(doc.get(), "技能");
    ASSERT_FALSE(skills.empty());
    EXPECT_EQ(skills.front()->sequence, 80) << "the drop lesson the skill screen's rules wait for";
}

// A step inside a screen element belongs to that screen alone, unlike one in a plain group: of the
// four steps here readStepTable returns just the town's, and the skill screen's two, written as 90
// then 80, come back as 80 then 90.
TEST(StepTable, AScreensOwnStepsAreReadForItAloneAndSorted) {
    auto doc = platform::XmlDocument::parse(R"(<root>
        <step sequence="10" instanceName="主城" subSeq="剧情"/>
        <screen name="技能"><step sequence="90" instanceName="技能" subSeq="剧情"/>
            <step sequence="80" instanceName="技能" subSeq="豪火球"/></screen>
        <screen name="忍者学院"><step sequence="400" instanceName="忍者学院" subSeq="剧情"/></screen>
    </root>)");
    const auto first = NoviceGuid::readStepTable(doc.get());
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]->instanceName, "主城");
    const auto skills = NoviceGuid::readScreenSteps(doc.get(), "技能");
    ASSERT_EQ(skills.size(), 2u);
    EXPECT_EQ(skills[0]->subSeq, "豪火球");
    EXPECT_EQ(skills[1]->sequence, 90);
    // A screen without an element and a null document both give an empty list rather than an
    // error.
    EXPECT_TRUE(NoviceGuid::readScreenSteps(doc.get(), "背包").empty());
    EXPECT_TRUE(NoviceGuid::readScreenSteps(nullptr, "技能").empty());
}

// A screen's own steps over the real table and the real runner: they run on
// the screen when it opens while the first tutorial runs, once, between the
// tutorial's steps, and the tutorial goes on where it was.
class ScreenLessonTest : public guidetest::GuideFixture {
protected:
    // Kept as a member because a test also reads the screen names from it after SetUp.
    std::shared_ptr<platform::XmlDocument> doc;
    void SetUp() override {
        GuideFixture::SetUp();
        std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/resources/config/xinshouyindao.xml", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        doc = platform::XmlDocument::parse(text.str());
        runner->setUp(NoviceGuid::readStepTable(doc.get()));
        for (const auto& name : NoviceGuid::readScreenNames(doc.get()))
            runner->setScreenSteps(name, NoviceGuid::readScreenSteps(doc.get(), name));
    }
    // -1 stands for no current step, so a comparison fails instead of dereferencing null. During a
    // lesson this is the lesson's sequence, while currentStep() still gives the tutorial's row.
    int sequence() const { return runner->currentStepData() ? runner->currentStepData()->sequence : -1; }
};

TEST_F(ScreenLessonTest, TheSkillLessonRunsOnceOnItsScreenAndTheTutorialGoesOnWhereItWas) {
    EXPECT_EQ(NoviceGuid::readScreenNames(doc.get()), (std::vector<std::string>{"技能", "忍者学院", "任务"}));
    auto town = screen("主城");
    runner->registerComponent(town);  // the tutorial's first step shows at once
    ASSERT_EQ(sequence(), 10);

    auto skills = screen("技能");
    runner->registerComponent(skills);
    // The lesson interrupts the running step: the town is cleared first, and only then is the
    // skill screen handed the lesson's first step.
    EXPECT_EQ(log, (std::vector<std::string>{"主城:剧情", "主城:clear", "技能:豪火球"}));
    EXPECT_EQ(sequence(), 80) << "the drop rules read the lesson's step";
    EXPECT_EQ(runner->currentStep(), 0) << "the tutorial's own place is kept";
    EXPECT_EQ(runner->lessonScreen(), "技能");
    // Inside a lesson nextStep walks the lesson's rows, here from 80 to 90, and leaves the
    // tutorial's index at 0.
    runner->nextStep();  // the 4373 with skill 2 in slot 0
    EXPECT_EQ(sequence(), 90);
    EXPECT_EQ(log.back(), "技能:剧情");

    // The dialogue's tap closes the screen, then asks for the next step.
    runner->unregister(*skills);
    // With the lesson's screen gone this call does not finish the town's row 0; it hands that row
    // to the town again. Counting it as finished would skip a step the player never completed.
    runner->nextStep();
    EXPECT_FALSE(runner->lessonScreen());
    EXPECT_TRUE(finished.empty()) << "the lesson's steps are not the tutorial's to report";
    EXPECT_EQ(sequence(), 10);
    EXPECT_EQ(log.back(), "主城:剧情") << "the tutorial's step shows again";

    // Once per tutorial: opening the screen again runs nothing.
    const auto shown = log.size();
    // A second object with the same name: the lesson is remembered as run by screen name, not by
    // component.
    auto again = screen("技能");
    runner->registerComponent(again);
    EXPECT_EQ(log.size(), shown);
    // No lesson is active any more, so this call finishes row 0 itself, and "0:剧情" is recorded as
    // index and subSeq.
    runner->nextStep();
    EXPECT_EQ(finished, std::vector<std::string>{"0:剧情"}) << "the tutorial goes on from its own step";
}

TEST_F(ScreenLessonTest, AWorkshopClosedInItsLessonEndsItWithoutSkippingTheTutorialsStep) {
    auto town = screen("主城");
    runner->registerComponent(town);  // the tutorial's first step shows at once
    auto workshop = screen("忍者学院");
    runner->registerComponent(workshop);
    EXPECT_EQ(sequence(), 300);
    runner->nextStep();
    EXPECT_EQ(sequence(), 310);
    // The close button: the screen goes, then the tutorial is moved on once.
    runner->unregister(*workshop);
    EXPECT_EQ(sequence(), 10) << "nothing of the lesson is current once its screen is gone";
    // The close path asks for the next step once more, after the lesson has already ended with its
    // screen. That single request must be absorbed, so `finished` stays empty and currentStep()
    // stays 0.
    runner->nextStep();
    EXPECT_TRUE(finished.empty());
    EXPECT_EQ(runner->currentStep(), 0);
    EXPECT_EQ(log.back(), "主城:剧情");

    // Without a running tutorial a screen's lesson never starts.
    runner->nextStep(static_cast<int>(runner->rowCount()));
    // Asking for the row at rowCount(), one past the last index, ends the tutorial; the check
    // guards the part below, which means nothing while a run is active.
    ASSERT_FALSE(runner->isSetUp());
    // Emptied here so the final check covers both calls below: the repeated unregister of the
    // workshop and the newly registered skill screen.
    log.clear();
    runner->unregister(*workshop);
    runner->registerComponent(screen("技能"));
    EXPECT_TRUE(log.empty());
}

// Runs the tutorial's proxy, mediator and runner against a loopback server. A test pushes a 4454
// with guideInfo, registers screens and calls nextStep on the runner, then reads the outcome from
// `opened`, `notices` and reports().
class NoviceGuidTest : public nettest::NetFixture {
protected:
    nettest::LoopbackPeer server;
    std::shared_ptr<platform::Sprite> game = std::make_shared<platform::Sprite>();
    std::shared_ptr<guide::GuideManager> runner =
        std::make_shared<guide::GuideManager>(platform::SymbolTable::current());
    std::vector<std::string> log;
    std::vector<std::string> opened;   // modules asked to open
    std::vector<std::string> notices;  // module-opened/closed notices of the tutorial

    // Town dialogue (reported), a town building (not reported), campaign cell,
    // result button, back in the town.
    std::vector<guide::GuideStepPtr> rows = {row("主城", "剧情", 1), row("主城", "木叶之门", 0), row("副本", "1-1", 1),
                                             row("战斗结算", "确定按钮", 1), row("主城", "剧情", 1)};

    void SetUp() override {
        NetFixture::SetUp();
        GameLogic::LayerManager::setup(*game);
        loop.services().provide(runner);
        utils::ModuleID::IDToInstanceName()[ModuleDefined::MainUIModuleID] = "主城";
        utils::ModuleID::IDToInstanceName()[ModuleDefined::NormalRaidModuleID] = "副本";
        Module::moduleID().setModuleNameIDMap(ModuleDefined::MainUIModuleID, "MainUIModule");
        Module::moduleID().setModuleNameIDMap(ModuleDefined::NormalRaidModuleID, "NormalRaidModule");
        facade->registerObserver("ModuleManager_OpenModule", &opened,
                                 [this](platform::Notification& n) { opened.push_back(n.type()); });
        for (const char* name : {"ModuleManager_Module_Opened", "ModuleManager_Module_Closed"})
            facade->registerObserver(name, &notices, [this](platform::Notification& n) {
                auto* m = n.bodyAs<std::shared_ptr<basic::BasicMediator>>();
                // Keeps the part after the last underscore: ModuleManager_Module_Opened becomes
                // "Opened NoviceGuidMediator", with "?" for the name if the body holds no
                // mediator.
                notices.push_back(n.name().substr(n.name().rfind('_') + 1) + " " +
                                  (m && *m ? (*m)->mediatorName() : std::string("?")));
            });
        connectTo(server);
        createTutorial();
        NoviceGuid::registerNoviceGuidProtocols();
        // Reads off what the client sent while connecting and starting up, then drops it, so
        // sent() and reports() see only traffic a test causes.
        frames(server);
        received.clear();
    }
    // The mediator and proxy go first, since NetFixture::TearDown sets the Module facade to null
    // and they are removed through Module.
    void TearDown() override {
        Module::RemoveMediator(NoviceGuid::NoviceGuidMediator::NAME);
        Module::RemoveProxy(NoviceGuid::NoviceGuidProxy::NAME);
        loop.services().withdraw<guide::GuideManager>();
        runner.reset();
        GameLogic::LayerManager::destroy();
        NetFixture::TearDown();
    }
    // The tutorial as the configuration archive's arrival creates it, with
    // these rows, over `runner`.
    void createTutorial() {
        // Removing first lets a test call this repeatedly, each time binding a proxy and a
        // mediator to the current `runner`; in SetUp there is nothing to remove yet.
        Module::RemoveMediator(NoviceGuid::NoviceGuidMediator::NAME);
        Module::RemoveProxy(NoviceGuid::NoviceGuidProxy::NAME);
        Module::RegisterProxy(
            std::make_shared<NoviceGuid::NoviceGuidProxy>(rows, runner, loop.services().ensure<platform::Ports>()));
        Module::RegisterMediator(std::make_shared<NoviceGuid::NoviceGuidMediator>(nullptr, runner));
    }
    // The message is the step, the feature count and two ints per feature, so guideInfo(-1) sends
    // just -1 and 0. push waits until the client has read the frame.
    void guideInfo(int step, std::vector<std::pair<int, int>> features = {}) {
        Body b;
        b.i32(step).i32(static_cast<int>(features.size()));
        for (auto [id, s] : features) b.i32(id).i32(s);
        push(server, 4454, b.bytes());
    }
    // The tutorial reports (4437) the server got since the last call: "phase cancel prize".
    std::size_t reported = 0;
    // frames() decodes everything in `received` each time, so reports already returned are cut off
    // the front: with one returned before and four decoded now, three come back and `reported`
    // becomes 4. A test that clears `received` must also zero `reported`, or new reports are taken
    // for old ones.
    std::vector<std::string> reports() {
        std::vector<std::string> out;
        for (const auto& f : frames(server)) {
            if (f.cmd != 4437) continue;
            platform::ByteArray b(f.body);
            const int phase = b.readInt();
            const bool cancel = b.readBoolean();
            const bool prize = b.readBoolean();
            out.push_back(std::to_string(phase) + " " + std::to_string(cancel) + " " + std::to_string(prize));
        }
        out.erase(out.begin(), out.begin() + static_cast<long>(std::min(reported, out.size())));
        reported += out.size();
        return out;
    }
    // Looks at `received` alone and does not read the socket, so frames() or reports() must run
    // first.
    bool sent(int cmd) {
        for (const auto& f : nettest::splitOutbound(received))
            if (f.cmd == cmd) return true;
        return false;
    }
    std::shared_ptr<guidetest::Screen> screen(const std::string& name) {
        return std::make_shared<guidetest::Screen>(name, log);
    }
    NoviceGuid::NoviceGuidProxy& proxy() {
        return *std::dynamic_pointer_cast<NoviceGuid::NoviceGuidProxy>(Module::RetrieveProxy("NoviceGuidProxy"));
    }
};

TEST_F(NoviceGuidTest, TheServersStepDecidesWhereTheTutorialStartsAndWhichScreenOpens) {
    struct Case {
        int step;
        bool justCreated;
        bool installed;
        int next;           // the runner's next step
        const char* opens;  // the module opened, "" none
    };
    // The start row is the server's step plus one: -1 gives 0, 1 gives 2, 2 gives 3. With five
    // rows, 4 leads to row 5, past the end, and 99 lies further still, hence no installation.
    const Case cases[] = {
        {-1, false, true, 0, "MainUIModule"},                              // a new role: row 0, on the town
        {1, false, true, 2, "NormalRaidModule"},                           // the next step is the campaign's
        {2, false, true, 3, "MainUIModule"},                               // the battle result has no module: the town
        {4, false, false, 0, "MainUIModule"},                              // the last row: complete, nothing installed
        {99, false, false, 0, "MainUIModule"},   {-1, true, true, 0, ""},  // just created: the first battle comes first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        // A new runner per case, since one already set up by the previous case would hide whether
        // this message installed anything.
        auto fresh = std::make_shared<guide::GuideManager>(platform::SymbolTable::current());
        runner = fresh;
        loop.services().provide(runner);
        createTutorial();
        store().isJustLogin = c.justCreated;
        opened.clear();
        received.clear();
        reported = 0;
        guideInfo(c.step);
        EXPECT_EQ(proxy().finishSteps, c.step);
        EXPECT_EQ(runner->isSetUp(), c.installed);
        if (c.installed) {
            EXPECT_EQ(runner->nextStepIndex(), c.next);
            EXPECT_EQ(runner->stage.lock(), GameLogic::LayerManager::guideLayer());
        }
        EXPECT_EQ(opened, c.opens[0] ? std::vector<std::string>{c.opens} : std::vector<std::string>{});
        // This call also reads the socket, which the two sent() checks below depend on.
        EXPECT_TRUE(reports().empty()) << "no step is reported before a screen shows one";
        EXPECT_TRUE(sent(6927)) << "the friend list is asked for";
        EXPECT_TRUE(sent(5147)) << "the first-recharge state is asked for";
    }
}

TEST_F(NoviceGuidTest, FinishedStepsAreReportedWhenRecordedAndAnnouncedAlways) {
    guideInfo(-1);
    auto town = screen("主城");
    runner->registerComponent(town);
    EXPECT_EQ(log, (std::vector<std::string>{"主城:剧情"}));
    runner->nextStep();  // row 0 (reported)
    runner->nextStep();  // row 1 (not reported); the campaign is not there yet
    EXPECT_EQ(reports(), (std::vector<std::string>{"0 1 0"})) << "isCancel 1, givePrize 0";
    EXPECT_EQ(proxy().finishSteps, 0) << "only reported rows move the known step";
    EXPECT_EQ(notices, (std::vector<std::string>{"Opened NoviceGuidMediator", "Opened NoviceGuidMediator"}));

    auto raid = screen("副本");
    auto result = screen("战斗结算");
    // The three nextStep calls below finish rows 2, 3 and 4, which belong to this screen, the
    // result screen and the town.
    runner->registerComponent(raid);
    runner->registerComponent(result);
    runner->nextStep();
    runner->nextStep();
    runner->nextStep();  // the town's last row: the end
    EXPECT_EQ(reports(), (std::vector<std::string>{"2 1 0", "3 1 0", "4 1 0"}));
    EXPECT_EQ(notices.back(), "Closed NoviceGuidMediator");
    EXPECT_FALSE(runner->isSetUp());
    EXPECT_EQ(proxy().finishSteps, 4);
}

TEST_F(NoviceGuidTest, LogoutHidesTheGuideAndTheNextLoginResumesFromTheServersStep) {
    guideInfo(-1);
    auto town = screen("主城");
    runner->registerComponent(town);
    // Row 0 was already shown at registration, before this hook existed, so nextStep(0) below
    // shows it again to raise the mask and the dialogue.
    town->onStep = [this](const guide::GuideStep&) {
        runner->showScreenMask(std::nullopt, 0.5, 0, GameLogic::LayerManager::uiLayer().get(), "hotgirl", std::nullopt,
                               -1);
        runner->drama().setTalkTxt("欢迎", nullptr, GameLogic::LayerManager::guideLayer().get());
    };
    runner->nextStep(0);
    ASSERT_TRUE(runner->hasScreenMask());
    ASSERT_TRUE(runner->drama().showing());
    Module::SendNotification("NoviceGuidMediator_distory");
    EXPECT_FALSE(runner->hasScreenMask());
    EXPECT_FALSE(runner->drama().showing());
    EXPECT_TRUE(runner->isSetUp()) << "the runner keeps its state";
    // Discards any report made so far, so the check below sees the resume alone.
    reports();

    // The server had recorded step 0: the resume finishes and reports it again.
    town->onStep = nullptr;
    log.clear();
    // The runner still stands on row 0, so step 0 from the server finishes it and moves on to row
    // 1, 木叶之门.
    guideInfo(0);
    EXPECT_EQ(reports(), (std::vector<std::string>{"0 1 0"}));
    EXPECT_EQ(log, (std::vector<std::string>{"主城:clear", "主城:木叶之门"}));
}

TEST_F(NoviceGuidTest, AGuideInformationThatDoesNotHoldItsCountIsDropped) {
    // The count claims 1000 features but a single int follows, so the step before it must not be
    // acted on either.
    push(server, 4454, Body().i32(0).i32(1000).i32(21).bytes());
    EXPECT_FALSE(runner->isSetUp());
    EXPECT_TRUE(opened.empty()) << "nothing opens on a bad message";
    push(server, 4454, Body().i32(0).bytes());
    EXPECT_FALSE(runner->isSetUp());
    push(server, 4453, Body().i32(3).bytes());  // short: dropped too, and nothing else happens
    guideInfo(-1);
    EXPECT_TRUE(runner->isSetUp()) << "a sound message afterwards is taken";
}

}  // namespace
