// The big wheel's road: the role of the whole game opens the big wheel from
// the town's wheel button, reads its spins left, spins once (the stand-in's
// sector 4, 5000 copper: the pointer turns and the prize floats) and ten
// times (no turn), and closes it: the town's role bar shows the copper won.
#include <cmath>

#include "tests/e2e/Journey.h"

namespace {

using journeys::Journey;

TEST_F(Journey, APlayerSpinsTheBigWheelOnceAndTenTimes) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
    ASSERT_TRUE(ui->waitFor("zhuanPanBtn", 20000));
    ui->idle(1000);
    const std::string coins = ui->text("coin_mc/coinTf");
    ASSERT_TRUE(ui->tap("zhuanPanBtn"));
    ASSERT_TRUE(ui->waitFor("startBtn", 20000));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("countTf") == "12"; }, "the spins left"));
    ui->idle(1000);
    screenshot("bigwheel_01_wheel.png");
    ASSERT_TRUE(ui->tap("startBtn"));
    ASSERT_TRUE(
        ui->waitUntil([&] { return server->logged("spun the big wheel 1 time(s), last sector 4"); }, "the spin"));
    ui->idle(4500);
    auto pointer = ui->find("bigWheelMc/pointer");
    ASSERT_TRUE(pointer);
    EXPECT_NEAR(std::fmod(std::fmod(pointer->rotation(), 360) + 360, 360), 90, 0.05) << "sector 4 at 90 degrees";
    screenshot("bigwheel_02_spun.png");
    EXPECT_EQ(ui->text("countTf"), "11");
    // The spin's 10 points put the player on the list, behind 320 and 210.
    EXPECT_EQ(ui->text("myScoreTf"), "10");
    EXPECT_EQ(ui->text("myRankTf"), "3");
    ASSERT_TRUE(ui->tap("tenBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("spun the big wheel 10 time(s)"); }, "ten spins"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("countTf") == "1"; }, "one spin left"));
    ui->idle(1000);
    ASSERT_TRUE(ui->tap("CloseBtn"));
    ASSERT_TRUE(ui->waitFor("coin_mc/coinTf", 20000));
    ui->idle(1500);
    EXPECT_NE(ui->text("coin_mc/coinTf"), coins) << "the copper won";
}

}  // namespace
