// The campaign screen opened by name as the town opens it, over a loopback
// game server: what it asks for, the chapter map with its tiles, stars and
// highlight, the stage detail panel, the challenge rule (story, vigour, gold,
// level) and battle entry, and the campaign replies handled by its proxy.
// Screenshots go to <build>/screenshots/campaign_*.png.
#include "tests/client/NetManager/NetFixture.h"

#include <filesystem>
#include <fstream>

#include "client/GameLogic/Item/Item.h"
#include "client/GameLogic/NormalRaid/NormalRaidManager.h"
#include "client/GameLogic/guide/GuideManager.h"
#include "client/GameLogic/layers/LayerManager.h"
#include "client/GameLogic/utils/MathextServices.h"
#include "client/GameLogic/utils/rolebag/CardSlot.h"
#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "client/NoviceGuid/TutorialSteps.h"
#include "client/com/file/LoadURL.h"
#include "client/com/load/LoadPackage.h"
#include "client/mainUI/RoleBars.h"
#include "client/mainUI/view/CenterUI.h"
#include "client/mainUI/view/RoleUI.h"
#include "client/normalRaid/NormalRaidCommand.h"
#include "client/normalRaid/NormalRaidMediator.h"
#include "client/normalRaid/NormalRaidProxy.h"
#include "client/normalRaid/NormalRaidView.h"
#include "client/normalRaid/view/RaidDetailPanel.h"
#include "client/normalRaid/view/RaidMapView.h"
#include "client/normalRaid/view/RaidTile.h"
#include "client/runtime/moduleManager/ModuleManager.h"
#include "client/zek/components/ScrollView.h"
#include "client/zek/components/TouchButton.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/movie/MovieClip.h"
#include "platform/movie/SymbolTable.h"
#include "platform/render/StageRenderer.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "platform/xml/Xml.h"
#include "tests/client/basic/ModuleFixture.h"
#include "tests/client/utils/TestTables.h"
#include "tests/support/battle/FakeBattleFlow.h"
#include "tests/support/ports/FakeStory.h"

namespace {

using nettest::Body;
using nettest::LoopbackPeer;
using normalRaid::NormalRaidMediator;
using normalRaid::NormalRaidView;
using utils::Module;

std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A stage record of a 4858 body: id, open, star; limits and drops empty.
struct Stage {
    int id;
    bool open;
    int star;
    int fighttimes = 0;
    int needLevel = 1;
    std::vector<std::pair<int, int>> drops = {};  // item id, count
};

nettest::Bytes stageList(int chapter, int kind, const std::vector<Stage>& stages) {
    Body b;
    b.i32(chapter).i32(kind).i32(static_cast<int>(stages.size()));
    for (const Stage& s : stages) {
        b.i32(s.id).flag(s.open).i32(s.star);
        b.i32(0).i32(0).i32(0).i32(20002).i32(s.needLevel).i32(s.fighttimes).i32(0);
        b.i32(static_cast<int>(s.drops.size()));
        for (const auto& [item, n] : s.drops) b.i32(item).i32(n);
    }
    b.flag(false);
    return b.bytes();
}

class CampaignScreenTest : public nettest::NetFixture {
protected:
    LoopbackPeer server;
    platform::TweenManager tweens{loop};
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(1136, 640);
    std::shared_ptr<GameLogic::NormalRaidManager> campaign = std::make_shared<GameLogic::NormalRaidManager>();
    battle_test::FakeBattleFlow flow;
    std::vector<std::pair<int, std::vector<std::any>>>& fights = flow.fights;  // battle kind and params asked for
    int& raidId = flow.raid;
    ports_test::FakeStory story;
    // The town's role bar, as the town provides it.
    mainUI::RoleBars roles{loop.services().ensure<platform::Ports>(), loop.services().ensure<platform::SymbolTable>()};
    // The tutorial over its own step runner.
    std::shared_ptr<guide::GuideManager> guide =
        std::make_shared<guide::GuideManager>(platform::SymbolTable::current());
    NoviceGuid::TutorialSteps tutorial{guide};
    bool& storySeen = story.allSeen;

    void SetUp() override {
        NetFixture::SetUp();
        const std::filesystem::path resources = VELMORA_RESOURCE_DIR;
        ASSERT_TRUE(std::filesystem::exists(resources / "ui/dialog/normalRaid/normalRaid.vmv"));
        module_test::startOnTheSampleArt(loop, *stage, facade);
        runtime::ModuleCommandTable::setFactory("NormalRaidCommand", [this] {
            return std::unique_ptr<platform::Command>(std::make_unique<normalRaid::NormalRaidCommand>(loop.services()));
        });
        std::ifstream table(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config/mystical.xml");
        std::string xml((std::istreambuf_iterator<char>(table)), std::istreambuf_iterator<char>());
        campaign->preLoadXml(platform::XmlDocument::parse(xml), [] {});
        loop.services().provide(campaign);
        story.provide();
        flow.provide();
        platform::Ports::current().provide<client::RoleBarPort>(roles);
        platform::Ports::current().provide<client::TutorialPort>(tutorial);
        observe({"ModuleManager_Module_Opened", "ReqEnterWar", "RAID_OPEN_DETAIL", "const_req_fighterchallenge",
                 "CONST_RESET_FIGHTTIMES", "show_raid_map", "show_chapter_map"});
        connectTo(server);
        sent();
        player(10, 100, 30);
    }
    void TearDown() override {
        Module::CloseModule("NormalRaidModule");
        Module::RemoveProxy(normalRaid::NormalRaidProxy::NAME);
        runtime::ModuleManagerMediator::openMediators().clear();
        GameLogic::LayerManager::destroy();
        NetFixture::TearDown();
    }
    void player(int vigour, int gold, int level) {
        if (!store().player) store().player = std::make_shared<GameLogic::Player>();
        if (!store().player->baseInfo) store().player->baseInfo = std::make_shared<GameLogic::PlayerBaseInfo>();
        auto& b = *store().player->baseInfo;
        b.vigour = vigour;
        b.gold = gold;
        b.level = level;
    }
    std::vector<nettest::OutFrame> sent() {
        auto out = frames(server);
        received.clear();
        return out;
    }
    std::vector<int> sentIds() {
        std::vector<int> ids;
        for (const auto& f : sent()) ids.push_back(f.cmd);
        return ids;
    }
    void settle() {
        for (int i = 0; i < 4; ++i) loop.advance(0);
    }
    // The town's opening: chapter list and progress first, then the screen.
    std::shared_ptr<NormalRaidMediator> open(com::RecordPtr body) {
        push(server, 4845, Body().i32(3).i32(1).flag(false).i32(2).flag(false).i32(3).flag(false).bytes());
        push(server, 4485, Body().i32(1).i32(103).i32(0).bytes());
        Module::OpenModule("NormalRaidModule", body);
        // The screen is built a moment after its art has arrived (a module with a loading picture).
        EXPECT_TRUE(nettest::pump(loop, [this] {
            loop.advance(100);
            return Module::HasMediator("NormalRaidMediator");
        }));
        settle();
        return std::dynamic_pointer_cast<NormalRaidMediator>(Module::GetMediator("NormalRaidModule"));
    }
    std::shared_ptr<NormalRaidView> viewOf(const std::shared_ptr<NormalRaidMediator>& m) {
        return m ? m->raidView() : nullptr;
    }
    std::string shot(const std::string& name) {
        const auto dir = std::filesystem::path(VELMORA_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(dir);
        platform::StageRenderer renderer(*stage);
        renderer.render();
        renderer.writePng((dir / name).string());
        return (dir / name).string();
    }
    static void click(const std::shared_ptr<platform::DisplayObject>& target) {
        platform::MouseEvent e{std::string(platform::MouseEvent::CLICK)};
        target->dispatchEvent(e);
    }
};

TEST_F(CampaignScreenTest, OpeningFromTheTownShowsTheProgressChapterWithItsTilesStarsAndHighlight) {
    auto m = open(com::makeRecord({{"chapterId", 1}, {"sectionId", 103}, {"raidType", 0}}));
    ASSERT_NE(m, nullptr);
    auto v = viewOf(m);
    ASSERT_NE(v, nullptr);
    // The VIP request, the tab's progress, the chapter's stages, then the star notice (no 4847: the list is held).
    const auto out = sent();
    std::vector<int> ids;
    for (const auto& f : out) ids.push_back(f.cmd);
    ASSERT_EQ(ids, (std::vector<int>{5066, 4487, 4857, 5052}));
    EXPECT_EQ(out[1].body, Body().i32(0).bytes());
    EXPECT_EQ(out[2].body, Body().i32(1).i32(0).bytes());
    EXPECT_EQ(v->curTabIdx, 0);

    push(server, 4858, stageList(1, 0, {{101, true, 3}, {102, true, 2}, {103, true, 0}}));
    settle();
    ASSERT_NE(v->raidMapView, nullptr);
    ASSERT_NE(v->raidMapView->chapterInfo, nullptr);
    EXPECT_EQ(store().chapter, v->raidMapView->chapterInfo);
    const auto& tiles = v->raidMapView->raidTiles();
    ASSERT_EQ(tiles.size(), 6u);  // the map has six cells, the chapter three stages
    for (std::size_t i = 0; i < tiles.size(); ++i) EXPECT_EQ(tiles[i]->visible(), i < 3) << i;
    EXPECT_EQ(tiles[0]->vo()->name, "第1关");
    EXPECT_EQ(tiles[0]
                  ->skin()
                  ->getChild<platform::DisplayObjectContainer>("name_mc")
                  ->getChild<platform::TextField>("nameTf")
                  ->text(),
              "第1关");
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(tiles[0]->skin()->getChildByName("star_" + std::to_string(s))->visible(), true);
        EXPECT_EQ(tiles[1]->skin()->getChildByName("star_" + std::to_string(s))->visible(), s < 2);
        EXPECT_FALSE(tiles[2]->skin()->getChildByName("star_" + std::to_string(s))->visible());
    }
    // The last open stage, with no stars yet, carries the highlight.
    EXPECT_EQ(v->raidMapView->curRaid, tiles[2].get());
    ASSERT_NE(v->raidMapView->highlight(), nullptr);
    EXPECT_EQ(v->raidMapView->highlight()->parent(), tiles[2]->iconMc.get());
    shot("campaign_chapter1.png");
}

TEST_F(CampaignScreenTest, AnOpenTileOpensItsDetailAndTheChallengeEntersTheBattle) {
    auto m = open(com::makeRecord({{"chapterId", 1}, {"sectionId", 102}, {"raidType", 0}}));
    auto v = viewOf(m);
    ASSERT_NE(v, nullptr);
    push(server, 4858, stageList(1, 0, {{101, true, 3}, {102, true, 0, 5}, {103, false, 0}}));
    settle();
    const auto& tiles = v->raidMapView->raidTiles();
    ASSERT_GE(tiles.size(), 3u);
    // A locked tile takes no touch and shows its gray picture.
    EXPECT_FALSE(tiles[2]->skin()->mouseEnabled());
    EXPECT_NE(tiles[2]->grayPicture()->bitmapData(), nullptr);
    click(tiles[1]->skin()->getChildByName("raid_mc"));
    settle();
    ASSERT_NE(v->detailPanel, nullptr);
    auto panel = v->detailPanel;
    auto art = panel->ui();
    EXPECT_EQ(art->getChild<platform::TextField>("titleTf")->text(), "第2关");
    EXPECT_EQ(art->getChild<platform::TextField>("costTf")->text(), "6");
    EXPECT_EQ(panel->sweepCount(), 10);  // stage 102 has no daily limit
    EXPECT_FALSE(art->getChildByName("levelTf")->visible());
    shot("campaign_detail.png");
    // A second detail while one is open does nothing.
    click(tiles[0]->skin()->getChildByName("raid_mc"));
    settle();
    EXPECT_EQ(v->detailPanel, panel);

    storySeen = false;  // stage 102 has no opening story: the fight comes at once
    panel->challenge();
    settle();
    ASSERT_EQ(fights.size(), 1u);
    EXPECT_EQ(fights[0].first, 0);
    ASSERT_EQ(fights[0].second.size(), 1u);
    EXPECT_EQ(std::any_cast<int>(fights[0].second[0]), 102);
    EXPECT_EQ(store().curDupId, 102);
    EXPECT_EQ(store().currChapterIndex, 0);
    EXPECT_EQ(raidId, 102);
    // The guard holds until the panel is refreshed; the click lock for 300 ms.
    panel->challenge();
    loop.advance(400);
    panel->challenge();
    EXPECT_EQ(fights.size(), 1u);
    m->updatePanel();
    loop.advance(400);
    panel->challenge();
    EXPECT_EQ(fights.size(), 2u);
}

// The challenge of a stage with an unseen opening story (stage 101): the story
// plays first when the player has vigour; with none, 20 gold or more fight at
// once, less asks for a recharge; a level below the stage's skips the story.
TEST_F(CampaignScreenTest, TheStoryBeforeTheFightRule) {
    struct Case {
        const char* what;
        int vigour, gold, level;
        bool seen;
        std::string levelText;
        const char* expect;  // "story", "fight" or "charge"
    };
    const Case cases[] = {
        {"vigour left", 10, 100, 30, false, "1", "story"},
        {"story seen", 10, 100, 30, true, "1", "fight"},
        {"no vigour, 20 gold", 0, 20, 30, false, "1", "fight"},
        {"no vigour, 15 gold", 0, 15, 30, false, "1", "charge"},
        {"below the stage's level", 10, 100, 29, false, "30", "fight"},
        {"no level given", 10, 100, 1, false, "", "story"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto m = open(com::makeRecord({{"chapterId", 1}, {"sectionId", 101}, {"raidType", 0}}));
        ASSERT_NE(m, nullptr);
        player(c.vigour, c.gold, c.level);
        storySeen = c.seen;
        fights.clear();
        notes.clear();
        Module::SendNotification("const_req_fighterchallenge", 101, c.levelText);
        settle();
        const std::string expect = c.expect;
        EXPECT_EQ(has("ModuleManager_OpenModule", "MainStoryModule"), expect == "story");
        EXPECT_EQ(!fights.empty(), expect == "fight");
        EXPECT_EQ(has("ShareDataCommand", "openChargeConfirm"), expect == "charge");
        if (expect == "story") {
            EXPECT_FALSE(Module::HasMediator("NormalRaidMediator"));  // the campaign closes first
        }
        if (expect == "charge") {
            // The screen stays; further challenges are ignored until the panel is refreshed.
            loop.advance(400);
            Module::SendNotification("const_req_fighterchallenge", 101, c.levelText);
            EXPECT_TRUE(fights.empty());
        }
        Module::CloseModule("NormalRaidModule");
        settle();
    }
}

TEST_F(CampaignScreenTest, RepliesTheProxyHandles) {
    auto m = open(com::makeRecord({{"chapterId", 2}, {"sectionId", 205}, {"raidType", 0}}));
    ASSERT_NE(m, nullptr);
    push(server, 4858, stageList(2, 0, {{201, true, 3}, {202, true, 3}, {203, true, 0, 5}}));
    settle();
    ASSERT_NE(store().chapter, nullptr);
    EXPECT_EQ(store().chapter->id, 2);
    // Vigour bought for no stage starts nothing; for stage 203 it challenges that stage without a level.
    notes.clear();
    push(server, 5110, Body().i32(0).bytes());
    EXPECT_FALSE(has("const_req_fighterchallenge"));
    storySeen = true;
    push(server, 5110, Body().i32(203).bytes());
    settle();
    EXPECT_TRUE(has("const_req_fighterchallenge", ""));
    EXPECT_EQ(store().curDupId, 203);
    ASSERT_EQ(fights.size(), 1u);
    EXPECT_EQ(std::any_cast<int>(fights[0].second[0]), 203);

    // Attempts after a reset reach the chapter's stage and the open panel of that stage only.
    m->updatePanel();
    auto v = viewOf(m);
    v->openDetail(store().chapter->difficulty->sections[2]);
    ASSERT_NE(v->detailPanel, nullptr);
    push(server, 5196, Body().i32(203).i32(5).i32(1).i32(40).bytes());
    settle();
    EXPECT_EQ(store().chapter->difficulty->sections[2]->fighttimes, 5);
    EXPECT_EQ(store().chapter->difficulty->sections[2]->rstCost, 40);
    auto art = v->detailPanel->ui();
    EXPECT_EQ(art->getChild<platform::TextField>("levelTf")->text(), "0/5");
    EXPECT_EQ(v->detailPanel->sweepCount(), 0);
    push(server, 5196, Body().i32(202).i32(1).i32(0).i32(10).bytes());  // another stage: the panel keeps its own
    settle();
    EXPECT_EQ(art->getChild<platform::TextField>("levelTf")->text(), "0/5");
    EXPECT_EQ(v->detailPanel->stage()->rstCost, 40);
    EXPECT_TRUE(has("CONST_RESET_FIGHTTIMES"));
    // No attempts left: the challenge is refused with warning 253; a reset without VIP privileges with 254.
    warnings.clear();
    v->detailPanel->challenge();
    v->detailPanel->resetAttempts();
    EXPECT_EQ(warnings, (std::vector<int>{253, 254}));
    // A short reply is dropped and changes nothing.
    push(server, 5196, Body().i32(203).i32(1).bytes());
    EXPECT_EQ(store().chapter->difficulty->sections[2]->fighttimes, 5);
}

// The tutorial's first steps on the campaign: once chapter 1's map is drawn
// the screen takes the waiting step, which points at the first stage tile;
// opening that stage's detail moves on to the challenge button.
TEST_F(CampaignScreenTest, TheTutorialPointsAtTheFirstStageThenAtTheChallengeButton) {
    std::vector<guide::GuideStepPtr> rows;
    for (const char* label : {"1-1", "战斗按钮"}) {
        auto row = std::make_shared<guide::GuideStep>();
        row->sequence = static_cast<int>(rows.size()) + 1;
        row->instanceName = "副本";
        row->subSeq = label;
        rows.push_back(row);
    }
    guide->setUp(rows);
    guide->start(0);
    auto m = open(com::makeRecord({{"chapterId", 1}, {"sectionId", 101}, {"raidType", 0}}));
    auto v = viewOf(m);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->guideTarget(), nullptr);  // no map yet
    push(server, 4858, stageList(1, 0, {{101, true, 0}, {102, false, 0}, {103, false, 0}}));
    settle();
    auto cell = v->raidMapView->currentMap()->getChild<platform::DisplayObjectContainer>("raid_cell_0");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(v->guideTarget(), cell->getChildByName("raid_mc"));
    EXPECT_TRUE(guide->hasScreenMask());
    EXPECT_FALSE(v->raidMapView->scrollView->enable());  // the map holds still under the pointer
    shot("campaign_tutorial.png");
    click(cell->getChildByName("raid_mc"));
    settle();
    ASSERT_NE(v->detailPanel, nullptr);
    EXPECT_EQ(v->guideTarget(), v->detailPanel->challengeBtn->skin);
    Module::CloseModule("NormalRaidModule");
    settle();
}

// A boss stage's detail shows the boss portrait, its possible rewards as item
// slots that open their tips, and the strategy button, which opens the viewer
// on the stage; a locked tile's gray picture lies over the tile it stands for.
TEST_F(CampaignScreenTest, ABossStageShowsItsPortraitRewardsAndStrategyAndALockedTileIsGrayInPlace) {
    testing_tables::Tables tables;
    tables.setRaw("item.xml", readText(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config/item.xml"));
    std::vector<std::string> icons;
    auto& iconService = loop.services().ensure<GameLogic::IconServices>();
    iconService.loadCreatureIcon = [&](int id, int kind, platform::DisplayObjectContainer&, bool) {
        icons.push_back(std::to_string(id) + "/" + std::to_string(kind));
    };
    iconService.loadIcon = [](int, platform::DisplayObjectContainer&, bool) {};
    iconService.clearIcon = [](platform::DisplayObjectContainer&) {};
    com::RecordPtr strategyBody, tipBody;
    facade->registerObserver("ModuleManager_OpenModule", this, [&](platform::Notification& n) {
        if (auto* r = n.bodyAs<com::RecordPtr>(); r && n.type() == "StrategyModule") strategyBody = *r;
    });
    facade->registerObserver("const_click_baggrid", this, [&](platform::Notification& n) {
        if (auto* r = n.bodyAs<com::RecordPtr>()) tipBody = *r;
    });
    auto m = open(com::makeRecord({{"chapterId", 1}, {"sectionId", 103}, {"raidType", 0}}));
    auto v = viewOf(m);
    ASSERT_NE(v, nullptr);
    push(server, 4858,
         stageList(1, 0, {{101, true, 3}, {102, true, 3}, {103, true, 0, 0, 1, {{7101, 2}}}, {104, false, 0}}));
    settle();
    const auto& tiles = v->raidMapView->raidTiles();
    ASSERT_GE(tiles.size(), 4u);
    const auto& skin = tiles[3]->skin();
    const auto picture = skin->getChildByName("raid_mc")->getBounds(skin.get());
    const auto gray = tiles[3]->grayPicture()->getBounds(skin.get());
    ASSERT_NE(tiles[3]->grayPicture()->bitmapData(), nullptr);
    EXPECT_LE(gray.x, picture.x);
    EXPECT_LE(gray.y, picture.y);
    EXPECT_GE(gray.x + gray.width, picture.x + picture.width);
    EXPECT_GE(gray.y + gray.height, picture.y + picture.height);

    v->openDetail(store().chapter->difficulty->sections[2]);
    ASSERT_NE(v->detailPanel, nullptr);
    auto panel = v->detailPanel;
    ASSERT_NE(panel->ui()->getChildByName("NGCBtn"), nullptr);  // the boss art
    EXPECT_TRUE(panel->ui()->getChildByName("NGCBtn")->visible());
    EXPECT_EQ(icons, std::vector<std::string>{"20002/99007"});
    ASSERT_NE(panel->rewardSlot(0), nullptr);
    ASSERT_NE(panel->rewardSlot(0)->item(), nullptr);
    EXPECT_EQ(panel->rewardSlot(0)->item()->ItemID(), 7101);
    EXPECT_TRUE(panel->ui()->getChildByName("item0")->visible());
    EXPECT_FALSE(panel->ui()->getChildByName("item1")->visible());
    click(panel->ui()->getChildByName("item0"));
    ASSERT_NE(tipBody, nullptr);
    EXPECT_EQ(tipBody->value<int>("fromType"), 11);
    EXPECT_EQ(tipBody->value<std::shared_ptr<GameLogic::Item>>("item", nullptr), panel->rewardSlot(0)->item());
    panel->openStrategy();
    settle();
    ASSERT_NE(strategyBody, nullptr);
    EXPECT_EQ(strategyBody->text("type"), "boss");
    EXPECT_EQ(strategyBody->value<int>("chapter"), 1);
    EXPECT_EQ(strategyBody->value<int>("raidId"), 103);
    shot("campaign_boss_detail.png");
}

// The role bar: the town's bar on the campaign's own art, docked at the
// screen's top-left with the award box beside it. It shows the player (the
// name as plain text, whatever marks it holds), follows the player's updates,
// and its taps reach the campaign: the vigour box buys vigour, the head opens
// the bag, the upgrade button the main fighter's detail.
TEST_F(CampaignScreenTest, TheRoleBarShowsThePlayerAndItsTapsReachTheCampaign) {
    auto vigour = std::make_shared<GameLogic::VigourServices>();
    vigour->maxBuyVigourTime = [](int) { return std::optional<int>(5); };
    loop.services().provide(vigour);
    auto& b = *store().player->baseInfo;
    b.name = "<b>秋原</b>";
    b.exp = 40;
    b.maxExp = 80;
    b.vip = 2;
    b.silver = 1234;
    b.gold = 100;
    b.vigour = 10;
    b.maxVigour = 60;
    auto m = open(com::makeRecord({{"chapterId", 1}, {"sectionId", 101}, {"raidType", 0}}));
    auto v = viewOf(m);
    ASSERT_NE(v, nullptr);
    push(server, 4858, stageList(1, 0, {{101, true, 3}, {102, true, 0}}));
    settle();
    auto bar = std::dynamic_pointer_cast<mainUI::RoleUI>(v->roleUI);
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->ui()->name(), "roleUI");
    auto text = [&](const std::shared_ptr<platform::DisplayObjectContainer>& in, const std::string& name) {
        auto tf = in ? in->getChild<platform::TextField>(name) : nullptr;
        return tf ? tf->text() : std::string("<none>");
    };
    auto centre = bar->ui()->getChild<platform::DisplayObjectContainer>("center_mc");
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(text(bar->ui(), "nameTf"), "<b>秋原</b>");
    EXPECT_EQ(text(bar->ui(), "levelTf"), "30");
    EXPECT_EQ(text(bar->ui(), "expTf"), "40/80");
    EXPECT_DOUBLE_EQ(bar->hpMc()->scaleX(), 0.5);
    EXPECT_EQ(text(centre->getChild<platform::DisplayObjectContainer>("eng_mc"), "engTf"), "10/60");
    EXPECT_EQ(text(centre->getChild<platform::DisplayObjectContainer>("coin_mc"), "coinTf"), "1234");
    EXPECT_EQ(text(centre->getChild<platform::DisplayObjectContainer>("gold_mc"), "goldTf"), "100");
    // Docked at the visible stage's top-left; the award box 20 to the right of it.
    EXPECT_DOUBLE_EQ(bar->ui()->x(), 0);
    EXPECT_DOUBLE_EQ(bar->ui()->y(), 0);
    ASSERT_NE(v->awardBox(), nullptr);
    EXPECT_DOUBLE_EQ(v->awardBox()->skin->x(), 20);
    shot("campaign_rolebar.png");

    // A property update refreshes the bar.
    b.level = 31;
    b.vigour = 4;
    Module::SendNotification("MainUIProxy_PlayerPropertySrvPtl_UPDATE", store().player);
    EXPECT_EQ(text(bar->ui(), "levelTf"), "31");
    EXPECT_EQ(text(centre->getChild<platform::DisplayObjectContainer>("eng_mc"), "engTf"), "4/60");

    // The vigour box's button: the purchase box with its price and the purchases left.
    ASSERT_NE(bar->centerUI(), nullptr);
    auto add = bar->centerUI()->button("addEngBtn");
    ASSERT_NE(add, nullptr);
    boxes.clear();
    platform::MouseEvent tap{std::string(platform::MouseEvent::CLICK)};
    add->dispatchEvent(tap);
    EXPECT_EQ(boxes, std::vector<int>{103});
    // The head toggles the bag; the upgrade button the main fighter's detail.
    notes.clear();
    click(bar->iconMc());
    EXPECT_TRUE(has("ModuleManager_OpenModule", "RoleBagModule"));
    Module::SendNotification("MainUIProxy_MAINUI_CLICK", {}, "fighterUpgrade");
    EXPECT_TRUE(has("ModuleManager_OpenModule", "PartnerDetailModule"));
    // The mission mark follows the closed task screen: nothing to hand in, no dot.
    Module::SendNotification("event_mission_close");
    ASSERT_NE(bar->missionBtn(), nullptr);
    EXPECT_FALSE(bar->missionBtn()->skin->getChildByName("notifyMc")->visible());
    Module::CloseModule("NormalRaidModule");
    settle();
    loop.services().withdraw<GameLogic::VigourServices>();
}

// The tutorial's steps on the role bar: the head's frame (the skill button
// then takes no touches), the skill button and the mission button; the first
// two hold the map still.
TEST_F(CampaignScreenTest, TheTutorialPointsAtTheRoleBarsHeadSkillAndMissionButtons) {
    auto m = open(com::makeRecord({{"chapterId", 1}, {"sectionId", 101}, {"raidType", 0}}));
    auto v = viewOf(m);
    ASSERT_NE(v, nullptr);
    push(server, 4858, stageList(1, 0, {{101, true, 0}}));
    settle();
    ASSERT_NE(v->roleUI, nullptr);
    ASSERT_NE(v->roleUI->skillBtn(), nullptr);
    ASSERT_NE(v->roleUI->missionBtn(), nullptr);
    const struct {
        const char* step;
        std::shared_ptr<platform::DisplayObject> target;
        bool mapScrolls;
    } cases[] = {
        {"角色头像", v->roleUI->guidMc(), false},
        {"技能", v->roleUI->skillBtn()->skin, false},
        {"任务按钮", v->roleUI->missionBtn()->skin, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        ASSERT_NE(c.target, nullptr);
        v->raidMapView->scrollView->setEnable(true);
        v->guideProcess(c.step, "");
        EXPECT_EQ(v->guideTarget(), c.target);
        EXPECT_TRUE(guide->hasScreenMask());
        EXPECT_EQ(v->raidMapView->scrollView->enable(), c.mapScrolls);
        guide->hideScreenMask();
    }
    EXPECT_FALSE(v->roleUI->skillBtn()->skin->mouseEnabled()) << "the head's step keeps the skill button still";
    Module::CloseModule("NormalRaidModule");
    settle();
}

}  // namespace
