// The daily helper opened from the town against a loopback game server: the
// day's list from 5063 in message order with its names, states and buttons
// from the sample text table; each activity's shortcut; the vigour entry
// following the player's purchases; the question-and-answer pages.
// Screenshot: <build>/screenshots/helper.png.
#include <gtest/gtest.h>

#include "client/GameLogic/protocols/helper/HelperProtocols.h"
#include "client/helper/HelperCommand.h"
#include "client/helper/HelperMediator.h"
#include "client/helper/HelperView.h"
#include "client/helper/view/HelperItemRenderer.h"
#include "client/helper/view/HelperTextPanel.h"
#include "platform/render/StageRenderer.h"
#include "tests/client/mainUI/TownFixture.h"
#include "tests/client/utils/TestTables.h"

namespace {

using helper::HelperCommonInfo;
using helper::HelperView;
using utils::Module;

// Builds the body of a 5063 message: the number of entries, then five 32-bit integers for each, in
// the order id, times, order, dayTimes, type. The braced lists in the tests follow the same order,
// so {6, 5, 9, 2, 1} is activity 6, done 2 times out of 5, with order 9.
nettest::Bytes entries(const std::vector<HelperCommonInfo>& list) {
    nettest::Body b;
    b.i32(static_cast<int>(list.size()));
    for (const auto& e : list) b.i32(e.id).i32(e.times).i32(e.order).i32(e.dayTimes).i32(e.type);
    return b.bytes();
}

class HelperTest : public towntest::TownFixture {
protected:
    testing_tables::Tables tables;

    // The factory has to be in place before a test opens the helper, and the player is pushed
    // before the town opens. The last argument of player() is the day's vigour purchases, which
    // the first test later raises from 1 to 3.
    void SetUp() override {
        TownFixture::SetUp();
        std::ifstream notice(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config/notice.xml");
        tables.setRaw("notice.xml", std::string(std::istreambuf_iterator<char>(notice), {}));
        runtime::ModuleCommandTable::setFactory("HelperCommand", [] {
            return std::unique_ptr<platform::Command>(std::make_unique<helper::HelperCommand>());
        });
        pushNow(4352, towntest::player("秋原", 3, 1200, 56000, 40, 120, 20, "10", "100", 1));
        loop.advance(0);
        openTown();
    }
    // The module is closed while its command factory is still registered; the empty factory then
    // takes the registration away, and the base fixture goes last.
    void TearDown() override {
        if (Module::GetMediator("HelperModule")) Module::CloseModule("HelperModule");
        runtime::ModuleCommandTable::setFactory("HelperCommand", {});
        com::LoadCache::releaseCache("HelperModule");
        TownFixture::TearDown();
    }
    // Opens the helper the way a player does, through the town's click notification. Frames sent
    // earlier are dropped first, so sentIds() afterwards lists only what this opening sent.
    // Opening takes several turns of the loop, hence the four advances; the result is null if the
    // module did not open.
    std::shared_ptr<HelperView> openHelper() {
        frames(server);
        received.clear();
        Module::SendNotification(shareDataModule::ShareDataProxy::MAINUI_CLICK, {}, "helperMc");
        for (int i = 0; i < 4; ++i) loop.advance(0);
        return helperView();
    }
    // Looks the view up afresh on each call and gives null when no helper mediator is registered.
    std::shared_ptr<HelperView> helperView() {
        auto m = std::dynamic_pointer_cast<helper::HelperMediator>(Module::GetMediator("HelperModule"));
        return m ? m->helperView() : nullptr;
    }
    std::string text(const helper::HelperItemRenderer& r, const char* name) { return r.field(name)->text(); }
    bool visible(const helper::HelperItemRenderer& r, const char* name) { return r.field(name)->visible(); }
};

TEST_F(HelperTest, TheDaysListShowsInMessageOrderWithNamesStatesAndButtons) {
    auto v = openHelper();
    ASSERT_TRUE(v) << "the town's helper control opens it";
    EXPECT_EQ(sentIds(), (std::vector<int>{5062})) << "every opening asks for the list";
    // The order fields 9, 1, 5, 2, 0 deliberately disagree with the message order, and 99 is an id
    // without a name in the text table. Entry 3 has type 0, the others type 1.
    pushNow(5063, entries({{6, 5, 9, 2, 1}, {3, 1, 1, 1, 0}, {8, 3, 5, 3, 1}, {99, 1, 2, 0, 1}, {1, 1, 0, 0, 1}}));
    loop.advance(0);
    const auto& rows = v->rows();
    ASSERT_EQ(rows.size(), 5u);
    // counted is false for the type 0 row: its state and count texts are filled in but hidden, and
    // its button stays enabled at 1/1. A type 1 row is disabled once its count is full, as 3/3 is
    // here.
    struct Expect {
        const char* name;
        bool counted;
        const char* state;
        const char* count;
        bool enabled;
    } expect[] = {
        {"竞技场", true, "未完成", "2/5", true},    {"招财猫", false, "已完成", "1/1", true},
        {"购买体力", true, "已完成", "3/3", false}, {"", true, "未完成", "0/1", true},
        {"每日签到", true, "未完成", "0/1", true},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& r = *rows[i];
        // Rows are 62 apart by index: the first sits at 0 despite its order 9, the last at 248
        // despite its order 0.
        EXPECT_DOUBLE_EQ(r.sprite()->y(), 62.0 * static_cast<double>(i)) << "whatever the order field says";
        EXPECT_EQ(text(r, "nameTf"), expect[i].name) << i;
        EXPECT_EQ(visible(r, "incompTf"), expect[i].counted) << i;
        EXPECT_EQ(visible(r, "pgTf"), expect[i].counted) << i;
        EXPECT_EQ(text(r, "incompTf"), expect[i].state) << i;
        EXPECT_EQ(text(r, "pgTf"), expect[i].count) << i;
        EXPECT_EQ(r.button()->enabled(), expect[i].enabled) << i;
    }
    ASSERT_TRUE(v->vigourRow());
    EXPECT_EQ(v->vigourRow()->data.id, 8);
    // Each purse text lies one level down, inside its own holder in the art. The amounts expected
    // below are those of the player pushed in SetUp.
    auto coin = [&](const char* holder, const char* field) {
        auto box = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(v->ui()->getChildByName(holder));
        return std::dynamic_pointer_cast<platform::TextField>(box->getChildByName(field))->text();
    };
    EXPECT_EQ(coin("jinbi", "goldTf"), "1200");
    EXPECT_EQ(coin("tongqian", "silverTf"), "56000");
    std::filesystem::create_directories(VELMORA_SCREENSHOT_DIR);
    platform::StageRenderer renderer(*stage);
    renderer.render();
    renderer.writePng(std::string(VELMORA_SCREENSHOT_DIR) + "/helper.png");

    // The vigour entry follows the player's purchases of today.
    pushNow(5063, entries({{8, 3, 0, 0, 1}}));
    loop.advance(0);
    // The row is fetched again because the new list replaced the five earlier rows with one. With
    // 0 in the entry and 1 purchase on the player, the limit of 3 is not reached.
    ASSERT_TRUE(v->vigourRow());
    EXPECT_TRUE(v->vigourRow()->button()->enabled());
    // Only the player changes here, no new list arrives: the entry still says 0, so the 3/3 below
    // can only come from the player's purchases.
    pushNow(4352, towntest::player("秋原", 3, 1200, 56000, 40, 120, 20, "10", "100", 3));
    loop.advance(0);
    EXPECT_EQ(text(*v->vigourRow(), "pgTf"), "3/3");
    EXPECT_FALSE(v->vigourRow()->button()->enabled()) << "done for today";
}

TEST_F(HelperTest, EachActivityLeadsToItsScreenAndTheHelperCloses) {
    // An empty opens means that no screen may open. Id 8 does its work in place and keeps the
    // helper up, while the unknown id 42 just closes it.
    struct Case {
        int id;
        const char* opens;
        bool closesTown;
        bool helperStays;
    } cases[] = {
        {1, "LiBaoModule", false, false},
        {2, "LiBaoModule", false, false},
        {3, "FortuneCatModule", false, false},
        {4, "AsgardModule", true, false},
        {5, "AsgardModule", true, false},
        {6, "ArenaModule", true, false},
        {7, "LostTowerModule", true, false},
        {8, "", false, true},
        {9, "LaMianGuanModule", false, false},
        {10, "NormalRaidModule", true, false},
        {11, "TrainingRoomModule", false, false},
        {12, "MineModule", true, false},
        {42, "", false, false},
    };
    for (const Case& c : cases) {
        // The cases with closesTown leave no town behind, and the helper is opened from it, so it
        // is brought back first.
        if (!Module::GetMediator("MainUIModule")) openTown();
        auto v = openHelper();
        ASSERT_TRUE(v) << c.id;
        // A count of 0 out of 3 keeps the button enabled for every id, including 8, where the
        // player has bought once.
        pushNow(5063, entries({{c.id, 3, 0, 0, 1}}));
        loop.advance(0);
        ASSERT_EQ(v->rows().size(), 1u);
        // Forgets the openings of the town and the helper themselves, so that only those caused by
        // the tap are compared.
        opens.clear();
        tapOn(*v->rows()[0]->button()->skin);
        std::vector<std::string> expected;
        if (*c.opens) expected.push_back(c.opens);
        std::vector<std::string> opened;
        for (const auto& o : opens)
            if (o != "MainUIModule" && o != "HelperModule") opened.push_back(o);
        EXPECT_EQ(opened, expected) << c.id;
        EXPECT_EQ(!Module::GetMediator("MainUIModule"), c.closesTown) << c.id;
        EXPECT_EQ(static_cast<bool>(Module::GetMediator("HelperModule")), c.helperStays) << c.id;
        // Closes whatever this case opened, and the helper where it stayed, so the next case
        // starts without them.
        for (const char* m :
             {"LiBaoModule", "FortuneCatModule", "AsgardModule", "ArenaModule", "LostTowerModule", "LaMianGuanModule",
              "NormalRaidModule", "TrainingRoomModule", "MineModule", "HelperModule"})
            if (Module::GetMediator(m)) Module::CloseModule(m);
        loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
    }
}

TEST_F(HelperTest, QuestionAndGuideButtonsOpenTheirPagesAndLateListsAreIgnored) {
    auto v = openHelper();
    ASSERT_TRUE(v);
    // The btn buttons lead to the page of their own number, the guid buttons to their number plus
    // 8: guid3 to 11, guid7 to 15.
    struct Case {
        const char* button;
        int page;
    } cases[] = {{"btn3", 3}, {"btn8", 8}, {"guid3", 11}, {"guid7", 15}, {"btn1", 1}};
    for (const Case& c : cases) {
        auto b = v->pageButton(c.button);
        ASSERT_TRUE(b) << c.button;
        tapOn(*b->skin);
        ASSERT_TRUE(v->textPanel()) << c.button;
        EXPECT_EQ(v->textPanel()->page(), c.page) << c.button;
        EXPECT_EQ(v->textPanel()->ui()->parent(), GameLogic::LayerManager::uiLayer().get());
        auto* layer = GameLogic::LayerManager::uiLayer().get();
        // A higher child index is drawn later, hence on top.
        EXPECT_GT(layer->getChildIndex(*v->textPanel()->ui()), layer->getChildIndex(*v)) << "above the helper";
        // The panel lies above the helper, so it is taken off before the next button is tapped.
        v->textPanel()->remove();
    }
    Module::CloseModule("HelperModule");
    // The list arrives after the helper has closed; it must be harmless and must not bring the
    // module back.
    pushNow(5063, entries({{6, 5, 0, 2, 1}}));
    loop.advance(0);
    EXPECT_FALSE(Module::GetMediator("HelperModule"));
}

TEST(HelperProtocols, TheListReadsItsLayoutAndRejectsACountThatDoesNotFit) {
    // The order 7 differs from its neighbours 3 and 1, so reading the fields one place off would
    // show.
    auto body = std::make_shared<platform::ByteArray>(entries({{8, 3, 7, 1, 1}, {3, 1, 0, 0, 0}}));
    body->setEndian(platform::Endian::Little);
    helper::HelperInfoRespProtocol m(5063);
    m.setData(body);
    m.getData();
    ASSERT_EQ(m.infos.size(), 2u);
    EXPECT_EQ(m.infos[0].order, 7);
    EXPECT_EQ(m.infos[0].dayTimes, 1);
    EXPECT_EQ(m.infos[1].id, 3);
    // Announces three entries, 60 bytes at five integers each, but only 4 bytes follow, so
    // getData() must throw instead of returning a partial list.
    auto bad = std::make_shared<platform::ByteArray>(nettest::Body().i32(3).i32(1).bytes());
    bad->setEndian(platform::Endian::Little);
    helper::HelperInfoRespProtocol short_(5063);
    short_.setData(bad);
    EXPECT_THROW(short_.getData(), platform::RangeError);
}

}  // namespace
