// The feature guides over the real connection code and a loopback server:
// the scripts, a screen's registration and where its guide resumes, the
// advance, save, skip and drop, the gate before a guide starts, the reports
// (4452) and the guide information (4454).
#include <gtest/gtest.h>

#include "client/FunctionControler/FunctionControlerMediator.h"
#include "client/FunctionControler/FunctionControlerProxy.h"
#include "client/GameLogic/guide/GuideManager.h"
#include "client/GameLogic/protocols/guide/NoviceGuidProtocols.h"
#include "client/NoviceGuid/TutorialSteps.h"
#include "client/basic/Module.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/movie/SymbolTable.h"
#include "platform/xml/Xml.h"
#include "tests/client/NetManager/NetFixture.h"
#include "tests/client/NoviceGuid/GuideFixture.h"

namespace {

using FunctionControler::FunctionControlerMediator;
using FunctionControler::FunctionControlerProxy;
using guidetest::row;
using nettest::Body;
using utils::Module;

// Each assertion reads from one parsed document. The 鐵匠鋪 name occurs twice, with two steps and
// then one, so a result of one step with subSeq "c" shows that the second instance took the place
// of the first and that their steps were not merged.
TEST(SystemGuideScripts, InstancesByNameWithTheirStepsInDocumentOrder) {
    auto doc = platform::XmlDocument::parse(R"(<root>
        <instance name="鐵匠鋪"><step sequence="20" subSeq="b" record="1"/><step sequence="10" subSeq="a"/></instance>
        <instance name="競技場"><step subSeq="x" record="x"/></instance>
        <instance name="鐵匠鋪"><step sequence="5" subSeq="c" record="1" tips="点"/></instance>
    </root>)");
    const auto scripts = FunctionControler::readSystemGuide(doc.get());
    ASSERT_EQ(scripts.size(), 2u);
    const auto& smithy = scripts.at("鐵匠鋪")->steps;
    ASSERT_EQ(smithy.size(), 1u) << "a later instance of a name replaces the earlier";
    EXPECT_EQ(smithy[0]->subSeq, "c");
    EXPECT_EQ(smithy[0]->tips, "点");
    const auto& arena = scripts.at("競技場");
    // A script starts with ui at -1. Registering a screen writes the feature id there, as the
    // first-opening test checks with 10.
    EXPECT_EQ(arena->ui, -1);
    EXPECT_EQ(arena->steps[0]->sequence, 0) << "a missing number reads as 0";
    // record="x" is not a number and reads as 0, which makes the step one that is walked but not
    // reported.
    EXPECT_EQ(arena->steps[0]->record, 0);
    // A null root gives an empty map, so a caller may pass on a failed parse without testing it
    // first.
    EXPECT_TRUE(FunctionControler::readSystemGuide(nullptr).empty());
}

// Runs the real proxy and mediator against a loopback peer. Tests drive them through notifications
// and watch three things: the log the screens write, the 4452 frames the peer received, and the
// mediator's own id, step and screen.
class FunctionControlerTest : public nettest::NetFixture {
protected:
    nettest::LoopbackPeer server;
    std::shared_ptr<platform::Sprite> layer = std::make_shared<platform::Sprite>();
    // Declared ahead of tutorial because members are initialised in declaration order and tutorial
    // is built from this pointer.
    std::shared_ptr<guide::GuideManager> runner =
        std::make_shared<guide::GuideManager>(platform::SymbolTable::current());
    // The tutorial's port over the runner, whose mask the guides share.
    NoviceGuid::TutorialSteps tutorial{runner};
    // Shared by the screens a test makes. Entries read "name:subSeq" for a step shown and
    // "name:clear" for a screen told to clear, so one vector gives the order of events across
    // screens.
    std::vector<std::string> log;
    std::shared_ptr<FunctionControlerProxy> guides;
    std::shared_ptr<FunctionControlerMediator> mediator;

    // In each row the third argument is the record flag and the last the sequence. Records and
    // reports use the step's index in its vector, not its sequence: index 2 of 競技場 is the step
    // with sequence 30. Inserting a row therefore shifts the numbers the tests expect.
    static FunctionControler::GuideScripts scripts() {
        FunctionControler::GuideScripts s;
        auto add = [&s](const std::string& name, std::vector<guide::GuideStepPtr> steps) {
            auto vo = std::make_shared<FunctionControler::FunctionGuidVO>();
            vo->steps = std::move(steps);
            s[name] = vo;
        };
        add("競技場",
            {row("競技場", "剧情", 1, "", 10), row("競技場", "头像", 0, "", 20), row("競技場", "挑战", 1, "", 30)});
        add("鐵匠鋪",
            {row("鐵匠鋪", "剧情", 1, "", 10), row("鐵匠鋪", "洗练", 1, "", 35), row("鐵匠鋪", "镶嵌", 1, "", 45)});
        add("名忍堂", {row("名忍堂", "剧情", 1, "", 10), row("名忍堂", "关闭按钮", 1, "", 20)});
        add("背包", {row("背包", "剧情", 1, "", 10), row("背包", "第二阵位", 1, "", 30), row("背包", "宠物", 1, "", 55),
                     row("背包", "第三阵位", 1, "", 60), row("背包", "关闭", 1, "", 70)});
        add("日常", {row("日常", "温泉旅馆", 1, "", 10), row("日常", "boss活动", 1, "", 30)});
        return s;
    }

    // The runner and the tutorial port are provided and the connection made before the proxy and
    // mediator are registered. A test that needs other features or bag room changes the store
    // afterwards.
    void SetUp() override {
        NetFixture::SetUp();
        loop.services().provide(runner);
        platform::Ports::current().provide<client::TutorialPort>(tutorial);
        connectTo(server);
        guides = std::make_shared<FunctionControlerProxy>(scripts());
        Module::RegisterProxy(guides);
        mediator = std::make_shared<FunctionControlerMediator>(nullptr);
        Module::RegisterMediator(mediator);
        // The list has to exist before open() runs, since open() assigns through this pointer. It
        // starts empty, which is enough for 競技場 (10) but holds back 鐵匠鋪 (5).
        store().functions = std::make_shared<std::vector<std::int32_t>>();
        // Room of 10 lets the 名忍堂 guide start; the gate test sets 0 to hold it back.
        store().bagSize = 10;
        // Frames sent while connecting and registering are collected and thrown away, so the
        // counting in reports() begins at zero for the test body.
        frames(server);
        received.clear();
    }
    // Undoes SetUp from the mediator back to the runner, and leaves the base fixture until last.
    // The port is withdrawn with the same tutorial object that was provided, while that member
    // still exists.
    void TearDown() override {
        Module::RemoveMediator(FunctionControlerMediator::NAME);
        Module::RemoveProxy(FunctionControlerProxy::NAME);
        platform::Ports::current().withdraw<client::TutorialPort>(tutorial);
        loop.services().withdraw<guide::GuideManager>();
        NetFixture::TearDown();
    }
    std::shared_ptr<guidetest::Screen> screen(const std::string& name) {
        auto s = std::make_shared<guidetest::Screen>(name, log);
        // Each step points at something, as the screens do.
        s->onStep = [this](const guide::GuideStep&) {
            // The mask matters to the tests: a save is ignored without one, and finishing a step
            // has to take it down. A test that assigns its own onStep loses this mask unless it
            // shows one itself.
            runner->showScreenMask(platform::Rectangle{10, 10, 50, 50}, 0.5, 0, layer.get());
        };
        return s;
    }
    // Stands for a feature screen opening. The record's keys, "componet" included, are part of the
    // notification's contract and must match what the mediator looks up.
    void announce(const std::shared_ptr<guide::IGuideComponent>& s, int id) {
        Module::SendNotification(FunctionControlerMediator::SYSTEM_GUIDE_REGISTER,
                                 com::makeRecord({{"componet", s}, {"id", id}}));
    }
    void next() { Module::SendNotification(FunctionControlerMediator::SYSTEM_GUIDE_NEXT); }
    // The reports (4452) the server got since the last call: "feature:step".
    std::size_t reported = 0;
    std::vector<std::string> reports() {
        std::vector<std::string> out;
        for (const auto& f : frames(server)) {
            if (f.cmd != 4452) continue;
            platform::ByteArray b(f.body);
            // The body holds the feature id and then the step index. The first is read into a
            // variable because the operands of + may be evaluated in either order, which could
            // swap two reads made in one expression.
            const int phase = b.readInt();
            out.push_back(std::to_string(phase) + ":" + std::to_string(b.readInt()));
        }
        // The frames come back as the whole history, so those already handed out are cut from the
        // front. After "10:0" and "10:2" reported is 2, and a call with nothing new erases both
        // and returns an empty list. The min keeps the erase inside the vector.
        out.erase(out.begin(), out.begin() + static_cast<long>(std::min(reported, out.size())));
        reported += out.size();
        return out;
    }
    // Replaces the open features instead of adding to them: open({2003}) after open({5}) leaves 5
    // closed.
    void open(std::initializer_list<int> ids) { store().functions->assign(ids); }
};

// Walks 競技場 from end to end. Its steps carry the record flags 1, 0 and 1, so three advances send
// two reports, for indexes 0 and 2.
TEST_F(FunctionControlerTest, AFirstOpeningRunsTheGuideAndItsEndIsRecorded) {
    auto arena = screen("競技場");
    announce(arena, 10);
    announce(arena, 10);  // the same screen again changes nothing
    EXPECT_EQ(log, (std::vector<std::string>{"競技場:剧情"}));
    EXPECT_EQ(mediator->currentStep(), 0);
    next();
    next();
    next();  // past the last step: the guide is over
    EXPECT_EQ(log, (std::vector<std::string>{"競技場:剧情", "競技場:头像", "競技場:挑战"}));
    EXPECT_EQ(reports(), (std::vector<std::string>{"10:0", "10:2"})) << "only recorded steps are reported";
    EXPECT_FALSE(runner->hasScreenMask()) << "each finish hides the mask";
    EXPECT_EQ(mediator->currentId(), -1);
    // The peer pushed nothing here, so the 2 was written on the client as the step finished. That
    // is why a second opening in the same session already knows the guide is done.
    EXPECT_EQ(guides->systemGuideMap.at(10), 2);
    EXPECT_EQ(guides->queueMap.at("競技場")->ui, 10);
    next();
    EXPECT_TRUE(reports().empty()) << "idle: nothing happens";

    log.clear();
    // A new screen object is used, so the refusal comes from the recorded index 2, the last of
    // three steps, and not from the screen having been seen before.
    announce(screen("競技場"), 10);
    EXPECT_TRUE(log.empty()) << "with the last step recorded the guide does not start again";
}

// The guide resumes one past the recorded index: none shows 0, 0 shows 1, 1 shows 2. A record of 2
// or 7 points past the last step and shows nothing.
TEST_F(FunctionControlerTest, TheRecordedStepDecidesWhereTheGuideResumes) {
    struct Case {
        std::vector<std::pair<int, int>> recorded;  // the server's pairs (4454)
        std::vector<std::string> shown;
        std::vector<std::string> reported;
    };
    const Case cases[] = {
        {{}, {"競技場:剧情"}, {}},
        {{{10, 0}}, {"競技場:头像"}, {"10:0"}},  // step 0 is finished (and reported) again first
        {{{10, 1}}, {"競技場:挑战"}, {}},        // step 1 is not a recorded step
        {{{10, 2}}, {}, {}},                     // the last: no guide
        {{{10, 7}}, {}, {}},                     // past the end: no guide
    };
    for (const Case& c : cases) {
        Body b;
        b.i32(9999).i32(static_cast<int>(c.recorded.size()));
        for (auto [id, s] : c.recorded) b.i32(id).i32(s);
        // The push comes first, so the record is in place before the guide left by the previous
        // case is dropped and the screen announced anew.
        push(server, 4454, b.bytes());
        Module::SendNotification(FunctionControlerMediator::DESDROY);
        log.clear();
        // Called for its side effect: it moves the counter past reports of earlier cases, so the
        // later call returns just what this opening sent.
        reports();
        announce(screen("競技場"), 10);
        EXPECT_EQ(log, c.shown) << c.recorded.size();
        EXPECT_EQ(reports(), c.reported) << c.recorded.size();
    }
    // Only the last case's pair is left, so a 4454 message is the full state and an id it leaves
    // out is forgotten.
    EXPECT_EQ(guides->systemGuideMap, (std::map<std::int32_t, std::int32_t>{{10, 7}})) << "replaced as a whole";
}

TEST_F(FunctionControlerTest, SaveOnlyUnderAMaskAndSkipRecordsTheStepShown) {
    auto arena = screen("競技場");
    announce(arena, 10);
    runner->hideScreenMask();
    Module::SendNotification(FunctionControlerMediator::SYSTEM_GUIDE_SAVE);
    EXPECT_TRUE(reports().empty()) << "no mask: the save does nothing";
    runner->showScreenMask(platform::Rectangle{0, 0, 5, 5}, 0.5, 0, layer.get());
    Module::SendNotification(FunctionControlerMediator::SYSTEM_GUIDE_SAVE);
    EXPECT_EQ(reports(), (std::vector<std::string>{"10:0"}));
    EXPECT_EQ(mediator->currentStep(), 0) << "the guide does not advance";

    // A screen whose target is missing skips from inside its guideProcess.
    auto smithy = screen("鐵匠鋪");
    // Takes the place of the handler screen() set. The skip arrives while the mediator is still
    // inside the announcement, so its id and step must already be set before the screen is called,
    // or the report could not read "5:0".
    smithy->onStep = [](const guide::GuideStep&) {
        Module::SendNotification(FunctionControlerMediator::SYSTEM_GUIDE_SKIP);
    };
    // Without feature 5 the gate would refuse the first step and the handler would not run.
    open({5});
    announce(smithy, 5);
    EXPECT_EQ(reports(), (std::vector<std::string>{"5:0"}));
    EXPECT_EQ(mediator->currentStep(), 0) << "the guide rests on the skipped step";
}

// Only the step about to be shown is gated, not those before it. 鐵匠鋪 with 0 recorded resumes at
// index 1, sequence 35, and starts with just 2003 open although its first step needed 5.
TEST_F(FunctionControlerTest, TheGateLetsAGuideStartOnlyWhenWhatItShowsIsOpen) {
    struct Case {
        const char* name;
        int id;
        std::vector<std::pair<int, int>> recorded;
        // The list's backing array lives as long as cases because Case is an aggregate initialised
        // with braces. Giving Case a constructor would end that and leave the list dangling.
        std::initializer_list<int> features;
        int bag;
        bool starts;
    };
    const Case cases[] = {
        {"鐵匠鋪", 5, {}, {}, 10, false},  // q 10 needs the smithy
        {"鐵匠鋪", 5, {}, {5}, 10, true},
        {"鐵匠鋪", 5, {{5, 0}}, {5}, 10, false},  // q 35 needs refining (2003)
        {"鐵匠鋪", 5, {{5, 0}}, {2003}, 10, true},
        {"鐵匠鋪", 5, {{5, 1}}, {2003}, 10, false},  // q 45 needs gem inlay (2005)
        {"名忍堂", 21, {}, {}, 0, false},            // a full bag
        {"名忍堂", 21, {}, {}, 10, true},
        {"背包", 1, {}, {}, 10, false},         // q 10: the card hall's guide is not done
        {"背包", 1, {{21, 0}}, {}, 10, false},  // ... recorded at 0 does not count
        {"背包", 1, {{21, 1}}, {}, 10, true},   // ... done (its last step)
        {"背包", 1, {{1, 0}}, {}, 10, false},   // q 30 needs the second formation
        {"背包", 1, {{1, 0}}, {2000}, 10, true},
        {"背包", 1, {{1, 1}, {12, 0}}, {}, 10, false},  // q 55 needs the pet house's guide begun
        {"背包", 1, {{1, 1}, {12, 1}}, {}, 10, true},
        {"背包", 1, {{1, 2}}, {2000}, 10, false},  // q 60 needs the third formation
        {"背包", 1, {{1, 3}}, {}, 10, true},       // q 70: yes
        {"日常", 200, {}, {}, 10, false},          // q 10 needs the hot-spring pool
        {"日常", 200, {}, {20}, 10, true},
        {"日常", 200, {{200, 0}}, {20}, 10, false},  // q 30 needs the world boss
    };
    for (const Case& c : cases) {
        Module::SendNotification(FunctionControlerMediator::DESDROY);
        // The record is written straight into the proxy's map, without a 4454 message, and cleared
        // first because the cases reuse the same ids with other steps.
        guides->systemGuideMap.clear();
        for (auto [id, s] : c.recorded) guides->systemGuideMap[id] = s;
        open(c.features);
        store().bagSize = c.bag;
        log.clear();
        auto s = screen(c.name);
        announce(s, c.id);
        EXPECT_EQ(!log.empty(), c.starts) << c.name << " " << c.recorded.size() << " " << c.features.size();
        if (!c.starts) {
            EXPECT_EQ(mediator->currentScreen(), nullptr) << "a refusing gate leaves nothing behind";
            // The next opening tries again.
            EXPECT_EQ(mediator->currentId(), c.id);
        }
    }
}

// After a drop the id and step are both -1 and the next step is 0, and an advance finds nothing to
// run. The second half checks that OPEN sends the store's feature list out through the proxy's
// UPDATED notification.
TEST_F(FunctionControlerTest, DropResetsTheGuideAndOpenPassesTheFeaturesOn) {
    announce(screen("競技場"), 10);
    Module::SendNotification(FunctionControlerMediator::DESDROY);
    EXPECT_EQ(mediator->currentId(), -1);
    EXPECT_EQ(mediator->currentStep(), -1);
    EXPECT_EQ(mediator->nextStep(), 0);
    EXPECT_EQ(mediator->currentScreen(), nullptr);
    next();
    EXPECT_EQ(log, (std::vector<std::string>{"競技場:剧情"})) << "nothing runs after the drop";

    std::shared_ptr<std::vector<std::int32_t>> seen;
    facade->registerObserver(std::string(FunctionControlerProxy::UPDATED), &seen, [&](platform::Notification& n) {
        // The body is matched by its exact type, the shared pointer to the vector. Any other body
        // leaves seen null, which the ASSERT catches before it is dereferenced.
        if (auto* b = n.bodyAs<std::shared_ptr<std::vector<std::int32_t>>>()) seen = *b;
    });
    open({10, 21});
    Module::SendNotification(FunctionControlerMediator::OPEN);
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(*seen, (std::vector<std::int32_t>{10, 21}));
}

// A guide's screen as the feature screens are: a display object on the stage.
class ShownScreen : public platform::Sprite, public guidetest::Screen {
public:
    using guidetest::Screen::Screen;
};

// The layer hangs on a stage so that the arena really counts as shown. Whether the screen is still
// there is what separates the two Module_Closed notifications below.
TEST_F(FunctionControlerTest, AScreenThatClosesSetsItsStepAsideWithItsMaskAndDialogue) {
    auto stage = std::make_shared<platform::Stage>(1136, 640);
    stage->addChild(layer);
    auto arena = std::make_shared<ShownScreen>("競技場", log);
    arena->onStep = [this](const guide::GuideStep&) {
        runner->showScreenMask(platform::Rectangle{10, 10, 50, 50}, 0.5, 0, layer.get());
        runner->drama().setTalkTxt("竞技场开放了", {}, layer.get());
    };
    layer->addChild(arena);
    // ShownScreen has two bases. The layer holds its display side, and the mediator is handed its
    // guide side.
    announce(std::static_pointer_cast<guide::IGuideComponent>(arena), 10);
    ASSERT_TRUE(runner->hasScreenMask());
    ASSERT_TRUE(runner->drama().showing());

    // Another screen closing while the arena stays shown changes nothing.
    Module::SendNotification(utils::Module::Module_Closed);
    // Module_Closed carries no body naming what closed, so the mediator has to judge by whether
    // its own screen is still shown.
    EXPECT_TRUE(runner->hasScreenMask());
    EXPECT_EQ(mediator->currentStep(), 0);

    // The arena goes (its ✖, Escape, a shortcut): so do its mask and dialogue.
    layer->removeChild(*arena);
    Module::SendNotification(utils::Module::Module_Closed);
    EXPECT_FALSE(runner->hasScreenMask()) << "the dim went with the screen";
    EXPECT_FALSE(runner->drama().showing()) << "the dialogue went with the screen";
    EXPECT_EQ(mediator->currentScreen(), nullptr);
    EXPECT_EQ(log.back(), "競技場:clear");
    // Step 0 has its record flag set, so finishing it would have sent "10:0". Nothing was sent,
    // and so the next opening begins at step 0 and not at 1.
    EXPECT_TRUE(reports().empty()) << "a step set aside is not walked";

    // The next opening shows the step set aside again.
    log.clear();
    // Built directly and not through screen(), so it has no onStep. That is why the mask and the
    // dialogue for the last check are put up by hand.
    auto again = std::make_shared<ShownScreen>("競技場", log);
    layer->addChild(again);
    announce(std::static_pointer_cast<guide::IGuideComponent>(again), 10);
    EXPECT_EQ(log, (std::vector<std::string>{"競技場:剧情"}));

    // A screen that drops its guide as it closes (DESDROY) takes them too.
    runner->showScreenMask(platform::Rectangle{10, 10, 50, 50}, 0.5, 0, layer.get());
    runner->drama().setTalkTxt("竞技场开放了", {}, layer.get());
    Module::SendNotification(FunctionControlerMediator::DESDROY);
    EXPECT_FALSE(runner->hasScreenMask());
    EXPECT_FALSE(runner->drama().showing());
}

}  // namespace
