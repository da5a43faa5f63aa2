// The mountain cultivation's road: the role of the whole game taps the
// town's cultivation mountain, calls the beast choice, starts cultivating the
// beast on offer (the stand-in starts it, the countdown replaces the call
// button), then touches another player's beast and rubs it: the rub battle
// plays and its end brings the cultivation back, one rub fewer.
#include "tests/e2e/Journey.h"

#include "client/basic/Module.h"

namespace {

using journeys::Journey;

class AsgardJourney : public Journey {};

TEST_F(AsgardJourney, ABeastIsCultivatedAndAnotherPlayersBeastRubbed) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
    ASSERT_TRUE(ui->waitFor("roleUI/expTf", 20000));
    ui->idle(1000);
    // The town's east quarter: the hot spring, the cultivation's mountain and the silver mine.
    ASSERT_TRUE(testing_support::scrollTownTo(*rig, "goldmineMc"));
    EXPECT_TRUE(ui->find("spaBtn"));
    screenshot("town_east_quarter.png");
    ASSERT_TRUE(ui->tap("miaokiyamaMc"));
    ASSERT_TRUE(ui->waitFor("Asgard_mc_mainUIPanel/callBtn", 30000));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("received 5029"); }, "the report asked for"));
    ui->idle(1500);
    EXPECT_EQ(ui->text("Asgard_mc_mainUIPanel/rubTimesMc/txtTf"), "2次");
    screenshot("asgard_01_scene.png");

    ASSERT_TRUE(ui->tap("Asgard_mc_mainUIPanel/callBtn"));
    ASSERT_TRUE(ui->waitFor("cultivationPanelMc/startBtn", 10000));
    ui->idle(800);
    screenshot("asgard_02_choice.png");
    ASSERT_TRUE(ui->tap("cultivationPanelMc/startBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("asgard: yuan05 started cultivating beast 1"); },
                              "the cultivation starts"));
    ASSERT_TRUE(ui->waitFor("Asgard_mc_mainUIPanel/cdMc", 10000)) << "the countdown replaces the call button";
    EXPECT_FALSE(ui->find("Asgard_mc_mainUIPanel/callBtn"));
    EXPECT_EQ(ui->text("Asgard_mc_mainUIPanel/growTimesMc/txtTf"), "2次");

    ASSERT_TRUE(ui->tap("Asgard_mc_mainUIPanel/content_mc/beast_g-41"));
    ASSERT_TRUE(ui->waitFor("Asgard_mc_rubPanel/rubBtn", 10000));
    ui->idle(500);
    EXPECT_EQ(ui->text("Asgard_mc_rubPanel/nameTf"), "松间客");
    screenshot("asgard_03_rub.png");
    ASSERT_TRUE(ui->tap("Asgard_mc_rubPanel/rubBtn"));
    ASSERT_TRUE(ui->waitFor("__Battle_UI", 30000)) << "the rub battle plays";
    ASSERT_TRUE(ui->waitFor("ExitBtn", 200000));
    ui->idle(2000);
    ASSERT_TRUE(ui->tap("ExitBtn"));
    ASSERT_TRUE(ui->waitFor("Asgard_mc_mainUIPanel/cdMc", 60000)) << "the cultivation again";
    EXPECT_TRUE(server->logged("asgard: yuan05 rubbed g-41 (1 rubs left)"));
    ASSERT_TRUE(
        ui->waitUntil([&] { return ui->find("Asgard_mc_mainUIPanel/rubcdMc") != nullptr; }, "the rub cooldown runs"));
}

}  // namespace
