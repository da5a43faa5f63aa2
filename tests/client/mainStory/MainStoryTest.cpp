// The story dialogues opened by name as their callers open them, over a
// loopback game server: the typing and the clicks, the speakers and their
// portraits, the background, what follows the end of a drama (fights, the way
// out of the first battle, the result screen's panel, the close), the drama
// push and the completed list. Screenshot: <build>/screenshots/story_dialogue.png.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "client/Const.h"
#include "client/GameLogic/guide/GuideManager.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/ui/type/DeviceType.h"
#include "client/NoviceGuid/TutorialSteps.h"
#include "client/com/file/LoadURL.h"
#include "client/mainStory/MainStoryCommand.h"
#include "client/mainStory/MainStoryMediator.h"
#include "client/mainStory/MainStoryProxy.h"
#include "client/mainStory/MainStoryView.h"
#include "client/runtime/moduleManager/ModuleManager.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/movie/SymbolTable.h"
#include "platform/render/StageRenderer.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "tests/client/NetManager/NetFixture.h"
#include "tests/client/basic/ModuleFixture.h"
#include "tests/client/utils/TestTables.h"

namespace {

using mainStory::MainStoryMediator;
using mainStory::MainStoryProxy;
using mainStory::MainStoryView;
using nettest::Body;
using nettest::LoopbackPeer;
using utils::Module;

std::string step(int i, int fighter, const std::string& name, int pos, const std::string& text) {
    const std::string n = std::to_string(i);
    return "<Step" + n + ">" + n + "</Step" + n + "><人物ID" + n + ">" + std::to_string(fighter) + "</人物ID" + n +
           "><人物名字" + n + ">" + name + "</人物名字" + n + "><位置" + n + ">" + std::to_string(pos) + "</位置" + n +
           "><内容" + n + ">" + text + "</内容" + n + ">";
}
std::string drama(int id, const std::string& steps) {
    return "<剧情><剧情编号>" + std::to_string(id) + "</剧情编号>" + steps + "</剧情>";
}

const std::string kForty = "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十";

class StoryTest : public nettest::NetFixture {
protected:
    LoopbackPeer server;
    platform::TweenManager tweens{loop};
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(1136, 640);
    testing_tables::Tables tables;
    battle_test::FakeBattleFlow flow;
    std::vector<std::pair<int, std::vector<std::any>>>& fights = flow.fights;
    std::vector<bool>& exits = flow.exits;
    bool& battle = flow.inBattleNow;

    void SetUp() override {
        NetFixture::SetUp();
        const std::filesystem::path resources = VELMORA_RESOURCE_DIR;
        ASSERT_TRUE(std::filesystem::exists(resources / "QzMain.vmv"));
        module_test::startOnTheSampleArt(loop, *stage, facade);
        // As at start-up: the command registered and sent with PROXY.
        Module::RegisterCommand("MainStoryCommand", [this] {
            return std::unique_ptr<platform::Command>(std::make_unique<mainStory::MainStoryCommand>(loop.services()));
        });
        Module::SendNotification("MainStoryCommand", com::RecordPtr{}, Module::PROXY);
        tables.set("juqiing.xml",
                   drama(1, step(1, 1004, "韩墨山", 1, "param，欢迎。") + step(2, 110, "110", 2, "我来了！") +
                                step(3, 1004, "韩墨山", 1, "很好。") + step(4, 1002, "岳川", 1, "哼。")) +
                       drama(2, step(1, 1002, "岳川", 0, kForty) + step(2, 1002, "岳川", 2, "")) +
                       drama(3, step(1, 1004, "韩墨山", 1, "paramparam与param")) +
                       drama(998, step(1, 1004, "韩墨山", 1, "打得好，param！")));
        flow.provide();
        observe({"const_drama_end", "const_battle_end", "ReqEnterWar"});
        connectTo(server);
        sent();
        store().player = std::make_shared<GameLogic::Player>();
        store().player->baseInfo = std::make_shared<GameLogic::PlayerBaseInfo>();
        store().player->baseInfo->name = "秋原";
        store().roleName = "新忍者";
    }
    void TearDown() override {
        Module::CloseModule("MainStoryModule");
        Module::RemoveProxy(MainStoryProxy::NAME);
        runtime::ModuleManagerMediator::openMediators().clear();
        GameLogic::LayerManager::destroy();
        NetFixture::TearDown();
    }
    std::shared_ptr<MainStoryProxy> proxy() {
        return std::dynamic_pointer_cast<MainStoryProxy>(Module::RetrieveProxy(MainStoryProxy::NAME));
    }
    std::shared_ptr<MainStoryMediator> mediator() {
        return std::dynamic_pointer_cast<MainStoryMediator>(Module::GetMediator("MainStoryModule"));
    }
    std::shared_ptr<MainStoryView> open(com::RecordPtr body) {
        body->set("layer", GameLogic::LayerManager::storyLayer());
        Module::OpenModule("MainStoryModule", body);
        loop.advance(0);
        auto m = mediator();
        return m ? m->storyView() : nullptr;
    }
    std::shared_ptr<MainStoryView> open(int dramaId) { return open(com::makeRecord({{"param", dramaId}})); }
    // A click anywhere on the story layer (on the view's mask).
    void click() {
        platform::MouseEvent e{std::string(platform::MouseEvent::CLICK)};
        auto v = mediator() ? mediator()->storyView() : nullptr;
        auto target = v ? v->getChildByName("maskbg") : nullptr;
        if (target)
            target->dispatchEvent(e);
        else
            GameLogic::LayerManager::storyLayer()->dispatchEvent(e);
        loop.advance(0);
    }
    // Clicks until the drama has announced its end.
    void clickToTheEnd() {
        for (int i = 0; i < 20 && count("const_drama_end") == 0; ++i) click();
    }
    std::string text(const std::shared_ptr<MainStoryView>& v, const std::string& path) {
        std::shared_ptr<platform::DisplayObject> at = v ? v->ui() : nullptr;
        std::size_t from = 0;
        while (at && from <= path.size()) {
            const auto slash = path.find('/', from);
            const auto part = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
            at = at->asContainer() ? at->asContainer()->getChildByName(part) : nullptr;
            if (slash == std::string::npos) break;
            from = slash + 1;
        }
        auto tf = std::dynamic_pointer_cast<platform::TextField>(at);
        return tf ? tf->text() : std::string("<none>");
    }
    bool shown(const std::shared_ptr<MainStoryView>& v, const std::string& name) {
        auto c = v && v->ui() ? v->ui()->getChildByName(name) : nullptr;
        return c && c->visible();
    }
    // What the client sent since the last call.
    std::vector<nettest::OutFrame> sent() {
        auto out = frames(server);
        received.clear();
        return out;
    }
    std::string shot(const std::string& name) {
        const auto dir = std::filesystem::path(VELMORA_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(dir);
        platform::StageRenderer renderer(*stage);
        renderer.render();
        renderer.writePng((dir / name).string());
        return (dir / name).string();
    }
};

}  // namespace

TEST_F(StoryTest, LinesTypeOutAndClicksFinishThemOrMoveOnUntilTheEndIsAnnouncedOnce) {
    auto v = open(2);
    ASSERT_NE(v, nullptr);
    // 40 characters at 50 ms each.
    loop.advance(1950);
    EXPECT_FALSE(v->lineFinished());
    EXPECT_EQ(text(v, "contentTf"), kForty.substr(0, 39 * 3));
    loop.advance(50);
    EXPECT_TRUE(v->lineFinished());
    EXPECT_EQ(text(v, "contentTf"), kForty);
    // pos 0 speaks on the right.
    EXPECT_TRUE(shown(v, "you_name"));
    EXPECT_FALSE(shown(v, "zuo_name"));
    EXPECT_EQ(text(v, "you_name/nameTf"), "岳川");

    // The empty second line is finished at the first tick; the next click ends the drama.
    click();
    EXPECT_EQ(v->stepIndex(), 1);
    EXPECT_FALSE(v->lineFinished());
    loop.advance(50);
    EXPECT_TRUE(v->lineFinished());
    EXPECT_EQ(count("const_drama_end"), 0);
    click();
    EXPECT_EQ(count("const_drama_end"), 1);
    // Outside a battle and before no fight: the drama closes, its mask with it.
    EXPECT_FALSE(Module::HasMediator("MainStoryMediator"));
    EXPECT_EQ(GameLogic::LayerManager::storyLayer()->numChildren(), 0u);
    click();
    click();
    EXPECT_EQ(count("const_drama_end"), 1);
}

TEST_F(StoryTest, AClickDuringTypingShowsTheWholeLineWithThePlayersNameAndTheNextMovesOn) {
    store().player->baseInfo->sex = 1;
    auto v = open(1);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->playerName(), "秋原");
    EXPECT_EQ(v->playerAppearance(), 10002);
    loop.advance(100);
    EXPECT_EQ(text(v, "contentTf"), "秋原");
    click();
    EXPECT_TRUE(v->lineFinished());
    EXPECT_EQ(text(v, "contentTf"), "秋原，欢迎。");
    EXPECT_EQ(text(v, "zuo_name/nameTf"), "韩墨山");
    EXPECT_EQ(v->stepIndex(), 0);
    click();
    EXPECT_EQ(v->stepIndex(), 1);
    EXPECT_EQ(text(v, "contentTf"), "");
    // "110" as the name is the player's name; 110 as the fighter is the player's portrait.
    EXPECT_EQ(text(v, "you_name/nameTf"), "秋原");
    EXPECT_EQ(v->fighterOnShow(false), 110);
    EXPECT_EQ(v->fighterOnShow(true), 1004);

    // Every "param" is replaced, also next to another.
    Module::CloseModule("MainStoryModule");
    v = open(3);
    ASSERT_NE(v, nullptr);
    click();
    EXPECT_EQ(text(v, "contentTf"), "秋原秋原与秋原");
}

TEST_F(StoryTest, ANewSpeakerMakesAnEntranceAndTheSameOneIsOnlyHighlighted) {
    auto v = open(1);
    ASSERT_NE(v, nullptr);
    auto left = v->portrait(true);
    auto right = v->portrait(false);
    ASSERT_TRUE(left && right);
    const double home = 40;
    // The first speaker of a side comes in from outside to its home at full opacity, then stands at 1.1.
    EXPECT_LT(left->x(), home);
    EXPECT_EQ(left->alpha(), 0);
    loop.advance(800);
    EXPECT_DOUBLE_EQ(left->x(), home);
    EXPECT_DOUBLE_EQ(left->alpha(), 1);
    EXPECT_NEAR(left->scaleX(), 1.1, 1e-9);

    click();  // finish line 1
    click();  // line 2: the player on the right; the left one steps back to 1
    loop.advance(800);
    EXPECT_NEAR(left->scaleX(), 1.0, 1e-9);
    EXPECT_NEAR(right->scaleX(), 1.1, 1e-9);
    EXPECT_DOUBLE_EQ(right->x(), 740);

    click();
    click();  // line 3: the same fighter again on the left: no entrance, only the highlight
    loop.advance(50);
    EXPECT_DOUBLE_EQ(left->x(), home);
    EXPECT_DOUBLE_EQ(left->alpha(), 1);
    loop.advance(800);
    EXPECT_NEAR(left->scaleX(), 1.1, 1e-9);
    EXPECT_NEAR(right->scaleX(), 1.0, 1e-9);

    click();
    click();  // line 4: another fighter on the left makes an entrance
    EXPECT_EQ(v->fighterOnShow(true), 1002);
    EXPECT_LT(left->x(), home);
    loop.advance(1000);
    shot("story_dialogue.png");
    EXPECT_TRUE(shown(v, "DragSp"));
    EXPECT_EQ(text(v, "zuo_name/nameTf"), "岳川");
}

TEST_F(StoryTest, ABackgroundLoadsBehindTheDialogueAndOneThatFailsDoesNotStopIt) {
    // A picture that is there (32, the background of a stage's opening story
    // when the stage names none): it goes behind the art and covers the whole
    // screen, scaled up with a screen scaled from the design size; clicks while
    // it loaded skipped the first line.
    Module::setScale(0.9375, 0.9375);
    auto v = open(com::makeRecord({{"param", 1}, {"bgId", 32}}));
    ASSERT_NE(v, nullptr);
    click();
    click();
    ASSERT_TRUE(nettest::pump(loop, [&] {
        loop.advance(10);
        return v->backgroundShown();
    }));
    EXPECT_EQ(v->ui()->getChildAt(0)->name(), "storyBg");
    EXPECT_DOUBLE_EQ(v->ui()->getChildAt(0)->x() + v->ui()->x(), 0) << "the picture covers the screen";
    EXPECT_DOUBLE_EQ(v->ui()->getChildAt(0)->y() + v->ui()->y(), 0);
    EXPECT_GE(v->ui()->getChildAt(0)->width(), basic::BasicView::visibleWidth());
    EXPECT_GE(v->ui()->getChildAt(0)->height(), basic::BasicView::visibleHeight());
    EXPECT_EQ(v->stepIndex(), 1);
    click();
    EXPECT_EQ(text(v, "contentTf"), "我来了！");
    Module::CloseModule("MainStoryModule");

    // A picture that is not there: the drama starts without it.
    v = open(com::makeRecord({{"param", 1}, {"bgId", 424242}}));
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(nettest::pump(loop, [&] {
        loop.advance(10);
        return text(v, "contentTf") != "";
    }));
    EXPECT_FALSE(v->backgroundShown());
    EXPECT_EQ(v->stepIndex(), 0);
}

TEST_F(StoryTest, NoDramaShowsOnlyTheArtAndAnUnknownDramaEndsAtOnce) {
    auto v = open(0);
    ASSERT_NE(v, nullptr);
    loop.advance(500);
    click();
    click();
    EXPECT_EQ(text(v, "contentTf"), "");
    EXPECT_EQ(count("const_drama_end"), 0);
    EXPECT_TRUE(Module::HasMediator("MainStoryMediator"));
    Module::CloseModule("MainStoryModule");

    open(com::makeRecord({{"param", 77}, {"raidId", 102}}));
    loop.advance(0);
    EXPECT_EQ(count("const_drama_end"), 1);
    ASSERT_EQ(fights.size(), 1u);
    EXPECT_EQ(fights[0].first, 0);
}

TEST_F(StoryTest, TheEndOfADramaLeadsWhereItsOpeningSays) {
    auto guide = std::make_shared<guide::GuideManager>(platform::SymbolTable::current());
    std::vector<guide::GuideStepPtr> rows;
    for (int seq : {300, 310, 320}) {
        auto row = std::make_shared<guide::GuideStep>();
        row->sequence = seq;
        rows.push_back(row);
    }
    guide->setUp(rows);
    // The tutorial's port over the runner, as the tutorial provides it.
    NoviceGuid::TutorialSteps tutorial(guide);
    platform::Ports::current().provide<client::TutorialPort>(tutorial);
    struct Case {
        const char* what;
        int drama;
        int raid;        // -1: no stage in the opening
        int guideStart;  // the tutorial's current step is the one before this index
        bool inBattle, justLogin;
        int fightKind;  // -1: no fight asked for
        int fightStage;
        bool closes, battleEnd, exit, completed;
    };
    const Case cases[] = {
        {"before a stage", 1, 102, 1, false, false, 0, 102, false, false, false, true},
        {"before 104 at the tutorial's step 310", 1, 104, 2, false, false, 19, 0, false, false, false, true},
        {"before 104 at another step", 1, 104, 1, false, false, 0, 104, false, false, false, true},
        {"before the initial battle", 1, 999, 1, false, false, 4, 0, false, false, false, true},
        {"an end story in a battle", 2, -1, 1, true, false, -1, 0, true, true, false, true},
        {"the first battle's story after a first login", 998, -1, 1, true, true, -1, 0, true, false, true, false},
        {"the first battle's story otherwise", 998, -1, 1, true, false, -1, 0, true, true, false, false},
        {"pushed outside a battle", 2, -1, 1, false, false, -1, 0, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fights.clear();
        exits.clear();
        notes.clear();
        sent();
        guide->start(c.guideStart);
        battle = c.inBattle;
        store().isJustLogin = c.justLogin;
        proxy()->allCompleted = {5};
        proxy()->inInitialBattle = c.drama == 998;
        auto body = com::makeRecord({{"param", c.drama}});
        if (c.raid >= 0) body->set("raidId", c.raid);
        ASSERT_NE(open(body), nullptr);
        clickToTheEnd();
        ASSERT_EQ(count("const_drama_end"), 1);
        if (c.fightKind < 0) {
            EXPECT_TRUE(fights.empty());
        } else {
            ASSERT_EQ(fights.size(), 1u);
            EXPECT_EQ(fights[0].first, c.fightKind);
            if (c.fightKind == 0) {
                ASSERT_EQ(fights[0].second.size(), 1u);
                EXPECT_EQ(std::any_cast<int>(fights[0].second[0]), c.fightStage);
            } else {
                EXPECT_TRUE(fights[0].second.empty());
            }
        }
        // 4451 with the drama id, after the fight request.
        const auto out = sent();
        std::vector<int> ids;
        for (const auto& f : out) ids.push_back(f.cmd);
        ASSERT_FALSE(ids.empty());
        EXPECT_EQ(ids.back(), 4451);
        EXPECT_EQ(out.back().body, Body().i32(c.drama).bytes());
        EXPECT_EQ(proxy()->getDramaIsCompletedAt(c.drama), c.completed);
        EXPECT_TRUE(proxy()->getDramaIsCompletedAt(5));
        EXPECT_EQ(!Module::HasMediator("MainStoryMediator"), c.closes);
        EXPECT_EQ(count("const_battle_end"), c.battleEnd ? 1 : 0);
        EXPECT_EQ(exits, c.exit ? std::vector<bool>{true} : std::vector<bool>{});
        if (c.drama == 998) {
            EXPECT_FALSE(proxy()->inInitialBattle);
            EXPECT_FALSE(store().isJustLogin);
        }
        Module::CloseModule("MainStoryModule");
    }
    platform::Ports::current().withdraw<client::TutorialPort>(tutorial);
}

TEST_F(StoryTest, TheLoginLogCountsDramasWithoutAStageOrBeforeTheEarlyStages) {
    EXPECT_EQ(MainStoryMediator::logStepOf(0, 7), "dramaid7");
    EXPECT_EQ(MainStoryMediator::logStepOf(202, 1), "dramaid1");
    EXPECT_EQ(MainStoryMediator::logStepOf(203, 1), std::nullopt);
    EXPECT_EQ(MainStoryMediator::logStepOf(999, 998), std::nullopt);
}

TEST_F(StoryTest, TheServerPushesADramaAndTheCompletedListAndAShortListChangesNothing) {
    EXPECT_FALSE(proxy()->getDramaIsCompletedAt(1)) << "nothing is completed before the first list";
    push(server, 4452, Body().i32(3).i32(1).i32(7).i32(9).bytes());
    EXPECT_EQ(proxy()->allCompleted, (std::vector<std::int32_t>{1, 7, 9}));
    push(server, 4452, Body().i32(1).i32(2).bytes());
    EXPECT_EQ(proxy()->allCompleted, (std::vector<std::int32_t>{2})) << "each list replaces the last";
    push(server, 4452, Body().i32(1000000).i32(4).bytes());
    push(server, 4452, Body().i32(-1).bytes());
    EXPECT_EQ(proxy()->allCompleted, (std::vector<std::int32_t>{2}));

    push(server, 4450, Body().i32(3).bytes());
    loop.advance(0);
    auto m = mediator();
    ASSERT_NE(m, nullptr);
    ASSERT_NE(m->storyView(), nullptr);
    EXPECT_EQ(m->storyView()->dramaId(), 3);
    EXPECT_EQ(m->storyView()->parent(), GameLogic::LayerManager::storyLayer().get());
    // Opened again while open: the first drama starts over; the new body is not read.
    click();
    Module::OpenModule("MainStoryModule", com::makeRecord({{"param", 1}}));
    EXPECT_EQ(m->storyView()->dramaId(), 3);
    EXPECT_EQ(m->storyView()->stepIndex(), 0);
    EXPECT_FALSE(m->storyView()->lineFinished());
}

TEST_F(StoryTest, TheBagFullWarningGivesWayToTheCampaign) {
    observe({"ModuleManager_OpenModule"});
    open(1);
    Module::SendNotification("MessageBoxWarnOpen", com::makeRecord({{"id", 5}}));
    EXPECT_TRUE(Module::HasMediator("MainStoryMediator"));
    Module::SendNotification("MessageBoxWarnOpen", com::makeRecord({{"id", 6}}));
    EXPECT_FALSE(Module::HasMediator("MainStoryMediator"));
    EXPECT_TRUE(has("ModuleManager_OpenModule", "NormalRaidModule"));
}

// A drama before a stage asks for the fight at its end and stays open over the
// loading picture; when the server refuses that fight, the drama and its mask
// close, and the refusal's campaign screen is what the player sees.
TEST_F(StoryTest, ADramaBeforeARefusedFightClosesWithItsMask) {
    auto v = open(com::makeRecord({{"param", 1}, {"raidId", 102}}));
    ASSERT_NE(v, nullptr);
    // A refusal before the drama has asked for anything leaves it playing.
    push(server, 4572, Body().i32(0).bytes());
    loop.advance(0);
    ASSERT_TRUE(Module::HasMediator("MainStoryMediator"));
    clickToTheEnd();
    ASSERT_EQ(fights.size(), 1u);
    EXPECT_TRUE(Module::HasMediator("MainStoryMediator")) << "the drama waits for the battle";
    EXPECT_NE(v->parent(), nullptr);
    notes.clear();
    push(server, 4572, Body().i32(0).bytes());
    loop.advance(0);
    EXPECT_FALSE(Module::HasMediator("MainStoryMediator"));
    EXPECT_EQ(v->parent(), nullptr) << "the drama and its mask are off the story layer";
    EXPECT_EQ(GameLogic::LayerManager::storyLayer()->numChildren(), 0);
    EXPECT_TRUE(has("ModuleManager_OpenModule", "NormalRaidModule"));
}

// On a tablet the black mask lies around the stage's centre, opaque when the
// drama opens outside a battle and clear when it opens during one; the
// dialogue stands around the design height's centre.
TEST_F(StoryTest, OnATabletTheMaskCoversTheStageAroundItsCentre) {
    const int kind = client::Const::CUR_VERSION_TYPE;
    client::Const::CUR_VERSION_TYPE = GameLogic::DeviceType::DEVICE_IOS_IPAD;
    bool& fighting = flow.fightingNow;
    for (bool f : {false, true}) {
        SCOPED_TRACE(f ? "during a battle" : "outside a battle");
        fighting = f;
        auto v = open(1);
        ASSERT_NE(v, nullptr);
        auto mask = v->getChildByName("maskbg");
        ASSERT_NE(mask, nullptr);
        EXPECT_DOUBLE_EQ(mask->alpha(), f ? 0 : 1);
        const auto r = mask->getBounds(v.get());
        EXPECT_DOUBLE_EQ(r.x, -Module::stageWidth() / 2);
        EXPECT_DOUBLE_EQ(r.y, -Module::stageHeight() / 2);
        EXPECT_DOUBLE_EQ(r.width, 2 * Module::stageWidth());
        EXPECT_DOUBLE_EQ(r.height, 2 * Module::stageHeight());
        EXPECT_DOUBLE_EQ(v->ui()->y(), (basic::BasicView::visibleHeight() - 640) / 2.0);
        Module::CloseModule("MainStoryModule");
        loop.advance(0);
    }
    client::Const::CUR_VERSION_TYPE = kind;
}
