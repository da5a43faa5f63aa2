// The guild raid opened through its descriptor's command over the town,
// against a loopback game server: the chapter list (closed, open and passed
// chapters, the leader's reset), a chapter's map with its killed, current and
// later points, the challenge popup and its fight, the damage ranking, no
// challenges left, and a refused fight.
#include <gtest/gtest.h>

#include <algorithm>

#include "client/GameLogic/Item/ItemFactory.h"
#include "client/GameLogic/Item/ItemKinds.h"
#include "client/GameLogic/Monster/Fighter.h"
#include "client/GameLogic/ui/icon/IconContainer.h"
#include "client/GameLogic/ui/icon/IconResManager.h"
#include "client/GameLogic/ui/icon/IconServicesInstall.h"
#include "client/GameLogic/utils/rolebag/IconServices.h"
#include "client/basic/BackKey.h"
#include "client/com/load/LoadPackage.h"
#include "client/com/load/LoadPicker.h"
#include "client/com/load/ZipManager.h"
#include "client/guildRaid/GuildRaidFeature.h"
#include "client/guildRaid/GuildRaidMediator.h"
#include "client/guildRaid/GuildRaidProxy.h"
#include "client/guildRaid/GuildRaidViews.h"
#include "client/guildRaid/net/GuildRaidMessages.h"
#include "client/runtime/moduleManager/ModuleCommandTable.h"
#include "client/utils/ModuleDefined.h"
#include "client/utils/loading/LoadingBar.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "tests/client/mainUI/TownFixture.h"
#include "tests/client/utils/TestTables.h"
#include "tests/support/LiveCounts.h"
#include "tests/support/LogCapture.h"
#include "tests/support/battle/FakeBattleFlow.h"

#include <filesystem>
#include <fstream>

namespace {

using utils::Module;

class GuildRaidTest : public towntest::TownFixture {
protected:
    testing_tables::Tables tables;
    std::vector<int> warnings;
    int key = 0;

    void SetUp() override {
        TownFixture::SetUp();
        for (const char* file : {"notice.xml", "family.xml", "item.xml", "fightconfig.xml"}) {
            std::ifstream in(std::filesystem::path(VELMORA_SOURCE_DIR) / "resources/config" / file);
            std::string text(std::istreambuf_iterator<char>(in), {});
            // The fighter card 3001 drawn by another item's icon (7101's), so
            // that its item icon and its fighter's head differ.
            const auto row = text.find("<编号>3001</编号>");
            const std::string from = "<Icon编号>10001</Icon编号>";
            const auto at = row == std::string::npos ? row : text.find(from, row);
            if (std::string(file) == "item.xml" && at != std::string::npos)
                text.replace(at, from.size(), "<Icon编号>7101</Icon编号>");
            tables.setRaw(file, text);
        }
        facade->registerObserver(std::string(utils::ModuleDefined::MessageBoxWarnOpen), &key,
                                 [this](platform::Notification& n) {
                                     const auto* r = std::any_cast<com::RecordPtr>(&n.body());
                                     if (r && *r) warnings.push_back((*r)->value<int>("id"));
                                 });
        openTown();
        // The sample icons and fighters' heads, as the run shows them.
        com::ZipManager::Instance().loadZips();
        loop.services().provide(GameLogic::makeIconServices());
        for (int i = 0; i < 4; ++i) loop.advance(0);
        frames(server);
        received.clear();
    }
    void TearDown() override {
        facade->removeObserver(std::string(utils::ModuleDefined::MessageBoxWarnOpen), &key);
        Module::RemoveMediator(guildRaid::GuildRaidMediator::NAME);
        Module::RemoveCommand("GuildRaidCommand");
        runtime::ModuleCommandTable::setFactory("GuildRaidCommand", {});
        com::LoadCache::releaseCache("GuildRaidModule");
        TownFixture::TearDown();
    }
    // Opens the screen as the town's buttons do: through the module manager,
    // which loads the catalog row's art and then creates the module with the
    // descriptor's command, made for the run.
    std::shared_ptr<guildRaid::GuildRaidEnterView> open() {
        const auto& command = guildRaid::feature().commands.at(0);
        runtime::ModuleCommandTable::setFactory(command.command,
                                                [make = command.make, &run = loop.services()] { return make(run); });
        Module::OpenModule("GuildRaidModule");
        for (int i = 0; i < 4; ++i) loop.advance(0);
        loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
        loop.advance(0);
        auto m = std::dynamic_pointer_cast<guildRaid::GuildRaidMediator>(
            Module::RetrieveMediator(guildRaid::GuildRaidMediator::NAME));
        EXPECT_TRUE(m && m->picker && m->picker->getSprite("guildRaild_enterui")) << "opened with its art";
        return m ? m->panel() : nullptr;
    }
    std::shared_ptr<guildRaid::GuildRaidMediator> mediator() {
        return std::dynamic_pointer_cast<guildRaid::GuildRaidMediator>(
            Module::RetrieveMediator(guildRaid::GuildRaidMediator::NAME));
    }
    void push(int cmd, const nettest::Bytes& body) {
        pushNow(cmd, body);
        for (int i = 0; i < 4; ++i) loop.advance(0);
    }
    static std::string text(const platform::DisplayObjectContainer* in, const std::string& name) {
        auto tf = in ? in->getChild<platform::TextField>(name) : nullptr;
        return tf ? tf->text() : "<none>";
    }
    static bool shows(const platform::DisplayObjectContainer* in, const std::string& name) {
        auto d = in ? in->getChildByName(name) : nullptr;
        return d && d->visible();
    }
    static const platform::DisplayObjectContainer* box(const platform::DisplayObjectContainer* in,
                                                       const std::string& name) {
        return in ? in->getChild<platform::DisplayObjectContainer>(name).get() : nullptr;
    }
    void tap(const platform::DisplayObjectContainer* in, const std::string& name) {
        auto d = in ? in->getChildByName(name) : nullptr;
        ASSERT_TRUE(d) << name;
        tapOn(*d);
        loop.advance(0);
    }
    int sentCount(int cmd) {
        const auto ids = sentIds();
        return static_cast<int>(std::count(ids.begin(), ids.end(), cmd));
    }
    void leads() {
        push(7050, nettest::Body()
                       .str("gd-9")
                       .str("青石会")
                       .i32(1)
                       .i32(3)
                       .i32(0)
                       .i32(100)
                       .i32(3)
                       .i32(1)
                       .i32(26)
                       .flag(false)
                       .bytes());
    }
    // Three chapters: open at its third section, closed, passed.
    static nettest::Bytes chapters() {
        nettest::Body b;
        b.i32(3);
        b.i32(1).i32(103).i32(10).flag(true).flag(false);
        b.i32(2).i32(201).i32(10).flag(false).flag(false);
        b.i32(3).i32(301).i32(10).flag(true).flag(true);
        return b.bytes();
    }
    // A chapter state: its current section with one monster, the challenges
    // left, and three members (one without damage).
    static nettest::Bytes state(int chapter, int section, int left, int count) {
        nettest::Body b;
        b.i32(chapter).flag(false).flag(true).i32(section).i32(1).i32(1000).i32(left).flag(false).i32(count).i32(0);
        b.i32(3);
        b.str("g-1").str("松间客").i32(10003).i32(58).i32(1).i32(600);
        b.b.writeFloat(0.6);
        b.str("g-2").str("溪边人").i32(10004).i32(47).i32(1).i32(0);
        b.b.writeFloat(0.0);
        b.str("g-3").str("石上人").i32(10005).i32(39).i32(1).i32(400);
        b.b.writeFloat(0.4);
        return b.bytes();
    }
};

TEST_F(GuildRaidTest, OpensAsksForTheChaptersAndKeepsThem) {
    auto screen = open();
    ASSERT_TRUE(screen) << "the guild raid opened";
    EXPECT_TRUE(screen->visible());
    const auto ids = sentIds();
    EXPECT_NE(std::find(ids.begin(), ids.end(), 5169), ids.end()) << "the chapter request";

    nettest::Body chapters;
    chapters.i32(1).i32(1).i32(103).i32(10).flag(true).flag(false);
    pushNow(5170, chapters.bytes());
    for (int i = 0; i < 4; ++i) loop.advance(0);
    auto proxy = std::dynamic_pointer_cast<guildRaid::GuildRaidProxy>(Module::GetProxy("GuildRaidModule"));
    ASSERT_TRUE(proxy);
    ASSERT_EQ(proxy->chapterVec.size(), 1u);
    EXPECT_EQ(proxy->chapterVec[0].section, 103);

    // A list that claims more chapters than it holds is dropped.
    pushNow(5170, nettest::Bytes{9, 0, 0, 0});
    for (int i = 0; i < 4; ++i) loop.advance(0);
    EXPECT_EQ(proxy->chapterVec.size(), 1u);
}

// A refused fight (the module closed by the fight request) undoes the
// battle's entry, opens the raid again on the fought chapter and warns with
// the server's reason, instead of leaving the loading picture up.
TEST_F(GuildRaidTest, ARefusedFightUndoesTheEntryAndReopensTheChapter) {
    battle_test::FakeBattleFlow flow;
    flow.provide();
    ASSERT_TRUE(open());
    nettest::Body chapters;
    chapters.i32(2).i32(1).i32(103).i32(10).flag(true).flag(false).i32(2).i32(205).i32(10).flag(true).flag(false);
    pushNow(5170, chapters.bytes());
    for (int i = 0; i < 4; ++i) loop.advance(0);
    Module::CloseModule("GuildRaidModule");
    for (int i = 0; i < 4; ++i) loop.advance(0);
    opens.clear();

    testing_support::LogCapture log;
    pushNow(5242, nettest::Body().i32(205).i32(7).bytes());
    for (int i = 0; i < 4; ++i) loop.advance(0);
    EXPECT_EQ(flow.calls, (std::vector<std::string>{"failed enter"}));
    EXPECT_NE(std::find(opens.begin(), opens.end(), "GuildRaidModule"), opens.end()) << "the raid opens again";
    EXPECT_TRUE(log.has("refused")) << "one line says so";
    EXPECT_EQ(
        guildRaid::chapterOfPoint(
            std::dynamic_pointer_cast<guildRaid::GuildRaidProxy>(Module::GetProxy("GuildRaidModule"))->chapterVec, 205),
        2);
}

TEST_F(GuildRaidTest, ChaptersMapChallengeAndRanking) {
    battle_test::FakeBattleFlow flow;
    flow.provide();
    // The player leads the guild (7050, post 1).
    push(7050, nettest::Body()
                   .str("gd-9")
                   .str("青石会")
                   .i32(1)
                   .i32(3)
                   .i32(0)
                   .i32(100)
                   .i32(3)
                   .i32(1)
                   .i32(26)
                   .flag(false)
                   .bytes());
    auto list = open();
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->visible()) << "the list at once";
    EXPECT_TRUE(list->tiles().empty());
    EXPECT_EQ(sentCount(5169), 1);

    nettest::Body chapters;
    chapters.i32(3);
    chapters.i32(1).i32(103).i32(10).flag(true).flag(false);
    chapters.i32(2).i32(201).i32(10).flag(false).flag(false);
    chapters.i32(3).i32(301).i32(10).flag(true).flag(true);
    push(5170, chapters.bytes());
    ASSERT_EQ(list->tiles().size(), 3u);
    const auto* first = list->tiles()[0]->ui().get();
    EXPECT_EQ(text(first, "chapterTf"), "风吟谷");
    EXPECT_EQ(text(first, "presentTf"), "20%") << "the third of ten sections";
    EXPECT_DOUBLE_EQ(first->getChildByName("progressBar")->scaleX(), 0.2);
    EXPECT_TRUE(shows(box(first, "hasOpen"), "enterBtn"));
    const auto* closed = list->tiles()[1]->ui().get();
    EXPECT_TRUE(shows(closed, "notOpen"));
    EXPECT_FALSE(shows(closed, "hasOpen"));
    EXPECT_TRUE(closed->getChildByName("cover")) << "the dark cover";
    const auto* passed = list->tiles()[2]->ui().get();
    EXPECT_EQ(text(passed, "presentTf"), "100%");
    EXPECT_EQ(text(box(box(passed, "hasOpen"), "resetMc"), "resetTf"), "150");
    EXPECT_FALSE(shows(box(passed, "hasOpen"), "enterBtn"));
    sentIds();
    tap(box(passed, "hasOpen"), "resetBtn");
    EXPECT_EQ(sentCount(5245), 1) << "the leader's single tap";

    // Into the first chapter: its map over the list.
    tap(box(first, "hasOpen"), "enterBtn");
    auto m = mediator();
    ASSERT_TRUE(m && m->raidView());
    EXPECT_FALSE(list->visible());
    EXPECT_EQ(sentCount(5243), 1);
    push(5244, state(1, 103, 456, 2));
    auto& points = m->raidView()->points();
    ASSERT_EQ(points.size(), 10u);
    EXPECT_EQ(text(m->raidView()->ui().get(), "pageTf"), "风吟谷");
    EXPECT_EQ(text(box(m->raidView()->ui().get(), "hurtMc"), "leftTimes"), "2");
    EXPECT_EQ(points[0]->state(), guildRaid::rules::KILLED);
    EXPECT_TRUE(shows(points[1]->ui().get(), "kill"));
    EXPECT_EQ(points[2]->state(), guildRaid::rules::CURRENT);
    EXPECT_DOUBLE_EQ(box(points[2]->ui().get(), "barMc")->getChildByName("bar")->scaleX(), 0.456);
    EXPECT_EQ(points[3]->state(), guildRaid::rules::AHEAD);
    const auto* later = points[3]->ui().get();
    const auto grey = later->getChildByName("grey");
    ASSERT_TRUE(grey) << "a grey copy over a later point";
    const auto head = later->getChildByName("iconMc");
    ASSERT_TRUE(head);
    EXPECT_GT(later->getChildIndex(*head), later->getChildIndex(*grey)) << "its head (loading later) above the copy";
    EXPECT_TRUE(head->visible());

    // The current point opens the challenge popup once, with the section's three rewards.
    tap(points[2]->ui().get(), "iconMc");
    ASSERT_TRUE(m->challengeView());
    auto* popup = m->challengeView().get();
    points[2]->tap();
    EXPECT_EQ(m->challengeView().get(), popup) << "one popup";
    const auto* pop = m->challengeView()->ui().get();
    EXPECT_EQ(text(pop, "titleTf"), "石桥边");
    EXPECT_TRUE(shows(pop, "item0"));
    EXPECT_TRUE(shows(pop, "item1"));
    EXPECT_TRUE(shows(pop, "item2"));
    EXPECT_FALSE(shows(pop, "item3"));
    EXPECT_EQ(text(box(pop, "item2"), "countTf"), "x1");
    {
        // The fighter card shows its fighter's head (the creature archive's
        // picture), not the card's item icon.
        const auto card =
            std::dynamic_pointer_cast<GameLogic::FighterCard>(GameLogic::ItemFactory::CreateItemById(3001, 1));
        ASSERT_TRUE(card && card->fighter);
        auto face = std::make_shared<platform::Sprite>(), icon = std::make_shared<platform::Sprite>();
        GameLogic::IconResManager::loadCreatureIcon(card->fighter->appr, 99000, face);
        GameLogic::IconResManager::loadIcon(card->Icon(), icon);
        for (int i = 0; i < 4; ++i) loop.advance(0);
        const auto pixels = [](const std::shared_ptr<platform::DisplayObjectContainer>& c) {
            auto holder = GameLogic::IconResManager::holderOf(c);
            auto shown = holder ? holder->shownBitmap() : nullptr;
            std::vector<std::uint32_t> p;
            if (!shown || !shown->bitmapData()) return p;
            const auto& data = *shown->bitmapData();
            for (int y = 0; y < data.height(); y += 7)
                for (int x = 0; x < data.width(); x += 7) p.push_back(data.getPixel32(x, y));
            return p;
        };
        ASSERT_FALSE(pixels(face).empty());
        ASSERT_NE(pixels(face), pixels(icon));
        EXPECT_EQ(pixels(box(pop, "item2")->getChild<platform::DisplayObjectContainer>("holder")), pixels(face));
        GameLogic::IconResManager::clearIcon(face);
        GameLogic::IconResManager::clearIcon(icon);
    }
    tap(pop, "challengeBtn");
    EXPECT_EQ(flow.guildRaidChapter, 1) << "the chapter to reopen after the battle";
    EXPECT_NE(std::find(flow.calls.begin(), flow.calls.end(), "trigger 26"), flow.calls.end());
    utils::UiLoadingBar::hide();  // the battle would take over from here

    // The ranking: members with damage, largest first.
    m->closeChallengePanel();
    tap(box(m->raidView()->ui().get(), "hurtMc"), "hurtBtn");
    tap(box(m->raidView()->ui().get(), "hurtMc"), "hurtBtn");
    ASSERT_TRUE(m->recountPanel());
    ASSERT_EQ(m->recountPanel()->rows().size(), 2u);
    EXPECT_EQ(text(m->recountPanel()->rows()[0]->ui().get(), "rankTf"), "松间客");
    EXPECT_EQ(text(m->recountPanel()->rows()[0]->ui().get(), "presentTf"), "60.00%");
    m->closeRecountPanel();

    // No challenges left: the warning instead of the popup.
    push(5244, state(1, 103, 456, 0));
    m->raidView()->points()[2]->tap();
    EXPECT_FALSE(m->challengeView());
    EXPECT_NE(std::find(warnings.begin(), warnings.end(), 253), warnings.end());

    // Closing the map leaves the list.
    m->closeRaidPanel();
    EXPECT_FALSE(m->raidView());
    EXPECT_TRUE(list->visible());
}

// The leader's reset of a passed chapter: one tap sends it at once, with the
// spinner up until the new chapter list arrives; left unanswered, the
// spinner's time-out raises the reconnect box.
TEST_F(GuildRaidTest, TheLeadersResetWaitsUnderTheSpinnerForTheNewList) {
    std::vector<int> closeBoxes;
    facade->registerObserver(std::string(utils::ModuleDefined::OPEN_SOCKET_CLOSE), &closeBoxes,
                             [&](platform::Notification& n) {
                                 const auto* r = std::any_cast<com::RecordPtr>(&n.body());
                                 if (r && *r) closeBoxes.push_back((*r)->value<int>("noticeId"));
                             });
    leads();
    auto list = open();
    ASSERT_TRUE(list);
    push(5170, chapters());
    sentIds();
    const auto reset = [&] { tap(box(list->tiles()[2]->ui().get(), "hasOpen"), "resetBtn"); };
    reset();
    EXPECT_EQ(sentCount(5245), 1);
    EXPECT_TRUE(utils::LoadingBar::visible()) << "the spinner waits for the answer";
    push(5170, chapters());
    EXPECT_FALSE(utils::LoadingBar::visible()) << "the new list ends the wait";

    reset();
    loop.advance(utils::LoadingBar::TIME_OUT);
    loop.advance(0);
    EXPECT_EQ(closeBoxes, std::vector<int>{299}) << "no answer: the reconnect box";
    facade->removeObserver(std::string(utils::ModuleDefined::OPEN_SOCKET_CLOSE), &closeBoxes);
}

// The back key (Escape on a desktop) closes the raid's topmost view first:
// the challenge popup, the ranking, the map, and last the chapter list with
// the module.
TEST_F(GuildRaidTest, EscapeClosesThePopupTheRankingTheMapThenTheRaid) {
    leads();
    auto list = open();
    ASSERT_TRUE(list);
    push(5170, chapters());
    tap(box(list->tiles()[0]->ui().get(), "hasOpen"), "enterBtn");
    auto m = mediator();
    ASSERT_TRUE(m && m->raidView());
    push(5244, state(1, 103, 456, 2));
    tap(box(m->raidView()->ui().get(), "hurtMc"), "hurtBtn");
    ASSERT_TRUE(m->recountPanel());
    m->raidView()->points()[2]->tap();
    ASSERT_TRUE(m->challengeView());
    const auto escape = [&] {
        EXPECT_TRUE(basic::backToPreviousView(*stage));
        loop.advance(0);
    };
    escape();
    EXPECT_FALSE(m->challengeView()) << "the challenge popup first";
    EXPECT_TRUE(m->recountPanel());
    escape();
    EXPECT_FALSE(m->recountPanel()) << "then the ranking";
    EXPECT_TRUE(m->raidView());
    escape();
    EXPECT_FALSE(m->raidView()) << "then the map";
    EXPECT_TRUE(list->visible()) << "over the chapter list";
    escape();
    loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
    EXPECT_FALSE(Module::IsOpenModule("GuildRaidModule")) << "and last the raid";
}

// Twenty openings of the raid, each through the chapter list to a chapter's
// map with its points (the current one animated, the later ones grey), the
// challenge popup with its rewards and the ranking with its heads, closed by
// Escape or by each view's close button in turn, give back what they made.
TEST_F(GuildRaidTest, TwentyOpeningsGiveBackWhatTheyMade) {
    leads();
    platform::StageRenderer renderer(*stage);
    const auto draw = [&] {
        for (int i = 0; i < 12; ++i) {
            loop.advance(kFrame);
            renderer.render();
        }
    };
    const auto openAndClose = [&](bool byEscape) {
        auto list = open();
        ASSERT_TRUE(list);
        push(5170, chapters());
        ASSERT_EQ(list->tiles().size(), 3u);
        tap(box(list->tiles()[0]->ui().get(), "hasOpen"), "enterBtn");
        auto m = mediator();
        ASSERT_TRUE(m && m->raidView());
        push(5244, state(1, 103, 456, 2));
        tap(box(m->raidView()->ui().get(), "hurtMc"), "hurtBtn");
        m->raidView()->points()[2]->tap();
        ASSERT_TRUE(m->challengeView() && m->recountPanel());
        draw();
        if (byEscape) {
            for (int i = 0; i < 4; ++i) {
                EXPECT_TRUE(basic::backToPreviousView(*stage));
                loop.advance(0);
            }
        } else {
            for (const auto* view : {m->challengeView()->ui().get(), m->recountPanel()->ui().get(),
                                     m->raidView()->ui().get(), list->ui().get()})
                tap(view, "CloseBtn");
        }
        loop.advance(runtime::ModuleManagerMediator::LOAD_UI_DELAY);
        loop.advance(0);
        ASSERT_FALSE(Module::IsOpenModule("GuildRaidModule"));
        draw();
    };
    testing_support::expectTwentyOpeningsGiveBack(openAndClose,
                                                  [&] { return testing_support::LiveCounts::now(renderer); });
}

}  // namespace
