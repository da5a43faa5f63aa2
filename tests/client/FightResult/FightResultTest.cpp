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
#include "client/FightResult/FightResultServices.h"
#include "client/FightResult/FightResultView.h"
#include "client/FightResult/view/FRfailPanel.h"
#include "client/FightResult/view/FRsuccessPanel.h"
#include "client/FightResult/view/ShortcutMenuView.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/protocols/battle/BattleRecords.h"
#include "client/com/file/LoadURL.h"
#include "client/runtime/moduleManager/ModuleManager.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/Module.h"
#include "platform/display/Stage.h"
#include "platform/loop/Clock.h"
#include "platform/loop/EventLoop.h"
#include "platform/movie/SymbolTable.h"
#include "platform/mvc/Mediator.h"
#include "platform/render/StageRenderer.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "tests/client/basic/ModuleFixture.h"
#include "tools/battlerecord/BattleRecordBuilder.h"

namespace {

using FightResult::FightResultMediator;
using FightResult::FightResultServices;
using FightResult::FightResultView;
using utils::Module;

platform::ByteArray readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return platform::ByteArray(std::move(bytes));
}

class ResultTest : public ::testing::Test {
protected:
    platform::ManualClock clock;
    platform::EventLoop loop{clock};
    platform::EventLoop::Scope scope{loop};
    platform::TweenManager tweens{loop};
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(1136, 640);
    std::shared_ptr<platform::Movie> mainMovie;
    std::shared_ptr<platform::Facade> facade;
    std::shared_ptr<FightResultServices> services = std::make_shared<FightResultServices>();

    // What the services answer.
    int kind = 0, raid = -1, roleId = 0, starLevel = 0, endStory = 0;
    bool initial = false, storySeen = false;
    std::vector<int> skills;
    std::array<bool, 5> tips{};
    std::shared_ptr<battle::proto::NormalAwardSrvPtl> award;
    int dataRequests = 0;
    std::vector<bool> exits;
    std::vector<std::string> sent;

    void SetUp() override {
        const std::filesystem::path resources = VELMORA_RESOURCE_DIR;
        ASSERT_TRUE(std::filesystem::exists(resources / "ui/dialog/fightresult/fightresult.vmv"));
        com::LoadURL::setPackageDirectory(resources);
        com::LoadURL::deviceType = 3;
        Module::stageWidth = 1136;
        Module::stageHeight = 640;
        mainMovie = platform::SymbolTable::shared().load(readFile(resources / "QzMain.vmv"), "resource/QzMain");
        stage->setColor(0x203040);
        auto game = std::make_shared<platform::Sprite>();
        stage->addChild(game);
        GameLogic::LayerManager::setup(*game);
        loop.addFrameListener([this] { stage->tick(); });
        facade = platform::Facade::getInstance("FightResultFacade");
        module_test::startModuleManagerWithTheFacade();
        Module::setFacade(facade);
        runtime::ModuleCommandTable::setFactory("FightResultCommand", [] {
            return std::unique_ptr<platform::Command>(std::make_unique<FightResult::FightResultCommand>());
        });
        for (const char* name : {"BattleMediator_battleReplay", "ModuleManager_OpenModule"})
            facade->registerObserver(name, this, [this, n = std::string(name)](platform::Notification& note) {
                sent.push_back(note.type().empty() ? n : n + ":" + note.type());
            });
        services->triggerType = [this] { return kind; };
        services->raidId = [this] { return raid; };
        services->setRaidId = [this](int id) { raid = id; };
        services->award = [this] { return award; };
        services->stageEndStory = [this](int) { return endStory; };
        services->dramaCompleted = [this](int) { return storySeen; };
        services->roleId = [this] { return roleId; };
        services->inInitialBattle = [this] { return initial; };
        services->leadStarLevel = [this] { return starLevel; };
        services->leadSkillIds = [this] { return skills; };
        services->playerLevel = [] { return 12; };
        services->playerExp = [] { return 50LL; };
        services->playerMaxExp = [] { return 100LL; };
        services->failTipConditions = [this] { return tips; };
        services->text = [](int id) { return "提示 " + std::to_string(id); };
        services->requestAllPlayerData = [this] { ++dataRequests; };
        services->exitBattle = [this](bool notify) { exits.push_back(notify); };
        loop.services().provide(services);
    }
    void TearDown() override {
        Module::CloseModule("FightResultModule");
        runtime::ModuleManagerMediator::openMediators().clear();
        Module::setFacade(nullptr);
        platform::Facade::removeCore("FightResultFacade");
        GameLogic::LayerManager::destroy();
        platform::SymbolTable::shared().clear();
        com::LoadURL::setPackageDirectory({});
        com::LoadURL::deviceType = 0;
        Module::stageWidth = Module::stageHeight = 0;
    }
    void battleRunning() { Module::RegisterMediator(std::make_shared<platform::Mediator>("BattleMediator")); }
    void setAward(const char* json) {
        platform::ByteArray bytes = battlerecord::buildAward(platform::JsonValue::parse(json));
        award = std::make_shared<battle::proto::NormalAwardSrvPtl>(bytes);
    }
    std::shared_ptr<FightResultMediator> open(bool win) {
        auto body = std::make_shared<com::Record>();
        body->set("layer", std::shared_ptr<platform::DisplayObjectContainer>(GameLogic::LayerManager::uiLayer()));
        body->set("result", win);
        Module::OpenModule("FightResultModule", body);
        loop.advance(0);
        loop.advance(0);
        return std::dynamic_pointer_cast<FightResultMediator>(Module::GetMediator("FightResultModule"));
    }
    std::shared_ptr<FightResultView> viewOf(const std::shared_ptr<FightResultMediator>& m) {
        return m ? m->resultView() : nullptr;
    }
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
    panel->pressExit();
    EXPECT_TRUE(exits.empty());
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
    panel->pressExit();
    EXPECT_EQ(exits, std::vector<bool>{true});
    EXPECT_FALSE(Module::GetMediator("FightResultModule"));
    EXPECT_TRUE(award->award.awards.empty() || award->award.itemAwards.empty());
}

TEST_F(ResultTest, ADefeatOffersTheTipsOfTheTeamAndItsGoButtonLeavesWithoutTheExitNotice) {
    battleRunning();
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
    menu->go(1);  // the bag
    EXPECT_EQ(exits, std::vector<bool>{false});
    EXPECT_FALSE(Module::GetMediator("FightResultModule"));
}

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
    EXPECT_EQ(FRsuccessPanel::slotX(1, 0), -30);
    const double six[] = {-294, -189, -84, 21, 126, 231};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(FRsuccessPanel::slotX(6, i), six[i]);
    EXPECT_EQ(FRsuccessPanel::slotX(9, 0), -294);
    EXPECT_EQ(FRsuccessPanel::expBarWidth(0, 100), 30);
    EXPECT_EQ(FRsuccessPanel::expBarWidth(100, 100), 171);
    EXPECT_EQ(FRsuccessPanel::expBarWidth(50, 0), 30);
}

TEST_F(ResultTest, AStagesUnseenEndStoryComesFirstAndThePanelFollowsTheStory) {
    battleRunning();
    raid = 102;
    endStory = 7;
    auto m = open(true);
    ASSERT_TRUE(m);
    EXPECT_FALSE(viewOf(m)->hasPanel());
    EXPECT_FALSE(viewOf(m)->visible());
    EXPECT_EQ(storyOpenings(), 1);
    storySeen = true;
    Module::SendNotification(FightResultMediator::CONST_BATTLE_END);
    EXPECT_TRUE(viewOf(m)->hasPanel());

    // A defeat on an ordinary stage shows the panel at once.
    Module::CloseModule("FightResultModule");
    raid = 103;
    storySeen = false;
    auto d = open(false);
    ASSERT_TRUE(d);
    EXPECT_TRUE(viewOf(d)->hasPanel());

    // Without a story module to play it, an unseen end story cannot hold the panel back.
    Module::CloseModule("FightResultModule");
    raid = 102;
    services->dramaCompleted = nullptr;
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
    auto m = open(false);  // kind 4 always uses the victory symbol
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->result());
    EXPECT_EQ(dataRequests, 1);
    const int openings = storyOpenings();
    EXPECT_EQ(openings, 1);
    Module::SendNotification(FightResultMediator::CONST_DRAMA_END);
    EXPECT_EQ(dataRequests, 1);
    EXPECT_EQ(storyOpenings(), openings);
    EXPECT_FALSE(viewOf(m)->hasPanel());
}

TEST_F(ResultTest, AResultWhoseBattleIsGoneClosesItselfAndAReplayAsksForTheRecordAgain) {
    auto gone = open(true);
    loop.advance(0);
    EXPECT_FALSE(Module::GetMediator("FightResultModule"));

    battleRunning();
    auto m = open(true);
    ASSERT_TRUE(m && viewOf(m)->hasPanel());
    Module::SendNotification(FightResultMediator::FightResultReplay);
    EXPECT_FALSE(Module::GetMediator("FightResultModule"));
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "BattleMediator_battleReplay"), 1);
}

// The tutorial: a paused tutorial resumes on a defeat, the view registers under
// "战斗结算" when the pop-in ends, its "确定按钮" step dims the screen but for the
// exit button, the exit advances the tutorial, and closing unregisters.
TEST_F(ResultTest, TheTutorialPointsAtTheExitButtonAndAdvancesOnExit) {
    std::vector<std::string> guide;
    std::function<void(const std::string&)> step;
    std::optional<platform::Rectangle> window;
    services->guideRegister = [&](const std::string& name, std::function<void(const std::string&)> onStep) {
        guide.push_back("register " + name);
        step = std::move(onStep);
    };
    services->guideUnregister = [&](const std::string& name) { guide.push_back("unregister " + name); };
    services->guideNextStep = [&] { guide.push_back("next"); };
    services->guideResume = [&] { guide.push_back("resume"); };
    services->guideShowMask = [&](platform::DisplayObjectContainer&, const platform::Rectangle& r, double alpha,
                                  std::uint32_t colour) {
        window = r;
        EXPECT_DOUBLE_EQ(alpha, 0.5);
        EXPECT_EQ(colour, 0u);
    };
    for (bool win : {true, false}) {
        guide.clear();
        window.reset();
        battleRunning();
        auto m = open(win);
        auto v = viewOf(m);
        ASSERT_TRUE(v);
        EXPECT_EQ(guide, win ? std::vector<std::string>{} : std::vector<std::string>{"resume"});
        loop.advance(700);
        ASSERT_FALSE(guide.empty());
        EXPECT_EQ(guide.back(), "register 战斗结算");
        step("另一步");
        EXPECT_FALSE(window);
        step("确定按钮");
        ASSERT_TRUE(window);
        auto* panel = win ? static_cast<FightResult::ResultPanel*>(v->successPanel())
                          : static_cast<FightResult::ResultPanel*>(v->failPanel());
        EXPECT_EQ(v->guideTarget(), panel->child("ExitBtn"));
        const auto expected = panel->child("ExitBtn")->getBounds(v.get());
        EXPECT_DOUBLE_EQ(window->x, expected.x);
        EXPECT_DOUBLE_EQ(window->width, expected.width);
        panel->pressExit();
        EXPECT_EQ(std::vector<std::string>(guide.end() - 2, guide.end()),
                  (std::vector<std::string>{"next", "unregister 战斗结算"}));
        EXPECT_FALSE(Module::GetMediator("FightResultModule"));
        Module::RemoveMediator("BattleMediator");
    }
}
