// The level-up popup service: level-ups queued during a battle and shown over
// the town one after another in one panel, the guide start, the arena, the
// promotion window and its queue; the panel's lines and the layer freeze.
#include <gtest/gtest.h>

#include <fstream>

#include "client/GameLogic/Player/Player.h"
#include "client/GameLogic/net/ClientProtocol.h"
#include "client/basic/ModuleID.h"
#include "client/popup/UpgradeCommand.h"
#include "client/popup/UpgradeMediator.h"
#include "client/popup/view/PromoteLvWindow.h"
#include "client/popup/view/UpgradeView.h"
#include "client/shareDataModule/ShareDataProxy.h"
#include "client/utils/ModuleDefined.h"
#include "platform/display/Bitmap.h"
#include "platform/loop/Services.h"
#include "platform/movie/SymbolTable.h"
#include "platform/render/StageRenderer.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "tests/client/basic/ModuleFixture.h"
#include "tests/client/utils/TestTables.h"
#include "tests/support/battle/FakeBattleFlow.h"

namespace {

using popup::LevelUpInfo;
using popup::UpgradeMediator;
using utils::Module;
using Share = shareDataModule::ShareDataProxy;
using Message = std::shared_ptr<GameLogic::ClientProtocol>;

// Reads the whole file as raw bytes; stream-buffer iterators keep whitespace bytes that formatted
// reading would skip. A file that can't be opened yields an empty array, not an error here. The
// extra parentheses stop the declaration from being parsed as a function.
platform::ByteArray readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return platform::ByteArray(std::move(bytes));
}

// The values of one level-up push, written out by levelUpMessage. Zeros and empty lists stand for
// a push that brings no new skill, no opened feature and no announced next feature.
struct LevelUp {
    int level = 0;
    // Pairs of a feature id, looked up in the ModuleID name table, and a flag saying whether that
    // feature starts a guide.
    std::vector<std::pair<int, bool>> open;
    int nextLevel = 0;
    std::vector<int> next;
    int curVigour = 0, vigour = 0, maxVigour = 0;
    int skill = 0;
};

LevelUp up(int level, int curVigour = 0, int vigour = 0, int maxVigour = 0) {
    LevelUp l;
    l.level = level;
    l.curVigour = curVigour;
    l.vigour = vigour;
    l.maxVigour = maxVigour;
    return l;
}
// Takes the value by copy and returns it, so the helpers nest: withNext(up(11), 20, {7}) is a
// level-up to 11 that announces feature 7 for level 20.
LevelUp withOpen(LevelUp l, std::vector<std::pair<int, bool>> open) {
    l.open = std::move(open);
    return l;
}
LevelUp withNext(LevelUp l, int level, std::vector<int> ids) {
    l.nextLevel = level;
    l.next = std::move(ids);
    return l;
}

// The payload has no field tags, so the write order and widths here must match what LevelUpMessage
// reads. One value added, dropped or moved shifts everything behind it.
Message levelUpMessage(const LevelUp& l) {
    auto bytes = std::make_shared<platform::ByteArray>();
    bytes->setEndian(platform::Endian::Little);
    bytes->writeInt(l.level);
    bytes->writeString("120");
    bytes->writeString("300");
    // A 1 or 0 goes first and the skill id follows only after a 1, so a push without a skill is
    // four bytes shorter.
    bytes->writeInt(l.skill ? 1 : 0);
    if (l.skill) bytes->writeInt(l.skill);
    bytes->writeInt(0);
    // Both lists are written as a count followed by their entries. In this one each entry is an
    // int and a single byte for the guide flag.
    bytes->writeInt(static_cast<std::int32_t>(l.open.size()));
    for (auto [ui, guide] : l.open) {
        bytes->writeInt(ui);
        bytes->writeByte(guide ? 1 : 0);
    }
    bytes->writeInt(l.nextLevel);
    bytes->writeInt(static_cast<std::int32_t>(l.next.size()));
    for (int id : l.next) bytes->writeInt(id);
    bytes->writeInt(l.curVigour);
    bytes->writeInt(l.vigour);
    bytes->writeInt(l.maxVigour);
    // As the route delivers it: read at arrival.
    auto m = std::make_shared<popup::LevelUpMessage>(LevelUpInfo::COMMAND_ID);
    // The bytes must be attached before getData, which parses them. The tests hand the finished
    // message straight to the notification, so no network route does this step for them.
    m->clientData = bytes;
    m->getData();
    return m;
}

// The promotion push carries a single int, the realm reached, and is parsed at once like the
// level-up message.
Message promotionMessage(int level) {
    auto bytes = std::make_shared<platform::ByteArray>();
    bytes->setEndian(platform::Endian::Little);
    bytes->writeInt(level);
    auto m = std::make_shared<popup::RealmPromotionMessage>(4399);
    m->clientData = bytes;
    m->getData();
    return m;
}

// Puts the real popup service in front of a scripted role, small text tables and a fake battle
// flow. Tests drive it through notifications, switch the battle on and off with fighting, and move
// time on with the loop.
class Upgrade : public module_test::ModuleFixture {
protected:
    void SetUp() override {
        module_test::ModuleFixture::SetUp();
        platform::SymbolTable::current().load(readFile(std::filesystem::path(VELMORA_RESOURCE_DIR) / "QzMain.vmv"),
                                              "resource/QzMain");
        using testing_tables::row;
        // Placeholders between bars are filled in by the panel: row 81 with 20 and the arena's
        // name reads "20级开启竞技场". The attribute rows end in a plus sign, which the promotion
        // window's title leaves out.
        tables.set("notice.xml", row("UiTips", {{"index", "80"}, {"notice", "开启|param1|"}}) +
                                     row("UiTips", {{"index", "81"}, {"notice", "|param1|级开启|param2|"}}) +
                                     row("attribute", {{"index", "34"}, {"notice", "攻击+"}}) +
                                     row("attribute", {{"index", "30"}, {"notice", "生命+"}}));
        // Realm 3 has one attribute, realm 4 adds a second of 0.05, and realm 5 raises both. The
        // step from 3 to 4 therefore covers an attribute with no previous value, and the step from
        // 4 to 5 one with both values.
        tables.set("jingjie.xml",
                   row("Sheet1", {{"index", "3"}, {"境界名称", "三段"}, {"属性类型1", "34"}, {"属性1", "100"}}) +
                       row("Sheet1", {{"index", "4"},
                                      {"境界名称", "四段"},
                                      {"属性类型1", "34"},
                                      {"属性1", "120"},
                                      {"属性类型2", "30"},
                                      {"属性2", "0.05"}}) +
                       row("Sheet1", {{"index", "5"},
                                      {"境界名称", "五段"},
                                      {"属性类型1", "34"},
                                      {"属性1", "150"},
                                      {"属性类型2", "30"},
                                      {"属性2", "0.08"}}));
        // These are the values the first popup shows as "before": level 10, vigour cap 100 and
        // realm 3.
        player->baseInfo = std::make_shared<GameLogic::PlayerBaseInfo>();
        player->baseInfo->level = 10;
        player->baseInfo->maxVigour = 100;
        player->baseInfo->jingjie = 3;
        // The callback reads the member at each call, so a test that changes or replaces the role
        // is seen by the service without registering again.
        platform::Services::current().ensure<utils::PlayerServices>().player = [this] { return player; };
        // This name table is static and outlives the fixture, which is why TearDown erases both
        // entries.
        utils::ModuleID::IDToInstanceName()[7] = "竞技场";
        utils::ModuleID::IDToInstanceName()[8] = "好友";
        flow.provide();
        // Only the two outgoing notifications the tests count are recorded, by name and in order
        // of arrival.
        for (auto name : {UpgradeMediator::END_UPGRADE_EFFECT, UpgradeMediator::START_GUIDE})
            facade->registerObserver(std::string(name), this,
                                     [this](platform::Notification& n) { sent.push_back(n.name()); });
        // Registering with CREATE has to be enough to bring up the mediator: it is retrieved right
        // after, with no other step, and the assert stops the test if it is missing.
        Module::RegisterCommand(
            utils::ModuleDefined::UpgradeCommand,
            [] { return std::unique_ptr<platform::Command>(std::make_unique<popup::UpgradeCommand>()); },
            Module::CREATE);
        service = std::dynamic_pointer_cast<UpgradeMediator>(Module::RetrieveMediator(UpgradeMediator::NAME));
        ASSERT_TRUE(service);
    }
    void TearDown() override {
        // The fixture drops its own reference before the mediator is removed, so it does not keep
        // the service alive through the rest of the teardown.
        service.reset();
        Module::RemoveMediator(UpgradeMediator::NAME);
        // Both queues are reached through static accessors and outlive a test. Entries left in
        // them would be shown by the next test's first popup.
        Share::run().notifiyQueue.clear();
        Share::upgradeAlertQueue().reset();
        utils::ModuleID::IDToInstanceName().erase(7);
        utils::ModuleID::IDToInstanceName().erase(8);
        module_test::ModuleFixture::TearDown();
    }
    // Opens a screen and waits out its loading picture.
    void openScreen(const std::string& module) {
        openNow(module);
        loop.advance(3500);
        ASSERT_TRUE(Module::IsOpenModule(module)) << module;
    }
    void levelUp(const LevelUp& l) { Module::SendNotification(UpgradeMediator::LEVEL_UP, levelUpMessage(l)); }
    void showEffect() { Module::SendNotification(UpgradeMediator::SHOW_UPGRADE_EFFECT); }
    void promote(int level) { Module::SendNotification(UpgradeMediator::ARENA_LEVEL_UP, promotionMessage(level)); }
    std::string text(std::string_view name) {
        auto tf = service->panel()->field(name);
        return tf ? tf->text() : "<none>";
    }
    // A panel object alone does not count as shown: its art must exist and hang directly on the
    // tips layer.
    bool panelShown() {
        return service->panel() && service->panel()->ui() &&
               service->panel()->ui()->parent() == GameLogic::LayerManager::tipsLayer().get();
    }

    // Bound to the inherited loop, so the panel's zoom moves only when a test advances the loop.
    platform::TweenManager tweens{loop};
    testing_tables::Tables tables;
    std::shared_ptr<GameLogic::Player> player = std::make_shared<GameLogic::Player>();
    std::shared_ptr<UpgradeMediator> service;
    battle_test::FakeBattleFlow flow;
    // An alias of the flow's own flag, so assigning to it starts or ends the fake battle. It must
    // stay declared after flow, which has to exist when the reference is bound.
    bool& fighting = flow.fightingNow;
};

TEST_F(Upgrade, LevelUpsOfABattleWaitAndShowOneAfterAnotherInOnePanel) {
    openScreen("MainUIModule");
    fighting = true;
    // During the battle each push only joins the queue; nothing is drawn until the show
    // notification after it.
    levelUp(up(11, 40, 50, 110));
    levelUp(up(12, 50, 60, 120));
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(Share::run().notifiyQueue.size(), 2u);

    fighting = false;
    showEffect();
    ASSERT_TRUE(panelShown());
    // Level and vigour cap before the level-up come from the role (10 and 100), while the vigour
    // pair 40 to 50 comes from the push. The card level limit follows the new level.
    EXPECT_EQ(text("lvTf"), "10");
    EXPECT_EQ(text("lvTf_0"), "11");
    EXPECT_EQ(text("hpTf"), "40");
    EXPECT_EQ(text("hpTf_0"), "50");
    EXPECT_EQ(text("hpLimitTf"), "100");
    EXPECT_EQ(text("hpLimitTf_0"), "110");
    EXPECT_EQ(text("cardLvLimitTf_0"), "11");
    // This local reference keeps the panel object alive after the service lets go of it, so its
    // state can still be checked after the last OK.
    auto panel = service->panel();
    loop.advance(1000);
    EXPECT_DOUBLE_EQ(panel->ui()->scaleX(), 1) << "the zoom from 0.6 has ended";

    panel->onOk();
    EXPECT_EQ(service->panel(), panel) << "the second entry in the same panel";
    // The "before" level is now 11, because the first entry's level has been applied to the role
    // by the time the second is shown.
    EXPECT_EQ(text("lvTf"), "11");
    EXPECT_EQ(text("lvTf_0"), "12");
    EXPECT_DOUBLE_EQ(panel->ui()->scaleX(), popup::UpgradeView::START_SCALE) << "the zoom plays again";

    // With the queue empty, OK closes the panel, clears the service's pointer and releases the
    // art. The closing is announced once for the panel, not once per entry.
    panel->onOk();
    EXPECT_FALSE(service->panelOpen());
    EXPECT_FALSE(service->panel());
    EXPECT_FALSE(panel->ui());
    EXPECT_EQ(count("ModuleManager_Module_Closed"), 1);
}

TEST_F(Upgrade, ALevelUpWaitsWhileTheArenaIsOpen) {
    openScreen("MainUIModule");
    openNow("ArenaModule");
    // No battle is running here, so the open arena alone makes the level-up wait in the queue.
    levelUp(up(11));
    EXPECT_FALSE(panelShown());
    EXPECT_GE(count("ModuleManager_Module_Opened"), 1) << "announced opened all the same";
    EXPECT_EQ(Share::run().notifiyQueue.size(), 1u);
    Module::CloseModule("ArenaModule");
    // After the arena is closed the test sends the show notification itself; that request takes
    // the waiting entry out.
    showEffect();
    EXPECT_TRUE(panelShown());
}

TEST_F(Upgrade, AGuideFeatureClosesThePanelAndStartsItsGuideWhileTheNextWaits) {
    openScreen("MainUIModule");
    fighting = true;
    // Feature 8 only gets a line, while feature 7 carries the guide flag. One such flag among the
    // opened features is enough to change what OK does.
    levelUp(withOpen(up(11), {{8, false}, {7, true}}));
    levelUp(up(12));
    fighting = false;
    showEffect();
    EXPECT_EQ(text("descTf_0"), "开启好友");
    EXPECT_EQ(text("descTf_1"), "开启竞技场");
    service->panel()->onOk();
    // Without a guide, OK would go straight on to the next entry in the same panel. Here it closes
    // the panel and leaves the level 12 entry queued, so the guide is not covered by another
    // popup.
    EXPECT_FALSE(service->panelOpen());
    EXPECT_EQ(std::count(sent.begin(), sent.end(), std::string(UpgradeMediator::START_GUIDE)), 1);
    EXPECT_EQ(Share::run().notifiyQueue.size(), 1u);
    // The waiting entry is not lost: the next show request brings it up in a panel of its own.
    showEffect();
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(text("lvTf_0"), "12");
}

TEST_F(Upgrade, FeatureLinesAndTheNoneClip) {
    openScreen("MainUIModule");
    // The "none" clip depends on the lists, not on the lines. Unknown id 999 produces no text but
    // still hides the clip, and a feature announced for a later level hides it too.
    struct Case {
        LevelUp l;
        std::string line0, line1;
        bool none;
    } cases[] = {
        {up(11), "", "", true},
        {withOpen(up(11), {{999, false}}), "", "", false},
        {withNext(up(11), 20, {7}), "20级开启竞技场", "", false},
    };
    for (const auto& c : cases) {
        // With no battle and no arena open, a level-up is shown at once, so each case opens its
        // own panel and closes it at the end of the pass.
        levelUp(c.l);
        ASSERT_TRUE(panelShown());
        EXPECT_EQ(text("descTf_0"), c.line0);
        EXPECT_EQ(text("descTf_1"), c.line1);
        auto expert = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
            service->panel()->ui()->getChildByName("expert"));
        EXPECT_EQ(expert->getChildByName("none_mc")->visible(), c.none);
        EXPECT_FALSE(service->panel()->ui()->getChildByName("skill")->visible()) << "no new skill";
        service->panel()->onOk();
    }
}

TEST_F(Upgrade, ThePanelFreezesAFullTipsLayerOnceAndRestoresIt) {
    openScreen("MainUIModule");
    auto tips = GameLogic::LayerManager::tipsLayer();
    // Two foreign sprites share the layer with the panel. One is kept so that its visibility can
    // be followed through freezing and restoring.
    auto other = std::make_shared<platform::Sprite>();
    tips->addChild(other);
    tips->addChild(std::make_shared<platform::Sprite>());
    fighting = true;
    levelUp(up(11));
    levelUp(up(12));
    fighting = false;
    showEffect();
    auto panel = service->panel();
    loop.advance(100);
    ASSERT_TRUE(panel->frozen());
    // A picture of the layer takes the bottom place, the real children behind it are hidden, and
    // the panel stays on top at the last index.
    EXPECT_EQ(tips->getChildIndex(*panel->layerPicture()), 0);
    EXPECT_FALSE(other->visible());
    EXPECT_EQ(tips->getChildIndex(*panel->ui()), tips->numChildren() - 1);
    auto picture = panel->layerPicture();
    panel->onOk();
    loop.advance(100);
    // Compares pointers: the second entry reuses the picture made for the first. A second one
    // drawn now would be taken from a layer whose children are already hidden.
    EXPECT_EQ(panel->layerPicture(), picture) << "drawn once per panel";
    panel->onOk();
    // Only the last OK undoes the freeze: the hidden children return and the picture leaves the
    // layer.
    EXPECT_TRUE(other->visible());
    EXPECT_FALSE(picture->parent());
}

TEST_F(Upgrade, EmptyQueuesAnswerTheEndAndPromotionsWaitBehindLevelUps) {
    // With nothing queued, the show request answers with the end notification at once, so whoever
    // waits for the popups can go on.
    showEffect();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), std::string(UpgradeMediator::END_UPGRADE_EFFECT)), 1);

    openScreen("MainUIModule");
    fighting = true;
    promote(4);
    promote(5);
    // The level-up arrives last but is shown first: the level-up queue is emptied before any
    // promotion is looked at.
    levelUp(up(11));
    fighting = false;
    EXPECT_EQ(player->baseInfo->jingjie, 3) << "a promotion of a battle waits unread";
    showEffect();
    EXPECT_TRUE(panelShown());
    EXPECT_FALSE(service->promotionWindow());
    service->panel()->onOk();
    showEffect();
    ASSERT_TRUE(service->promotionWindow());
    // Promotions come out newest first, and each sets the role's realm when it is shown, not when
    // it arrives. Here 5 is taken before 4.
    EXPECT_EQ(player->baseInfo->jingjie, 5) << "the newer shows first and applies its realm";
    auto title =
        std::dynamic_pointer_cast<platform::TextField>(service->promotionWindow()->ui()->getChildByName("titleTf"));
    EXPECT_EQ(title->text(), "五段");
    // The title field fetched above is read again after this call, so the second promotion must
    // refill the same window and not build another.
    showEffect();
    EXPECT_EQ(player->baseInfo->jingjie, 4);
    EXPECT_EQ(title->text(), "四段");
    // Both queues are empty now, which gives the second end notification; the first came from the
    // request at the top of the test.
    showEffect();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), std::string(UpgradeMediator::END_UPGRADE_EFFECT)), 2);
}

TEST_F(Upgrade, APromotionOutsideABattle) {
    // The role is already at realm 3, so an equal realm opens nothing. Only the 4 below is a rise.
    promote(3);
    EXPECT_FALSE(service->promotionWindow()) << "not higher: no window";
    promote(4);
    ASSERT_TRUE(service->promotionWindow());
    auto ui = service->promotionWindow()->ui();
    EXPECT_EQ(ui->parent(), GameLogic::LayerManager::tipsLayer().get());
    EXPECT_FALSE(ui->getChildByName("tips_mc")->visible()) << "realm 4";
    // The attribute rows are named pro0, pro1 and so on. The fields inside a row share their names
    // with those of the other rows, so every lookup goes through the row first.
    auto row = [&](int k) {
        return std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
            ui->getChildByName("pro" + std::to_string(k)));
    };
    auto tf = [&](int k, const char* n) {
        return std::dynamic_pointer_cast<platform::TextField>(row(k)->getChildByName(n));
    };
    EXPECT_EQ(tf(0, "proTitle")->text(), "攻击");
    // The left value comes from the table row of the realm being left (100 at realm 3) and the
    // right one from the realm reached (120 at realm 4).
    EXPECT_EQ(tf(0, "pro")->text(), "100");
    EXPECT_EQ(tf(0, "addPro")->text(), "120");
    EXPECT_TRUE(tf(0, "pro")->visible());
    EXPECT_TRUE(row(1)->visible());
    EXPECT_FALSE(tf(1, "pro")->visible()) << "the previous realm lacks it: only the arrow and the new value";
    EXPECT_TRUE(tf(1, "addPro")->visible());
    // Fractions are shown as percentages, so 0.05 reads 5%, while whole values such as 120 are
    // shown as they are.
    EXPECT_EQ(tf(1, "addPro")->text(), "5%");
    EXPECT_FALSE(row(2)->visible());

    // The ui pointer from the first promotion is still used here, which relies on the open window
    // being refilled in place.
    promote(5);
    EXPECT_TRUE(ui->getChildByName("tips_mc")->visible());
    EXPECT_TRUE(tf(1, "pro")->visible()) << "both values now: all four pieces";
    EXPECT_EQ(tf(1, "pro")->text(), "5%");
    EXPECT_TRUE(service->promotionWindow()->glowTurning());
    // From here the service finds no role, and the tables have no row for realm 9 either. There is
    // nothing to compare; the step holds if the push is handled without a crash.
    player.reset();
    platform::Services::current().ensure<utils::PlayerServices>().player = [] { return nullptr; };
    promote(9);
}

// The panel reads from the role before the push and to the push itself: the
// sample role at level 12 with a vigour cap of 100 gets the stand-in's
// level-up to 13 (vigour 88 to 98, cap 110) and the panel says 12 to 13 and
// 100 to 110, as the role bar and the result do.
TEST_F(Upgrade, ScreenshotsOfThePanelAndThePromotionWindow) {
    openScreen("MainUIModule");
    player->baseInfo->level = 12;
    player->baseInfo->maxVigour = 100;
    // The level and cap are set before the push, since the panel takes its "before" figures from
    // the role when it opens.
    levelUp(withNext(up(13, 88, 98, 110), 15, {7}));
    // Long enough for the zoom to end. The bounds measured below would otherwise be those of a
    // panel still growing.
    loop.advance(1200);
    const std::pair<const char*, const char*> figures[] = {
        {"lvTf", "12"},       {"lvTf_0", "13"},       {"hpTf", "88"},          {"hpTf_0", "98"},
        {"hpLimitTf", "100"}, {"hpLimitTf_0", "110"}, {"cardLvLimitTf", "12"}, {"cardLvLimitTf_0", "13"}};
    for (const auto& [name, value] : figures) {
        EXPECT_EQ(text(name), value) << name;
        auto tf = service->panel()->field(name);
        // The right text on a hidden or detached field would pass the comparison above, so each
        // figure must also be visible and on the stage.
        EXPECT_TRUE(tf && tf->visible() && tf->stage()) << name << " is on screen";
    }
    auto art = service->panel()->ui();
    // Bounds are taken in stage coordinates, so objects from different depths of the panel can be
    // compared with each other and with the screen centre.
    auto b = art->getBounds(stage.get());
    EXPECT_NEAR(b.x + b.width / 2, 568, 40) << "centred at full size";
    auto ok = service->panel()->ui()->getChildByName("okBtn")->getBounds(stage.get());
    auto before = service->panel()->field("lvTf")->getBounds(stage.get());
    auto after = service->panel()->field("lvTf_0")->getBounds(stage.get());
    EXPECT_LT(before.x, after.x) << "before left of after";
    EXPECT_GT(ok.y, after.y) << "OK at the bottom";
    platform::StageRenderer renderer(*stage);
    renderer.render();
    renderer.writePng(std::string(VELMORA_SCREENSHOTS) + "/level-up-panel.png");
    // The panel has to go before the promotion: a promotion waits behind level-ups, and the second
    // picture should show its window alone.
    service->panel()->onOk();

    promote(4);
    loop.advance(1000);
    renderer.render();
    renderer.writePng(std::string(VELMORA_SCREENSHOTS) + "/level-up-promotion.png");
    auto window = service->promotionWindow()->ui()->getBounds(stage.get());
    EXPECT_NEAR(window.x + window.width / 2, 568, 40);
}

}  // namespace
