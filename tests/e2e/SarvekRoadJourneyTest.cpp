// The expedition road's way: the role of the whole game opens the road from
// the town's gate, looks at its own team, fights the first station and wins
// (the battle's silver on the top bar), claims the station's box, fights the
// second and loses every card, revives them, and buys a good of the supply
// depot for medals; then leaves the road for the town.
#include "tests/e2e/Journey.h"

namespace {

using journeys::Journey;

class SarvekRoadJourney : public Journey {
protected:
    void openRoad() {
        ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
        ASSERT_TRUE(ui->waitFor("gateMc", 20000));
        // The gate may stand beyond the screen's edge: the player turns the wheel until it shows.
        for (int notch = 0; notch < 60 && ui->bounds("gateMc").x > 900; ++notch) {
            stage->pointerWheel(568, 300, -1);
            ui->idle(100);
        }
        for (int notch = 0; notch < 60 && ui->bounds("gateMc").x < 0; ++notch) {
            stage->pointerWheel(568, 300, 1);
            ui->idle(100);
        }
        ui->idle(1000);
        ASSERT_TRUE(ui->tap("gateMc"));
        ASSERT_TRUE(ui->waitFor("sarvekroad_ui/myStationBtn", 20000));
        ASSERT_TRUE(
            ui->waitUntil([&] { return server->logged("sarvekRoad: the road sent to yuan05"); }, "the road asked for"));
        ASSERT_TRUE(ui->waitUntil([&] { return ui->text("sarvekroad_ui/numTf") == "2"; }, "the road drawn"));
        ui->idle(1500);
    }
    void fight(int station, const char* outcome) {
        ASSERT_TRUE(ui->tap("sarvekroad_ui/scrollArea/content/level_" + std::to_string(station - 1)));
        ASSERT_TRUE(ui->waitFor("check_station/challengeBtn", 10000));
        ui->idle(800);
        if (station == 1) screenshot("sarvekroad_02_station.png");
        ASSERT_TRUE(ui->tap("check_station/challengeBtn"));
        ASSERT_TRUE(ui->waitUntil(
            [&] { return server->logged("fight 5230 answered (station " + std::to_string(station)); }, "the fight"));
        ASSERT_TRUE(ui->waitFor("__Battle_UI", 30000)) << "the station's battle plays";
        // The road's first card still standing against the guard, who leads his first card himself:
        // the first station's three cards fell 秋原 and 岳川 before they fell.
        if (station == 1) {
            ASSERT_NO_FATAL_FAILURE(expectFighters("秋原", 24, "岩脊哨卫·石原", 25));
        } else if (station == 2) {
            ASSERT_NO_FATAL_FAILURE(expectFighters("韩墨山", 25, "雾渡守将·青檀", 28));
        }
        ASSERT_TRUE(ui->waitFor("ExitBtn", 200000));
        ui->idle(2000);
        ASSERT_TRUE(ui->tap("ExitBtn"));
        ASSERT_TRUE(ui->waitFor("sarvekroad_ui/myStationBtn", 60000)) << "the road again";
        EXPECT_TRUE(
            server->logged(std::string("sarvekRoad: yuan05 ") + outcome + " at station " + std::to_string(station)));
        ASSERT_TRUE(ui->waitUntil([&] { return ui->text("sarvekroad_ui/numTf") != ""; }, "the road drawn again"));
        ui->idle(1500);
    }
};

TEST_F(SarvekRoadJourney, AWonStationItsBoxALostOneARevivalAndADepotPurchase) {
    ASSERT_NO_FATAL_FAILURE(openRoad());
    screenshot("sarvekroad_01_road.png");
    const std::string silver = ui->text("sarvekroad_ui/coin_mc/coinTf");

    ASSERT_NO_FATAL_FAILURE(fight(1, "won"));
    EXPECT_EQ(ui->text("sarvekroad_ui/coin_mc/coinTf"), std::to_string(std::stoll(silver) + 500))
        << "the battle's silver on the top bar";
    {
        const auto road = standInState()["sarvekRoad"]["yuan05"];
        EXPECT_EQ(road["canReceive"], 1) << "the box waits";
        EXPECT_LT(road["own"][0].get<int>(), 3200) << "the fight cost the first card hit points";
        EXPECT_EQ(road["guards"]["1"], platform::JsonValue::parse("[0,0,0]")) << "the guard's three cards fell";
    }
    screenshot("sarvekroad_03_box_ready.png");
    ASSERT_TRUE(ui->tap("sarvekroad_ui/scrollArea/content/box_0"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("yuan05 claimed the box of station 1"); }, "the claim"));
    ui->idle(2500);
    screenshot("sarvekroad_04_box_opened.png");

    ASSERT_NO_FATAL_FAILURE(fight(2, "lost"));
    ASSERT_TRUE(ui->tap("sarvekroad_ui/myStationBtn"));
    ASSERT_TRUE(ui->waitFor("check_station/kabutoBtn", 10000));
    ui->idle(800);
    EXPECT_TRUE(ui->find("check_station/slot_0/isDeaded")) << "the lost fight felled the team";
    screenshot("sarvekroad_05_team_fallen.png");
    ASSERT_TRUE(ui->tap("check_station/kabutoBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("yuan05 revived (1 left)"); }, "the revival"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("sarvekroad_ui/numTf") == "1"; }, "one revive less"));
    ui->idle(800);
    EXPECT_FALSE(ui->find("check_station/slot_0/isDeaded")) << "the team stands again";
    screenshot("sarvekroad_06_team_revived.png");
    ASSERT_TRUE(ui->tap("check_station/CloseBtn"));
    ui->idle(500);

    ASSERT_TRUE(ui->tap("sarvekroad_ui/exchangeBtn"));
    ASSERT_TRUE(ui->waitFor("supplydepot/shoptile_0/buyBtn", 10000));
    ui->idle(800);
    const std::string medals = ui->text("supplydepot/soulTf");
    const std::string price = ui->text("supplydepot/shoptile_0/priceTf");
    screenshot("sarvekroad_07_depot.png");
    ASSERT_TRUE(ui->tap("supplydepot/shoptile_0/buyBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("yuan05 bought slot 0 of shop 3"); }, "the purchase"));
    ASSERT_TRUE(
        ui->waitUntil([&] { return static_cast<bool>(ui->find("supplydepot/shoptile_0/soldOut_mc")); }, "sold out"));
    ASSERT_TRUE(ui->waitUntil(
        [&] { return ui->text("supplydepot/soulTf") == std::to_string(std::stoll(medals) - std::stoll(price)); },
        "the medals paid"))
        << medals << " - " << price << " shows " << ui->text("supplydepot/soulTf");
    ui->idle(800);
    screenshot("sarvekroad_08_depot_bought.png");
    ASSERT_TRUE(ui->tap("supplydepot/CloseBtn"));
    ui->idle(500);
    ASSERT_TRUE(ui->tap("sarvekroad_ui/CloseBtn"));
    ASSERT_TRUE(ui->waitFor("gateMc", 20000)) << "back in the town";
}

}  // namespace
