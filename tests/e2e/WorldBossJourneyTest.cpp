// The world boss road: the role of the whole game opens the activity hub from
// the town's hall and taps the world boss's tile; reads the boss, the
// rivals' ranking and a rival's damage number; fights the boss through the
// battle and comes back to the screen with its damage on the ranking and the
// revive countdown running; revives for gold at once; reads the ranking and
// award popups; and goes back to the town, whose role bar shows the gold the
// revive took.
#include "client/basic/Module.h"
#include "tests/e2e/Journey.h"

namespace {

using journeys::Journey;
using utils::Module;

class WorldBossJourney : public Journey {
protected:
    ::testing::AssertionResult openFromTheHub() {
        if (auto shown = ui->waitFor("sarvekdatingMc", 20000); !shown) return shown;
        for (int notch = 0; notch < 60; ++notch) {
            const auto at = ui->bounds("sarvekdatingMc");
            if (at.x >= 100 && at.x + at.width <= 1036) break;
            stage->pointerWheel(568, 300, at.x > 500 ? -1 : 1);
            ui->idle(100);
        }
        ui->idle(500);
        if (auto tapped = ui->tap("sarvekdatingMc"); !tapped) return tapped;
        if (auto tile = ui->waitFor("activity_area/content_mc/worldbossBtn", 20000); !tile) return tile;
        ui->idle(1000);
        if (auto tapped = ui->tap("activity_area/content_mc/worldbossBtn"); !tapped) return tapped;
        return ui->waitFor("worldboss_ui/billboard_tile_0/nameTf", 20000);
    }
};

TEST_F(WorldBossJourney, FightTheBossReviveForGoldAndReadTheRanking) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
    ASSERT_TRUE(ui->waitFor("roleUI", 20000));
    ui->idle(1500);
    const int goldBefore = std::stoi(ui->text("goldTf"));
    ASSERT_TRUE(openFromTheHub());
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("worldboss_ui/curhpTf") == "198740"; }, "the rival's hit"));
    ui->idle(1500);
    EXPECT_EQ(ui->text("worldboss_ui/totalhpTf"), "/200000");
    EXPECT_EQ(ui->text("worldboss_ui/lvTf"), "Lv.45");
    EXPECT_EQ(ui->text("worldboss_ui/billboard_tile_0/nameTf"), "溪边人");
    EXPECT_TRUE(ui->find("fightBtn"));
    screenshot("worldboss_01_screen.png");

    // The fight: the battle plays, the screen comes back with the damage.
    ASSERT_TRUE(ui->tap("worldboss_ui/fightBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("world boss fight dealt "); }, "the fight"));
    ASSERT_TRUE(ui->waitFor("__Battle_UI", 30000)) << "the battle plays";
    ASSERT_TRUE(ui->waitFor("ExitBtn", 200000));
    ui->idle(2000);
    ASSERT_TRUE(ui->tap("ExitBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return Module::IsOpenModule("WorldBossModule"); }, "the screen again", 60000));
    ASSERT_TRUE(ui->waitUntil([&] { return static_cast<bool>(ui->find("worldboss_ui/reviveBtn")); },
                              "the revive offered", 20000));
    ui->idle(1500);
    EXPECT_FALSE(ui->find("worldboss_ui/fightBtn")) << "no fight while the revive countdown runs";
    EXPECT_NE(ui->text("worldboss_ui/reviveTimeTf"), "00:00:00");
    screenshot("worldboss_02_revive.png");

    // The revive at once: box 2300 with its price, the gold taken, the fight offered again.
    ASSERT_TRUE(ui->tap("worldboss_ui/reviveBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return boxesOf(2300) > 0; }, "box 2300"));
    ui->idle(500);
    ASSERT_TRUE(ui->tap("btn1"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("world boss revive for "); }, "the revive"));
    ASSERT_TRUE(
        ui->waitUntil([&] { return static_cast<bool>(ui->find("worldboss_ui/fightBtn")); }, "the fight offered again"));

    // The ranking popup: the player's own damage among the rivals'.
    ASSERT_TRUE(ui->tap("worldboss_ui/rankBtn"));
    ASSERT_TRUE(ui->waitFor("worldboss_rankui/rank_area/content_mc/billboard_tile_3/nameTf", 10000));
    ui->idle(1000);
    EXPECT_EQ(ui->text("worldboss_rankui/rank_area/content_mc/billboard_tile_0/nameTf"), "溪边人");
    EXPECT_EQ(ui->text("worldboss_rankui/rank_area/content_mc/billboard_tile_2/nameTf"), "远山客");
    EXPECT_EQ(ui->text("worldboss_rankui/rank_area/content_mc/billboard_tile_2/rankTf"), "3");
    screenshot("worldboss_03_ranking.png");
    ASSERT_TRUE(ui->tap("worldboss_rankui/CloseBtn"));
    ui->idle(500);

    // The award popup: the band of the third place.
    ASSERT_TRUE(ui->tap("worldboss_ui/checkBtn"));
    ASSERT_TRUE(ui->waitFor("worldboss_awardui/scroller/content/paimingMc", 10000));
    ui->idle(1500);
    EXPECT_NE(ui->text("worldboss_awardui/scroller/content/contentTf").find("第3名"), std::string::npos);
    screenshot("worldboss_04_awards.png");
    ASSERT_TRUE(ui->tap("worldboss_awardui/CloseBtn"));
    ui->idle(500);

    // Back to the town: its role bar shows the gold the revive took.
    ASSERT_TRUE(ui->tap("worldboss_ui/CloseBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return !Module::IsOpenModule("WorldBossModule"); }, "the screen's close"));
    ASSERT_TRUE(ui->waitFor("bottomUI/beibaoBtn", 20000)) << "back in the town";
    // Five for every started minute of the countdown left: at most an hour's 300.
    ASSERT_TRUE(ui->waitUntil(
        [&] {
            const int gold = std::stoi(ui->text("goldTf"));
            return gold < goldBefore && gold >= goldBefore - 300;
        },
        "the gold the revive took"));
}

}  // namespace
