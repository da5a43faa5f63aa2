// The climbing tower's road: the role of the whole game (standing on floor 2)
// opens the tower from its building in the town and climbs to floor 3: its
// own fighter against the floor's guard of the tables, won, the floor's
// copper on the role bar; climbs again and is refused (the tower comes back
// usable), then climbs quickly: floor 4 won and floor 5 (a stronger guard)
// lost, the report played line by line, 20 gold gone from the role bar and the
// stand-in at floor 4; fights floor 5 again and loses, which changes nothing;
// resets the tower and starts, watches and stops an auto climb; opens the
// exchange shop, whose exchange the bag cannot pay.
#include "tests/e2e/Journey.h"

namespace {

using journeys::Journey;

class TowerJourney : public Journey {
protected:
    void openTower() {
        ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
        ASSERT_TRUE(ui->waitFor("lostTowerMc", 20000));
        // The tower stands at the town's far end: the player turns the wheel until it shows.
        for (int notch = 0; notch < 60 && ui->bounds("lostTowerMc").x > 700; ++notch) {
            stage->pointerWheel(568, 300, -1);
            ui->idle(100);
        }
        ui->idle(1000);
        ASSERT_TRUE(ui->tap("lostTowerMc"));
        ASSERT_TRUE(ui->waitFor("tower_info/nextFloorBtn", 20000));
        ASSERT_TRUE(ui->waitUntil([&] { return server->logged("received 4803"); }, "the floor state asked for"));
        ui->idle(2500);
    }
    void backFromTheBattle() {
        ASSERT_TRUE(ui->waitFor("__Battle_UI", 30000)) << "the floor's battle plays";
        ASSERT_TRUE(ui->waitFor("ExitBtn", 200000));
        ui->idle(2000);
        ASSERT_TRUE(ui->tap("ExitBtn"));
        ASSERT_TRUE(ui->waitFor("tower_info/nextFloorBtn", 60000)) << "the tower again";
        ui->idle(2500);
    }
};

TEST_F(TowerJourney, AWonFloorARefusedOneThenAQuickClimbToTheFirstLostFloor) {
    ASSERT_NO_FATAL_FAILURE(openTower());
    EXPECT_EQ(ui->text("leftTimesTf"), "1");
    screenshot("tower_01_floors.png");
    const std::string gold = ui->text("roleUI/center_mc/gold_mc/goldTf");
    const std::string copper = ui->text("roleUI/center_mc/coin_mc/coinTf");

    // Floor 3: the formation's 秋原 against its guard, 山贼 of the tables; won, its 350 copper paid.
    ASSERT_TRUE(ui->tap("tower_info/nextFloorBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("fight 4806 answered (floor 3"); }, "the floor's fight"));
    ASSERT_TRUE(ui->waitFor("__Battle_UI", 30000)) << "the floor's battle plays";
    ASSERT_NO_FATAL_FAILURE(expectFighters("秋原", 12, "山贼", 5));
    ASSERT_NO_FATAL_FAILURE(backFromTheBattle());
    EXPECT_TRUE(server->logged("tower: yuan05 climbed to floor 3"));
    EXPECT_EQ(standInState()["tower"]["yuan05"]["cur"], 3);
    ASSERT_TRUE(ui->waitUntil(
        [&] { return ui->text("roleUI/center_mc/coin_mc/coinTf") == std::to_string(std::stoll(copper) + 350); },
        "the floor's copper on the role bar"))
        << copper << " then " << ui->text("roleUI/center_mc/coin_mc/coinTf");

    // Floor 4's first fight is refused: the tower comes back and takes touches again.
    ASSERT_TRUE(ui->tap("tower_info/nextFloorBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("fight 4806 refused (floor 4"); }, "the refusal"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->count("received 4803") >= 3; }, "the floors asked again"));
    ui->idle(3000);
    EXPECT_FALSE(ui->find("__Battle_UI"));

    // The quick climb: box 1700, then the report.
    ASSERT_TRUE(ui->tap("tower_info/quickFightBtn")) << "the screen takes touches after the refusal";
    ASSERT_TRUE(ui->waitUntil([&] { return boxesOf(1700) > 0; }, "box 1700"));
    ui->idle(500);
    ASSERT_TRUE(ui->tap("btn1"));
    ASSERT_TRUE(
        ui->waitUntil([&] { return server->logged("tower: yuan05 climbed quickly to floor 4"); }, "the quick climb"));
    ASSERT_TRUE(ui->waitFor("quick_report/okBtn", 20000)) << "the report ends on the lost floor";
    ui->idle(1500);
    screenshot("tower_02_quick_report.png");
    EXPECT_NE(ui->text("roleUI/center_mc/gold_mc/goldTf"), gold) << "the quick climb's gold is gone";
    ASSERT_TRUE(ui->tap("quick_report/okBtn"));
    ASSERT_TRUE(ui->waitFor("tower_info/nextFloorBtn", 10000));
    ui->idle(1500);
    screenshot("tower_03_after_the_quick_climb.png");
    EXPECT_EQ(ui->text("leftTimesTf"), "1");

    // Floor 5 again: its guard stands, and a lost fight pays nothing and climbs no floor.
    const std::string before = ui->text("roleUI/center_mc/coin_mc/coinTf");
    ASSERT_TRUE(ui->tap("tower_info/nextFloorBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("fight 4806 answered (floor 5"); }, "the floor's fight"));
    ASSERT_TRUE(ui->waitFor("__Battle_UI", 30000));
    ASSERT_NO_FATAL_FAILURE(expectFighters("秋原", 12, "山贼", 5));
    ASSERT_NO_FATAL_FAILURE(backFromTheBattle());
    EXPECT_TRUE(server->logged("tower: yuan05 lost the fight of floor 5"));
    EXPECT_EQ(standInState()["tower"]["yuan05"]["cur"], 4);
    EXPECT_EQ(ui->text("roleUI/center_mc/coin_mc/coinTf"), before) << "nothing paid";

    // The day's reset takes the tower back to floor 0, from where the auto climb
    // runs to the highest floor reached (4), two minutes a floor, until stopped.
    ASSERT_TRUE(ui->tap("tower_info/resetBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("tower: yuan05 reset the tower"); }, "the reset"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("leftTimesTf") == "0"; }, "no reset left"));
    ui->idle(2500);
    ASSERT_TRUE(ui->tap("tower_info/autoFightBtn"));
    ASSERT_TRUE(ui->waitFor("autotower_ui/startBtn", 10000));
    EXPECT_EQ(ui->text("autotower_ui/progressTf"), "0/4");
    ASSERT_TRUE(ui->tap("autotower_ui/startBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("started the auto climb from floor 0 to 4"); }, "the start"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("autotower_ui/leftTimeTf") == "00:08:00"; }, "the time left"));
    ui->idle(3000);
    screenshot("tower_04_auto_climb.png");
    ASSERT_TRUE(ui->tap("autotower_ui/stopBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("stopped the auto climb"); }, "the stop"));
    ASSERT_TRUE(ui->waitFor("autotower_ui/okBtn", 10000));
    ui->idle(500);
    ASSERT_TRUE(ui->tap("autotower_ui/okBtn"));
    ASSERT_TRUE(ui->waitFor("tower_info/nextFloorBtn", 10000));

    // The exchange shop: the tower's catalogue, and an exchange the bag cannot pay (warning 2505).
    ASSERT_TRUE(ui->tap("exchangBtn"));
    ASSERT_TRUE(
        ui->waitUntil([&] { return server->logged("tower: the exchange shop's catalogue sent"); }, "the catalogue"));
    ASSERT_TRUE(ui->waitFor("scroller_mc/item_0/btnMc", 10000));
    ui->idle(2000);
    screenshot("tower_05_exchange_shop.png");
    ASSERT_TRUE(ui->tap("scroller_mc/item_1/btnMc"));
    ASSERT_TRUE(ui->waitUntil([&] { return boxesOf(800) > 0; }, "box 800"));
    ui->idle(500);
    ASSERT_TRUE(ui->tap("btn1"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("has too few of item 5040 to exchange"); }, "the refusal"));
    ui->idle(1500);

    // The second category: its first good drawn, its second (a good of another
    // need type) not drawn, and that slot keeps nothing of the first category's.
    ASSERT_TRUE(ui->tap("mc_mallPanel/tablist/tab_1"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("scroller_mc/item_0/priceTf") == "100"; }, "the second category"));
    ui->idle(500);
    screenshot("tower_06_exchange_shop_second_category.png");
    EXPECT_EQ(ui->text("scroller_mc/item_1/titleTf"), "");
    EXPECT_EQ(ui->text("scroller_mc/item_1/priceTf"), "");
    EXPECT_FALSE(ui->find("scroller_mc/item_1/btnMc")) << "no buy button in the undrawn slot";
    const int asked = boxesOf(800);
    EXPECT_FALSE(ui->tap("scroller_mc/item_1/iconMc")) << "the undrawn slot's icon is not shown";
    ui->idle(500);
    EXPECT_EQ(boxesOf(800), asked) << "nothing to buy in the undrawn slot";
    EXPECT_FALSE(ui->find("scroller_mc/item_2")) << "beyond the category's goods the slots are hidden";
    ASSERT_TRUE(ui->tap("mc_mallPanel/CloseBtn"));
    ui->idle(500);
    EXPECT_TRUE(ui->find("tower_info/nextFloorBtn"));
}

}  // namespace
