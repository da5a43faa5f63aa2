// The skill screen on its sample art, opened by name over a loopback game
// server: the grid and slots drawn from the stored 4373 of the shown team
// slot, the tabs, a drop on an open, a locked and no slot, the unlocking and
// reset flows with their boxes, a level-up result stored and passed to the
// tooltip, and the shown team slot the tooltip's request reads.
// Screenshot: <build>/screenshots/skill.png.
#include <gtest/gtest.h>

#include "client/GameLogic/NormalRaid/NormalRaidManager.h"
#include "client/GameLogic/guide/GuideManager.h"
#include "client/GameLogic/protocols/skill/SkillMessages.h"
#include "client/GameLogic/ui/icon/IconServicesInstall.h"
#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "client/GameLogic/utils/skill/CardGetNaviPanel.h"
#include "client/Skill/SkillCommand.h"
#include "client/Skill/SkillMediator.h"
#include "client/Skill/SkillProxy.h"
#include "client/Skill/SkillView.h"
#include "client/Skill/view/SkillWidgets.h"
#include "client/com/load/ZipManager.h"
#include "client/dragModule/DragProxy.h"
#include "client/utils/CardSkillCfg.h"
#include "client/utils/records/SharedRecords.h"
#include "client/zek/components/TouchButton.h"
#include "platform/codec/Json.h"
#include "platform/movie/SymbolTable.h"
#include "tests/client/mainUI/TownFixture.h"
#include "tests/client/normalRaid/CampaignPopupFixture.h"
#include "tests/support/ports/FakeCardRecommendation.h"
#include "tests/support/ports/FakeSound.h"
#include "tools/recordbuilder/RecordBuilder.h"

namespace {

using nettest::Body;
using utils::Module;

// Builds a 4364 body: the number of granted team slots, then one record for each. Positions in the
// records count from 1, while the screen's tabs count from 0. Only the first record has a fighter
// and a card; the others hold just their position, so roleInfo(2) makes tabs 0 and 1 usable and
// leaves tab 2 refused.
nettest::Bytes roleInfo(int granted) {
    Body b;
    b.i32(granted);
    for (int i = 0; i < granted; ++i) {
        std::string slot = R"({"pos": )" + std::to_string(i + 1);
        if (i == 0)
            slot += R"(, "fighter": {"guid": "f-1", "id": 1001, "appr": 300, "starlv": 2, "level": 12, "quality": 2},
                       "card": {"kind": "card", "id": 3001, "guid": "c-1"}, "zhanli": 900)";
        slot += "}";
        recordbuilder::writeTeamSlot(b.b, platform::JsonValue::parse(slot));
    }
    return b.bytes();
}

// One learned skill in the order it goes on the wire. A special of 1 is what the grid and the
// slots show as mastered.
struct Learned {
    int id, special, level;
};
// One skill slot of a team slot. State 1 is open and 0 is locked; an open slot with id 0 is empty,
// so {1, 0, 0} and {0, 0, 0} differ only in the lock.
struct Slot {
    int state, id, level;
};

// Builds a 4373 body: the team slot, the counted learned skills, the counted slots and a closing
// zero. For example skills(0, {{1, 0, 3}}, {{1, 0, 0}}) writes 0, then 1 and 1 0 3, then 1 and 1 0
// 0, then 0. The field order must stay that of the structs above.
nettest::Bytes skills(int pos, const std::vector<Learned>& learned, const std::vector<Slot>& slots) {
    Body b;
    b.i32(pos).i32(static_cast<int>(learned.size()));
    for (const auto& l : learned) b.i32(l.id).i32(l.special).i32(l.level);
    b.i32(static_cast<int>(slots.size()));
    for (const auto& s : slots) b.i32(s.state).i32(s.id).i32(s.level);
    b.i32(0);
    return b.bytes();
}

// Brings the skill screen up to the point where a player with two team slots is logged in, and
// collects what the screen tells other modules, so that a test can check a notification without
// the tooltip or drag module taking part.
class SkillTest : public campaign_popups::PopupFixture {
protected:
    // These three lists only grow during a test, so size checks count everything since SetUp. The
    // address of each list is also the key under which its observer is registered.
    std::vector<com::RecordPtr> tooltips;
    std::vector<std::shared_ptr<utils::SkillInfo>> tipUpdates;
    std::vector<std::shared_ptr<dragModule::DragData>> drags;
    ports_test::FakeSound sound;

    void SetUp() override {
        PopupFixture::SetUp();
        sound.provide();
        // The tables are the game's own files and not rows written for the test. The grid checks
        // (40 icons, ten types of four) therefore depend on the content of skill.xml and can fail
        // when that file changes.
        tables.setRaw("skill.xml", campaign_popups::readText(std::filesystem::path(VELMORA_SOURCE_DIR) /
                                                             "resources/config/skill.xml"));
        tables.setRaw("fightconfig.xml", campaign_popups::readText(std::filesystem::path(VELMORA_SOURCE_DIR) /
                                                                   "resources/config/fightconfig.xml"));
        // The command is made with the services of this test's loop, so the screen it opens talks
        // to the loopback server and finds the fakes provided here.
        runtime::ModuleCommandTable::setFactory("SkillCommand", [this] {
            return std::unique_ptr<platform::Command>(std::make_unique<Skill::SkillCommand>(loop.services()));
        });
        facade->registerObserver(std::string(Skill::SkillProxy::SKILLTOOLTIPS), &tooltips,
                                 [this](platform::Notification& n) {
                                     // bodyAs gives null for a body of another type. Such a
                                     // notification is left out of the list, and the test then
                                     // fails on its size check instead of reading a wrong type.
                                     if (auto* r = n.bodyAs<com::RecordPtr>()) tooltips.push_back(*r);
                                 });
        facade->registerObserver(std::string(Skill::SkillProxy::SKILLTIP_UPDATE_LEVELUP), &tipUpdates,
                                 [this](platform::Notification& n) {
                                     if (auto* r = n.bodyAs<std::shared_ptr<utils::SkillInfo>>())
                                         tipUpdates.push_back(*r);
                                 });
        facade->registerObserver("StartDrag", &drags, [this](platform::Notification& n) {
            if (auto* r = n.bodyAs<std::shared_ptr<dragModule::DragData>>()) drags.push_back(*r);
        });
        com::ZipManager::Instance().loadZips();
        loop.services().provide(GameLogic::makeIconServices());
        settle();
        push(server, 4352, towntest::player("远山客", 0, 100, 1200, 50, 100, 30, "0", "100"));
        push(server, 4364, roleInfo(2));
        settle();
    }
    // Opens with an empty record, which leaves the screen on team slot 0. The result can be null,
    // so callers assert it before use.
    std::shared_ptr<Skill::SkillMediator> openSkills() {
        auto m = open<Skill::SkillMediator>("SkillModule", "SkillMediator", com::makeRecord({}));
        return m;
    }
    // Delivers a 4373 and lets the loop settle, so the record is stored and drawn on return. The
    // team slot given here need not be the one on screen.
    void reply(int pos, const std::vector<Learned>& learned, const std::vector<Slot>& slots) {
        push(server, 4373, skills(pos, learned, slots));
        settle();
    }
    // Takes the frames sent since the last call and keeps those of one command. sent() empties the
    // record, so frames of other commands are lost here too: a test that needs two commands from
    // the same step must call sent() once and sort them itself. A bare sent() in a test throws
    // away what came before.
    std::vector<nettest::OutFrame> sentOf(int cmd) {
        std::vector<nettest::OutFrame> out;
        for (auto& f : sent())
            if (f.cmd == cmd) out.push_back(f);
        return out;
    }
    // A drop of a dragged picture whose centre lies on slot `pos` (-1: far away).
    void drop(Skill::SkillMediator& m, int skillId, int fromPos, int onPos) {
        // The record tells where the picture came from: with "pos" it was dragged out of that
        // slot, without it it came from the grid.
        dragModule::DragData d;
        d.data =
            fromPos >= 0 ? com::makeRecord({{"id", skillId}, {"pos", fromPos}}) : com::makeRecord({{"id", skillId}});
        platform::Rectangle r{2000, 2000, 10, 10};
        if (onPos >= 0) {
            // The bounds are taken in stage coordinates, the same space as the dropped rectangle.
            // The 10 by 10 picture is then centred on the slot: for a slot at x 100 and 60 wide, x
            // is 100 + 30 - 5 = 125, which puts the centre at 130.
            const auto b = m.panel()->skillCao()[static_cast<std::size_t>(onPos)]->ui()->getBounds(stage.get());
            r = {b.x + b.width / 2 - 5, b.y + b.height / 2 - 5, 10, 10};
        }
        // Calls the mediator directly, so these drops test the decision about the target and not
        // the pointer handling, which has its own test.
        m.dropSkill(d, r);
        settle();
    }
};

TEST_F(SkillTest, OpeningAsksForTeamSlotZeroAndTheReplyDrawsGridAndSlots) {
    auto m = openSkills();
    ASSERT_TRUE(m && m->panel());
    EXPECT_EQ(sound.effects, std::vector<std::string>{"skill_open_mp3"});
    auto out = sentOf(4372);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].body, Body().i32(0).bytes());
    auto& v = *m->panel();
    ASSERT_EQ(v.skillIcon().size(), 40u) << "every skill 1 to 40 of the table";
    // Column k holds the skills of type k + 1, four rows, sorted by sortIndex.
    EXPECT_EQ(v.skillIcon()[0]->cfg()->type, 1);
    // Icons are stored column by column, so icon i stands in column i / 4 and row i % 4. Icon 4
    // opens the second column (type 2) and icon 39 closes the tenth (type 10); icon 1 lies under
    // icon 0.
    EXPECT_EQ(v.skillIcon()[4]->cfg()->type, 2);
    EXPECT_EQ(v.skillIcon()[39]->cfg()->type, 10);
    EXPECT_EQ(v.skillIcon()[1]->ui()->x(), v.skillIcon()[0]->ui()->x());
    EXPECT_GT(v.skillIcon()[4]->ui()->x(), v.skillIcon()[0]->ui()->x());
    EXPECT_GT(v.skillIcon()[1]->ui()->y(), v.skillIcon()[0]->ui()->y());

    // Skill 1 is learned and mastered at level 3 and sits in slot 0; skill 5 is learned but not
    // mastered. Slot 1 is open and empty, slot 2 is locked.
    reply(0, {{1, 1, 3}, {5, 0, 2}}, {{1, 1, 3}, {1, 0, 0}, {0, 0, 0}});
    EXPECT_FALSE(v.skillIcon()[0]->grey()) << "skill 1 is learned";
    EXPECT_TRUE(v.skillIcon()[0]->zhuanjingShown()) << "and mastered";
    EXPECT_TRUE(v.skillIcon()[1]->grey());
    // The view has more slot pictures than the record has slots; the surplus is hidden, not
    // removed.
    ASSERT_GE(v.skillCao().size(), 4u);
    EXPECT_TRUE(v.skillCao()[0]->ui()->visible());
    EXPECT_TRUE(v.skillCao()[0]->zhuanjingShown());
    EXPECT_TRUE(v.skillCao()[2]->ui()->getChildByName("lockMc")->visible());
    EXPECT_FALSE(v.skillCao()[3]->ui()->visible()) << "the record has three slots";
    shot("skill.png");

    // A reply for another team slot is stored but the screen shows slot 0.
    reply(1, {}, {{0, 0, 0}});
    // The record for team slot 1 has a single locked slot. Had it been drawn, slot 1 would be
    // hidden and slot 0 would wear the lock, so both checks would turn.
    EXPECT_TRUE(v.skillCao()[1]->ui()->visible());
    EXPECT_FALSE(v.skillCao()[0]->ui()->getChildByName("lockMc")->visible());
}

TEST_F(SkillTest, TabsAskForTheirTeamSlotAndClosingForgetsWhatTheyShowed) {
    ports_test::FakeCardRecommendation recommendation;
    recommendation.provide();
    auto m = openSkills();
    ASSERT_TRUE(m);
    // Drops the 4372 sent by the opening, which the checks below would otherwise count as a tab's
    // request.
    sent();
    m->panel()->touchTab(0);  // selected: nothing
    m->panel()->touchTab(2);  // not granted: nothing
    EXPECT_TRUE(sentOf(4372).empty());
    sound.effects.clear();
    m->panel()->touchTab(1);
    EXPECT_EQ(sound.effects, std::vector<std::string>{"bag_turn_page_mp3"});
    auto out = sentOf(4372);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].body, Body().i32(1).bytes());
    EXPECT_EQ(m->skillProxy()->curZhenwei(), 1);
    EXPECT_EQ(store().skillCurZhenwei, 1) << "the tooltip's level-up request reads it";
    Module::CloseModule("SkillModule");
    settle();
    // The stored value is emptied and not set to 0, because 0 would still name a team slot.
    EXPECT_FALSE(store().skillCurZhenwei.has_value());
    EXPECT_EQ(recommendation.forgets, 1) << "the recommendation panel draws anew next time";
    // Reopening shows team slot 0 again.
    auto again = openSkills();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->skillProxy()->curZhenwei(), 0);
}

TEST_F(SkillTest, DropsSetTakeOutOrRefuseBeforeTheServerAnswers) {
    auto m = openSkills();
    ASSERT_TRUE(m);
    reply(0, {{1, 0, 3}, {5, 0, 2}}, {{1, 1, 3}, {1, 0, 0}, {0, 0, 0}});
    sent();
    sound.effects.clear();
    auto& v = *m->panel();

    drop(*m, 5, -1, 1);  // a grid icon on open slot 1
    auto out = sentOf(4374);
    ASSERT_EQ(out.size(), 1u);
    // The skill id comes first and the slot second. Taking a skill out, further down, uses the
    // same command with 0 in place of the id.
    EXPECT_EQ(out[0].body, Body().i32(5).i32(1).i32(0).bytes());
    // No 4373 has arrived since the drop, so the 5 was put there by the screen itself.
    EXPECT_EQ(v.skillCao()[1]->data()->skillid, 5) << "shown at once";
    EXPECT_EQ(sound.effects, std::vector<std::string>{"skill_touch_end"}) << "with the drop's cue";

    drop(*m, 5, -1, 2);  // on the locked slot: nothing sent, redrawn from the record
    EXPECT_TRUE(sentOf(4374).empty());
    EXPECT_EQ(sound.effects.size(), 1u) << "no cue for a refused drop";
    // A locked slot still has a data record, with skill id 0, and not a null one.
    EXPECT_EQ(v.skillCao()[2]->data()->skillid, 0);

    drop(*m, 1, 0, -1);  // out of slot 0 onto no slot
    out = sentOf(4374);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].body, Body().i32(0).i32(0).i32(0).bytes());

    drop(*m, 5, -1, -1);  // a grid icon on no slot
    EXPECT_TRUE(sentOf(4374).empty());
}

TEST_F(SkillTest, APressAndMoveOfALearnedIconStartsADragAndATapOpensTheTooltip) {
    auto m = openSkills();
    ASSERT_TRUE(m);
    // Only skill 1 is learned, so icon 0 can be dragged and its neighbour, icon 1, stays grey for
    // the second half of the test.
    reply(0, {{1, 0, 3}}, {{1, 0, 0}});
    auto& icon = *m->panel()->skillIcon()[0];
    const auto b = icon.ui()->getBounds(stage.get());
    const double x = b.x + b.width / 2, y = b.y + b.height / 2;
    stage->pointerDown(x, y);
    stage->pointerMove(x + 30, y);
    stage->pointerUp(x + 30, y);
    settle();
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_EQ(drags[0]->dropSend, Skill::SkillProxy::SKILL_DRAG_STOP);
    EXPECT_TRUE(tooltips.empty()) << "a drag is no tap";

    stage->pointerDown(x, y);
    stage->pointerUp(x, y);
    settle();
    ASSERT_EQ(tooltips.size(), 1u);
    // "data" holds a shared pointer, and get returns the address of that pointer. The inner get()
    // asks whether it points to a skill; for the grey icon below the key is still there but the
    // pointer in it is empty.
    EXPECT_TRUE(tooltips[0]->get<std::shared_ptr<utils::SkillInfo>>("data")->get() != nullptr);

    // A grey icon: a move starts no drag, and the release on it is a tap that
    // opens the tooltip without a record.
    auto& grey = *m->panel()->skillIcon()[1];
    const auto g = grey.ui()->getBounds(stage.get());
    stage->pointerDown(g.x + 10, g.y + 10);
    stage->pointerMove(g.x + 50, g.y + 10);
    // The release comes back to the point of the press, so the press and the release hit the same
    // icon although the pointer moved 40 away between them.
    stage->pointerUp(g.x + 10, g.y + 10);
    settle();
    EXPECT_EQ(drags.size(), 1u);
    ASSERT_EQ(tooltips.size(), 2u);
    EXPECT_FALSE(*tooltips[1]->get<std::shared_ptr<utils::SkillInfo>>("data"));
}

TEST_F(SkillTest, ALockedSlotAsksTheBoxOfTheItemItHoldsOrWarns) {
    auto m = openSkills();
    ASSERT_TRUE(m);
    reply(0, {}, {{1, 0, 0}, {0, 0, 0}});
    auto& slot = *m->panel()->skillCao()[1];
    boxes.clear();
    warnings.clear();
    // The slot is handed straight to the release handler. With neither item in the bag it warns
    // and opens no box, yet it still remembers the slot as the one to unlock.
    m->panel()->skillCaoUp(slot);
    EXPECT_EQ(warnings, std::vector<int>{2702}) << "neither 5059 nor 5002 in the bag";
    EXPECT_EQ(m->unlockPos(), 1);
    m->panel()->skillCaoUp(*m->panel()->skillCao()[0]);  // open: nothing
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SkillTest, AGoldResetIsConfirmedOnceAndThenSentAtOnce) {
    auto m = openSkills();
    ASSERT_TRUE(m);
    sent();
    auto& v = *m->panel();
    boxes.clear();
    v.onReset();
    ASSERT_EQ(boxes, std::vector<int>{302});
    // Checked before the call below, since indexing a map with a missing key would create an empty
    // callback and calling it would throw.
    ASSERT_TRUE(boxOk.count(302));
    boxOk[302](302);
    EXPECT_EQ(sentOf(4376).size(), 1u);
    EXPECT_TRUE(v.goldResetConfirmed());
    // The confirmation is kept in the view, so this second reset goes out without asking. The box
    // list was not cleared, and its size of 1 is still the first box.
    v.onReset();
    EXPECT_EQ(boxes.size(), 1u) << "no second box";
    auto out = sentOf(4376);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].body, Body().i32(0).bytes());
}

TEST_F(SkillTest, ALevelUpResultReplacesTheLearnedSkillAndReachesTheTooltip) {
    auto m = openSkills();
    ASSERT_TRUE(m);
    reply(0, {{1, 0, 3}}, {{1, 1, 3}});
    // The result holds the skill id, special and new level, here skill 1 at level 4, but no team
    // slot and no skill slot. The checks below cover each place that had the old level 3: the
    // stored learned skill and equipped slot, and the drawn icon and slot.
    push(server, 5217, Body().i32(1).i32(1).i32(4).bytes());
    settle();
    ASSERT_EQ(tipUpdates.size(), 1u);
    EXPECT_EQ(tipUpdates[0]->level, 4);
    EXPECT_EQ(store().skillInfoMap.at(0)->skill[0].level, 4);
    EXPECT_EQ(m->panel()->skillIcon()[0]->data()->level, 4) << "the grid icon shows the new level";
    ASSERT_TRUE(m->panel()->skillCao()[0]->data());
    EXPECT_EQ(m->panel()->skillCao()[0]->data()->level, 4) << "the slot that holds the skill shows its new level";
    EXPECT_EQ(store().skillInfoMap.at(0)->skillEquip[0].level, 4);
}

// The screen's own lesson, as the tutorial's runner holds it: opened while
// the tutorial runs, the screen shows the drag from the fifth icon to slot 0,
// takes a drop on slot 0 only, moves on when the reply has skill 2 in slot 0,
// and its dialogue's tap closes the screen and ends the lesson.
TEST_F(SkillTest, OpenedDuringTheTutorialTheScreenRunsItsOwnLesson) {
    auto guides = std::make_shared<guide::GuideManager>(platform::SymbolTable::current());
    loop.services().provide(guides);
    auto step = [](const char* subSeq, int sequence) {
        auto row = std::make_shared<guide::GuideStep>();
        row->instanceName = "技能";
        row->subSeq = subSeq;
        row->sequence = sequence;
        row->tips = "把技能拖进第一个技能槽";
        return guide::GuideStepPtr(row);
    };
    // The running tutorial has its one step on another screen. The two steps of the skill screen
    // are set apart from it under the screen's name, which is why the lesson can end while the
    // tutorial stays set up.
    auto town = std::make_shared<guide::GuideStep>();
    town->instanceName = "主城";
    town->subSeq = "剧情";
    guides->setUp({town});
    guides->setScreenSteps("技能", {step("豪火球", 80), step("剧情", 90)});
    observe({"ModuleManager_CloseModule"});

    auto m = openSkills();
    ASSERT_TRUE(m && m->panel());
    EXPECT_EQ(guides->lessonScreen(), "技能");
    ASSERT_NE(guides->currentStepData(), nullptr);
    EXPECT_EQ(guides->currentStepData()->sequence, 80);
    EXPECT_TRUE(guides->hasScreenMask()) << "the drag from the fifth icon to slot 0";
    ASSERT_NE(guides->dragEffect(), nullptr);

    // Both slots are open, so the refusal of slot 1 below can come only from the lesson and not
    // from a lock.
    reply(0, {{2, 0, 1}, {5, 0, 1}}, {{1, 0, 0}, {1, 0, 0}});
    sent();
    drop(*m, 2, -1, 1);
    EXPECT_TRUE(sentOf(4374).empty()) << "during step 80 only slot 0 takes a drop";
    drop(*m, 2, -1, 0);
    ASSERT_EQ(sentOf(4374).size(), 1u);
    // The reply puts skill 2 at level 1 into slot 0; this record is what the lesson waits for.
    reply(0, {{2, 0, 1}, {5, 0, 1}}, {{1, 2, 1}, {1, 0, 0}});
    ASSERT_NE(guides->currentStepData(), nullptr);
    EXPECT_EQ(guides->currentStepData()->sequence, 90) << "skill 2 in slot 0 moves the lesson on";
    auto& drama = guides->drama();
    ASSERT_TRUE(drama.showing());

    loop.advance(600);
    // The tap lands in the middle of the dialogue, 20 above its lower edge: for a box at y 400 and
    // 200 high, at y 580.
    const auto b = drama.mc()->getBounds(stage.get());
    stage->pointerDown(b.x + b.width / 2, b.y + b.height - 20);
    stage->pointerUp(b.x + b.width / 2, b.y + b.height - 20);
    settle();
    EXPECT_TRUE(has("ModuleManager_CloseModule", "SkillModule")) << "the dialogue closes the screen";
    EXPECT_FALSE(guides->lessonScreen()) << "and the lesson is over";
    EXPECT_TRUE(guides->isSetUp()) << "the tutorial goes on";
    loop.services().withdraw<guide::GuideManager>();
}

TEST_F(SkillTest, TheScreensOwnNavigationPopupOpensOnlyWhatItMay) {
    auto m = openSkills();
    ASSERT_TRUE(m);
    reply(0, {{1, 1, 3}, {5, 0, 2}}, {{1, 1, 3}, {1, 0, 0}, {0, 0, 0}});
    Body features;
    // The list is sent as its count and then the ids, here the two features 9 and 99.
    features.i32(2).i32(9).i32(99);
    push(server, 4554, features.bytes());
    settle();
    // One tip paired with one target gives the popup a single row, which the cases below fill
    // again and again.
    auto cfg = std::make_shared<utils::CardMatLinkCfg>();
    cfg->matId = 3301;
    cfg->linkTips = {"商城购买"};
    cfg->linkUis = {"9"};
    std::vector<std::string> closed;
    facade->registerObserver("SkillProxy_Skill_closeTooltip", &closed,
                             [&closed](platform::Notification& n) { closed.push_back(n.name()); });
    Module::SendNotification("CardUpgradeProxy_OPEN_TIPS", com::makeRecord({{"cfg", cfg}}));
    settle();
    // The observer writes to a local list, so it has to go before the list does.
    facade->removeObserver("SkillProxy_Skill_closeTooltip", &closed);
    EXPECT_EQ(closed.size(), 1u) << "the tooltip closes first";
    const auto& popup = m->panel()->cardTipsPanel();
    ASSERT_TRUE(popup && popup->visible());
    ASSERT_EQ(popup->rows().size(), 1u);
    for (int i = 0; i < 10; ++i) loop.advance(34);  // the popup's scale-in
    settle();
    shot("skill_navigation.png");

    // Which module a go button opens for a target string, the feature list
    // holding 9 and 99 (shop pages 8 and 98) but not 2.
    const std::pair<const char*, const char*> cases[] = {{"-2", ""},
                                                         {"-1", ""},
                                                         {"0", ""},
                                                         {"2", ""},
                                                         {"9", "MallModule"},
                                                         {"99", "MallModule"},
                                                         {"1", "RoleBagModule"}};
    for (const auto& [targets, module] : cases) {
        // Each case rewrites the same row and clears the notes, so nothing from the case before
        // can pass for this one. When no module is opened the name stays empty, which is what the
        // "" cases expect. Target 1 opens the bag although 1 is not in the feature list.
        popup->rows()[0]->updata("来源", targets, 2);
        notes.clear();
        popup->rows()[0]->go();
        std::string opened;
        for (const auto& [name, type] : notes)
            if (name == "ModuleManager_OpenModule") opened = type;
        EXPECT_EQ(opened, module) << targets;
        EXPECT_TRUE(has("ModuleManager_CloseModule", "CardUpgradeModule")) << "the workshop closes for " << targets;
    }

    // An elite source opens once the elite progress (4485 of kind 1, which
    // comes with the login's data) has its stage cleared.
    loop.services().provide(std::make_shared<GameLogic::NormalRaidManager>());
    const auto& row = popup->rows()[0];
    // Gives the visibility of the go button and of the "opentf" label, in that order. A row
    // without that label counts as not showing it.
    auto shows = [&] {
        const auto closedTf = row->art()->getChildByName("opentf");
        return std::pair{row->button()->skin->visible(), closedTf && closedTf->visible()};
    };
    row->updata("精英副本掉落", "10101|10102", 2);
    EXPECT_EQ(shows(), std::pair(false, true)) << "no elite progress known: not open";
    Body elite;
    elite.i32(1).i32(102).i32(1);
    push(server, 4485, elite.bytes());
    settle();
    // One cleared stage among the targets is enough: 10101 is cleared, so the button shows even
    // though 10102 is not.
    row->updata("精英副本掉落", "10101|10102", 2);
    EXPECT_EQ(shows(), std::pair(true, false)) << "elite stage 10101 is cleared";
    row->updata("精英副本掉落", "10102", 2);
    EXPECT_EQ(shows(), std::pair(false, true)) << "the current elite stage is not cleared yet";
}

TEST(SkillMessagesTest, TheLevelUpResultNeedsItsThreeFields) {
    platform::ByteArray whole(Body().i32(7).i32(1).i32(3).bytes());
    // The byte order is set before parsing. Read the other way round, the 7 would come out as
    // 117440512.
    whole.setEndian(platform::Endian::Little);
    const auto m = GameLogic::skill::ReturnUpdateLevelUpSkillSrvPtl::parse(whole);
    EXPECT_EQ(m.info->skillid, 7);
    EXPECT_EQ(m.info->special, 1);
    EXPECT_EQ(m.info->level, 3);
    // Two fields make 8 bytes, so the read of the level runs past the end. The parse must throw
    // there and not return a skill with level 0.
    platform::ByteArray shortBody(Body().i32(7).i32(1).bytes());
    shortBody.setEndian(platform::Endian::Little);
    EXPECT_THROW(GameLogic::skill::ReturnUpdateLevelUpSkillSrvPtl::parse(shortBody), platform::RangeError);
}

}  // namespace
