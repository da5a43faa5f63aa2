// The arena road: the role of the whole game opens the ladder from the town,
// walks the arena's feature guide (its dialogue, then the mask round the first
// opponent, whose challenge the guide asks for), watches the battle and comes
// back to its new place and the fight's report, replays and revenges a fight
// from the reports, clears the cooldown and refreshes the opponents; a player
// who walked the guide before sees a refused challenge leave the ladder
// usable, buys an attempt, reads the title and prize panels, exchanges emblems
// in the shop (Escape closes the shop alone) and opens the leaderboards and
// another player's team.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/codec/Json.h"
#include "platform/movie/MovieClip.h"
#include "tests/e2e/Journey.h"

namespace {

using journeys::Journey;

class ArenaJourney : public Journey {
protected:
    void openArena() {
        ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
        ASSERT_TRUE(ui->waitFor("jingjichangMc", 20000));
        ASSERT_TRUE(ui->tap("jingjichangMc"));
        ASSERT_TRUE(ui->waitUntil([&] { return !ui->text("item0/nameTf").empty(); }, "the opponents", 20000));
        ui->idle(1500);
    }
    void leaveBattle() {
        ASSERT_TRUE(ui->waitFor("__Battle_UI", 30000)) << "the battle plays";
        ASSERT_TRUE(ui->waitFor("ExitBtn", 200000));
        ui->idle(2000);
        ASSERT_TRUE(ui->tap("ExitBtn"));
        ASSERT_TRUE(ui->waitUntil([&] { return !ui->text("item0/nameTf").empty(); }, "the arena again", 60000));
        ui->idle(1500);
    }
    // The stand-in remembers that yuan05 walked the arena's feature guide in
    // an earlier session (both its steps, 0 and 1, reported).
    void guideWalkedBefore() {
        client::MainFacade::getInstance()->removeObserver("MessageBoxOpen", this);
        rig->restartStandIn(false, [](const std::filesystem::path& file) {
            platform::JsonValue state = platform::JsonValue::object();
            if (std::ifstream in(file); in) {
                std::stringstream text;
                text << in.rdbuf();
                state = platform::Json::parse(text.str());
            }
            state["guides"]["yuan05"]["features"] = platform::JsonValue::array({platform::JsonValue::array({10, 1})});
            std::ofstream(file) << platform::Json::dump(state);
        });
        server = rig->server.get();
        ASSERT_TRUE(server->ready()) << "the stand-in started again";
        followTheRun();
    }
};

TEST_F(ArenaJourney, TheGuidedChallengeThenClearTheCooldownRefreshReplayAndRevengeFromTheReports) {
    ASSERT_NO_FATAL_FAILURE(openArena());
    EXPECT_EQ(ui->text("item0/nameTf"), "风间铃");
    EXPECT_EQ(ui->text("item2/nameTf"), "叶知秋");
    EXPECT_EQ(ui->text("infoMc/leftTimesTf"), "3次");

    // The arena's feature guide: its dialogue over the dimmed ladder.
    ASSERT_TRUE(ui->waitFor("mc_GuidDailoghWin", 10000)) << "the feature guide's dialogue";
    ASSERT_TRUE(ui->find("guideMask_hotgirl")) << "the ladder is dimmed";
    ui->idle(1500);
    EXPECT_TRUE(anyTextHolds("竞技场开放了")) << "the guide's words";
    screenshot("arena_00_guide.png");
    ASSERT_TRUE(ui->tap("mc_GuidDailoghWin"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("feature guide 10 step 0 of yuan05 finished"); },
                              "the dialogue step reported"));
    ui->idle(500);
    // Then the mask round the first opponent: the other cards are covered.
    ASSERT_TRUE(ui->find("guideMask_hotgirl"));
    EXPECT_FALSE(ui->tap("item2")) << "the mask covers the third card";
    screenshot("arena_00_guide_opponent.png");

    // The opponent at place 12 (the stand-in's ladder): a won fight takes its place.
    ASSERT_TRUE(utils::CommonUtils::GetPlayer() && utils::CommonUtils::GetPlayer()->baseInfo);
    const auto emblemsBefore = utils::CommonUtils::GetPlayer()->baseInfo->muyehuiji;
    ASSERT_TRUE(ui->tap("item0"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("feature guide 10 step 1 of yuan05 finished"); },
                              "the guide's last step reported"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("won the arena challenge of g-ar-12"); }, "the fight"));
    // The player's one fighter against the opponent's, not the sample battle's six.
    EXPECT_TRUE(server->logged("arena: 1 fighter(s) against 风间铃's 1, won"));
    ASSERT_TRUE(ui->waitFor("__Battle_UI", 30000)) << "the battle plays";
    ASSERT_NO_FATAL_FAILURE(expectFighters("秋原", 12, "风间铃", 68));
    ASSERT_NO_FATAL_FAILURE(leaveBattle());
    EXPECT_EQ(ui->text("infoMc/leftTimesTf"), "2次") << "one attempt used";
    EXPECT_EQ(ui->text("standMc/shengchangTf"), "13/22") << "the won fight counted";
    EXPECT_EQ(ui->text("standMc/shenglvTf"), "59%");
    EXPECT_EQ(utils::CommonUtils::GetPlayer()->baseInfo->muyehuiji, emblemsBefore + 20) << "the fight's emblems";
    EXPECT_FALSE(ui->find("mc_GuidDailoghWin")) << "the walked guide does not come again";
    EXPECT_FALSE(ui->find("guideMask_hotgirl"));
    screenshot("arena_02_after_the_fight.png");

    // The cooldown runs: clearing it (box 200), then a free refresh of the opponents.
    ASSERT_TRUE(ui->tap("resetBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return boxesOf(200) > 0; }, "box 200"));
    ui->idle(500);
    ASSERT_TRUE(ui->tap("btn1"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("arena: cleared the cooldown"); }, "the clearing"));
    ASSERT_TRUE(ui->waitFor("refreshBtn", 10000)) << "no cooldown: the free refresh shows";
    ui->idle(500);
    const std::string before = ui->text("item0/nameTf");
    ASSERT_TRUE(ui->tap("refreshBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("arena: refreshed the opponents"); }, "the refresh"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("item0/nameTf") != before; }, "other opponents"));
    ui->idle(1000);

    ASSERT_TRUE(ui->tap("reportBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("fight reports sent (5)"); }, "the reports"));
    ASSERT_TRUE(ui->waitFor("reportPanel/scroller/content_mc", 10000));
    ui->idle(1500);
    screenshot("arena_03_reports.png");
    const auto texts = textsShown();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "<b>柳如烟</b>向你发起挑战，被你击退"), texts.end())
        << "another player's name is escaped: its markup shows as text";

    // The replay of the newest report (sequence 1001) asks for its record: "1001" and 0.
    ASSERT_TRUE(ui->tap("report_0/viewBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("received 4760 (12 bytes)"); }, "the replay"));
    ASSERT_NO_FATAL_FAILURE(leaveBattle());

    // Revenge on 夜行客, who took the place half an hour ago: no gold asked, the fight starts.
    ASSERT_TRUE(ui->tap("reportBtn"));
    ASSERT_TRUE(ui->waitFor("report_1/revengeBtn", 10000));
    ui->idle(1000);
    ASSERT_TRUE(ui->tap("report_1/revengeBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("fight 4759 answered"); }, "the revenge"));
    ASSERT_NO_FATAL_FAILURE(leaveBattle());
}

TEST_F(ArenaJourney, ARefusedChallengeLeavesTheLadderUsable) {
    ASSERT_NO_FATAL_FAILURE(guideWalkedBefore());
    ASSERT_NO_FATAL_FAILURE(openArena());
    ui->idle(1000);
    EXPECT_FALSE(ui->find("guideMask_hotgirl")) << "the guide was walked before";
    // The record of wins and fights and the win rate show from the opening.
    EXPECT_EQ(ui->text("standMc/shengchangTf"), "12/21") << "12 won, 9 lost";
    EXPECT_EQ(ui->text("standMc/shenglvTf"), "57%");
    // 我的阵容: the one fighter's face; the two slots without a fighter show none.
    EXPECT_TRUE(ui->find("zhen0/cardicon"));
    for (const char* slot : {"zhen1", "zhen2"}) {
        EXPECT_FALSE(ui->find(std::string(slot) + "/cardicon")) << slot;
        EXPECT_FALSE(ui->find(std::string(slot) + "/head")) << slot;
    }
    screenshot("arena_01_ladder.png");
    // The opponent at place 13 is in a fight of its own: the server refuses (4572).
    ASSERT_TRUE(ui->tap("item1"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("fight 4522 refused"); }, "the refusal"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->count("received 4520") >= 2; }, "the ladder asked again"));
    ui->idle(2000);
    EXPECT_EQ(ui->text("infoMc/leftTimesTf"), "3次") << "a refused fight uses no attempt";
    EXPECT_FALSE(ui->find("__Battle_UI"));

    // Buying an attempt, then the title and prize panels, the exchange shop and the boards.
    ASSERT_TRUE(ui->tap("infoMc/phBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return boxesOf(201) > 0; }, "box 201"));
    ui->idle(500);
    ASSERT_TRUE(ui->tap("btn1"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("arena: bought an attempt"); }, "the purchase"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("infoMc/leftTimesTf") == "4次"; }, "four attempts"));

    ASSERT_TRUE(ui->tap("detailBtn"));
    ASSERT_TRUE(ui->waitFor("titlePanel/pgTf", 10000));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("titlePanel/pgTf").starts_with("4200/"); }, "the title panel"));
    const auto picture = [&](const char* holder) {
        auto pic = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
            ui->find(std::string("titlePanel/") + holder + "/picMc"));
        return pic && pic->numChildren() > 0;
    };
    ASSERT_TRUE(ui->waitUntil([&] { return picture("ChenghaoName") && picture("nextChenghaoName"); },
                              "the title pictures of the realm and the next"));
    ui->idle(1500);
    screenshot("arena_04_title.png");
    ASSERT_TRUE(ui->tap("titlePanel/CloseBtn"));
    ui->idle(500);

    ASSERT_TRUE(ui->tap("rpPrizeBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("day prizes sent"); }, "the day prizes"));
    ASSERT_TRUE(ui->waitFor("prizePanel/scroller/content_mc/paimingMc", 10000));
    ui->idle(1500);
    screenshot("arena_05_prizes.png");
    ASSERT_TRUE(ui->tap("prizePanel/CloseBtn"));
    ui->idle(500);

    ASSERT_TRUE(ui->tap("rankPrizeBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("exchange shop sent (7 entries)"); }, "the shop"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("item_0/nameTf") == "洗练石"; }, "the shop's tiles"));
    ui->idle(1500);
    // Each good sits in the frame of its quality (the table's icon base): 洗练石 2,
    // 拆卸石 1, 打孔钻 3.
    const auto frameOf = [&](const char* tile) {
        auto di = std::dynamic_pointer_cast<platform::MovieClip>(ui->find(std::string(tile) + "/itemMc/di_mc"));
        return di && di->visible() ? di->currentFrame() : 0;
    };
    EXPECT_EQ(frameOf("item_0"), 2);
    EXPECT_EQ(frameOf("item_3"), 1);
    EXPECT_EQ(frameOf("item_5"), 3);
    screenshot("arena_06_exchange_shop.png");
    // 3000 emblems: the refining stones for 100 (box 2502), the balance follows the stand-in's push.
    EXPECT_EQ(ui->text("mc_arenamall/coinTf"), "3000");
    ASSERT_TRUE(ui->tap("item_0/btnMc"));
    ASSERT_TRUE(ui->waitUntil([&] { return boxesOf(2502) > 0; }, "the exchange box"));
    EXPECT_EQ(boxesOf(2500), 0);
    ui->idle(500);
    ASSERT_TRUE(ui->tap("btn1"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("arena: exchanged entry 1"); }, "the exchange"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("mc_arenamall/coinTf") == "2900"; }, "the emblems taken"));
    ui->idle(500);
    // One Escape closes the shop alone: the ladder stays, no quit box.
    ui->pressKey(platform::Keyboard::ESCAPE);
    ASSERT_TRUE(ui->waitUntil([&] { return !ui->find("mc_arenamall/coinTf"); }, "the shop closed"));
    ui->idle(1000);
    EXPECT_TRUE(ui->find("item0/nameTf")) << "the arena stays";
    EXPECT_EQ(boxesOf(501), 0) << "no quit box";
    // Opened again, its close button closes it too.
    ASSERT_TRUE(ui->tap("rankPrizeBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->count("exchange shop sent (7 entries)") >= 2; }, "the shop again"));
    ASSERT_TRUE(ui->waitFor("mc_arenamall/coinTf", 10000));
    ui->idle(1000);
    ASSERT_TRUE(ui->tap("mc_arenamall/CloseBtn"));
    ui->idle(500);

    ASSERT_TRUE(ui->tap("billBoardBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("board 3 sent"); }, "the arena's board"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("billboard_tile_0/nameTf") == "白石岚"; }, "the board's rows"));
    ui->idle(1500);
    screenshot("arena_07_leaderboard.png");

    // Another player's team from the board: 铁砚 at place 4.
    ASSERT_TRUE(ui->tap("billboard_tile_3/checkBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("received 4438"); }, "the look-up"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("Hire_FriendTips/nameTf").starts_with("铁砚"); }, "the team"));
    ui->idle(1500);
    screenshot("arena_08_other_players_team.png");
    // Escape closes the team popup alone: the board stays.
    ui->pressKey(platform::Keyboard::ESCAPE);
    ASSERT_TRUE(ui->waitUntil([&] { return !ui->find("Hire_FriendTips/nameTf"); }, "the team popup closed"));
    EXPECT_TRUE(ui->find("billboard_tile_0/nameTf")) << "the board stays";

    // The level board: every row a player of his own level, 铁砚 (level 52)
    // last; the player (level 80) is placed after 白石岚 of the same level.
    // The board's own place and value: the text fields beside "my_type".
    const auto own = [&](const char* name) {
        auto my = ui->find("my_type");
        auto* board = my ? my->parent() : nullptr;
        auto tf = board ? std::dynamic_pointer_cast<platform::TextField>(board->getChildByName(name)) : nullptr;
        return tf ? tf->text() : std::string();
    };
    ASSERT_TRUE(ui->tap("tablist/tab_2"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("board 4 sent"); }, "the level board"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("billboard_tile_9/nameTf") == "铁砚"; }, "the level board's rows"));
    ui->idle(1000);
    screenshot("arena_09_level_board.png");
    for (int i = 0; i < 10; ++i) {
        const std::string tile = "billboard_tile_" + std::to_string(i);
        EXPECT_FALSE(ui->text(tile + "/nameTf").empty()) << tile;
        EXPECT_EQ("Lv." + ui->text(tile + "/rpTf"), ui->text(tile + "/lvTf")) << tile << ": one level in both columns";
    }
    EXPECT_EQ(own("rankTf"), "2");
    EXPECT_EQ(ui->text("my_type/rpTf"), "80");

    // The wealth board: the player's copper as he holds it.
    ASSERT_TRUE(ui->tap("tablist/tab_4"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("board 6 sent"); }, "the wealth board"));
    ASSERT_TRUE(ui->waitUntil(
        [&] { return ui->text("my_type/rpTf") == std::to_string(utils::CommonUtils::GetPlayer()->baseInfo->silver); },
        "the copper held"));
}

}  // namespace
