// The result screen opened by name as the battle flow opens it: which panel
// shows, when a story comes first, the stars and rewards from the award
// bytes, the defeat tips, and each guard against a panel too many, a story
// loop or a result without its battle. Screenshots go to
// <build>/screenshots/result_*.png.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "client/FightResult/FightResultCommand.h"
#include "client/FightResult/FightResultMediator.h"
#include "client/FightResult/FightResultView.h"
#include "client/FightResult/view/FRfailPanel.h"
#include "client/FightResult/view/FRsuccessPanel.h"
#include "client/FightResult/view/ShortcutMenuView.h"
#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/protocols/battle/BattleRecords.h"
#include "client/GameLogic/ui/compent/NumberBitmapRanger.h"
#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "client/basic/Module.h"
#include "client/com/file/LoadURL.h"
#include "client/runtime/moduleManager/ModuleManager.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/tip/TipProxy.h"
#include "client/utils/ConfigResManager.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/movie/SymbolTable.h"
#include "platform/mvc/Mediator.h"
#include "platform/render/StageRenderer.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "platform/xml/Xml.h"
#include "tests/client/basic/ModuleFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/battle/FakeBattleFlow.h"
#include "tests/support/ports/FakePlayer.h"
#include "tests/support/ports/FakeStory.h"
#include "tests/support/ports/FakeTutorial.h"
#include "tests/support/ui/UiDriver.h"
#include "tools/battlerecord/BattleRecordBuilder.h"

namespace {

using FightResult::FightResultMediator;
using FightResult::FightResultView;
using utils::Module;

// Runs the real result module on the sample art, with fakes for the player, the battle flow, the
// story and the tutorial. A test sets what the fakes answer, calls open(), moves the clock by hand
// and then looks at the panel and at what the fakes recorded.
class ResultTest : public ::testing::Test {
protected:
    // The loop needs the clock, and the scope and the tweens need the loop, so these four have to
    // stay in this order.
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    platform::TweenManager tweens{loop};
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(1136, 640);
    std::shared_ptr<platform::Movie> mainMovie;
    std::shared_ptr<platform::Facade> facade;
    // What the player answers.
    ports_test::FakePlayer player;
    // These references bind straight into the fakes: assigning to one changes the fake's next
    // answer. Each has to be declared after the fake it refers to.
    int& roleId = player.role;
    int& starLevel = player.starLevel;
    std::vector<int>& skills = player.skills;
    std::array<bool, 5>& tips = player.tips;
    int& dataRequests = player.dataRequests;
    // What the battle flow answers and was asked.
    battle_test::FakeBattleFlow flow;
    int& kind = flow.kind;
    int& raid = flow.raid;
    std::shared_ptr<battle::proto::NormalAwardSrvPtl>& award = flow.awardNow;
    std::vector<bool>& exits = flow.exits;
    // Observed notifications as "name", or "name:type" when they carry a type; storyOpenings()
    // searches for that exact form.
    std::vector<std::string> sent;
    // The story and the tutorial.
    ports_test::FakeStory story;
    int& endStory = story.endStory;
    bool& initial = story.initial;
    ports_test::FakeTutorial tutorial;

    void SetUp() override {
        const std::filesystem::path resources = VELMORA_RESOURCE_DIR;
        // Stops here when the art is absent, before the panels are looked for in vain.
        ASSERT_TRUE(std::filesystem::exists(resources / "ui/dialog/fightresult/fightresult.vmv"));
        facade = platform::Facade::getInstance("FightResultFacade");
        mainMovie = module_test::startOnTheSampleArt(loop, *stage, facade);
        runtime::ModuleCommandTable::setFactory("FightResultCommand", [this] {
            return std::unique_ptr<platform::Command>(
                std::make_unique<FightResult::FightResultCommand>(loop.services()));
        });
        for (const char* name : {"BattleMediator_battleReplay", "ModuleManager_OpenModule"})
            facade->registerObserver(name, this, [this, n = std::string(name)](platform::Notification& note) {
                sent.push_back(note.type().empty() ? n : n + ":" + note.type());
            });
        // The fakes are put in place before any test calls open(), because the module asks them
        // while it opens.
        flow.provide();
        story.provide();
        tutorial.provide();
        player.playerLevel = 12;
        player.playerExp = 50;
        player.playerMaxExp = 100;
        player.provide();
        // The defeat tips' texts.
        utils::ConfigResManager::resetInstance();
        utils::ConfigResManager::instance().setXmlSource(
            [](const std::string& file) -> std::shared_ptr<platform::XmlDocument> {
                // Any other table is answered with null, so lookups in it find no row. Tests that
                // need item or fighter rows install their own source.
                if (file != "notice.xml") return nullptr;
                std::string rows;
                // The ids are 20200 plus the tip's number, so tip 2 reads "提示 20202".
                for (int id = 20201; id <= 20205; ++id)
                    rows += "<UiTips><index>" + std::to_string(id) + "</index><notice>提示 " + std::to_string(id) +
                            "</notice></UiTips>";
                return platform::XmlDocument::parse("<root>" + rows + "</root>");
            });
    }
    void TearDown() override {
        // The module is closed while its facade still exists; the facade and the layers go
        // afterwards.
        Module::CloseModule("FightResultModule");
        runtime::ModuleManagerMediator::openMediators().clear();
        Module::setFacade(nullptr);
        platform::Facade::removeCore("FightResultFacade");
        GameLogic::LayerManager::destroy();
    }
    // A bare mediator under this name is what tells the result screen that its battle still
    // exists. Without it the screen closes itself.
    void battleRunning() { Module::RegisterMediator(std::make_shared<platform::Mediator>("BattleMediator")); }
    void setAward(const char* json) {
        // The JSON is first built into packet bytes and then parsed by the real award class, so
        // the tests cover the decoding too. The result lands in the battle flow fake, where the
        // next open() finds it.
        platform::ByteArray bytes = battlerecord::buildAward(platform::JsonValue::parse(json));
        award = std::make_shared<battle::proto::NormalAwardSrvPtl>(bytes);
    }
    // Opens the module by name with the battle's outcome. The returned pointer is null when no
    // result mediator is registered after the two loop turns.
    std::shared_ptr<FightResultMediator> open(bool win) {
        auto body = std::make_shared<com::Record>();
        body->set("layer", std::shared_ptr<platform::DisplayObjectContainer>(GameLogic::LayerManager::uiLayer()));
        body->set("result", win);
        Module::OpenModule("FightResultModule", body);
        // Two turns with no time passing let the opening finish while the pop-in is still at its
        // start, so tests can look at the blocked state.
        loop.advance(0);
        loop.advance(0);
        return std::dynamic_pointer_cast<FightResultMediator>(Module::GetMediator("FightResultModule"));
    }
    std::shared_ptr<FightResultView> viewOf(const std::shared_ptr<FightResultMediator>& m) {
        return m ? m->resultView() : nullptr;
    }
    // Draws the stage as it stands and writes the file, replacing an earlier one. Nothing compares
    // the picture; it is there to be looked at.
    std::string shot(const std::string& name) {
        const auto dir = std::filesystem::path(VELMORA_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(dir);
        platform::StageRenderer renderer(*stage);
        renderer.render();
        renderer.writePng((dir / name).string());
        return (dir / name).string();
    }
    int storyOpenings() const {
        return static_cast<int>(std::count(sent.begin(), sent.end(), "ModuleManager_OpenModule:MainStoryModule"));
    }
};

}  // namespace

TEST_F(ResultTest, AVictoryFromTheAwardBytesShowsItsCurrenciesAndPopsItsStarsOneByOne) {
    battleRunning();
    kind = 0;
    raid = 101;
    // Id -2 fills the tongbi field and -1 the experience field. Both lists name -2, and the entry
    // of the second list replaces the first: 300 is shown, not 120 and not 420.
    setAward(R"({"award": [{"id": -2, "amount": 120}, {"id": -1, "amount": 40}],
                 "randAward": [{"id": -2, "amount": 300}], "stars": 2})");
    auto m = open(true);
    ASSERT_TRUE(m);
    auto v = viewOf(m);
    ASSERT_TRUE(v && v->successPanel());
    auto* panel = v->successPanel();
    EXPECT_TRUE(v->visible());
    EXPECT_EQ(raid, -1);                                                        // the stage rules run once per battle
    EXPECT_EQ(panel->textField("moneyMc.tongbiMc.tongbiAdd")->text(), "+300");  // the later entry replaces
    EXPECT_EQ(panel->textField("moneyMc.expMc.expAdd")->text(), "+40");
    EXPECT_EQ(panel->textField("moneyMc.expMc.level")->text(), "Lv:12");
    EXPECT_FALSE(panel->child("item1")->visible());
    EXPECT_TRUE(panel->child("starMc")->visible());
    EXPECT_TRUE(panel->blocked());  // during the pop-in
    // Exit is ignored while the panel is blocked, so the battle flow hears nothing yet.
    panel->pressExit();
    EXPECT_TRUE(exits.empty());
    // Time adds up over the advances: at 700 the pop-in is over and the first star shows, at 1000
    // the second. The award has two stars, so the third stays hidden.
    loop.advance(700);
    EXPECT_FALSE(panel->blocked());
    EXPECT_TRUE(panel->child("starMc.star0")->visible());
    EXPECT_FALSE(panel->child("starMc.star1")->visible());
    loop.advance(300);
    EXPECT_TRUE(panel->child("starMc.star1")->visible());
    EXPECT_FALSE(panel->child("starMc.star2")->visible());
    loop.advance(500);
    shot("result_victory.png");
    // A second result never stacks a panel over the first.
    Module::SendNotification(FightResultMediator::CONST_BATTLE_END);
    EXPECT_EQ(v->successPanel(), panel);
    // The same press that was ignored during the pop-in now reaches the battle flow once and
    // closes the module.
    panel->pressExit();
    EXPECT_EQ(exits, std::vector<bool>{true});
    EXPECT_FALSE(Module::GetMediator("FightResultModule"));
    EXPECT_TRUE(award->award.awards.empty() || award->award.itemAwards.empty());
}

TEST_F(ResultTest, ADefeatOffersTheTipsOfTheTeamAndItsGoButtonLeavesWithoutTheExitNotice) {
    battleRunning();
    // Position i of the array stands for tip i + 1, so the two set places are tips 2 and 5.
    tips = {false, true, false, false, true};  // tips 2 and 5
    auto m = open(false);
    ASSERT_TRUE(m);
    auto v = viewOf(m);
    ASSERT_TRUE(v && v->failPanel());
    auto* menu = v->failPanel()->shortcuts();
    ASSERT_EQ(menu->offered().size(), 2u);
    EXPECT_EQ(menu->offered()[0].index, 2);
    EXPECT_EQ(menu->offered()[1].index, 5);
    EXPECT_EQ(v->failPanel()->textField("shibai0.tipsTf")->text(), "提示 20202");
    EXPECT_EQ(v->failPanel()->child("titleMc")->y(), -220);
    loop.advance(800);
    shot("result_defeat.png");
    // The argument is the place among the offered tips, not the tip's number: place 1 holds tip 5.
    // The flow records false here, where the victory's exit button gave true.
    menu->go(1);  // the bag
    EXPECT_EQ(exits, std::vector<bool>{false});
    EXPECT_FALSE(Module::GetMediator("FightResultModule"));
}

// Tip 2 or tip 5 alone falls back to 1 and 4, but both together are offered as they are. Tip 3
// alone is paired with tip 1, and with all five set the choice is again 1 and 3.
TEST(ShortcutTips, TheTwoTipsFollowTheOrderOfPreferenceWithTips1And4AsFallback) {
    struct Case {
        std::array<bool, 5> conditions;
        std::vector<int> tips;
    } cases[] = {{{false, false, false, false, false}, {1, 4}}, {{false, true, false, false, false}, {1, 4}},
                 {{false, false, true, false, false}, {1, 3}},  {{false, false, false, false, true}, {1, 4}},
                 {{true, false, false, false, false}, {1, 4}},  {{false, false, false, true, false}, {1, 4}},
                 {{false, true, false, false, true}, {2, 5}},   {{true, true, true, true, true}, {1, 3}}};
    for (const auto& c : cases) EXPECT_EQ(FightResult::ShortcutMenuView::chooseTips(c.conditions), c.tips);
}

TEST(VictoryPanelLayout, SlotsBeyondTheTableClampAndAZeroExperienceMaximumShowsAnEmptyBar) {
    using FightResult::FRsuccessPanel;
    // The arguments are the number of items and the slot's place among them; a single item sits at
    // -30.
    EXPECT_EQ(FRsuccessPanel::slotX(1, 0), -30);
    // Neighbouring slots are 105 apart: -294, -189, -84 and so on up to 231.
    const double six[] = {-294, -189, -84, 21, 126, 231};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(FRsuccessPanel::slotX(6, i), six[i]);
    // Nine items are more than the table covers, so they use the row for six.
    EXPECT_EQ(FRsuccessPanel::slotX(9, 0), -294);
    // An empty bar is 30 wide and a full one 171. A maximum of 0 gives the empty width instead of
    // a division by zero.
    EXPECT_EQ(FRsuccessPanel::expBarWidth(0, 100), 30);
    EXPECT_EQ(FRsuccessPanel::expBarWidth(100, 100), 171);
    EXPECT_EQ(FRsuccessPanel::expBarWidth(50, 0), 30);
}

TEST_F(ResultTest, AStagesUnseenEndStoryComesFirstAndThePanelFollowsTheStory) {
    battleRunning();
    raid = 102;
    // The story fake now names story 7 as the stage's end story, and nothing has marked it as
    // seen.
    endStory = 7;
    auto m = open(true);
    ASSERT_TRUE(m);
    // While the story is due, the module stays open with a hidden view and no panel.
    EXPECT_FALSE(viewOf(m)->hasPanel());
    EXPECT_FALSE(viewOf(m)->visible());
    EXPECT_EQ(storyOpenings(), 1);
    // Stands for the story having been played: once 7 counts as seen, the repeated battle-end
    // notice builds the panel instead of asking for the story again.
    story.seen = {7};
    Module::SendNotification(FightResultMediator::CONST_BATTLE_END);
    EXPECT_TRUE(viewOf(m)->hasPanel());

    // A defeat on an ordinary stage shows the panel at once.
    Module::CloseModule("FightResultModule");
    raid = 103;
    // Forgets that story 7 was seen, so the panel of this defeat cannot be explained by a story
    // already watched.
    story.seen.clear();
    auto d = open(false);
    ASSERT_TRUE(d);
    EXPECT_TRUE(viewOf(d)->hasPanel());

    // Without a story module to play it, an unseen end story cannot hold the panel back.
    Module::CloseModule("FightResultModule");
    // Set again because the module resets the stage number to -1 once it has applied the stage's
    // rules.
    raid = 102;
    // Story 7 is still unseen here; what changes is that there is nobody left to play it. Waiting
    // for it would leave the player without a result.
    story.withdraw();
    auto w = open(true);
    ASSERT_TRUE(w);
    EXPECT_TRUE(viewOf(w)->hasPanel());
    EXPECT_EQ(storyOpenings(), 1);  // only the first one
}

TEST_F(ResultTest, TheFirstBattlesStoryIsAskedForOnceAndNoPanelShows) {
    battleRunning();
    kind = 4;
    roleId = 9;
    initial = true;
    // Opened as a defeat, yet result() is true below: for this kind the outcome passed in is
    // overridden.
    auto m = open(false);  // kind 4 always uses the victory symbol
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->result());
    EXPECT_EQ(dataRequests, 1);
    const int openings = storyOpenings();
    EXPECT_EQ(openings, 1);
    // The end of the story leads back into the result module. It must neither request the data nor
    // open the story a second time, or the two would keep calling each other.
    Module::SendNotification(FightResultMediator::CONST_DRAMA_END);
    EXPECT_EQ(dataRequests, 1);
    EXPECT_EQ(storyOpenings(), openings);
    EXPECT_FALSE(viewOf(m)->hasPanel());
}

TEST_F(ResultTest, AResultWhoseBattleIsGoneClosesItselfAndAReplayAsksForTheRecordAgain) {
    // No battle mediator is registered here, so the module has to close itself. The check goes by
    // the registered name because this pointer may keep the object alive after closing.
    auto gone = open(true);
    loop.advance(0);
    EXPECT_FALSE(Module::GetMediator("FightResultModule"));

    battleRunning();
    auto m = open(true);
    ASSERT_TRUE(m && viewOf(m)->hasPanel());
    // A replay closes the screen and sends one request for the record.
    Module::SendNotification(FightResultMediator::FightResultReplay);
    EXPECT_FALSE(Module::GetMediator("FightResultModule"));
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "BattleMediator_battleReplay"), 1);
}

// The tutorial: a paused tutorial resumes on a defeat, the view registers under
// "战斗结算" when the pop-in ends, its "确定按钮" step dims the screen but for the
// exit button, the exit advances the tutorial, and closing unregisters.
TEST_F(ResultTest, TheTutorialPointsAtTheExitButtonAndAdvancesOnExit) {
    std::vector<std::string>& guide = tutorial.calls;
    // A reference to the fake's handler slot, so each round calls the handler that the current
    // view registered.
    client::TutorialStepHandler& step = tutorial.step;
    std::optional<platform::Rectangle>& window = tutorial.mask;
    for (bool win : {true, false}) {
        guide.clear();
        window.reset();
        battleRunning();
        auto m = open(win);
        auto v = viewOf(m);
        ASSERT_TRUE(v);
        // At this point the pop-in has not ended: a defeat has already resumed the tutorial, a
        // victory has not touched it.
        EXPECT_EQ(guide, win ? std::vector<std::string>{} : std::vector<std::string>{"resume"});
        loop.advance(700);
        ASSERT_FALSE(guide.empty());
        EXPECT_EQ(guide.back(), "register 战斗结算");
        // A step with another name must leave the mask unset.
        step("另一步", "");
        EXPECT_FALSE(window);
        step("确定按钮", "");
        ASSERT_TRUE(window);
        // Colour 0 at half opacity darkens the screen around the window.
        EXPECT_DOUBLE_EQ(tutorial.alpha, 0.5);
        EXPECT_EQ(tutorial.colour, 0u);
        auto* panel = win ? static_cast<FightResult::ResultPanel*>(v->successPanel())
                          : static_cast<FightResult::ResultPanel*>(v->failPanel());
        EXPECT_EQ(v->guideTarget(), panel->child("ExitBtn"));
        // Measured in the view's coordinates, the same space as the mask's window, and taken
        // before the exit closes the view.
        const auto expected = panel->child("ExitBtn")->getBounds(v.get());
        EXPECT_DOUBLE_EQ(window->x, expected.x);
        EXPECT_DOUBLE_EQ(window->width, expected.width);
        panel->pressExit();
        // The order counts: the tutorial advances while the view is still registered, and the view
        // unregisters after that.
        EXPECT_EQ(std::vector<std::string>(guide.end() - 2, guide.end()),
                  (std::vector<std::string>{"next", "unregister 战斗结算"}));
        EXPECT_FALSE(Module::GetMediator("FightResultModule"));
        // Each round registers its own battle mediator, so the old one is removed first.
        Module::RemoveMediator("BattleMediator");
    }
}

namespace {

// Icons drawn as boxes at the container's "fit" marker, each call recorded.
struct ResultIcons {
    std::vector<std::string> calls;
    // The two loading functions keep a bare pointer to this object, so it must stay alive as long
    // as panels load icons through the service.
    std::shared_ptr<GameLogic::IconServices> service() {
        auto s = std::make_shared<GameLogic::IconServices>();
        auto draw = [](platform::DisplayObjectContainer& c, std::uint32_t colour) {
            auto pic = std::make_shared<platform::Shape>();
            pic->setName("pic");
            // The box used when the container has no "fit" marker: 60 by 60 at its origin.
            platform::Rectangle at{0, 0, 60, 60};
            // Bounds are taken relative to the container because the picture becomes its child.
            if (auto fit = c.getChildByName("fit")) at = fit->getBounds(&c);
            pic->graphics().beginFill(colour);
            pic->graphics().drawRect(at.x, at.y, at.width, at.height);
            pic->graphics().endFill();
            // Index 1 puts the picture right above the container's lowest child and below the
            // others; the container must already have a child.
            c.addChildAt(pic, 1);
        };
        s->loadIcon = [this, draw](int id, platform::DisplayObjectContainer& c, bool) {
            calls.push_back(c.name() + " icon " + std::to_string(id));
            draw(c, 0x4080C0);
        };
        s->loadCreatureIcon = [this, draw](int id, int size, platform::DisplayObjectContainer& c, bool) {
            // Gives lines such as "item2 creature 31/99000": container, fighter's appearance, then
            // the requested size.
            calls.push_back(c.name() + " creature " + std::to_string(id) + "/" + std::to_string(size));
            draw(c, 0xC06040);
        };
        // Loops until no picture is left, so a container that was filled twice is emptied as well.
        s->clearIcon = [](platform::DisplayObjectContainer& c) {
            while (auto pic = c.getChildByName("pic")) c.removeChild(*pic);
        };
        return s;
    }
};

// Leaves the item id unset; a test that looks up the item's table row sets it itself.
std::shared_ptr<GameLogic::Item> rewardItem(int icon, const std::string& name, int stack) {
    auto item = std::make_shared<GameLogic::Item>();
    item->setIcon(icon);
    item->setName(name);
    item->setStack(stack);
    return item;
}

}  // namespace

// Reward items carry their icons (a card and a fighter fragment show the
// fighter's head), names and stacks; a tap on any slot opens that item's
// detail tip; a world-boss victory shows the damage dealt.
TEST_F(ResultTest, RewardSlotsShowTheirIconsAndATapOpensTheItemsTip) {
    ResultIcons icons;
    // Has to happen before open(), since the slots load their icons while the panel is built.
    loop.services().provide(icons.service());
    std::vector<std::any> tipBodies;
    facade->registerObserver(std::string(tip::TipProxy::TIP_PROPS_DETAIL), this,
                             [&](platform::Notification& n) { tipBodies.push_back(n.body()); });
    battleRunning();
    setAward(R"({"award": [{"id": -2, "amount": 120}], "randAward": [], "stars": 3})");
    auto card = std::make_shared<GameLogic::FighterCard>(0);
    card->fighter = std::make_shared<GameLogic::Fighter>();
    // The card's head comes from this value: it appears as 31 in the recorded icon call.
    card->fighter->appr = 31;
    card->setName("卡牌");
    card->setStack(1);
    auto piece = std::make_shared<GameLogic::SuipianItem>();
    piece->setType(14);
    piece->setIcon(5);  // no fighter 5 in the tables: no head to show
    piece->setStack(3);
    // Items are added to the parsed award directly. Slots fill from this list first and then from
    // the random one, so the sword and the card are items 1 and 2, the fragment and the herb items
    // 3 and 4.
    award->award.itemAwards = {rewardItem(1201, "木剑<1>", 2), card};
    award->randAward.itemAwards = {piece, rewardItem(3001, "药草", 5)};
    auto m = open(true);
    auto* panel = viewOf(m)->successPanel();
    ASSERT_TRUE(panel);
    // The fragment's fighter has no row in the tables: it shows no head.
    EXPECT_EQ(icons.calls, (std::vector<std::string>{"item1 icon 1201", "item2 creature 31/99000", "item4 icon 3001"}));
    const double xs[] = {-190, -85, 20, 125};  // four items
    for (int i = 0; i < 4; ++i) {
        auto slot = panel->child("item" + std::to_string(i + 1));
        EXPECT_TRUE(slot->visible()) << i;
        EXPECT_EQ(slot->x(), xs[i]) << i;
    }
    EXPECT_FALSE(panel->child("item5")->visible());
    // The angle brackets in the name must appear as text and not be taken for markup.
    EXPECT_EQ(panel->textField("item1.prizeNum")->text(), "木剑<1>x2");
    EXPECT_EQ(panel->textField("item4.prizeNum")->text(), "药草x5");
    loop.advance(1500);  // popped in, three stars
    shot("result_victory_items.png");

    // Taps go through the stage: every shown slot answers with its own item.
    testing_support::UiDriver ui(loop, *stage);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(ui.tap(panel->child("item" + std::to_string(i + 1)), "slot"));
    ASSERT_EQ(tipBodies.size(), 4u);
    // The taps went from slot 1 to slot 4, so entry 1 belongs to the second slot, the card.
    const auto* record = std::any_cast<com::RecordPtr>(&tipBodies[1]);
    ASSERT_TRUE(record && *record);
    const auto* shownItem = (*record)->get<std::shared_ptr<GameLogic::Item>>("item");
    ASSERT_TRUE(shownItem);
    // Compares addresses: the tip receives the very item of the award, not a copy.
    EXPECT_EQ(shownItem->get(), card.get());
    EXPECT_EQ(*(*record)->get<int>("fromType"), FightResult::FRsuccessPanel::FROM_TYPE_EXCHANGERENKA);
    // The observer writes to a local vector, so it is removed before the test returns, under the
    // same owner it was registered with.
    facade->removeObserver(std::string(tip::TipProxy::TIP_PROPS_DETAIL), this);
}

// The campaign victory's lower third is the tray of the dropped items: inside
// the panel, under the divider and above the buttons, every shown slot inside
// it; with nothing dropped it says so.
TEST_F(ResultTest, TheDropsTraySitsInTheLowerThirdAndHoldsTheSlots) {
    ResultIcons icons;
    loop.services().provide(icons.service());
    // No items, a partly filled row, and six, the largest count with a row of its own in the slot
    // table.
    for (const int drops : {0, 2, 6}) {
        battleRunning();
        setAward(R"({"award": [{"id": -2, "amount": 500}, {"id": -1, "amount": 120}], "randAward": [], "stars": 3})");
        for (int i = 0; i < drops; ++i) award->award.itemAwards.push_back(rewardItem(1201 + i, "木剑", 1));
        auto m = open(true);
        auto v = viewOf(m);
        ASSERT_TRUE(v && v->successPanel());
        auto* panel = v->successPanel();
        loop.advance(1500);
        // All bounds are taken in the view's coordinates; otherwise the nested tray and slots
        // could not be compared with the panel's own parts.
        const auto bounds = [&](const std::string& path) { return panel->child(path)->getBounds(v.get()); };
        const auto tray = bounds("dropsBed.bed"), back = bounds("bgMc"), divider = bounds("fengexianMc");
        ASSERT_TRUE(panel->child("dropsBed")->visible()) << drops;
        EXPECT_GE(tray.y, divider.bottom()) << "under the divider";
        EXPECT_GE(tray.x, back.x) << "inside the panel";
        EXPECT_LE(tray.right(), back.right()) << "inside the panel";
        // One unit of tolerance at the lower edge.
        EXPECT_LE(tray.bottom(), back.bottom() + 1) << "inside the panel";
        EXPECT_LE(tray.bottom(), bounds("ExitBtn").y) << "above the buttons";
        // The tray must take more than three quarters of the height between the divider and the
        // panel's lower edge.
        EXPECT_GT(tray.height, (back.bottom() - divider.bottom()) * 0.75) << "it fills the lower third";
        EXPECT_EQ(panel->child("dropsBed.noDropTf")->visible(), drops == 0) << drops;
        for (int i = 0; i < drops; ++i) {
            // Measures the slot's back alone, whatever else the slot contains.
            const auto slot = bounds("item" + std::to_string(i + 1) + ".back");
            EXPECT_GE(slot.x, tray.x) << i;
            EXPECT_LE(slot.right(), tray.right()) << i;
            EXPECT_GE(slot.y, tray.y) << i;
            EXPECT_LE(slot.bottom(), tray.bottom()) << i;
        }
        if (drops == 0) shot("result_victory_no_drops.png");
        // Closes the module so that the next round builds a new panel for its own number of drops.
        panel->pressExit();
        Module::RemoveMediator("BattleMediator");
    }
}

// The world boss: the damage number on either panel; a guild-war replay shows
// the report's rewards and its score.
TEST_F(ResultTest, TheWorldBossDamageAndAGuildReportsRewardsShowOnThePanels) {
    player.damage = 98765;
    battleRunning();
    // The kind that makes both panels show the damage; the stars stay hidden even after the
    // pop-in, when a campaign victory already shows its first.
    kind = 18;
    {
        auto m = open(true);
        auto* panel = viewOf(m)->successPanel();
        ASSERT_TRUE(panel && panel->damageNumber());
        EXPECT_TRUE(panel->child("zhanli")->visible());
        EXPECT_EQ(panel->damageNumber()->number(), 98765);
        EXPECT_EQ(panel->child("shengliTitle")->y(), -230);
        loop.advance(800);
        EXPECT_FALSE(panel->child("starMc")->visible());
        // Closing the module leaves the battle mediator registered, so the one battleRunning()
        // above serves all four openings of this test.
        Module::CloseModule("FightResultModule");
    }
    {
        // Both lists reach the defeat panel: -2 from the first as tongbi, -6 from the random one
        // as shengwang.
        setAward(R"({"award": [{"id": -2, "amount": 70}], "randAward": [{"id": -6, "amount": 9}]})");
        auto m = open(false);
        auto* panel = viewOf(m)->failPanel();
        ASSERT_TRUE(panel && panel->damageNumber());
        EXPECT_TRUE(panel->child("totalShanghai")->visible());
        EXPECT_EQ(panel->damageNumber()->number(), 98765);
        EXPECT_EQ(panel->child("titleMc")->y(), -290);
        EXPECT_EQ(panel->textField("moneyMc.tongbiMc.tongbiAdd")->text(), "+70");
        EXPECT_EQ(panel->textField("moneyMc.shengwangMc.shengwangAdd")->text(), "+9");
        Module::CloseModule("FightResultModule");
    }
    kind = 22;
    // With the packet's award gone, the rewards seen below can come from the guild report alone.
    award.reset();
    auto report = std::make_shared<utils::CommonAward>();
    report->itemAwards = {rewardItem(1201, "令牌", 1)};
    report->awards = {{-2, 500}};
    // The cast makes the call through the port's interface, the same way a client class reaches
    // the flow.
    static_cast<client::BattleFlowPort&>(flow).setGuildReport(report, 36, true);  // as the war's report panel does
    EXPECT_TRUE(flow.guildWin);
    auto m = open(true);
    auto* panel = viewOf(m)->successPanel();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->child("moneyMc.scoreMc")->visible());
    EXPECT_EQ(panel->textField("moneyMc.scoreMc.scoreTf")->text(), "36");
    EXPECT_TRUE(panel->child("item1")->visible());
    // One item takes the middle place, the -30 that slotX(1, 0) gives.
    EXPECT_EQ(panel->child("item1")->x(), -30);
    EXPECT_EQ(panel->textField("moneyMc.tongbiMc.tongbiAdd")->text(), "+500");
    EXPECT_EQ(panel->child("shengliTitle")->y(), -200);  // the short layout
    Module::CloseModule("FightResultModule");

    // A replay without a report (no guild screens set one): no rewards, score 0, one info line.
    flow.setGuildReport(nullptr, 0, false);
    // Must exist before the module opens, because the expected line is logged during the opening.
    testing_support::LogCapture log;
    auto bare = open(true);
    auto* empty = viewOf(bare)->successPanel();
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->child("item1")->visible());
    EXPECT_EQ(empty->textField("moneyMc.scoreMc.scoreTf")->text(), "0");
    EXPECT_TRUE(log.has("no guild report"));
}

// Both go buttons of a defeat answer a player's tap, also during the pop-in
// while replay and exit are still blocked.
TEST_F(ResultTest, BothDefeatShortcutsAnswerATapDuringThePopIn) {
    // A tap on a go button closes the screen, so each button needs a screen of its own.
    for (int slot = 0; slot < 2; ++slot) {
        battleRunning();
        tips = {false, false, true, false, false};  // tips 1 and 3: upgrade and bag
        // The exits add up over the rounds; without clearing, the second round would see two
        // entries where one is expected.
        exits.clear();
        sent.clear();
        auto m = open(false);
        ASSERT_TRUE(m);
        auto* panel = viewOf(m)->failPanel();
        ASSERT_TRUE(panel);
        // 400 lies inside the pop-in, which is over by 700; the check that the panel is still
        // blocked makes sure the tap really falls within it.
        loop.advance(400);
        ASSERT_TRUE(panel->blocked());
        testing_support::UiDriver ui(loop, *stage);
        ASSERT_TRUE(ui.tap(panel->child("shibai" + std::to_string(slot) + ".qianwangbtn"), "go button"));
        EXPECT_EQ(exits, std::vector<bool>{false}) << slot;
        EXPECT_FALSE(Module::GetMediator("FightResultModule")) << slot;
    }
}

// With the tables: a slot's quality frame follows the item's row, a currency
// shown as an item takes the currency's name, and a fighter fragment shows the
// head of the fighter its icon names.
TEST_F(ResultTest, SlotsTakeQualityFramesCurrencyNamesAndFragmentHeadsFromTheTables) {
    ResultIcons icons;
    loop.services().provide(icons.service());
    // Drops the instance set up by the fixture, so the tables below are read from this source and
    // not from notice texts already loaded.
    utils::ConfigResManager::resetInstance();
    utils::ConfigResManager::instance().setXmlSource(
        [](const std::string& file) -> std::shared_ptr<platform::XmlDocument> {
            // Item 1201 has quality 4, which becomes frame 4 of the slot's frame clip.
            if (file == "item.xml")
                return platform::XmlDocument::parse("<root><物品><编号>1201</编号><icon底>4</icon底></物品></root>");
            if (file == "notice.xml")
                return platform::XmlDocument::parse(
                    "<root><UiTips><index>102</index><notice>铜币</notice></UiTips></root>");
            // Links the fragment to a head: its icon 5 selects this row, whose appr 44 is the id
            // in the last recorded icon call.
            if (file == "fightconfig.xml")
                return platform::XmlDocument::parse("<root><武将><编号>5</编号><appr>44</appr></武将></root>");
            return nullptr;
        });
    battleRunning();
    setAward(R"({"award": [], "randAward": [], "stars": 1})");
    auto sword = rewardItem(1201, "木剑", 1);
    sword->setItemID(1201);
    // The name is left empty so that "铜币x500" can only get its first part from row 102 of the
    // notice table.
    auto coins = rewardItem(-2, "", 500);
    auto piece = std::make_shared<GameLogic::SuipianItem>();
    piece->setType(14);
    piece->setIcon(5);
    piece->setStack(2);
    award->award.itemAwards = {sword, coins, piece};
    auto m = open(true);
    auto* panel = viewOf(m)->successPanel();
    ASSERT_TRUE(panel);
    // The frame is a clip with one picture for each quality, so the cast has to succeed before its
    // current frame can be read.
    auto frame = std::dynamic_pointer_cast<platform::MovieClip>(panel->child("item1.di_mc"));
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->visible());
    EXPECT_EQ(frame->currentFrame(), 4);
    EXPECT_FALSE(panel->child("item2.di_mc")->visible());  // no row for the currency: no frame
    EXPECT_EQ(panel->textField("item2.prizeNum")->text(), "铜币x500");
    EXPECT_EQ(icons.calls.back(), "item3 creature 44/99000");
}
