// The formation screen on its sample art, opened by name over a loopback game
// server: the panels drawn from the role information, swaps by drag (one
// 4368 per drag, also after redraws), the warning for a slot not granted, the
// add button leading to the bag, the guide steps and the write-mail popup
// through the mail writer. Screenshot: <build>/screenshots/formation.png.
#include <gtest/gtest.h>

#include "client/FunctionControler/FunctionControlerMediator.h"
#include "client/FunctionControler/FunctionControlerProxy.h"
#include "client/GameLogic/guide/GuideManager.h"
#include "client/GameLogic/ui/icon/IconServicesInstall.h"
#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "client/NoviceGuid/TutorialSteps.h"
#include "client/basic/BasicMediator.h"
#include "client/com/load/ZipManager.h"
#include "client/com/utils/Record.h"
#include "client/hire/HireCommand.h"
#include "client/hire/HireMediator.h"
#include "client/hire/HireView.h"
#include "client/hire/net/HireMessages.h"
#include "client/hire/view/ZhenweiPanel.h"
#include "platform/codec/Json.h"
#include "platform/movie/SymbolTable.h"
#include "platform/text/TextField.h"
#include "tests/client/mainUI/TownFixture.h"
#include "tests/client/normalRaid/CampaignPopupFixture.h"
#include "tests/support/ports/FakeMailWriter.h"
#include "tests/support/ports/FakeTutorial.h"
#include "tools/recordbuilder/RecordBuilder.h"

namespace {

using nettest::Body;
using utils::Module;

// Role information: the granted team slots, the first with a fighter.
nettest::Bytes roleInfo(int granted, int firstPower = 1200) {
    Body b;
    b.i32(granted);
    for (int i = 0; i < granted; ++i) {
        std::string slot = R"({"pos": )" + std::to_string(i + 1);
        if (i == 0)
            slot += R"(, "fighter": {"guid": "f-1", "id": 1001, "appr": 10001, "starlv": 2, "level": 12},
                       "card": {"kind": "card", "id": 3001, "guid": "c-1"}, "zhanli": )" +
                    std::to_string(firstPower);
        slot += "}";
        recordbuilder::writeTeamSlot(b.b, platform::JsonValue::parse(slot));
    }
    return b.bytes();
}

class HireTest : public campaign_popups::PopupFixture {
protected:
    std::vector<std::string> opened;
    int bagSlot = -1;  // the team slot the last opening of the bag asked for
    void SetUp() override {
        PopupFixture::SetUp();
        // The fighters' pictures, as the run shows them.
        com::ZipManager::Instance().loadZips();
        loop.services().provide(GameLogic::makeIconServices());
        runtime::ModuleCommandTable::setFactory("HireCommand", [this] {
            return std::unique_ptr<platform::Command>(std::make_unique<hire::HireCommand>(loop.services()));
        });
        runtime::ModuleCommandTable::setFactory("RoleBagCommand", module_test::testCommandFactory());
        facade->registerObserver("ModuleManager_OpenModule", &opened, [this](platform::Notification& n) {
            opened.push_back(n.type());
            if (const auto* body = n.bodyAs<com::RecordPtr>(); body && *body && n.type() == "RoleBagModule")
                bagSlot = (*body)->value<int>("zhenweiIndex", -1);
        });
        push(server, 4352, towntest::player("远山客", 0, 100, 1200, 50, 100, 30, "0", "100"));
        push(server, 4364, roleInfo(2));
        settle();
    }
    std::shared_ptr<hire::HireView> openFormation() {
        auto m = open<hire::HireMediator>("HireModule", "HireMediator", com::makeRecord({}));
        return m ? m->screen() : nullptr;
    }
    // A drag on the stage from one panel's put area to another's.
    void drag(hire::HireView& v, int from, int to) {
        auto centre = [&](int i) {
            const auto r = v.panel(i)->putArea()->getBounds(stage.get());
            return std::pair{r.x + r.width / 2, r.y + r.height / 2};
        };
        const auto [x0, y0] = centre(from);
        const auto [x1, y1] = centre(to);
        stage->pointerDown(x0, y0);
        stage->pointerMove(x1, y1);
        stage->pointerUp(x1, y1);
        settle();
    }
    int sentCount(int cmd) {
        int n = 0;
        for (const auto& f : frames(server)) n += f.cmd == cmd;
        return n;
    }
};

TEST_F(HireTest, PanelsShowTheGrantedSlotsAndADragSwapsThemOnce) {
    auto v = openFormation();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->panel(0)->cardFrame(), 3) << "a fighter";
    EXPECT_EQ(v->panel(0)->power(), 1200);
    EXPECT_EQ(v->panel(1)->cardFrame(), 2) << "granted and empty: the add button";
    EXPECT_EQ(v->panel(2)->cardFrame(), 1) << "not granted";
    EXPECT_EQ(v->panel(2)->power(), 0);
    // The fighter's square picture is fitted square inside its card's frame.
    auto head = v->panel(0)
                    ->art()
                    ->getChild<platform::DisplayObjectContainer>("zhen")
                    ->getChild<platform::DisplayObjectContainer>("head");
    ASSERT_TRUE(head);
    auto icon = head->getChild<platform::DisplayObjectContainer>("iconMc");
    ASSERT_TRUE(icon && icon->getChildByName("fit") && head->getChildByName("di_mc"));
    const auto fit = icon->getChildByName("fit")->getBounds(head.get());
    const auto frame = head->getChildByName("di_mc")->getBounds(head.get());
    EXPECT_DOUBLE_EQ(fit.width, fit.height);
    EXPECT_TRUE(fit.x >= frame.x && fit.y >= frame.y && fit.right() <= frame.right() && fit.bottom() <= frame.bottom());
    shot("formation.png");

    sent();
    drag(*v, 0, 1);
    auto out = sent();
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].cmd, 4368);
    EXPECT_EQ(out[0].body, Body().i32(0).i32(1).bytes());

    // Redraws do not add handlers: the next drag still sends one swap.
    push(server, 4364, roleInfo(2, 1500));
    settle();
    EXPECT_EQ(v->panel(0)->power(), 1500) << "the role push redraws";
    drag(*v, 1, 0);
    EXPECT_EQ(sentCount(4368), 1);
}

// The formation's guide steps on the run's guide runner: while the tutorial
// runs the screen hosts its steps as "陣位" (and withdraws at closing); a
// story step puts the talk panel up with its text and dims the screen around
// it, other steps show nothing.
TEST_F(HireTest, WhileTheTutorialRunsTheFormationHostsItsStoryStep) {
    auto runner = std::make_shared<guide::GuideManager>(platform::SymbolTable::current());
    loop.services().provide(runner);
    ports_test::FakeTutorial tutorial;
    tutorial.running = true;
    tutorial.provide();
    std::vector<com::RecordPtr> featureGuides;
    facade->registerObserver("FunctionControlerMediator_register", &featureGuides,
                             [&](platform::Notification& n) { featureGuides.push_back(*n.bodyAs<com::RecordPtr>()); });
    auto v = openFormation();
    ASSERT_TRUE(v);
    facade->removeObserver("FunctionControlerMediator_register", &featureGuides);
    EXPECT_TRUE(featureGuides.empty()) << "the tutorial takes the screen";
    ASSERT_FALSE(tutorial.calls.empty());
    EXPECT_EQ(tutorial.calls.front(), "register 陣位");
    ASSERT_TRUE(tutorial.step);

    tutorial.step("别的", "");
    EXPECT_FALSE(runner->drama().showing());
    EXPECT_FALSE(runner->hasScreenMask());
    tutorial.step("剧情", "拖动忍者卡可以交换阵位");
    auto& drama = runner->drama();
    ASSERT_TRUE(drama.showing());
    ASSERT_TRUE(drama.text());
    EXPECT_EQ(drama.text()->text(), "拖动忍者卡可以交换阵位");
    ASSERT_TRUE(runner->hasScreenMask());
    EXPECT_EQ(runner->mask()->parent(), v->parent()) << "the screen is dimmed";
    EXPECT_FALSE(runner->frameEffect() && runner->frameEffect()->frame() && runner->frameEffect()->frame()->parent())
        << "no pointer";

    Module::CloseModule("HireModule");
    settle();
    EXPECT_EQ(tutorial.calls.back(), "unregister 陣位");
    runner->hideScreenMask();
    drama.hide();
    loop.services().withdraw<guide::GuideManager>();
}

// Outside the tutorial each opening hands the screen to its feature guide
// (id 14), run here by the feature guides' mediator over a script of one
// story step: the talk panel shows, its tap finishes and reports the step
// (4452) and takes the mask away; the next opening shows nothing.
TEST_F(HireTest, OutsideTheTutorialTheFormationRunsItsFeatureGuide) {
    auto runner = std::make_shared<guide::GuideManager>(platform::SymbolTable::current());
    loop.services().provide(runner);
    NoviceGuid::TutorialSteps tutorial(runner);  // not set up: its mask serves the feature guide
    platform::Ports::current().provide<client::TutorialPort>(tutorial);
    FunctionControler::GuideScripts scripts;
    auto script = std::make_shared<FunctionControler::FunctionGuidVO>();
    auto story = std::make_shared<guide::GuideStep>();
    story->sequence = 10;
    story->instanceName = "陣位";
    story->subSeq = "剧情";
    story->tips = "拖动忍者卡可以交换阵位";
    story->record = 1;
    script->steps = {story};
    scripts["陣位"] = script;
    auto guides = std::make_shared<FunctionControler::FunctionControlerProxy>(scripts);
    Module::RegisterProxy(guides);
    Module::RegisterMediator(std::make_shared<FunctionControler::FunctionControlerMediator>(nullptr));

    auto v = openFormation();
    ASSERT_TRUE(v);
    auto& drama = runner->drama();
    ASSERT_TRUE(drama.showing()) << "the formation's story step";
    EXPECT_EQ(drama.text()->text(), "拖动忍者卡可以交换阵位");
    EXPECT_TRUE(runner->hasScreenMask());
    sent();
    click(drama.mc());
    settle();
    EXPECT_FALSE(drama.showing());
    EXPECT_FALSE(runner->hasScreenMask());
    EXPECT_EQ(guides->systemGuideMap.at(14), 0);
    auto out = sent();
    ASSERT_EQ(std::count_if(out.begin(), out.end(), [](const auto& f) { return f.cmd == 4452; }), 1);
    const auto report = std::find_if(out.begin(), out.end(), [](const auto& f) { return f.cmd == 4452; });
    EXPECT_EQ(report->body, Body().i32(14).i32(0).bytes());

    Module::CloseModule("HireModule");
    settle();
    ASSERT_TRUE(openFormation());
    EXPECT_FALSE(drama.showing()) << "the guide is done";

    Module::CloseModule("HireModule");
    settle();
    Module::RemoveMediator(FunctionControler::FunctionControlerMediator::NAME);
    Module::RemoveProxy(FunctionControler::FunctionControlerProxy::NAME);
    platform::Ports::current().withdraw<client::TutorialPort>(tutorial);
    loop.services().withdraw<guide::GuideManager>();
}

// Opened over the climbing tower (or a team dungeon) a tap on a filled slot
// that does not sortie there makes it sortie (4370 with the mode and the
// slot's position); a slot that sorties already, an empty one and the plain
// formation send nothing.
TEST_F(HireTest, OverTheTowerOrADungeonATapPicksTheSortieSlot) {
    auto v = openFormation();
    ASSERT_TRUE(v);
    sent();
    auto sent4370 = [this] {
        settle();
        std::vector<nettest::Bytes> bodies;
        for (const auto& f : sent())
            if (f.cmd == 4370) bodies.push_back(f.body);
        return bodies;
    };
    v->tapPanel(0);
    EXPECT_TRUE(sent4370().empty()) << "no tower, no dungeon";

    struct Case {
        const char* mediator;
        int mode;
    };
    for (const Case c : {Case{"LostTowerMediator", 0}, Case{"TeamRaidMediator", 1}}) {
        SCOPED_TRACE(c.mediator);
        Module::RegisterMediator(std::make_shared<basic::BasicMediator>(c.mediator, nullptr));
        EXPECT_EQ(c.mode == 0 ? hire::HireView::towerMode() : hire::HireView::dungeonMode(), true);
        v->tapPanel(0);
        EXPECT_EQ(sent4370(), std::vector<nettest::Bytes>{Body().i32(c.mode).i32(1).bytes()});
        Module::RemoveMediator(c.mediator);
    }

    // The slot sorties in the tower already: a tap there sends nothing.
    Body b;
    b.i32(1);
    recordbuilder::writeTeamSlot(
        b.b, platform::JsonValue::parse(R"({"pos": 1, "onboard": true, "fighter": {"guid": "f-1", "id": 1001}})"));
    push(server, 4364, b.bytes());
    settle();
    Module::RegisterMediator(std::make_shared<basic::BasicMediator>("LostTowerMediator", nullptr));
    v->tapPanel(0);
    EXPECT_TRUE(sent4370().empty());
    Module::RemoveMediator("LostTowerMediator");
}

TEST_F(HireTest, NoSwapOntoASlotNotGrantedNorOntoItself) {
    auto v = openFormation();
    ASSERT_TRUE(v);
    sent();
    warnings.clear();
    drag(*v, 0, 2);
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), hire::HireView::WARNING_NOT_GRANTED), 1);
    drag(*v, 0, 0);
    EXPECT_EQ(sentCount(4368), 0);
}

TEST_F(HireTest, TheAddButtonOpensTheBagOnThatSlot) {
    auto v = openFormation();
    ASSERT_TRUE(v);
    opened.clear();
    v->tapCard(2);  // not granted: nothing
    v->tapCard(0);  // a fighter: nothing
    EXPECT_TRUE(opened.empty());
    // A player's tap on the add button of the granted empty slot 1 (the
    // panel's put area lies over it), in the tower's formation too.
    Module::RegisterMediator(std::make_shared<basic::BasicMediator>("LostTowerMediator", nullptr));
    sent();
    const auto r = v->panel(1)->card()->getBounds(stage.get());
    stage->pointerMove(r.x + r.width / 2, r.y + r.height / 2);
    stage->pointerDown(r.x + r.width / 2, r.y + r.height / 2);
    stage->pointerUp(r.x + r.width / 2, r.y + r.height / 2);
    settle();
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back(), "RoleBagModule");
    EXPECT_EQ(bagSlot, 1) << "the bag's tab of the second slot (its server position is 2)";
    EXPECT_FALSE(Module::IsOpenModule("HireModule"));
    EXPECT_EQ(sentCount(4370), 0) << "an empty slot sorties nowhere";
    Module::RemoveMediator("LostTowerMediator");
}

TEST_F(HireTest, TheWriteMailRequestOpensOnePopupThroughTheMailWriter) {
    ports_test::FakeMailWriter mail;
    mail.provide();
    ASSERT_TRUE(openFormation());
    Module::SendNotification(hire::HireMediator::EVENT_SHOWWRITEMAIL,
                             com::makeRecord({{"name", std::string("林间客")}}));
    Module::SendNotification(hire::HireMediator::EVENT_SHOWWRITEMAIL, com::makeRecord({}));
    EXPECT_EQ(mail.opened, (std::vector<std::string>{"林间客", ""}));
}

TEST_F(HireTest, WithoutAMailWriterTheWriteMailRequestDoesNothing) {
    ASSERT_TRUE(openFormation());  // one warning: no mail writer
    ports_test::FakeMailWriter late;
    late.provide();  // the screen took its ports when it was made
    Module::SendNotification(hire::HireMediator::EVENT_SHOWWRITEMAIL,
                             com::makeRecord({{"name", std::string("林间客")}}));
    EXPECT_TRUE(late.opened.empty());
    EXPECT_TRUE(Module::IsOpenModule("HireModule"));
}

TEST(HireMessagesTest, TheOldHireListsAreCheckedBeforeAllocating) {
    Body b;
    b.i32(1).str("u-1").str("秋原").i32(12).i32(300).flag(true).flag(false).i32(0).i32(0);
    platform::ByteArray whole(b.bytes());
    whole.setEndian(platform::Endian::Little);
    const auto m = hire::HireAllInfoRespProtocol::parse(whole);
    ASSERT_EQ(m.lists[0].size(), 1u);
    EXPECT_EQ(m.lists[0][0].name, "秋原");
    EXPECT_TRUE(m.lists[0][0].isself);
    EXPECT_TRUE(m.lists[2].empty());

    platform::ByteArray huge(Body().i32(1 << 30).bytes());
    huge.setEndian(platform::Endian::Little);
    EXPECT_THROW(hire::HireAllInfoRespProtocol::parse(huge), platform::RangeError);
    platform::ByteArray shortBody(Body().i32(0).i32(0).bytes());
    shortBody.setEndian(platform::Endian::Little);
    EXPECT_THROW(hire::HireAllInfoRespProtocol::parse(shortBody), platform::RangeError) << "the third list is missing";
}

}  // namespace
