// The VIP road: the role of the whole game (VIP 12) opens the VIP screen from
// the shop's VIP side panel, reads its level's privileges and pack, and
// leafs back to the level below.
#include "tests/e2e/Journey.h"

namespace {

using journeys::Journey;

TEST_F(Journey, ReadTheVipLevelsAndTheirPacks) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
    ASSERT_TRUE(ui->tap("roleUI/center_mc/mallBtn"));
    ASSERT_TRUE(ui->waitFor("vipmc/ignoreAllBtn", 10000));
    ui->idle(1500);
    ASSERT_TRUE(ui->tap("vipmc/ignoreAllBtn"));
    ASSERT_TRUE(
        ui->waitUntil([&] { return ui->text("VIPModule/flipPage/pageTf") == "12/12"; }, "the VIP screen on level 12"));
    EXPECT_EQ(ui->text("VIPModule/pgBarTf"), "25000/25000") << "the top level: its last step full";
    EXPECT_EQ(ui->text("VIPModule/buymoneyTxt"), "1200") << "the level's pack from the VIP state";
    EXPECT_TRUE(ui->find("VIPModule/buyBtn")) << "not bought yet";
    ui->idle(1500);
    screenshot("vip_01_level_12.png");

    ASSERT_TRUE(ui->tap("VIPModule/flipPage/prevBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("VIPModule/flipPage/pageTf") == "11/12"; }, "level 11"));
    EXPECT_EQ(ui->text("VIPModule/buymoneyTxt"), "1100");
    ASSERT_TRUE(ui->tap("VIPModule/flipPage/prevBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("VIPModule/flipPage/pageTf") == "10/12"; }, "level 10"));
    EXPECT_TRUE(ui->find("VIPModule/buyedBtn")) << "level 10's pack is bought";
    EXPECT_FALSE(ui->find("VIPModule/buyBtn"));
    ui->idle(500);
    screenshot("vip_02_level_10.png");
}

}  // namespace
