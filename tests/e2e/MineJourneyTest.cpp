// The silver mine's road: the role of the whole game taps the town's silver
// mine, enters the public rooms, finds a free slot, occupies it (the stand-in
// gives it the slot, the tile shows the role's name and its countdown), lets a
// minute of mining pass, harvests the slot's first silver (the role bar's
// silver grows by it) and goes back to the area choice and out to the town.
#include "tests/e2e/Journey.h"

#include "client/basic/Module.h"

namespace {

using journeys::Journey;

class MineJourney : public Journey {};

TEST_F(MineJourney, AFreePublicSlotIsOccupiedMinedForAMinuteAndHarvested) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
    ASSERT_TRUE(ui->waitFor("roleUI/expTf", 20000));
    ui->idle(1000);
    // The silver mine in the town's east quarter.
    ASSERT_TRUE(testing_support::tapTownBuilding(*rig, "goldmineMc"));
    ASSERT_TRUE(ui->waitFor("mine_ui/publicEnterBtn", 30000));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("received 4952"); }, "the mine state asked for"));
    ui->idle(1500);
    EXPECT_EQ(ui->text("mine_ui/mine_bar/leftTimesTf"), "3");
    screenshot("mine_01_areas.png");

    ASSERT_TRUE(ui->tap("mine_ui/publicEnterBtn"));
    ASSERT_TRUE(ui->waitFor("public_mine/mine_tile_1", 10000));
    ui->idle(1500);
    EXPECT_EQ(ui->text("public_mine/mine_tile_0/state_mc/nameTf"), "岩生");
    screenshot("mine_02_public_rooms.png");

    ASSERT_TRUE(ui->tap("public_mine/mine_tile_1"));
    ASSERT_TRUE(ui->waitFor("mine_dialog/occupy_mc/occupyBtn", 10000));
    ui->idle(500);
    screenshot("mine_03_dialog_free_slot.png");
    ASSERT_TRUE(ui->tap("mine_dialog/occupy_mc/occupyBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("mine: yuan05 occupied slot 4"); }, "the slot occupied"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("public_mine/mine_tile_1/state_mc/nameTf") == "远山客"; },
                              "the tile shows the role"));
    EXPECT_EQ(ui->text("public_mine/mine_tile_1/state_mc/lvTf"), "Lv. 80") << "the role's own level";
    EXPECT_FALSE(ui->find("mine_dialog/occupy_mc/occupyBtn")) << "the new state closed the dialog";
    ui->idle(61000);
    ASSERT_TRUE(ui->tap("public_mine/mine_tile_1"));
    ASSERT_TRUE(ui->waitFor("mine_dialog/harvest_mc/harvestBtn", 10000));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("mine_dialog/harvest_mc/coinTf") == "21"; }, "a minute's silver"));
    ui->idle(500);
    screenshot("mine_04_dialog_own_slot.png");
    EXPECT_EQ(ui->text("mine_dialog/levelTf"), "Lv. 80");
    const std::string silver = ui->text("roleUI/center_mc/coin_mc/coinTf");
    ASSERT_TRUE(ui->tap("mine_dialog/harvest_mc/harvestBtn"));
    ASSERT_TRUE(
        ui->waitUntil([&] { return server->logged("mine: yuan05 harvested slot 4 for 21 silver"); }, "the harvest"));
    ASSERT_TRUE(
        ui->waitUntil([&] { return ui->text("roleUI/center_mc/coin_mc/coinTf") != silver; }, "the role bar's silver"));

    ASSERT_TRUE(ui->tap("mine_ui/backBtn"));
    ASSERT_TRUE(ui->waitFor("mine_ui/CloseBtn", 10000));
    ui->idle(1500);
    ASSERT_TRUE(ui->tap("mine_ui/CloseBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return !ui->find("mine_ui/CloseBtn"); }, "the mine closes"));
    ASSERT_TRUE(ui->waitFor("roleUI/expTf", 20000)) << "back in the town";
}

}  // namespace
