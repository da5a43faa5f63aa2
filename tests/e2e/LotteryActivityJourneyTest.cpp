// The lucky wheel's road: the role of the whole game opens the lucky wheel
// from the town's lucky-wheel button, reads the first draw's price, draws
// (the stand-in's slot 3, 50 gold: the marker runs its laps and stops there)
// and sees the next draw's price; closed, the town's role bar shows the gold
// after the price and the prize.
#include "tests/e2e/Journey.h"

namespace {

using journeys::Journey;

int playerGold() {
    auto p = utils::CommonUtils::GetPlayer();
    return p && p->baseInfo ? p->baseInfo->gold : -1;
}

TEST_F(Journey, APlayerDrawsOnTheLuckyWheel) {
    ASSERT_TRUE(testing_support::returningPlayerRoad(*rig, "yuan05", "864200", "远山客"));
    ASSERT_TRUE(ui->waitFor("luckyBtn", 20000));
    ui->idle(1000);
    ASSERT_TRUE(ui->tap("luckyBtn"));
    ASSERT_TRUE(ui->waitFor("lotteryActivity_mc/luckBtn", 20000));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("luckBtn/tittle_mc/tf2") == "20"; }, "the first draw's price"));
    EXPECT_EQ(ui->text("slot_2/numSp/text"), "50");
    ui->idle(1000);
    screenshot("lottery_01_wheel.png");
    const int gold = playerGold();
    ASSERT_TRUE(ui->tap("lotteryActivity_mc/luckBtn"));
    ASSERT_TRUE(ui->waitUntil([&] { return server->logged("draw 1 of"); }, "the draw"));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("getGemTf") == "50"; }, "the marker's stop", 15000));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("luckBtn/tittle_mc/tf2") == "50"; }, "the next draw's price"));
    ui->idle(500);
    screenshot("lottery_02_drawn.png");
    EXPECT_EQ(playerGold(), gold - 20 + 50);
    ASSERT_TRUE(ui->tap("lotteryActivity_mc/CloseBtn"));
    ASSERT_TRUE(ui->waitFor("gold_mc/goldTf", 20000));
    ASSERT_TRUE(ui->waitUntil([&] { return ui->text("gold_mc/goldTf") == std::to_string(gold + 30); }, "the gold"));
}

}  // namespace
